/*
 * Measures the whole path in the label's font and falls back to the part after the last slash or
 * backslash only when that is wider than the room.
 */
#include "platform/qt/file_name_labels.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace platform {

void SetFileNameText(QLabel& label, const std::string& path, int room) {
  const QString whole = QString::fromStdString(path);
  const QFontMetrics metrics(label.font());
  QString shown = whole;
  if (metrics.horizontalAdvance(whole) > room) {
    const qsizetype folder = whole.lastIndexOf(QRegularExpression("[/\\\\]"));
    shown = metrics.elidedText(folder < 0 ? whole : whole.mid(folder + 1), Qt::ElideRight, room);
  }
  label.setText(shown);
  // Clears the tip an earlier, longer path may have left.
  label.setToolTip(shown == whole ? QString() : whole);
}

}  // namespace platform
