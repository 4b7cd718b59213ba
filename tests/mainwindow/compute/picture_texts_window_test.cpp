// The pictures of two files together and of a whole car, front and rear, drawn as the
// window draws them: the texts of one picture (values, captions, names) never cover
// each other. Point letters sit on their points and may meet where points do.

#include <gtest/gtest.h>

#include "geometry/sample_files.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;

namespace {

struct tTextBox {
  platform::CanvasRect rect;
  std::string text;
};

// A point's letters ("A"), or those of points that fall on one place ("A,C").
bool PointLetters(const std::string& text) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    const std::size_t length = (comma == std::string::npos ? text.size() : comma) - start;
    if (length == 0 || length > 2) return false;
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

// Records each text with the box it takes in the font in use when it was written.
class TextBoxCanvas : public platform::RecordingCanvas {
public:
  using RecordingCanvas::RecordingCanvas;
  std::vector<tTextBox> boxes;
  void TextOut(int x, int y, const std::string& text) override {
    RecordingCanvas::TextOut(x, y, text);
    if (text.find_first_not_of(' ') != std::string::npos && !PointLetters(text))
      boxes.push_back({{x, y, x + TextWidth(text), y + TextHeight(text)}, text});
  }
};

void ExpectNoTextCovered(const TextBoxCanvas& canvas, const std::string& where) {
  for (std::size_t i = 0; i < canvas.boxes.size(); ++i)
    for (std::size_t j = i + 1; j < canvas.boxes.size(); ++j) {
      const auto &a = canvas.boxes[i], &b = canvas.boxes[j];
      if (a.text == b.text && a.rect == b.rect) continue;  // the same text written again
      EXPECT_FALSE(a.rect.left < b.rect.right && b.rect.left < a.rect.right && a.rect.top < b.rect.bottom &&
                   b.rect.top < a.rect.bottom)
          << where << ": '" << a.text << "' at " << a.rect.left << "," << a.rect.top << " and '" << b.text << "' at "
          << b.rect.left << "," << b.rect.top;
    }
}

}  // namespace

TEST_F(MainWindowTest, TheTextsOfTwoFilesAndOfAWholeCarNeverCoverEachOther) {
  const std::string programFolder = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  auto& st = MainWindowState;
  int wholeCars = 0, twoFiles = 0;
  for (const tDemoSet& set : DemoSets()) {
    if (set.Hidden) continue;
    auto window = StartWindow();
    st.ProgramDir = programFolder;
    std::string item = set.Handler;
    item.resize(item.size() - 5);
    Run(*window, item.c_str());
    if (st.nGeoFiles < 2 && st.nRearFiles < 1) continue;
    twoFiles += st.nGeoFiles >= 2;
    wholeCars += st.nRearFiles >= 1;
    TextBoxCanvas front(800, 500);
    DrawMainPicture(front);
    ExpectNoTextCovered(front, std::string(set.Caption) + ", front");
    if (st.nRearFiles < 1) continue;
    TextBoxCanvas rear(400, 300);
    DrawRearPicture(rear);
    ExpectNoTextCovered(rear, std::string(set.Caption) + ", rear");
  }
  EXPECT_GE(twoFiles, 1);
  EXPECT_GE(wholeCars, 4);
}
