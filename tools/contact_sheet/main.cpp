// Renders the card pictures onto one review sheet, and any SVG into a PNG.
//
//   velmora-contact-sheet sheet <cards-dir> <out.png> [scale]
//       the 40 faces, a suit per row, then both backs on the last row
//   velmora-contact-sheet render <in.svg> <width> <height> <out.png>
//   velmora-contact-sheet icons <icon.svg> <out-dir>
//       icon-16.png ... icon-256.png next to each other in out-dir
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

// Same green as the table, so the sheet shows the cards as a player sees them.
const QColor kTable(0, 112, 0);

bool draw(QPainter &painter, const QString &file, const QRectF &where) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        return false;
    }
    renderer.render(&painter, where);
    return true;
}

bool save(const QImage &image, const QString &file) {
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

int renderOne(const QString &in, int width, int height, const QString &out) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const bool ok = draw(painter, in, QRectF(0, 0, width, height));
    painter.end();
    return ok && save(image, out) ? 0 : 1;
}

int sheet(const QString &dir, const QString &out, double scale) {
    const double w = 100 * scale, h = 186 * scale;
    const double gap = 8, margin = 12;
    const int columns = 10, rows = 5;
    const int width = int(margin * 2 + columns * w + (columns - 1) * gap + 0.5);
    const int height = int(margin * 2 + rows * h + (rows - 1) * gap + 0.5);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(kTable);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    bool ok = true;
    for (int card = 1; card <= 40; ++card) {
        const int row = (card - 1) / 10, column = (card - 1) % 10;
        const QRectF cell(margin + column * (w + gap), margin + row * (h + gap), w, h);
        ok = draw(painter, QString("%1/%2.svg").arg(dir).arg(card, 2, 10, QChar('0')), cell) && ok;
    }
    const double last = margin + 4 * (h + gap);
    ok = draw(painter, dir + "/back-vertical.svg", QRectF(margin, last, w, h)) && ok;
    ok =
        draw(painter, dir + "/back-horizontal.svg", QRectF(margin + w + gap, last + (h - w) / 2, h, w)) && ok;
    painter.end();
    return ok && save(image, out) ? 0 : 1;
}

int icons(const QString &svg, const QString &dir) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        if (renderOne(svg, size, size, QString("%1/icon-%2.png").arg(dir).arg(size)) != 0) return 1;
    }
    return 0;
}

int usage() {
    std::fprintf(stderr,
                 "usage: velmora-contact-sheet sheet <cards-dir> <out.png> [scale]\n"
                 "       velmora-contact-sheet render <in.svg> <width> <height> <out.png>\n"
                 "       velmora-contact-sheet icons <icon.svg> <out-dir>\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    // Nothing is shown on screen; this also lets it run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() >= 3 && args[0] == "sheet") {
        const double scale = args.size() >= 4 ? args[3].toDouble() : 1.0;
        if (scale <= 0) return usage();
        return sheet(args[1], args[2], scale);
    }
    if (args.size() == 5 && args[0] == "render") {
        const int w = args[2].toInt(), h = args[3].toInt();
        if (w <= 0 || h <= 0) return usage();
        return renderOne(args[1], w, h, args[4]);
    }
    if (args.size() == 3 && args[0] == "icons") return icons(args[1], args[2]);
    return usage();
}
