// The pictures as the windows load them: from the linked library, at the sizes and in the colours
// the windows are laid out for.

#include "resources/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using resources::Picture;

struct PictureCase {
    Picture picture;
    int width;
    int height;
    int maxColours; // 0: any
};

const PictureCase kPictures[] = {
    {Picture::Logo, 638, 395, 256},      {Picture::Icon, 32, 32, 16},       {Picture::GlyphHelp, 24, 24, 0},
    {Picture::GlyphWood, 24, 24, 0},     {Picture::GlyphEaston, 24, 24, 0}, {Picture::GlyphExit, 24, 24, 0},
    {Picture::GlyphCompute, 32, 32, 0},  {Picture::GlyphPrint, 32, 32, 0},  {Picture::GlyphDoor, 32, 32, 0},
    {Picture::GlyphHelpKind, 18, 18, 0}, {Picture::Target, 32, 32, 0},      {Picture::Portrait, 32, 32, 256},
    {Picture::WoodIcon, 32, 32, 0},      {Picture::Banner, 139, 350, 16},   {Picture::HandPtr, 32, 32, 0},
};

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

TEST(Pictures, EachLoadsAtItsSizeWithinItsColours) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(resources::Name(c.picture).toStdString());
        const QImage image = resources::LoadImage(c.picture);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        EXPECT_EQ(resources::LogicalSize(c.picture), image.size());
        // Nothing blank: every picture shows at least two colours.
        EXPECT_GE(OpaqueColours(image).size(), 2);
        if (c.maxColours > 0) {
            EXPECT_LE(OpaqueColours(image).size(), c.maxColours);
        }
    }
}

TEST(Pictures, PortraitIsInGreys) {
    const QImage image = resources::LoadImage(Picture::Portrait);
    for (QRgb c : OpaqueColours(image)) {
        EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << std::hex << c;
    }
}

TEST(Pictures, BannerTopAndBottomRowsAreBackgroundSoTheWrapJoins) {
    const QImage image = resources::LoadImage(Picture::Banner);
    const QRgb background = image.pixel(0, 0);
    for (int y : {0, 1, image.height() - 2, image.height() - 1}) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(image.pixel(x, y), background) << "row " << y << " column " << x;
        }
    }
}

TEST(Pictures, HandCursorPointsWithTheTipOfItsFinger) {
    const QImage image = resources::LoadImage(Picture::HandPtr);
    // The hot spot is on the hand and nothing lies above or left of the fingertip.
    EXPECT_EQ(qAlpha(image.pixel(2, 1)), 255);
    for (int x = 0; x < 32; ++x) {
        EXPECT_EQ(qAlpha(image.pixel(x, 0)), 0) << "row 0 column " << x;
    }
    EXPECT_EQ(qAlpha(image.pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0);
    EXPECT_EQ(resources::HandPtrCursor().hotSpot(), QPoint(2, 1));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
