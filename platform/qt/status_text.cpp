#include "status_text.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <cmath>

namespace velmora::qt {
namespace {

constexpr int kSmallestPixels = 7;

// Breaks the line at blanks only; a word wider than `width` is left whole on its row.
QStringList wrapLine(const QString& line, const QFontMetrics& fm, int width) {
    QStringList rows;
    QString row;
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
        if (!row.isEmpty() && fm.horizontalAdvance(longer) > width) {
            rows << row;
            row = word;
        } else {
            row = longer;
        }
    }
    if (!row.isEmpty()) rows << row;
    return rows;
}

// The rows' height as the label lays its rich text out, which may pass the rows'
// line spacing by a pixel or two at some sizes.
int richTextHeight(const StatusLayout& layout) {
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(layout.font);
    doc.setHtml(statusHtml(layout, Qt::white));
    return static_cast<int>(std::ceil(doc.size().height()));
}

}  // namespace

StatusLayout layoutStatus(const QStringList& lines, int earlier, QFont font, QSize band) {
    StatusLayout layout;
    for (int pixels = font.pixelSize(); pixels >= kSmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics fm(font);
        layout = StatusLayout{font, {}, 0};
        bool wordsFit = true;
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList rows = wrapLine(lines[i], fm, band.width());
            for (const QString& row : rows) wordsFit &= fm.horizontalAdvance(row) <= band.width();
            layout.rows << rows;
            if (i < earlier) layout.dimmedRows += static_cast<int>(rows.size());
        }
        if (wordsFit && layout.rows.size() * fm.lineSpacing() <= band.height() &&
            richTextHeight(layout) <= band.height())
            break;
    }
    return layout;
}

QString statusHtml(const StatusLayout& layout, const QColor& dimmed) {
    QString html;
    for (int i = 0; i < layout.rows.size(); ++i) {
        if (i > 0) html += QStringLiteral("<br>");
        const QString row = layout.rows[i].toHtmlEscaped();
        html += i < layout.dimmedRows
                    ? QStringLiteral("<span style=\"color:%1\">%2</span>").arg(dimmed.name(), row)
                    : row;
    }
    return html;
}

}  // namespace velmora::qt
