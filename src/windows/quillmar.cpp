// QUILLMAR: the program. It reads each chart and its help file from the current directory, the
// archer's own folder or the shipped folder, the first that holds it.

#include "platform/application.h"
#include "platform/commandline.h"
#include "platform/help.h"
#include "platform/language.h"
#include "datafiles/datafiles.h"
#include "windows/main.h"

#include <QTimer>

namespace {

// Past the main window's first paint and start-up's peak of memory.
constexpr int HelpPreparedAfterMs = 1500;

} // namespace

int main(int argc, char** argv) {
    // --help and --version are answered without a display, --help in the desktop's language.
    if (const std::optional<int> exitCode = AnswerCommandLine(argc, argv))
        return *exitCode;
    SetSearchFolders(ProgramDataFolders());
    TApplication application(argc, argv);
    // The desktop's language, before any window and before the command line's error is written.
    InstallTranslators(application);
    // The application has taken Qt's options out of argc and argv: anything else is refused.
    if (const std::optional<int> exitCode = AnswerLeftOverArguments(argc, argv))
        return *exitCode;
    InitialiseApplication(application);
    // The help viewer is made and its file read a moment after start-up, off the way to the main
    // window, so that the first Help opens as quickly as a working window.
    QTimer::singleShot(HelpPreparedAfterMs, &application, [&application] {
        RealHelpViewer().Prepare(application.HelpFile);
    });
    return application.Run();
}
