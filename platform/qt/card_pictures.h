// The card faces, the two backs and the other pictures, rendered from their SVG
// resources once per size and kept. A picture whose resource is missing gets a
// plain stand-in (a white rounded card with its number), so nothing waits for art.
#pragma once

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class QLabel;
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

    // The picture stretched to `size` (logical pixels), rendered on first use.
    const QImage& picture(const QString& name, QSize size);
    const QImage& face(int card, QSize size) { return picture(cardName(card), size); }
    // The picture's own size as drawn (its SVG width and height); a card size when missing.
    QSize naturalSize(const QString& name);

    // How many renderings have been made (each name and size once).
    int renderCount() const { return renders_; }
    void clear();

private:
    struct Key {
        QString name;
        QSize size;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0) { return qHashMulti(seed, k.name, k.size); }
    };

    QSvgRenderer* renderer(const QString& name);
    // A transparent image of `size` logical pixels with the screen's device pixels.
    QImage blank(QSize size) const;
    QImage placeholder(const QString& name, QSize size) const;

    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers_;
    QHash<Key, QImage> images_;
    int renders_ = 0;
    qreal ratio_ = 1;
};

// One shared cache for the whole program.
CardPictures& pictures();

// Gives `label` the picture `name` at the label's size, unless it already has it.
void fitPicture(QLabel* label, const QString& name);

}  // namespace velmora::qt
