// The card faces, the backs and the table's pictures, rendered the way the game
// renders them (Qt's SVG renderer, offscreen): each must be a plain SVG of the
// right size that shows what a player expects to see.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Every file path in these tests is built on this directory, which the build supplies through
// VELMORA_ASSETS_DIR.
const QString kAssets = QStringLiteral(VELMORA_ASSETS_DIR);

// A gtest global environment that creates one QGuiApplication before the first test and deletes it
// after the last, so every test's QSvgRenderer and QPainter work runs inside a running Qt
// application.
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        // The offscreen platform is chosen only when QT_QPA_PLATFORM is unset or empty, so the
        // tests run without a display while a platform given in the environment still wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // These are static because QGuiApplication keeps referring to argc and argv for its whole
        // lifetime; locals would go out of scope when SetUp returns.
        static int argc = 1;
        static char name[] = "test_card_pictures";
        static char *argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    // Owned by this environment: created in SetUp and deleted in TearDown.
    QGuiApplication *app_ = nullptr;
};
::testing::Environment *const kQt = ::testing::AddGlobalTestEnvironment(new QtApplication);

// The card number is zero-padded to two digits, so card 7 gives ".../cards/07.svg" and card 23
// gives ".../cards/23.svg".
QString cardFile(int card) { return QString("%1/cards/%2.svg").arg(kAssets).arg(card, 2, 10, QChar('0')); }

// Scales the SVG to fill the whole image. Because the image starts fully transparent, pixels the
// drawing leaves uncovered keep alpha 0, which the corner checks rely on. Antialiasing leaves edge
// pixels partly covered, which is why the callers compare against thresholds rather than exact
// values.
QImage render(const QString &file, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(file);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

// Each of the three colour channels must be above 235: (240,240,240) counts as whitish,
// (240,240,230) does not. Alpha is not looked at.
bool whitish(QRgb p) { return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235; }

// Shares of all pixels: covered (not transparent) and inked (covered and not white).
struct Coverage {
    // Both are fractions of all pixels in the image, from 0 to 1; inked is never larger than
    // covered.
    double covered = 0, inked = 0;
};

// Each pixel with alpha of at least 128 adds 1/n to covered, and also to inked if it is not
// whitish. For a 100x186 card n is 18600, so each pixel adds about 0.0000538. Pixels with alpha
// below 128 count toward neither share.
Coverage coverage(const QImage &image) {
    Coverage c;
    const double n = double(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 128) continue;
            c.covered += 1 / n;
            if (!whitish(p)) c.inked += 1 / n;
        }
    }
    return c;
}

// kHues is the number of families and sizes the counting vector.
enum Hue { kRed, kYellow, kGreen, kBlue, kHues };

// How many strongly coloured pixels fall in each family of hue.
std::vector<int> hues(const QImage &image) {
    std::vector<int> count(kHues, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            // Only opaque, saturated and bright pixels are counted, on QColor's 0-255 scales for
            // alpha, saturation and value. This also drops greys, whose hue QColor reports as -1.
            if (c.alpha() < 200 || c.hsvSaturation() < 60 || c.value() < 90) continue;
            const int h = c.hsvHue();
            // Red wraps around 0 degrees. The gaps between the bands (22-34, 65-79, 165-194 and
            // 250-334) belong to no family, so a pixel with hue 30 is counted nowhere, while hue
            // 45 counts as yellow.
            if (h < 22 || h >= 335)
                ++count[kRed];
            else if (h >= 35 && h < 65)
                ++count[kYellow];
            else if (h >= 80 && h < 165)
                ++count[kGreen];
            else if (h >= 195 && h < 250)
                ++count[kBlue];
        }
    }
    return count;
}

// Separate inked shapes on a card, leaving out the two corner numbers and tiny specks.
int shapes(const QImage &image) {
    const int w = image.width(), h = image.height();
    // One flag per pixel, indexed y*w+x. It is marked as soon as a pixel joins a component, so
    // each pixel is walked at most once.
    std::vector<char> seen(size_t(w) * h, 0);
    auto ink = [&](int x, int y) {
        // Leaves out a 20x24 block in the top-left and bottom-right corners, where the card's
        // numbers sit, so they never count as shapes.
        if ((x < 20 && y < 24) || (x >= w - 20 && y >= h - 24)) return false;
        if (x < 3 || y < 3 || x >= w - 3 || y >= h - 3) return false;  // the card's own border
        return !whitish(image.pixel(x, y));
    };
    int found = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Starts a new flood fill only from an inked pixel that no earlier fill has already
            // reached.
            if (seen[size_t(y) * w + x] || !ink(x, y)) continue;
            int area = 0;
            // An explicit stack rather than recursion, so that one large shape cannot exhaust the
            // call stack.
            std::vector<std::pair<int, int>> stack{{x, y}};
            // Pixels are marked when pushed, not when popped, so none enters the stack twice and
            // area counts each pixel once.
            seen[size_t(y) * w + x] = 1;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                ++area;
                // Only 4-neighbours are followed, so two shapes that touch only at a diagonal
                // count as two.
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = cx + dx, ny = cy + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[size_t(ny) * w + nx] || !ink(nx, ny))
                        continue;
                    seen[size_t(ny) * w + nx] = 1;
                    stack.push_back({nx, ny});
                }
            }
            // Components of 60 pixels or fewer, such as antialiasing specks, are dropped.
            if (area > 60) ++found;
        }
    }
    return found;
}

