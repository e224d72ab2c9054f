// Every picture on the windows is drawn for the screen's device pixel ratio. Run at each of the
// common scales (QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75, 2), a grab of each control shows, pixel for
// pixel, the 1x drawing at 1, the 2x drawing at 2, and between them the 2x drawing scaled smoothly to
// the screen's pixels: neither the 1x drawing scaled up nor the 2x drawing sampled a pixel here and
// there (an irregular dither, jagged letters). The message boxes show our own icons the same way, and
// the help viewer's toolbar icons lie inside their buttons.

#include "controls/Bmscroll.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/help/window.h"
#include "platform/messages.h"
#include "resources/pictures.h"
#include "windows/ResEast.h"
#include "windows/alu.h"
#include "windows/bois.h"
#include "windows/main.h"

#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QtMath>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

using resources::Picture;

struct Shown {
    const char* What;
    const char* Form;
    const char* Control;
    resources::Picture Picture;
};

const Shown kShown[] = {
    {.What = "main logo", .Form = "Form1", .Control = "Image1", .Picture = Picture::Logo},
    {.What = "main help", .Form = "Form1", .Control = "help", .Picture = Picture::GlyphHelp},
    {.What = "main wood", .Form = "Form1", .Control = "Wood", .Picture = Picture::GlyphWood},
    {.What = "main Easton", .Form = "Form1", .Control = "BtEaston", .Picture = Picture::GlyphEaston},
    {.What = "main exit", .Form = "Form1", .Control = "Exit", .Picture = Picture::GlyphExit},
    {.What = "wood icon", .Form = "FrWood", .Control = "Image1", .Picture = Picture::WoodIcon},
    {.What = "wood banner", .Form = "FrWood", .Control = "BMScroll1", .Picture = Picture::Banner},
    {.What = "wood compute", .Form = "FrWood", .Control = "BtDo", .Picture = Picture::GlyphCompute},
    {.What = "wood close", .Form = "FrWood", .Control = "Sortie", .Picture = Picture::GlyphDoor},
    {.What = "wood help", .Form = "FrWood", .Control = "BHelp", .Picture = Picture::GlyphHelpKind},
    {.What = "Easton target", .Form = "Easton", .Control = "Image1", .Picture = Picture::Target},
    {.What = "Easton compute", .Form = "Easton", .Control = "Compute", .Picture = Picture::GlyphCompute},
    {.What = "Easton close", .Form = "Easton", .Control = "BtClose", .Picture = Picture::GlyphDoor},
    {.What = "chart banner", .Form = "Result", .Control = "BMScroll1", .Picture = Picture::Banner},
    {.What = "chart return", .Form = "Result", .Control = "Return", .Picture = Picture::GlyphDoor},
};

// The banner drawn for the desktop's language, which the test's run names in QUILLMAR_TEST_LANGUAGE
// (English when unset): its brochure invitation is in words.
Picture DesktopBanner() {
    const QString language = qEnvironmentVariable("QUILLMAR_TEST_LANGUAGE", QStringLiteral("en"));
    const std::pair<const char*, Picture> banners[] = {
        {"en", Picture::Banner}, {"fr", Picture::BannerFr}, {"de", Picture::BannerDe}};
    for (const auto& [name, picture] : banners)
        if (language == QLatin1String(name))
            return picture;
    ADD_FAILURE() << "no banner for " << language.toStdString();
    return Picture::Banner;
}

// The window of that name; a working window is made here, as on its first use in the program.
TForm* FormNamed(const char* name) {
    const QLatin1String wanted(name);
    if (wanted == QLatin1String("FrWood"))
        return FrWood;
    if (wanted == QLatin1String("Easton"))
        return Easton;
    if (wanted == QLatin1String("Result"))
        return Result;
    return wanted == QLatin1String("Form1") ? Form1 : nullptr;
}

