// The analysis window dragged to another size in steps, as a user drags its border: the
// steps lay the window out, and the plot and the maps are drawn when the window is shown
// again, once, at the size it ends at.

#include <QApplication>

#include "core/forms/paint_box.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/track_map.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "tests/dataanalysis/zep_fixture.h"
#include "tests/support/form_driver.h"

using platform::Answer;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

class ZepResizeWindowTest : public ZepTest {
protected:
  ZepResizeWindowTest() {
    platform::IniFile(platform::SettingsFilePath()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
    file = Logged({"Distance", "Speed", "Wave"}, 2001, [](int k, int p) { return k == 0 ? 2.0 * p : k * 10.0 + p % 13; });
    // Init comes before the reading, and the answer is queued before it too, because reading the
    // map asks about units.
    map.Init(1);
    messages->answers = {Answer::Yes};  // standard units
    // A constructor cannot hold an ASSERT, so the outcome is kept for the test to check, and for
    // the destructor, which calls Done only on a map that was read.
    mapRead = map.ReadMapFile(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoRoadCourse.MAP");
  }
  ~ZepResizeWindowTest() override {
    if (mapRead) map.Done();
  }
  std::unique_ptr<analysis_fixture::tLoggedFile> file;
  TDrawMap map;
  bool mapRead = false;
};

TEST_F(ZepResizeWindowTest, ResizeStepsDrawThePlotAndTheMapsOnceAtTheSizeTheWindowEndsAt) {
  ASSERT_TRUE(mapRead);
  TMultiZep zep;
  zep.ProgramName = "ZEP_TVX3";
  zep.AttachFile(file->data);
  zep.AttachMap(map);
  testing_support::ScopedFormScript driver([&](QDialog&) {
    zep.showNormal();
    zep.resize(1000, 700);
    // Lets the paints still waiting from the first resize finish before counting starts.
    QApplication::processEvents();
    ASSERT_TRUE(zep.MapPaintBox->isVisible());
    int plotPaints = 0;
    const auto paint = zep.PaintBox1->OnPaint;
    // Counts and then calls the original handler, so the plot is still drawn.
    zep.PaintBox1->OnPaint = [&](platform::Canvas& canvas) {
      ++plotPaints;
      paint(canvas);
    };
    // A pixmap's cache key changes when it is redrawn, so an equal key means an untouched map.
    const qint64 mapBefore = zep.MapPaintBox->Picture.cacheKey();
    const QSize mapSizeBefore = zep.MapPaintBox->size();
    // No events are processed between the steps, which end at 1144 x 796; the paints they ask for
    // wait and merge into one.
    for (int step = 1; step <= 6; ++step) {
      zep.resize(1000 + 24 * step, 700 + 16 * step);
      EXPECT_EQ(zep.MapPaintBox->Picture.cacheKey(), mapBefore) << step;
    }
    EXPECT_EQ(plotPaints, 0);
    ASSERT_NE(zep.MapPaintBox->size(), mapSizeBefore);
    QApplication::processEvents();
    EXPECT_EQ(plotPaints, 1);
    EXPECT_NE(zep.MapPaintBox->Picture.cacheKey(), mapBefore);
    EXPECT_EQ(zep.MapPaintBox->Picture.size(), zep.MapPaintBox->size());
    EXPECT_EQ(zep.SubPaintBox->Picture.size(), zep.SubPaintBox->size());
    // The counting handler refers to locals of this script, so the original goes back before the
    // window closes.
    zep.PaintBox1->OnPaint = paint;
    zep.QuitButton->click();
  });
  platform::ShowModal(zep);
}

}  // namespace