// The average absolute difference per channel, on a 0-255 scale, over all four channels of every
// pixel. b is read at a's coordinates, so both images must be the same size. Example: a 2x2 pair
// differing by 255 in all channels of one pixel gives 1020/16 = 63.75.
double meanDifference(const QImage &a, const QImage &b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

struct CardCase {
    // This is also the name shown for the case and, with dashes replaced, used in the test name.
    std::string name;  // file name without .svg
    // The expected viewBox and default size in pixels, and the size each card is rendered at.
    QSize size;
};

// Forty faces, "01" to "40", upright at 100x186, then the upright back and the lying-down back
// with its width and height swapped: 42 cases in all.
std::vector<CardCase> allCards() {
    std::vector<CardCase> out;
    for (int c = 1; c <= 40; ++c)
        out.push_back({QString("%1").arg(c, 2, 10, QChar('0')).toStdString(), {100, 186}});
    out.push_back({"back-vertical", {100, 186}});
    out.push_back({"back-horizontal", {186, 100}});
    return out;
}

// Lets gtest print a case by its file name in failure messages instead of as raw bytes.
void PrintTo(const CardCase &c, std::ostream *os) { *os << c.name; }

class CardPicture : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardPicture, IsAPlainSvgOfTheCardSize) {
    const CardCase &card = GetParam();
    const QString file = QString("%1/cards/%2.svg").arg(kAssets, QString::fromStdString(card.name));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    // The whole file is read as raw bytes, so the banned words are matched as plain substrings
    // anywhere in the text.
    const QByteArray text = f.readAll();
    // Nothing the renderer would have to fetch or guess: no images, links or fonts.
    for (const char *banned : {"<image", "href", "<text", "font-family", "<script"})
        EXPECT_FALSE(text.contains(banned)) << card.name << " contains " << banned;

    QSvgRenderer renderer(file);
    ASSERT_TRUE(renderer.isValid()) << card.name;
    // The viewBox must start at the origin and be exactly the card size, and so must the default
    // size. Rendering at card.size is then a 1:1 scale.
    EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(card.size))) << card.name;
    EXPECT_EQ(renderer.defaultSize(), card.size) << card.name;
}

TEST_P(CardPicture, RendersAsARoundedWhiteCardWithADrawing) {
    const CardCase &card = GetParam();
    const QString file = QString("%1/cards/%2.svg").arg(kAssets, QString::fromStdString(card.name));
    const QImage image = render(file, card.size);
    const int w = card.size.width(), h = card.size.height();

    // The corners must be fully transparent, which is what the rounded outline leaves after
    // render's transparent fill.
    for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0)
            << card.name << " corner " << corner.x() << "," << corner.y();
    // A thin dark border on every side, white just inside it.
    for (QPoint edge : {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)}) {
        const QRgb p = image.pixel(edge);
        EXPECT_GT(qAlpha(p), 100) << card.name;
        EXPECT_LT(qGray(p), 200) << card.name << " border at " << edge.x() << "," << edge.y();
    }
    // x = 2 on the middle row sits just inside the left border. Only this side is checked for
    // white.
    EXPECT_TRUE(whitish(image.pixel(2, h / 2))) << card.name;

    const Coverage c = coverage(image);
    // Only the rounded-off corners may stay transparent: under 2% of pixels, fewer than 372 for a
    // 100x186 card. At least 8% must be inked.
    EXPECT_GT(c.covered, 0.98) << card.name;
    EXPECT_GT(c.inked, 0.08) << card.name << " looks blank";
}

// gtest names allow no '-', so "back-vertical" becomes "card_back_vertical", while face 1 becomes
// "card_01".
INSTANTIATE_TEST_SUITE_P(Cards, CardPicture, ::testing::ValuesIn(allCards()), [](const auto &info) {
    std::string n = info.param.name;
    for (char &ch : n)
        if (ch == '-') ch = '_';
    return "card_" + n;
});

