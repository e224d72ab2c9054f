// The pictures as the windows load them: from the linked library, at the sizes and in the colours
// the windows are laid out for.

#include "resources/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <string>

namespace {

using resources::Picture;

struct PictureCase {
    Picture picture;
    int width;
    int height;
    int maxColours; // 0: any
};

const PictureCase kPictures[] = {
    {Picture::Logo, 638, 395, 256},       {Picture::Icon, 32, 32, 16},       {Picture::GlyphHelp, 24, 24, 0},
    {Picture::GlyphWood, 24, 24, 0},      {Picture::GlyphEaston, 24, 24, 0}, {Picture::GlyphExit, 24, 24, 0},
    {Picture::GlyphCompute, 32, 32, 0},   {Picture::GlyphPrint, 32, 32, 0},  {Picture::GlyphDoor, 32, 32, 0},
    {Picture::GlyphHelpKind, 18, 18, 0},  {Picture::Target, 32, 32, 0},      {Picture::Portrait, 32, 32, 256},
    {Picture::WoodIcon, 32, 32, 0},       {Picture::Banner, 139, 350, 16},   {Picture::HandPtr, 32, 32, 0},
    {Picture::BoxInformation, 32, 32, 0}, {Picture::BoxWarning, 32, 32, 0},  {Picture::BoxError, 32, 32, 0},
    {Picture::BoxQuestion, 32, 32, 0},    {Picture::BannerFr, 139, 350, 16}, {Picture::BannerDe, 139, 350, 16},
};

const Picture kBanners[] = {Picture::Banner, Picture::BannerFr, Picture::BannerDe};

QSet<QRgb> OpaqueColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) == 255) {
                colours.insert(c);
            }
        }
    }
    return colours;
}

// Each picture at 1x and at 2x: twice the size, the same colours.
TEST(Pictures, EachLoadsAtItsSizeWithinItsColoursAtBothScales) {
    for (const PictureCase& c : kPictures) {
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(resources::Name(c.picture).toStdString() + " at " + std::to_string(scale) + "x");
            const QImage image = resources::LoadImage(c.picture, scale);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(c.width, c.height) * scale);
            EXPECT_EQ(image.devicePixelRatio(), scale);
            EXPECT_EQ(image.deviceIndependentSize().toSize(), resources::LogicalSize(c.picture));
            // Nothing blank: every picture shows at least two colours.
            EXPECT_GE(OpaqueColours(image).size(), 2);
            if (c.maxColours > 0) {
                EXPECT_LE(OpaqueColours(image).size(), c.maxColours);
            }
        }
    }
}

// Between 1 and 2 each picture comes as many pixels as it covers on the screen, its ratio set so that
// the windows lay it out at its listed size, and its colours the 2x drawing's averaged: a dither or a
// letter's edge gives colours between the drawing's, never only the drawing's own as sampling would.
TEST(Pictures, BetweenOneAndTwoEachIsTheTwoXDrawingScaledSmoothly) {
    for (const qreal ratio : {1.25, 1.5, 1.75}) {
        for (const PictureCase& c : kPictures) {
            SCOPED_TRACE(resources::Name(c.picture).toStdString() + " at " + std::to_string(ratio));
            const QImage image = resources::LoadImage(c.picture, ratio);
            ASSERT_EQ(image.size(), (QSizeF(c.width, c.height) * ratio).toSize());
            EXPECT_EQ(image.devicePixelRatio(), ratio);
            EXPECT_EQ(image.deviceIndependentSize().toSize(), resources::LogicalSize(c.picture));
            const QImage twice = resources::LoadImage(c.picture, 2);
            if (c.maxColours > 0 && c.maxColours <= 16) {
                EXPECT_GT(OpaqueColours(image).size(), OpaqueColours(twice).size());
            }
        }
    }
}

