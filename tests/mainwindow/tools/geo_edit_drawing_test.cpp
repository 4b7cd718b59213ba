/*
 * Exercises the special editing panels at three levels: what an empty panel draws, the view values
 * worked out for a panel, and the form driven through its zoom actions. The first two call free
 * functions directly, reading drawing back as text from a recording canvas. The last runs the form
 * under a scripted modal runner and watches what reaches its PlotView callback.
 */
#include <QAction>
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "mainwindow/tools/forms/geo_edit_form.h"
#include "mainwindow/tools/geo_edit_drawing.h"
#include "platform/qt/modal.h"
#include "platform/recording_canvas.h"

namespace {

// Each empty panel fills itself with its colour and puts its captions where it says.
TEST(SpecialEditing, TheEmptyPanelsFillBlueWhiteAndRedWithTheirCaptions) {
  const struct {
    tEditView view;
    const char* fill;
    std::vector<std::string> texts;
  } panels[] = {
      {tEditView::Plan, "FillRect 0,0,200,120 brush=0,0,255", {"Plan View", "Front", "Rear"}},
      {tEditView::Rear, "FillRect 0,0,200,120 brush=255,255,255", {"Rear View"}},
      {tEditView::Side, "FillRect 0,0,200,120 brush=255,0,0", {"Side View", "Rear", "Front"}},
  };
  for (const auto& p : panels) {
    platform::RecordingCanvas canvas(200, 120);
    DrawEmptyEditView(p.view, canvas);
    // Calling front() on an empty list is undefined, so a panel that drew nothing stops the test
    // here. The fill must come first or it would cover the captions.
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls.front(), p.fill);
    EXPECT_EQ(canvas.Texts(), p.texts);
    // Every caption lies inside the panel, 4 pixels from its edges.
    for (const std::string& call : canvas.CallsOf("TextOut")) {
      int x = -1, y = -1;
      ASSERT_EQ(std::sscanf(call.c_str(), "TextOut %d,%d", &x, &y), 2) << call;
      EXPECT_GE(x, 4) << call;
      EXPECT_GE(y, 4) << call;
      EXPECT_LE(y + canvas.TextHeight("X"), 120 - 4) << call;
    }
  }
}

TEST(SpecialEditing, ThePanelsViewTheCarFromAboveBehindAndTheSideAboutTheUnitsCentre) {
  const auto plan = EditViewValues(tEditView::Plan, 0.8, false), side = EditViewValues(tEditView::Side, 0.8, true);
  EXPECT_EQ(plan[0], 90.0);
  EXPECT_EQ(plan[1], 0.0);
  // The last view value is the scale divided by 100.
  EXPECT_DOUBLE_EQ(plan[6], 0.008);
  EXPECT_EQ(plan[5], 12.0);
  EXPECT_EQ(side[0], 0.0);
  EXPECT_EQ(side[1], 90.0);
  EXPECT_EQ(side[5], SpecialEditCentreHeight(true));
  EXPECT_LT(SpecialEditStartScale(true), SpecialEditStartScale(false));
}

TEST(SpecialEditing, FocusTwiceFromTheStartScaleGivesOnePointEightAndPlotDrawsTheCar) {
  int plots = 0;
  double lastScale = 0.0;
  platform::ScopedModalRunner runner([&](QDialog& dialog) {
    auto& form = static_cast<TGeoEditForm&>(dialog);
    form.show();
    QApplication::processEvents();
    QAction* focus = form.findChild<QAction*>("ViewFocus");
    EXPECT_NE(focus, nullptr);
    // A fatal gtest assertion cannot be used in a lambda that returns a value, so this leaves by
    // hand before the null action is triggered.
    if (!focus) return 0;
    focus->trigger();
    focus->trigger();
    EXPECT_NEAR(form.Scale(), 1.8, 1e-12);
    form.findChild<QAction*>("ViewEnlarge")->trigger();
    EXPECT_NEAR(form.Scale(), 1.2, 1e-12);
    form.PlanViewPaintBox->PaintPicture();
    form.hide();
    return 0;
  });
  TGeoEditForm form;
  form.FileName = "car.gem";
  form.PlotView = [&](platform::Canvas&, const std::array<double, 7>& view) {
    ++plots;
    lastScale = view[6];
  };
  platform::ShowModal(form);
  EXPECT_EQ(form.windowTitle().toStdString(), "SuspensionGeometry Editing of car.gem");
  // Enlarging lowered the scale from 1.8 to 1.2 before the paint, so the single plot receives 1.2
  // / 100 = 0.012.
  EXPECT_EQ(plots, 1);
  EXPECT_NEAR(lastScale, 0.012, 1e-12);
}

}  // namespace