// Hashes the raw rendered pixels of each face with SHA-1. The set keeps one entry per distinct
// hash, so 40 entries means no two faces render to identical bytes. Faces that differ by a single
// pixel still pass.
TEST(CardFaces, AreFortyDifferentPictures) {
    QSet<QByteArray> seen;
    for (int c = 1; c <= 40; ++c) {
        const QImage image = render(cardFile(c), {100, 186});
        seen.insert(QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()),
            QCryptographicHash::Sha1));
    }
    EXPECT_EQ(seen.size(), 40);
}

// Suits run in tens, so suit 0 covers cards 1-10 and suit 1 covers cards 11-20. Value 5 of suit 1
// is card 15, which must show five separate shapes. Aces and court cards are not checked.
TEST(CardFaces, CoinsAndCupsShowAsManySignsAsTheirValue) {
    // Coins and cups stand apart on the card, so each one is a separate shape.
    for (int suit : {0, 1}) {
        for (int value = 2; value <= 7; ++value) {
            const int card = suit * 10 + value;
            EXPECT_EQ(shapes(render(cardFile(card), {100, 186})), value) << "card " << card;
        }
    }
}

// Coins are cards 1-10, cups 11-20, clubs 21-30 and swords 31-40. Each suit's expected family must
// outnumber the others by a margin; for coins, yellow must exceed twice green plus blue.
TEST(CardFaces, NumberCardsShowTheirSuitsColours) {
    // Coins are gold, cups red and gold, batons green, swords steel blue.
    for (int value = 1; value <= 7; ++value) {
        const auto coins = hues(render(cardFile(value), {100, 186}));
        EXPECT_GT(coins[kYellow], 2 * (coins[kGreen] + coins[kBlue])) << "coins " << value;
        const auto cups = hues(render(cardFile(10 + value), {100, 186}));
        // Cups have a looser balance, red plus yellow against four times green plus blue, and must
        // also contain at least one red pixel.
        EXPECT_GT(cups[kRed] + cups[kYellow], 4 * (cups[kGreen] + cups[kBlue])) << "cups " << value;
        EXPECT_GT(cups[kRed], 0) << "cups " << value;
        const auto clubs = hues(render(cardFile(20 + value), {100, 186}));
        EXPECT_GT(clubs[kGreen], 2 * (clubs[kBlue] + clubs[kYellow])) << "clubs " << value;
        const auto swords = hues(render(cardFile(30 + value), {100, 186}));
        EXPECT_GT(swords[kBlue], 2 * (swords[kGreen] + swords[kYellow])) << "swords " << value;
    }
}

// The court cards are values 8-10 of every suit: twelve cards in all.
TEST(CardFaces, CourtCardsAreBoldAndColourful) {
    for (int suit = 0; suit < 4; ++suit) {
        for (int value = 8; value <= 10; ++value) {
            const int card = suit * 10 + value;
            const QImage image = render(cardFile(card), {100, 186});
            const auto count = hues(image);
            int families = 0;
            // A family counts when it has more than 80 qualifying pixels, and at least three of
            // the four families must count.
            for (int n : count) families += n > 80;
            EXPECT_GE(families, 3) << "card " << card;
            // Courts must be inked over more than 25% of the card, against 8% for any card.
            EXPECT_GT(coverage(image).inked, 0.25) << "card " << card;
        }
    }
}

TEST(CardBacks, LyingDownIsTheUprightOneTurned) {
    const QImage upright = render(kAssets + "/cards/back-vertical.svg", {100, 186});
    const QImage lying = render(kAssets + "/cards/back-horizontal.svg", {186, 100});
    // Qt's positive angle turns the upright back clockwise on screen, giving a 186x100 image. The
    // conversion puts both images in the same format before they are compared.
    const QImage turned = upright.transformed(QTransform().rotate(90)).convertToFormat(QImage::Format_ARGB32);
    // A fatal assert, because meanDifference reads both images at the same coordinates.
    ASSERT_EQ(turned.size(), lying.size());
    // A mean difference below 2 out of 255 leaves room for antialiasing differences between the
    // two drawings.
    EXPECT_LT(meanDifference(turned, lying), 2.0);
}

struct PictureCase {
    const char *file;
    // Both the expected default size and viewBox, and the size the picture is rendered at.
    QSize size;
};

void PrintTo(const PictureCase &c, std::ostream *os) { *os << c.file; }

class Picture : public ::testing::TestWithParam<PictureCase> {};

