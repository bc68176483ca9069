// On a screen with two device pixels per logical pixel (QT_SCALE_FACTOR=2) the
// table is drawn at the screen's resolution: the game still works in logical
// pixels, and the cards keep their detail.
#include <gtest/gtest.h>

#include "card_pictures.h"
#include "qt_fixture.h"

using namespace velmora;
using velmora::testing::TestProgram;

TEST(HighDensityScreen, SurfaceHasDevicePixelsAndReadsBackInLogicalOnes) {
    TestProgram p({800, 600});
    qt::QtPlatform& ui = p.ui();
    qt::DrawingArea& area = ui.window().area();
    ASSERT_EQ(area.devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    ui.clearSurface();
    EXPECT_EQ(area.surface().size(), QSize(1600, 1200));
    EXPECT_EQ(ui.drawingWidth(), 800);

    ui.fillBox(10, 10, 20, 15, Rgb{1, 2, 3});
    EXPECT_EQ(ui.pixel(10, 10), (Rgb{1, 2, 3}));
    EXPECT_EQ(ui.pixel(20, 15), (Rgb{1, 2, 3}));
    EXPECT_EQ(ui.pixel(21, 15), kTableGreen);
    EXPECT_EQ(area.surface().pixelColor(41, 31), QColor(1, 2, 3));  // the box covers its device pixels
}

TEST(HighDensityScreen, CardsAreRenderedAtDeviceResolution) {
    TestProgram p({800, 600});
    qt::pictures().setPixelRatio(2);
    const QImage& face = qt::pictures().face(7, QSize(71, 132));
    EXPECT_EQ(face.size(), QSize(142, 264));
    EXPECT_EQ(face.deviceIndependentSize(), QSizeF(71, 132));
    qt::QtPlatform& ui = p.ui();
    ui.clearSurface();
    ui.pasteCard(7, 100, 100, 71, 132);
    EXPECT_NE(ui.pixel(135, 166), kTableGreen);
    EXPECT_EQ(ui.pixel(100 + 71 + 1, 166), kTableGreen);  // the card covers its logical size only
    qt::pictures().setPixelRatio(1);
}
