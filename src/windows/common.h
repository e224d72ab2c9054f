#pragma once
// What the windows share: the texts of their lists and of the charts, their face colour, the weight
// and inch echoes, a caption fitted before the label beside it, and the scrolling banner's placing.

#include <QColor>
#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>

class QWidget;
class TBMScroll;
class TLabel;
class TListBox;
class TRadioGroup;

// The help file's topics for the working windows: each is "context<n>" in QUILLMAR.HLP.
constexpr int HelpEastonArrows = 2; // the Easton window and the chart window
constexpr int HelpWoodArrows = 3;

// The translation context of the chart core's list items.
inline constexpr const char* EastonTextsContext = "Easton";
inline constexpr const char* WoodTextsContext = "Wood";

// The items of a list, from the chart core's texts (UTF-8), in the archer's language.
QStringList Texts(const char* context, const auto& items) {
    QStringList texts;
    for (const char* item : items)
        texts << QCoreApplication::translate(context, item);
    return texts;
}

// The text of a list's or a radio group's item; empty for no item.
QString ItemText(const TListBox* list, int index);
QString ItemText(const TRadioGroup* group, int index);

// A chart text as the windows show and the reports print it: 8-bit bytes, read as Latin-1.
QString ChartText(const std::string& bytes);

// "64 Lbs": a bow weight as the windows echo it.
QString WeightText(int pounds);
// An item text with the inch mark (one double-quote character) after it.
QString InchText(const QString& text);

// Fills the window's background with `colour`.
void SetFaceColour(QWidget* window, const QColor& colour);

// Liberation Sans runs a little wider than the old bitmap font: a fixed caption that would reach
// `right` (the label beside it, or its panel's edge) is drawn a little narrower, so both keep their
// places.
void FitBefore(TLabel* label, int right);
// The same for a caption that has `room` pixels, wherever it stands.
void FitWidth(TLabel* label, int room);

// The maker's banner on `window` at `bounds`, read as a window description reads it (stored
// properties, then Loaded): scrolling, not by click, with `hint` when it has one. Its picture carries
// the brochure invitation in the archer's language.
TBMScroll* PlaceBanner(QWidget* window, const QRect& bounds, const QString& hint = QString());