// The same size checks as for the cards. The coverage limits are lower, 15% covered and 10% inked,
// because these pictures may leave large areas transparent.
TEST_P(Picture, RendersAtItsSize) {
    const PictureCase &pic = GetParam();
    const QString file = kAssets + "/pictures/" + pic.file;
    QSvgRenderer renderer(file);
    ASSERT_TRUE(renderer.isValid()) << pic.file;
    EXPECT_EQ(renderer.defaultSize(), pic.size) << pic.file;
    EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(pic.size))) << pic.file;
    const Coverage c = coverage(render(file, pic.size));
    EXPECT_GT(c.covered, 0.15) << pic.file;
    EXPECT_GT(c.inked, 0.1) << pic.file;
}

INSTANTIATE_TEST_SUITE_P(Pictures, Picture,
                         ::testing::Values(PictureCase{"partner-backdrop.svg", {571, 323}},
                                           PictureCase{"title.svg", {240, 70}},
                                           PictureCase{"capture-marker.svg", {10, 10}},
                                           PictureCase{"icon.svg", {256, 256}}),
                         [](const auto &info) {
                             // The name is cut at the first dot and dashes become underscores, so
                             // "partner-backdrop.svg" becomes "partner_backdrop".
                             std::string n = info.param.file;
                             n = n.substr(0, n.find('.'));
                             for (char &ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

TEST(Pictures, PartnerBackdropIsABlackPanelOnTheTableWithAYellowTitle) {
    const QImage image = render(kAssets + "/pictures/partner-backdrop.svg", {571, 323});
    // The last pixel column is 570 and the last row is 322. qRgb gives alpha 255, so each corner
    // must be fully opaque table green.
    for (QPoint corner : {QPoint(0, 0), QPoint(570, 0), QPoint(0, 322), QPoint(570, 322)})
        EXPECT_EQ(image.pixel(corner), qRgb(0, 112, 0)) << corner.x() << "," << corner.y();
    EXPECT_EQ(image.pixel(285, 200), qRgb(0, 0, 0));
    int yellowTopLeft = 0, yellowElsewhere = 0;
    for (int y = 0; y < 323; ++y) {
        for (int x = 0; x < 571; ++x) {
            const QRgb p = image.pixel(x, y);
            // A pixel counts as yellow when red is above 200, green above 170 and blue below 80.
            if (!(qRed(p) > 200 && qGreen(p) > 170 && qBlue(p) < 80)) continue;
            (x < 250 && y < 70 ? yellowTopLeft : yellowElsewhere)++;
        }
    }
    // More than 400 yellow pixels must fall in the top-left 250x70 region, and none anywhere else.
    EXPECT_GT(yellowTopLeft, 400);
    EXPECT_EQ(yellowElsewhere, 0);
}

TEST(Pictures, CaptureMarkerIsARoundRedOrangeLight) {
    const QImage image = render(kAssets + "/pictures/capture-marker.svg", {10, 10});
    // (5,5) is the middle of the 10x10 picture, and its colour must be strongly red, weak in blue,
    // and redder than it is green.
    const QColor middle = QColor::fromRgba(image.pixel(5, 5));
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.blue(), 110);
    EXPECT_GT(middle.red(), middle.green());
    // Nearly transparent corners (alpha below 40) are what make the marker round.
    for (QPoint corner : {QPoint(0, 0), QPoint(9, 0), QPoint(0, 9), QPoint(9, 9)})
        EXPECT_LT(qAlpha(image.pixel(corner)), 40);
}

// Each stored PNG must be exactly its size and, once converted to the same ARGB32 format as a
// fresh render of icon.svg at that size, differ from it by a mean below 3 out of 255.
TEST(Pictures, IconFilesMatchTheIconDrawing) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString png = QString("%1/pictures/icon-%2.png").arg(kAssets).arg(size);
        QImage stored(png);
        ASSERT_FALSE(stored.isNull()) << png.toStdString();
        EXPECT_EQ(stored.size(), QSize(size, size));
        const QImage fresh = render(kAssets + "/pictures/icon.svg", {size, size});
        EXPECT_LT(meanDifference(stored.convertToFormat(QImage::Format_ARGB32), fresh), 3.0) << size;
    }
}

// Only the sheet's size is checked: at least 1000 by 930 pixels, enough room for ten cards across
// and five down at 100x186.
TEST(Pictures, ContactSheetShowsEveryCard) {
    const QImage sheet(kAssets + "/cards/contact-sheet.png");
    ASSERT_FALSE(sheet.isNull());
    EXPECT_GE(sheet.width(), 10 * 100);
    EXPECT_GE(sheet.height(), 5 * 186);
}

}  // namespace
