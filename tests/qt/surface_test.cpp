// The drawing surface: exact colours, persistent drawing, card pictures cached per size.
#include <gtest/gtest.h>

#include "card_pictures.h"
#include "qt_fixture.h"

using namespace velmora;
using velmora::testing::TestProgram;

namespace {

// The bare table colour: a cleared surface, and any point outside the surface, read back as this.
const Rgb kGreen{0, 112, 0};

TEST(Surface, BareTableAndBoxesReadBackExactly) {
    TestProgram p({1024, 740});
    qt::QtPlatform& ui = p.ui();
    ui.clearSurface();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1023.0, 739.0}, {512.0, 370.0}})
        EXPECT_EQ(ui.pixel(x, y), kGreen);

    ui.fillBox(10, 10, 20, 15, Rgb{1, 2, 3});
    EXPECT_EQ(ui.pixel(10, 10), (Rgb{1, 2, 3}));
    // Box corners are inclusive: (20,15) is inside, (21,15) is not.
    EXPECT_EQ(ui.pixel(20, 15), (Rgb{1, 2, 3}));  // both corners belong to the box
    EXPECT_EQ(ui.pixel(21, 15), kGreen);

    ui.outlineBox(100, 100, 140, 180, kMarkRed);
    EXPECT_EQ(ui.pixel(100, 120), kMarkRed);
    EXPECT_EQ(ui.pixel(140, 180), kMarkRed);
    EXPECT_EQ(ui.pixel(120, 140), kGreen);  // an outline, not a filled box
    // Outside the area: the table colour, so a click there is ignored.
    EXPECT_EQ(ui.pixel(-5, 10), kGreen);
    EXPECT_EQ(ui.pixel(5000, 10), kGreen);
}

TEST(Surface, CardsAreRenderedOncePerSize) {
    TestProgram p({1024, 740});
    qt::QtPlatform& ui = p.ui();
    qt::pictures().clear();
    ui.pasteCard(7, 100, 100, 71, 132);
    ui.pasteCard(7, 300, 100, 71, 132);
    // The same card at the same size is rendered once and pasted twice. A new size and then a new
    // card make two more renders.
    EXPECT_EQ(qt::pictures().renderCount(), 1);
    // The centre of a 71x132 card pasted at (100,100) is (135,166).
    EXPECT_NE(ui.pixel(135, 166), kGreen);
    EXPECT_NE(ui.pixel(335, 166), kGreen);
    ui.pasteCard(7, 500, 100, 47, 88);
    ui.pasteCard(8, 600, 100, 47, 88);
    EXPECT_EQ(qt::pictures().renderCount(), 3);
    ui.pasteBack(Back::Horizontal, 700, 100, 132, 71);
    // The centre of the 132x71 back at (700,100) is (766,135).
    EXPECT_NE(ui.pixel(766, 135), kGreen);
}

TEST(Surface, TextIsPrintedInItsColour) {
    TestProgram p({1024, 740});
    qt::QtPlatform& ui = p.ui();
    ui.clearSurface();
    ui.print(50, 50, "Matteo", kNameRed, 11);
    int red = 0;
    for (int y = 50; y < 70; ++y)
        for (int x = 50; x < 110; ++x) red += ui.pixel(x, y) == kNameRed;
    // Only part of the 60x20 area is covered by glyphs, so more than 20 red pixels is the bar.
    EXPECT_GT(red, 20);
    EXPECT_EQ(ui.pixel(50, 45), kGreen);  // nothing above the text's top
}

TEST(Surface, DrawingStaysWhenTheWindowGrows) {
    TestProgram p({1024, 740});
    qt::QtPlatform& ui = p.ui();
    ui.clearSurface();
    ui.fillBox(5, 5, 9, 9, kWhite);
    p.resize({1200, 800});
    EXPECT_EQ(ui.drawingWidth(), 1200);
    // The drawing survives the resize, and the newly added region reads back as table green.
    EXPECT_EQ(ui.pixel(7, 7), kWhite);
    EXPECT_EQ(ui.pixel(1150, 780), kGreen);
}

TEST(Surface, PaintedWindowShowsTheSurface) {
    TestProgram p({1024, 740});
    qt::QtPlatform& ui = p.ui();
    ui.clearSurface();
    ui.fillBox(200, 200, 260, 260, Rgb{10, 20, 30});
    // Grabbing the widget checks what is painted on screen, not only the buffer that pixel reads.
    const QImage shot = ui.window().area().grab().toImage();
    EXPECT_EQ(shot.pixelColor(230, 230), QColor(10, 20, 30));
    EXPECT_EQ(shot.pixelColor(600, 600), QColor(0, 112, 0));
}

}  // namespace

namespace {

TEST(Surface, MissingPictureGetsAPlainStandIn) {
    TestProgram p({1024, 740});
    // A name with no picture still yields an image of the asked size: white inside, with a
    // transparent corner.
    const QImage& image = qt::pictures().picture(QStringLiteral("cards/99"), QSize(71, 132));
    ASSERT_EQ(image.size(), QSize(71, 132));
    EXPECT_EQ(image.pixelColor(10, 60), QColor(Qt::white));  // a white card
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);            // with rounded corners
}

}  // namespace
