#pragma once
// The 1990s window fonts on Linux: "MS Sans Serif" and "Arial" become Liberation Sans, "Times New Roman"
// Liberation Serif, which keep the metrics of the fonts the windows were laid out for.

#include <QFont>
#include <QString>

// Puts the substitutions in place; called once at start-up by the application object.
void InstallFontSubstitutions();

// A font by its old family name and pixel height (a negative height in the old toolkit's terms).
QFont ToolkitFont(const QString& family, int pixelHeight, bool bold = false);

// The windows' font: "MS Sans Serif", 8 points, that is 11 pixels high.
QFont WindowFont();
