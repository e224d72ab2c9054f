#include "platform/commandline.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {

constexpr int UsageError = 2;

const char* Usage = R"(Usage: quillmar [OPTION]...
QUILLMAR 2.0, a desktop calculator for archers: it picks the arrow shaft for a bow and a few shooting
choices from the charts QUILLMAR.DA1, QUILLMAR.DA2 and QUILLMAR.DA3. Each chart and the help file
QUILLMAR.HLP is read from the current folder if it holds it, else from $XDG_DATA_HOME/quillmar
(~/.local/share/quillmar by default), else from the files shipped with the program.

  -h, --help       print this help and exit
  -v, --version    print the version and exit

The options every Qt program takes (such as -platform NAME, -style NAME or, on X11, -display and
-title) are Qt's.
)";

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
        return CommandLineAnswer{0, QString::fromUtf8(Usage), {}};
    if (parser.isSet(version))
        return CommandLineAnswer{0, program + QStringLiteral(" " QUILLMAR_VERSION "\n"), {}};
    return std::nullopt;
}

std::optional<CommandLineAnswer> AnswerLeftOverArguments(const QStringList& arguments) {
    if (arguments.size() < 2)
        return std::nullopt;
    const QString& first = arguments[1];
    const QString what = first.startsWith(u'-') ? QStringLiteral("unknown option \"") + first + u'"'
                                                : QStringLiteral("takes no file or other argument: \"") + first + u'"';
    return CommandLineAnswer{UsageError, {},
                             QStringLiteral("quillmar: ") + what +
                                 QStringLiteral(" (quillmar --help lists the options)\n")};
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
