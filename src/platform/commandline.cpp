#include "platform/commandline.h"

#include <QCommandLineParser>
#include <cstdio>

namespace {

constexpr int UsageError = 2;

// The options QGuiApplication, QApplication and the X11 platform take for themselves, with whether each
// takes a value.
struct QtOption {
    const char* Name;
    bool TakesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"style", true},
    {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false},  {"nograb", false},
    {"dograb", false},       {"sync", false},
    {"title", true},         {"icon", true},
    {"name", true},          {"visual", true},
    {"cmap", false},         {"testability", false},
};

const char* Usage = R"(Usage: quillmar [OPTION]...
QUILLMAR 2.0, a desktop calculator for archers: it picks the arrow shaft for a bow and a few shooting
choices from the charts QUILLMAR.DA1, QUILLMAR.DA2 and QUILLMAR.DA3. Each chart and the help file
QUILLMAR.HLP is read from the current folder if it holds it, else from $XDG_DATA_HOME/quillmar
(~/.local/share/quillmar by default), else from the files shipped with the program.

  -h, --help       print this help and exit
  -v, --version    print the version and exit

The options every Qt program takes (such as -platform NAME or -style NAME) are passed on to Qt.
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
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.Name));
        if (qt.TakesValue)
            option.setValueName(QStringLiteral("value"));
        parser.addOption(option);
    }
    const QString program = QStringLiteral("quillmar");
    if (!parser.parse(arguments))
        return CommandLineAnswer{UsageError,
                                 {},
                                 program + QStringLiteral(": ") + parser.errorText() +
                                     QStringLiteral(" (quillmar --help lists the options)\n")};
    if (parser.isSet(help))
        return CommandLineAnswer{0, QString::fromUtf8(Usage), {}};
    if (parser.isSet(version))
        return CommandLineAnswer{0, program + QStringLiteral(" " QUILLMAR_VERSION "\n"), {}};
    if (!parser.positionalArguments().isEmpty())
        return CommandLineAnswer{UsageError,
                                 {},
                                 program + QStringLiteral(": takes no file or other argument: \"") +
                                     parser.positionalArguments().constFirst() +
                                     QStringLiteral("\" (quillmar --help lists the options)\n")};
    return std::nullopt;
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<CommandLineAnswer> answer = AnswerCommandLine(arguments);
    if (!answer)
        return std::nullopt;
    std::fputs(answer->Out.toLocal8Bit().constData(), stdout);
    std::fputs(answer->Err.toLocal8Bit().constData(), stderr);
    return answer->ExitCode;
}
