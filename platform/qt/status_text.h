// The status line laid out in its band. Its lines are broken only between words,
// so a name ("Matteo-Carlo") is never split; where a word or the lines do not fit,
// the font is made smaller first.
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QStringList>

namespace velmora::qt {

struct StatusLayout {
    QFont font;
    QStringList rows;
    int dimmedRows = 0;  // the first rows: the earlier events
};

// lines: the status line's lines, the first `earlier` of them earlier events.
StatusLayout layoutStatus(const QStringList& lines, int earlier, QFont font, QSize band);
// The rows as rich text: one row a line, the earlier events in `dimmed`.
QString statusHtml(const StatusLayout& layout, const QColor& dimmed);

}  // namespace velmora::qt
