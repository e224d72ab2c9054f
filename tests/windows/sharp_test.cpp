// Every picture on the windows is drawn for the screen's device pixel ratio. Run at ratio 2
// (QT_SCALE_FACTOR=2), a grab of each control shows the 2x drawing pixel for pixel, and not the 1x
// drawing scaled up; at ratio 1, the 1x drawing.

#include "controls/Bmscroll.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "resources/pictures.h"
#include "windows/ResEast.h"
#include "windows/alu.h"
#include "windows/bois.h"
#include "windows/main.h"

#include <QLabel>
#include <QTest>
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
    for (const Shown& shown : kShown) {
        SCOPED_TRACE(shown.What);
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
        const qreal ratio = control->devicePixelRatioF();
        const QImage grab = control->grab(inside).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn =
            resources::LoadImage(shown.Picture, ratio).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), resources::LogicalSize(shown.Picture) * (ratio > 1 ? 2 : 1));

        const std::optional<QPoint> at = Place(grab, drawn);
        ASSERT_TRUE(at.has_value()) << "the drawing is nowhere in the grab of " << shown.Control;
        if (ratio > 1) {
            // The 1x drawing scaled up, pixel for pixel or smoothly, at the same place: many pixels
            // differ.
            const QImage small =
                resources::LoadImage(shown.Picture, 1).convertToFormat(QImage::Format_ARGB32);
            for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
                const QImage upscaled = small.scaled(drawn.size(), Qt::IgnoreAspectRatio, mode);
                EXPECT_EQ(Differences(grab, upscaled, *at, drawn, 50), 50) << "scaled " << mode;
            }
        }
        form->Hide();
    }
}

} // namespace
