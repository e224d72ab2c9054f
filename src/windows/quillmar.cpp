// QUILLMAR: the program. It reads each chart and its help file from the current directory, the
// archer's own folder or the shipped folder, the first that holds it.

#include "platform/application.h"
#include "platform/commandline.h"
#include "windows/datafolders.h"
#include "windows/main.h"

int main(int argc, char** argv) {
    // --help, --version and a mistyped option are answered without a display.
    if (const std::optional<int> exitCode = AnswerCommandLine(argc, argv))
        return *exitCode;
    LookForDataFilesInTheProgramsFolders();
    TApplication application(argc, argv);
    InitialiseApplication(application);
    return application.Run();
}
