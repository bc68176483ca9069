/*
 * Renders named SVG resources into images at requested sizes and caches both the parsed renderers
 * and the rendered images, so each name and logical size is drawn once until the cache is dropped.
 * picture looks up its name-and-size key, asks renderer for a cached QSvgRenderer, and falls back
 * to placeholder when there is none. Images get their device pixels from ratio_, so setPixelRatio
 * empties the image cache but keeps the renderers. pictures returns the single shared instance
 * that fitPicture uses.
 */
#include "card_pictures.h"

// Qt
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <array>

namespace velmora::qt {

CardPictures::CardPictures() = default;
CardPictures::~CardPictures() = default;

namespace {
// Pads to at least two digits: 7 gives "cards/07", 40 gives "cards/40".
QString formatCardName(int card) { return QStringLiteral("cards/%1").arg(card, 2, 10, QLatin1Char('0')); }
}  // namespace

QString CardPictures::cardName(int card) {
    // Formatted once: every card paste asks for its name.
    static const std::array<QString, 41> names = [] {
        // Slot 0 is left empty so that card n sits at index n.
        std::array<QString, 41> n;
        for (int c = 1; c <= 40; ++c) n[c] = formatCardName(c);
        return n;
    }();
    // Numbers outside 1..40, such as 0, negatives or 41, skip the table and are formatted on every
    // call.
    return card >= 1 && card <= 40 ? names[card] : formatCardName(card);
}

QSvgRenderer* CardPictures::renderer(const QString& name) {
    auto it = renderers_.find(name);
    if (it != renderers_.end()) return it->get();
    std::shared_ptr<QSvgRenderer> r;
    // A name maps to a resource path: "cards/07" reads ":/cards/07.svg".
    const QString path = QStringLiteral(":/") + name + QStringLiteral(".svg");
    if (QFile::exists(path)) {
        r = std::make_shared<QSvgRenderer>(path);
        if (!r->isValid()) r.reset();
    }
    // A missing or invalid resource is stored as a null pointer too, so the file check and parse
    // run once per name until clear.
    renderers_.insert(name, r);
    return r.get();
}

QSize CardPictures::naturalSize(const QString& name) {
    if (QSvgRenderer* r = renderer(name)) return r->defaultSize();
    // Without a renderer the size comes from the name: names ending in "horizontal" are 186 by
    // 100, all others 100 by 186.
    if (name.endsWith(QLatin1String("horizontal"))) return {186, 100};
    return {100, 186};
}

const QImage& CardPictures::picture(const QString& name, QSize size) {
    // A zero or negative dimension becomes 1, so an empty label still gets a valid image and key.
    size = size.expandedTo(QSize(1, 1));
    const Key key{name, size};
    auto it = images_.find(key);
    if (it != images_.end()) return *it;

    QImage image;
    if (QSvgRenderer* r = renderer(name)) {
        image = blank(size);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        r->render(&p, QRectF(0, 0, size.width(), size.height()));
    } else {
        image = placeholder(name, size);
    }
    // Counts placeholders as well as SVG renders; cache hits have already returned.
    ++renders_;
    // insert returns an iterator to the stored copy, so the reference points into the cache, not
    // at the local image.
    return *images_.insert(key, image);
}

QImage CardPictures::blank(QSize size) const {
    // The image has size times ratio device pixels but reports size as its logical size: 100 by
    // 186 at ratio 2 is 200 by 372 pixels.
    QImage image(size * ratio_, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio_);
    image.fill(Qt::transparent);
    return image;
}

QImage CardPictures::placeholder(const QString& name, QSize size) const {
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the one-pixel pen lies fully inside the image.
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    const bool back = name.contains(QLatin1String("back"));
    p.setPen(QColor(59, 59, 59));
    p.setBrush(back ? QColor(40, 60, 150) : QColor(Qt::white));
    // The corner radius is 6% of the shorter side: 6 pixels on a 100 by 186 card.
    const double radius = std::min(size.width(), size.height()) * 0.06;
    p.drawRoundedRect(r, radius, radius);
    if (name.startsWith(QLatin1String("cards/")) && !back) {
        QFont f = p.font();
        // A sixth of the height with an 8-pixel floor, so 31 pixels for height 186; mid(6) below
        // drops "cards/", so "cards/07" shows 07.
        f.setPixelSize(std::max(8, size.height() / 6));
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, name.mid(6));
    }
    return image;
}

void CardPictures::setPixelRatio(qreal ratio) {
    // Non-positive and unchanged ratios are ignored, so repeated calls with the same ratio keep
    // the cache.
    if (ratio <= 0 || ratio == ratio_) return;
    ratio_ = ratio;
    images_.clear();
}

void CardPictures::clear() {
    images_.clear();
    renderers_.clear();
    // Missing resources are forgotten too, so the next lookup checks the file again.
    renders_ = 0;
}

CardPictures& pictures() {
    static CardPictures cache;
    return cache;
}

void fitPicture(QLabel* label, const QString& name) {
    // Logical sizes on both sides, so the check also holds on high-DPI screens.
    if (label->pixmap().deviceIndependentSize() == QSizeF(label->size())) return;
    // The label's logical size is both the render size and the cache key.
    label->setPixmap(QPixmap::fromImage(pictures().picture(name, label->size())));
}

}  // namespace velmora::qt
