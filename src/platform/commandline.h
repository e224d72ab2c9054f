#pragma once
// The program's command line. --help and --version are answered before the window system is
// touched: they print and end the program, as every Linux program's do. Qt's own options (-platform,
// -style, and the window system's, such as -display and -title on X11) are the application's: it takes
// them out of the arguments as it starts, and whatever is left is refused with a one-line error.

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
// The answer to what is left once the application has taken its own options: any argument is an
// error; nothing when none is left.
std::optional<CommandLineAnswer> AnswerLeftOverArguments(const QStringList& arguments);
std::optional<int> AnswerLeftOverArguments(int argc, char** argv);