// Each built-in picture is the PNG the pictures tool drew, pixel for pixel and in the format Qt's PNG
// reader gives (a 256-colour picture indexed).
TEST(Pictures, EachShowsExactlyWhatItsPngHolds) {
    const QDir drawn(QStringLiteral(QUILLMAR_PICTURE_DIR));
    for (const PictureCase& c : kPictures) {
        for (const int scale : {1, 2}) {
            const QString png = resources::Name(c.picture) + (scale > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
            SCOPED_TRACE(png.toStdString());
            QImageReader reader(drawn.filePath(png), "png");
            const QImage expected = reader.read();
            ASSERT_FALSE(expected.isNull()) << reader.errorString().toStdString();
            const QImage image = resources::LoadImage(c.picture, scale);
            EXPECT_EQ(image.format(), expected.format());
            EXPECT_EQ(image.colorTable(), expected.colorTable());
            EXPECT_TRUE(image == expected);
        }
    }
}

// An icon's pixmap for a size and ratio has as many pixels as the size covers on such a screen,
// made from the drawing with at least that many, and is never made larger than the 2x drawing:
// a window's icon at a scale of 2 asks for 64 by 64 at twice that.
TEST(Pictures, IconPixmapsCoverTheirSizeAndAreNeverEnlarged) {
    const QIcon icon = resources::LoadIcon(Picture::Icon);
    const struct {
        int size;
        qreal ratio;
        int pixels;
    } cases[] = {{32, 1, 32}, {16, 1, 16}, {64, 1, 64}, {32, 2, 64}, {64, 2, 64}, {24, 1.5, 36}, {32, 1.25, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " at " + std::to_string(c.ratio));
        const QPixmap pixmap = icon.pixmap(QSize(c.size, c.size), c.ratio);
        EXPECT_EQ(pixmap.size(), QSize(c.pixels, c.pixels));
        if (c.pixels == 32 || c.pixels == 64) {
            EXPECT_TRUE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32) ==
                        resources::LoadImage(Picture::Icon, c.pixels / 32).convertToFormat(QImage::Format_ARGB32));
        }
    }
}

TEST(Pictures, PortraitIsInGreys) {
    for (const int scale : {1, 2}) {
        for (QRgb c : OpaqueColours(resources::LoadImage(Picture::Portrait, scale))) {
            EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << std::hex << c;
        }
    }
}

TEST(Pictures, BannerTopAndBottomRowsAreBackgroundSoTheWrapJoins) {
    for (const Picture banner : kBanners) {
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(resources::Name(banner).toStdString());
            const QImage image = resources::LoadImage(banner, scale);
            const QRgb background = image.pixel(0, 0);
            for (int y : {0, 1, image.height() - 2, image.height() - 1}) {
                for (int x = 0; x < image.width(); ++x) {
                    ASSERT_EQ(image.pixel(x, y), background) << "row " << y << " column " << x << " at " << scale;
                }
            }
        }
    }
}

// The banners differ in the brochure invitation, drawn in each language's words.
TEST(Pictures, EachLanguagesBannerHasItsOwnWords) {
    for (const int scale : {1, 2}) {
        for (const Picture a : kBanners) {
            for (const Picture b : kBanners) {
                if (a < b) {
                    EXPECT_NE(resources::LoadImage(a, scale), resources::LoadImage(b, scale))
                        << resources::Name(a).toStdString() << " and " << resources::Name(b).toStdString() << " at "
                        << scale << "x";
                }
            }
        }
    }
}

// The hot spot is on the hand and nothing lies above or left of the fingertip; at 2x the hot spot is
// twice as far in the picture's own pixels, which the window system takes as they are.
// The first pixel, row by row, more than half opaque: the tip of the finger.
QPoint Tip(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                return {x, y};
    return {-1, -1};
}

// Between 1 and 2 the picture is scaled and the hot spot with it; the scaled finger's edge is soft, so
// there the hot spot is on the hand (more than half opaque) and within a pixel of the finger's tip.
TEST(Pictures, HandCursorPointsWithTheTipOfItsFingerAtEachScale) {
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(scale);
        const QCursor cursor = resources::HandPtrCursor(scale);
        const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), (QSizeF(32, 32) * scale).toSize());
        const QPoint hot = cursor.hotSpot();
        EXPECT_EQ(hot, QPoint(qRound(2 * scale), qRound(1 * scale)));
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        if (scale != 1 && scale != 2) {
            EXPECT_GT(qAlpha(image.pixel(hot)), 128);
            EXPECT_LE((hot - Tip(image)).manhattanLength(), 2) << Tip(image).x() << "," << Tip(image).y();
            continue;
        }
        EXPECT_EQ(qAlpha(image.pixel(hot)), 255);
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < hot.y(); ++y) {
                EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << "row " << y << " column " << x;
            }
        }
        for (int x = 0; x < hot.x(); ++x) {
            EXPECT_EQ(qAlpha(image.pixel(x, hot.y())), 0) << "column " << x;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
