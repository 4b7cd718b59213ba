// The file name's note of the report pictures stands whole in the room it is given: the
// name with its folders, else the file's own name, else nothing.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "tables/reports/report_drawing.h"

namespace {

TEST(FileNameNote, ShowsTheWholeNameOrTheFilesOwnNameOrNothingWithinItsRoom) {
  constexpr int kInset = 4, kRight = 500;
  for (const std::string path : {"/home/designer/cars/2026/CoilDemo.gem", "C:\\cars\\2026\\CoilDemo.gem"}) {
    platform::RecordingCanvas measure;
    const int whole = measure.TextWidth(path) + 2 * kInset, own = measure.TextWidth("CoilDemo.gem") + 2 * kInset;
    const struct {
      int Room;
      std::vector<std::string> Shown;
    } cases[] = {{whole, {path}}, {whole - 1, {"CoilDemo.gem"}}, {own, {"CoilDemo.gem"}}, {own - 1, {}}};
    for (const auto& each : cases) {
      platform::RecordingCanvas canvas(kRight, 100);
      DrawFileNoteRight(canvas, kRight - each.Room, 0, kRight, path, kInset);
      EXPECT_EQ(canvas.Texts(), each.Shown) << path << " in " << each.Room << " pixels";
      EXPECT_EQ(canvas.CallsOf("Rectangle").size(), each.Shown.size()) << "a note with no name has no box";
    }
  }
}

}  // namespace
