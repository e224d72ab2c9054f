#include "platform/commandline.h"

#include "platform/language.h"
#include "selection/translate.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {

constexpr int UsageError = 2;

//: The answer to quillmar --help, as a terminal shows it: keep the lines under 100 characters, the
//: options and file names as they are.
const char* Usage = QM_TR_NOOP("CommandLine", R"(Usage: quillmar [OPTION]...
QUILLMAR 2.0, a desktop calculator for archers: it picks the arrow shaft for a bow and a few shooting
choices from the charts QUILLMAR.DA1, QUILLMAR.DA2 and QUILLMAR.DA3. Each chart and the help file
QUILLMAR.HLP is read from the current folder if it holds it, else from $XDG_DATA_HOME/quillmar
(~/.local/share/quillmar by default), else from the files shipped with the program.

  -h, --help       print this help and exit
  -v, --version    print the version and exit

The options every Qt program takes (such as -platform NAME, -style NAME or, on X11, -display and
-title) are Qt's.
)");

//: quillmar's error for an option it does not know (%1); the program's name starts the line.
const char* UnknownOption = QM_TR_NOOP("CommandLine", "quillmar: unknown option \"%1\" (quillmar --help lists the options)\n");
//: quillmar's error for an argument that is not an option (%1).
const char* NoArguments =
    QM_TR_NOOP("CommandLine", "quillmar: takes no file or other argument: \"%1\" (quillmar --help lists the options)\n");

} // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash: read every option as a long one.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // Qt's options are still there before the application has taken them: only ours are looked for.
    parser.parse(arguments);
    const QString program = QStringLiteral("quillmar");
    if (parser.isSet(help))
        return CommandLineAnswer{0, TranslateText("CommandLine", Usage), {}};
    if (parser.isSet(version))
        return CommandLineAnswer{0, program + QStringLiteral(" " QUILLMAR_VERSION "\n"), {}};
    return std::nullopt;
}

std::optional<CommandLineAnswer> AnswerLeftOverArguments(const QStringList& arguments) {
    if (arguments.size() < 2)
        return std::nullopt;
    const QString& first = arguments[1];
    const char* error = first.startsWith(u'-') ? UnknownOption : NoArguments;
    return CommandLineAnswer{UsageError, {}, TranslateText("CommandLine", error).arg(first)};
}

namespace {

// Prints the answer and gives its exit status; nothing without an answer.
std::optional<int> Print(const std::optional<CommandLineAnswer>& answer) {
    if (!answer)
        return std::nullopt;
    std::fputs(answer->Out.toLocal8Bit().constData(), stdout);
    std::fputs(answer->Err.toLocal8Bit().constData(), stderr);
    return answer->ExitCode;
}

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    return Print(AnswerCommandLine(Arguments(argc, argv)));
}

std::optional<int> AnswerLeftOverArguments(int argc, char** argv) {
    return Print(AnswerLeftOverArguments(Arguments(argc, argv)));
}
