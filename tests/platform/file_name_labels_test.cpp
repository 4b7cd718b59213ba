// A label that shows a file's path keeps to its width: the whole path where it fits, else
// the file's own name, cut with "…" where even that does not fit; the tool tip keeps the
// whole path whenever the label shows less.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <string>

#include "platform/qt/file_name_labels.h"

namespace {

TEST(FileNameLabels, ShowTheWholePathOrTheOwnNameWithinTheirWidth) {
  QLabel label;
  const QFontMetrics metrics(label.font());
  const std::string folders = "/home/designer/" + std::string(200, 'f') + "/cars/";
  const QString path = QString::fromStdString(folders + "CoilDemo.gem");
  const int whole = metrics.horizontalAdvance(path), own = metrics.horizontalAdvance("CoilDemo.gem");
  const struct {
    int Room;
    QString Shown;
  } cases[] = {{whole, path}, {whole - 1, "CoilDemo.gem"}, {own, "CoilDemo.gem"}};
  for (const auto& each : cases) {
    platform::SetFileNameText(label, path.toStdString(), each.Room);
    EXPECT_EQ(label.text(), each.Shown) << each.Room;
    EXPECT_EQ(label.toolTip(), each.Shown == path ? QString() : path) << each.Room;
  }
  platform::SetFileNameText(label, path.toStdString(), own - 1);
  EXPECT_TRUE(label.text().endsWith(QChar(0x2026))) << label.text().toStdString();
  EXPECT_LE(metrics.horizontalAdvance(label.text()), own - 1);
  EXPECT_EQ(label.toolTip(), path);
  // A Windows path gives way to its own name too.
  platform::SetFileNameText(label, "C:\\cars\\2026\\CoilDemo.gem", own);
  EXPECT_EQ(label.text(), "CoilDemo.gem");
}

}  // namespace
