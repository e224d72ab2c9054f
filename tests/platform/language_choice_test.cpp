// The language the program speaks, as the desktop's environment chooses it. Each case runs this
// program again as a child with only that environment's language variables, as the program meets them
// when it starts; the child answers with ChosenLanguage().
#include "platform/language.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace {

const char* ProbeOption = "--chosen-language";
QString Self;

struct Case {
    const char* Environment; // NAME=value pairs separated by blanks
    const char* Language;
};

// What `program arguments` writes on standard output with the language variables of `environment`
// (every other one taken away).
QString RunWith(const QString& environment, const QString& program, const QStringList& arguments) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_CTYPE"})
        variables.remove(QString::fromLatin1(name));
    for (const QString& pair : environment.split(u' ', Qt::SkipEmptyParts))
        variables.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(variables);
    child.start(program, arguments);
    EXPECT_TRUE(child.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    return QString::fromUtf8(child.readAllStandardOutput());
}

TEST(ChosenLanguageTest, TheDesktopsLanguageListDecides) {
    const Case cases[] = {
        {"", "en"},                                       // nothing set
        {"LANG=C", "en"},
        {"LANG=C.UTF-8", "en"},
        {"LANG=POSIX", "en"},
        {"LANG=de_DE.UTF-8", "de"},
        {"LANG=de_AT.UTF-8", "de"},
        {"LANG=fr_CA.UTF-8", "fr"},
        {"LANG=fr_FR", "fr"},
        {"LANG=es_ES.UTF-8", "en"},                       // neither French nor German
        {"LANG=en_US.UTF-8", "en"},
        {"LANGUAGE=en_GB:fr LANG=de_DE.UTF-8", "en"},     // English first in the list wins
        {"LANGUAGE=es:fr LANG=es_ES.UTF-8", "fr"},        // the first of ours in the list
        {"LANGUAGE=de LANG=fr_FR.UTF-8", "de"},
        {"LC_ALL=de_DE.UTF-8 LANG=fr_FR.UTF-8", "de"},    // LC_ALL before LANG
        {"LC_MESSAGES=fr_FR.UTF-8 LANG=de_DE.UTF-8", "fr"}, // the messages' locale before LANG
        {"LC_MESSAGES=C LANG=de_DE.UTF-8", "en"},          // Qt reads the messages' C locale
        {"LC_ALL=C LANG=de_DE.UTF-8", "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunWith(QString::fromLatin1(c.Environment), Self, {QString::fromLatin1(ProbeOption)}),
                  QString::fromLatin1(c.Language))
            << c.Environment;
}

// quillmar --help is answered before any display, in the desktop's language.
TEST(ChosenLanguageTest, TheProgramsHelpSpeaksIt) {
    const QString program = QStringLiteral(QUILLMAR_PROGRAM);
    const Case cases[] = {
        {"LANG=C.UTF-8", "Usage: quillmar [OPTION]...\n"},
        {"LANG=fr_FR.UTF-8", "Utilisation : quillmar [OPTION]...\n"},
        {"LANG=de_DE.UTF-8", "Aufruf: quillmar [OPTION]...\n"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(RunWith(QString::fromLatin1(c.Environment), program, {QStringLiteral("--help")})
                        .startsWith(QString::fromUtf8(c.Language)))
            << c.Environment;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], ProbeOption) == 0) {
        std::fputs(ChosenLanguage().toUtf8().constData(), stdout);
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    Self = QString::fromLocal8Bit(argv[0]);
    return RUN_ALL_TESTS();
}
