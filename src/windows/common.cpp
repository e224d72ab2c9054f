/*
 * Helpers the windows share: item texts that come back empty for a missing item, chart bytes and
 * bow weights turned into display text, the window face colour, caption narrowing, and the banner
 * set up the way a window description loads one.
 */
#include "windows/common.h"

#include "controls/Bmscroll.h"
#include "platform/drawtext.h"
#include "platform/label.h"
#include "platform/language.h"
#include "platform/listbox.h"
#include "platform/radiogroup.h"
#include "resources/pictures.h"

#include <QPalette>

QString ItemText(const TListBox* list, int index) {
    // item() gives null for any row outside the list, -1 included, so no selection yields an empty
    // text.
    const QListWidgetItem* item = list->item(index);
    return item ? item->text() : QString();
}

QString ItemText(const TRadioGroup* group, int index) {
    const QStringList items = group->Items();
    // The bounds check turns -1 (no choice) and any index past the last item into an empty text.
    return index >= 0 && index < items.size() ? items[index] : QString();
}

QString ChartText(const std::string& bytes) {
    // Latin-1 turns each byte into one character, so any byte sequence decodes; the explicit size
    // keeps embedded zero bytes.
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString WeightText(int pounds) {
    //: A bow weight: %1 the pounds.
    return QCoreApplication::translate("Units", "%1 Lbs").arg(pounds);
}

QString InchText(const QString& text) {
    return text + QLatin1Char('"');
}

void SetFaceColour(QWidget* window, const QColor& colour) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void FitBefore(TLabel* label, int right) {
    // The 2 pixels are air kept before `right`; the room is what is left from the label's own x.
    FitWidth(label, right - 2 - label->x());
}

void FitWidth(TLabel* label, int room) {
    const QFont fitted = NarrowedToFit(label->font(), label->Caption(), room);
    // The font is set only when narrowing changed it, so a caption that already fits keeps the
    // font it inherits.
    if (fitted != label->font())
        label->setFont(fitted);
}

namespace {

// The banner drawn with the brochure invitation in the archer's language.
resources::Picture BannerPicture() {
    const QString language = ChosenLanguage();
    if (language == QLatin1String("fr"))
        return resources::Picture::BannerFr;
    if (language == QLatin1String("de"))
        return resources::Picture::BannerDe;
    // Any language other than French or German gets the default banner.
    return resources::Picture::Banner;
}

} // namespace

TBMScroll* PlaceBanner(QWidget* window, const QRect& bounds, const QString& hint) {
    auto* banner = new TBMScroll(window);
    banner->setObjectName(QStringLiteral("BMScroll1"));
    banner->setGeometry(bounds);
    // The setters run while csReading is set, as stored properties do, and Loaded runs only after
    // the flag is cleared.
    banner->ComponentState.Include(csReading);
    banner->SetBitmap(BannerPicture());
    banner->ClickScroll = false;
    banner->SetScrollIt(true);
    // An empty hint leaves the banner with no tooltip.
    if (!hint.isEmpty())
        banner->setToolTip(hint);
    banner->ComponentState.Exclude(csReading);
    banner->Loaded();
    return banner;
}

