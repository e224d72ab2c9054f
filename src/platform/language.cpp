/*
 * Picks the language from the system locale's UI language list and loads the program's catalogue
 * once, keeping it for the program's life. InstallTranslators hands that catalogue to the
 * application. For languages other than English it also adds Qt's own catalogue, and it gives the
 * core a translator. TranslateText goes through the application when one exists, and otherwise
 * straight to the catalogue, falling back to the untranslated text.
 */
#include "platform/language.h"

#include "selection/translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString CatalogueFolder = QStringLiteral(":/i18n");

QString CatalogueName(const QString& language) {
    return QStringLiteral("quillmar_") + language;
}

// The program's catalogue for the chosen language, loaded on first use; it lives as long as the program.
QTranslator& ProgramCatalogue() {
    // The lambda runs only on the first call, and the translator it makes is never deleted.
    static QTranslator* catalogue = [] {
        auto* translator = new QTranslator;
        // Built into the program: only a broken build lacks it, and then the texts stay English.
        if (!translator->load(CatalogueName(ChosenLanguage()), CatalogueFolder))
            qWarning("The catalogue for the language \"%s\" is missing", qPrintable(ChosenLanguage()));
        return translator;
    }();
    return *catalogue;
}

std::string TranslateForCore(const char* context, const char* text) {
    return TranslateText(context, text).toStdString();
}

} // namespace

QString ChosenLanguage() {
    for (const QString& name : QLocale::system().uiLanguages()) {
        switch (QLocale(name).language()) {
        case QLocale::French:
            return QStringLiteral("fr");
        case QLocale::German:
            return QStringLiteral("de");
        case QLocale::English:
            return QStringLiteral("en");
        default:
            break;
        }
    }
    return QStringLiteral("en");
}

void InstallTranslators(QCoreApplication& application) {
    application.installTranslator(&ProgramCatalogue());
    const QString language = ChosenLanguage();
    if (language != QLatin1String("en")) {
        // Parented to the application so that it goes with it. It is deleted at once when Qt's
        // catalogue for the language is not installed.
        auto* qt = new QTranslator(&application);
        if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            application.installTranslator(qt);
        else
            delete qt;
    }
    SetCoreTranslator(&TranslateForCore);
}

QString TranslateText(const char* context, const char* text) {
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, text);
    // A null result means the catalogue has no entry, so the source text, read as UTF-8, stands
    // instead.
    const QString translated = ProgramCatalogue().translate(context, text);
    return translated.isNull() ? QString::fromUtf8(text) : translated;
}