// Pixels where the grab differs from the picture placed at `at`, counted where `shown` (the drawing
// at that place) is opaque, so the control's face does not show through, and inside the grab. Stops
// counting at `enough`.
int Differences(const QImage& grab, const QImage& picture, QPoint at, const QImage& shown, int enough = 1) {
    int differ = 0;
    for (int y = std::max(0, -at.y()); y < picture.height() && y + at.y() < grab.height(); ++y)
        for (int x = std::max(0, -at.x()); x < picture.width() && x + at.x() < grab.width(); ++x)
            if (qAlpha(shown.pixel(x, y)) == 255 &&
                grab.pixel(x + at.x(), y + at.y()) != picture.pixel(x, y) && ++differ >= enough)
                return differ;
    return differ;
}

// Where the picture shows in the grab without a differing pixel: anywhere inside it, or covering it
// where the picture is the larger, give or take a few pixels of frame.
std::optional<QPoint> Place(const QImage& grab, const QImage& picture) {
    const QSize room = grab.size() - picture.size();
    for (int y = std::min(0, room.height()) - 4; y <= std::max(0, room.height()) + 4; ++y)
        for (int x = std::min(0, room.width()) - 4; x <= std::max(0, room.width()) + 4; ++x)
            if (Differences(grab, picture, QPoint(x, y), picture) == 0)
                return QPoint(x, y);
    return std::nullopt;
}

// What was shown before each ratio had its drawing: the 1x drawing scaled up, pixel for pixel or
// smoothly, and between 1 and 2 the 2x drawing sampled pixel for pixel. Each differs from the right
// drawing where it shows at `at`, in 50 of its opaque pixels or, for a thin glyph, in a tenth of them.
void ExpectNoneOfTheWrongScalings(const QImage& grab, QPoint at, resources::Picture picture,
                                  const QImage& drawn) {
    const qreal ratio = drawn.devicePixelRatio();
    if (ratio <= 1)
        return;
    int opaque = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            opaque += qAlpha(drawn.pixel(x, y)) == 255;
    const int enough = std::clamp(opaque / 10, 1, 50);
    const QImage small = resources::LoadImage(picture, 1).convertToFormat(QImage::Format_ARGB32);
    for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage upscaled = small.scaled(drawn.size(), Qt::IgnoreAspectRatio, mode);
        EXPECT_EQ(Differences(grab, upscaled, at, drawn, enough), enough) << "the 1x drawing scaled " << mode;
    }
    if (ratio < 2) {
        const QImage sampled = resources::LoadImage(picture, 2)
                                   .convertToFormat(QImage::Format_ARGB32)
                                   .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_EQ(Differences(grab, sampled, at, drawn, enough), enough) << "the 2x drawing sampled";
    }
}

// The program's windows, made afresh as the program makes them.
class SharpPictures : public ::testing::Test {
protected:
    void SetUp() override {
        Application->ReleaseForms();
        InitialiseApplication(*Application);
    }
    void TearDown() override { Application->ReleaseForms(); }
};

TEST_F(SharpPictures, EachControlShowsTheDrawingForItsDevicePixelRatio) {
    for (Shown shown : kShown) {
        // The banners show the brochure invitation in the desktop's language (the tests run in English
        // and again in French and German).
        if (shown.Picture == Picture::Banner)
            shown.Picture = DesktopBanner();
        SCOPED_TRACE(std::string(shown.What) + " (" + resources::Name(shown.Picture).toStdString() + ")");
        TForm* form = FormNamed(shown.Form);
        ASSERT_NE(form, nullptr);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        QWidget* control = form->findChild<QWidget*>(QString::fromLatin1(shown.Control));
        ASSERT_NE(control, nullptr);
        // A banner stands still at its first row, so its picture is where a grab can find it; its
        // one-pixel frame is drawn over the picture's edge.
        QRect inside = control->rect();
        if (auto* banner = qobject_cast<TBMScroll*>(control)) {
            banner->SetScrollIt(false);
            banner->ScrollPos = 0;
            inside.adjust(1, 1, -1, -1);
        }
        // A text laid over a picture (the logo's tagline) is not part of the drawing.
        const QList<QWidget*> over = control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : over)
            child->hide();
        const qreal ratio = control->devicePixelRatioF();
        const QImage grab = control->grab(inside).toImage().convertToFormat(QImage::Format_ARGB32);
        for (QWidget* child : over)
            child->show();
        const QImage drawn =
            resources::LoadImage(shown.Picture, ratio).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), (QSizeF(resources::LogicalSize(shown.Picture)) * ratio).toSize());

        const std::optional<QPoint> at = Place(grab, drawn);
        ASSERT_TRUE(at.has_value()) << "the drawing is nowhere in the grab of " << shown.Control;
        ExpectNoneOfTheWrongScalings(grab, *at, shown.Picture, drawn);
        form->Hide();
    }
}

