// QUILLMAR: the program. It reads its charts from the current directory.

#include "platform/application.h"
#include "platform/commandline.h"
#include "windows/main.h"

int main(int argc, char** argv) {
    // --help, --version and a mistyped option are answered without a display.
    if (const std::optional<int> exitCode = AnswerCommandLine(argc, argv))
        return *exitCode;
    TApplication application(argc, argv);
    InitialiseApplication(application);
    return application.Run();
}
