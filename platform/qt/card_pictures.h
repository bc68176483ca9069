// The card faces, the two backs and the other pictures, rendered from their SVG
// resources once per size and kept. A picture whose resource is missing gets a
// plain stand-in (a white rounded card with its number), so nothing waits for art.
#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace velmora::qt {

// Pictures by name: "cards/01".."cards/40", "cards/back-vertical", "cards/back-horizontal",
// "pictures/partner-backdrop", "pictures/title", "pictures/capture-marker", "pictures/icon".
class CardPictures {
public:
    CardPictures();
    ~CardPictures();

    static QString cardName(int card);

    // Screens with more device pixels than logical ones get pictures rendered at
    // their own resolution, so cards stay sharp. Changing it drops the rendered pictures.
    void setPixelRatio(qreal ratio);
    qreal pixelRatio() const { return ratio_; }

    // The picture stretched to `size` (logical pixels), rendered on first use.
    const QImage& picture(const QString& name, QSize size);
    const QImage& face(int card, QSize size) { return picture(cardName(card), size); }
    // The picture's own size as drawn (its SVG width and height); a card size when missing.
    QSize naturalSize(const QString& name);

    // How many renderings have been made (each name and size once).
    int renderCount() const { return renders_; }
    void clear();

private:
    QSvgRenderer* renderer(const QString& name);
    QImage placeholder(const QString& name, QSize size) const;

    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers_;
    QHash<QString, QImage> images_;  // key: name + '@' + width + 'x' + height
    int renders_ = 0;
    qreal ratio_ = 1;
};

// One shared cache for the whole program.
CardPictures& pictures();

}  // namespace velmora::qt