// A banner shows its picture from the top, where the languages' drawings are alike: the whole picture
// it paints from is the drawing for the desktop's language, at the screen's ratio.
TEST_F(SharpPictures, BannersShowTheDrawingInTheDesktopsLanguage) {
    for (const char* formName : {"FrWood", "Result"}) {
        SCOPED_TRACE(formName);
        TForm* form = FormNamed(formName);
        ASSERT_NE(form, nullptr);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        auto* banner = form->findChild<TBMScroll*>(QStringLiteral("BMScroll1"));
        ASSERT_NE(banner, nullptr);
        banner->grab();
        const QImage expected = resources::LoadImage(DesktopBanner(), banner->devicePixelRatioF());
        EXPECT_EQ(banner->Bitmap(), expected);
        form->Hide();
    }
}

// Each kind of box shows our drawing of its icon for the screen's ratio (a box at 200 % has an icon of
// twice as many pixels, not the style's 1x picture blown up), and keeps its kind.
TEST_F(SharpPictures, MessageBoxesShowTheirIconDrawnForTheirRatio) {
    const std::pair<QMessageBox::Icon, Picture> kinds[] = {
        {QMessageBox::Information, Picture::BoxInformation},
        {QMessageBox::Warning, Picture::BoxWarning},
        {QMessageBox::Critical, Picture::BoxError},
        {QMessageBox::Question, Picture::BoxQuestion}};
    for (const auto& [kind, picture] : kinds) {
        SCOPED_TRACE(resources::Name(picture).toStdString());
        const auto box = MakeMessageBox(QStringLiteral("Datas not existing for this values"),
                                        QStringLiteral("Sorry"), kind);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        EXPECT_EQ(box->icon(), kind);
        const qreal ratio = box->devicePixelRatioF();
        const QImage drawn = resources::LoadImage(picture, ratio).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(drawn.size(), (QSizeF(32, 32) * ratio).toSize());
        const QImage grab = box->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const std::optional<QPoint> at = Place(grab, drawn);
        ASSERT_TRUE(at.has_value()) << "the icon is nowhere in the box";
        ExpectNoneOfTheWrongScalings(grab, *at, picture, drawn);
        box->close();
    }
}

// The ink of the help viewer's toolbar buttons (icon and caption) lies inside the ring the style draws
// 3 pixels in from the edges of the button that has the focus.
TEST_F(SharpPictures, HelpToolbarIconsLieInsideTheirButtons) {
    help::HelpWindow viewer;
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    const QToolBar* toolbar = viewer.findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    int withIcon = 0;
    for (QToolButton* button : toolbar->findChildren<QToolButton*>()) {
        if (button->icon().isNull() || !button->isVisible())
            continue;
        SCOPED_TRACE(button->objectName().toStdString());
        ++withIcon;
        const QImage grab = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRgb ground = grab.pixel(0, 0);
        QRect ink;
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x) {
                const QRgb c = grab.pixel(x, y);
                if (std::abs(qGray(c) - qGray(ground)) > 24)
                    ink |= QRect(x, y, 1, 1);
            }
        ASSERT_FALSE(ink.isEmpty());
        const int margin = qCeil(4 * button->devicePixelRatioF());
        EXPECT_TRUE(grab.rect().adjusted(margin, margin, -margin, -margin).contains(ink))
            << "ink at " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << " in a "
            << grab.width() << "x" << grab.height() << " button";
    }
    EXPECT_GE(withIcon, 3);
}

} // namespace
