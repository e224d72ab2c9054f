#pragma once
// The language QUILLMAR speaks: the desktop's, when it is French or German, else English. The
// program has no setting of its own; the desktop's language list decides.

#include <QString>

class QCoreApplication;

// "fr", "de" or "en": the first language of the system locale's uiLanguages() that is French, German or English
// decides; with none of them (or the C locale, or nothing set) English.
QString ChosenLanguage();

// Loads the program's catalogue for the chosen language and Qt's own (for the texts Qt draws: standard
// buttons, context menus) where it is installed, and gives the chart core its translator. Called as the
// application starts, before any window is made.
void InstallTranslators(QCoreApplication& application);

// A marked text in the chosen language. Also before the application exists (the command line's
// answers), from the program's catalogue alone.
QString TranslateText(const char* context, const char* text);
