#pragma once
// The program's command line, answered before the window system is touched: --help and --version
// print and end the program, as every Linux program's do; anything unknown ends it with a one-line
// error. Qt's own options (-platform, -style, -display, ...) pass on to the application.

#include <QString>
#include <QStringList>
#include <optional>

struct CommandLineAnswer {
    int ExitCode = 0;
    QString Out; // for standard output
    QString Err; // for standard error
};

// The answer when the command line ends the program; nothing when the program is to start.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments);
// The same on main's arguments, printing the answer; nothing when the program is to start.
std::optional<int> AnswerCommandLine(int argc, char** argv);
