// The View menu's screen layouts and switches and the Graph menu's scales, driven in
// the window as a user drives them: every layout keeps its views inside the paint box
// without overlaps, the sub-displays and spot editing keep the panels apart, a graph's
// own scale is asked for and kept, and the 3-D view panels read out each turn.

#include <string>
#include <utility>
#include <vector>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

#include "core/forms/paint_box.h"
#include "core/program_options.h"
#include "core/view_plots.h"
#include "geometry/display_options.h"
#include "mainwindow/results/forms/graph_scale_form.h"
#include "mainwindow/shell/screen_layout_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/layout_faults.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

bool Overlap(const tBounds& a, const tBounds& b) {
  return a.Left < b.Right() && b.Left < a.Right() && a.Top < b.Bottom() && b.Top < a.Bottom();
}

bool Overlap(const tPlotBox& a, const tPlotBox& b) {
  return a.LeftX < b.RightX && b.LeftX < a.RightX && a.TopY < b.BottomY && b.TopY < a.BottomY;
}

class ViewCommandsTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenComputedCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    window->showNormal();
    window->resize(1100, 800);
    QApplication::processEvents();
    qobject_cast<QPushButton*>(window->ControlWidget("ComputeButton"))->click();
    messages->log.clear();
    return window;
  }
};

TEST_F(ViewCommandsTest, EveryScreenLayoutKeepsItsViewsInsideThePaintBoxApart) {
  auto window = OpenComputedCar();
  const std::pair<const char*, int> layouts[] = {{"ViewScreenFull", 13},     {"ViewScreen3dAbove", 111},
                                                 {"ViewScreen3dBelow", 112}, {"ViewScreen3dLarge", 113},
                                                 {"ViewScreenPersp", 114},   {"ViewScreenTwoView", 121}};
  constexpr int kOrientationIcon = 6;  // inset over the main view by design
  for (const auto& [item, code] : layouts) {
    ViewPlots.Reset();
    Run(*window, item);
    EXPECT_EQ(DisplayOptions.GeoDisplayOptions.Layout, code);
    EXPECT_TRUE(window->Command(item)->isChecked()) << item;
    const int W = window->PaintBox1->width(), H = window->PaintBox1->height();
    std::vector<tPlotBox> views;
    for (int n = 1; n <= 12; ++n) {
      const tPlotBox& box = *ViewPlots.Box(n);
      if (!box.InUse) continue;
      EXPECT_TRUE(box.LeftX >= 0 && box.TopY >= 0 && box.RightX <= W && box.BottomY <= H) << item << " box " << n;
      EXPECT_LT(box.LeftX, box.RightX) << item << " box " << n;
      if (n != kOrientationIcon) views.push_back(box);
    }
    ASSERT_FALSE(views.empty()) << item << " drew no view";
    for (std::size_t i = 0; i < views.size(); ++i)
      for (std::size_t j = i + 1; j < views.size(); ++j) EXPECT_FALSE(Overlap(views[i], views[j])) << item;
  }
  EXPECT_TRUE(MainWindowState.RearActive) << "the two views show the rear values";
  EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
  // The redraws are traced as the redraw button's.
  EXPECT_EQ(MainWindowState.TraceList.back(), "GEOdisplaySuspension( true) with nGeo=1");
}

TEST_F(ViewCommandsTest, SubDisplaysAndSpotEditingKeepThePanelsInsideTheWindowApart) {
  auto window = OpenComputedCar();
  const auto expectApart = [&](const char* when, std::vector<const char*> panels) {
    const QSize area = window->centralWidget()->size();
    std::vector<std::pair<std::string, tBounds>> shown;
    for (const char* name : panels) {
      const tControl& c = window->Controls().All().at(name);
      EXPECT_TRUE(c.Visible) << when << " " << name;
      const tBounds& b = c.Bounds;
      EXPECT_TRUE(b.Left >= 0 && b.Top >= 0 && b.Right() <= area.width() && b.Bottom() <= area.height())
          << when << " " << name;
      for (const auto& [other, bounds] : shown) EXPECT_FALSE(Overlap(b, bounds)) << when << " " << name << " " << other;
      shown.emplace_back(name, b);
    }
  };
  Run(*window, "ViewScreenSubPlots");
  EXPECT_TRUE(MainWindowState.SpecialDisplaysOn);
  expectApart("sub-displays",
              {"PaintBox1", "MapPaintBox", "SubPaintBox", "DampPaintBox", "View3dPanel", "KeyboardPanel"});
  Run(*window, "ViewScreenSubPlots");
  EXPECT_FALSE(window->Controls().All().at("SubPaintBox").Visible);
  Run(*window, "ViewScreenSpotEdit");
  EXPECT_EQ(MainWindowState.CurrentDataPanels, 3) << "spot editing with no graphs shows three";
  // The data graphs stand where the special displays would (the two ask before they swap).
  expectApart("spot editing", {"PaintBox1", "DataPanel", "SpotEditPanel", "View3dPanel", "KeyboardPanel"});
  MainWindowState.CurrentDataPanels = 2;
  Run(*window, "ViewScreenSpotEdit");
  EXPECT_FALSE(MainWindowState.SpotEditing);
  EXPECT_EQ(MainWindowState.CurrentDataPanels, 2) << "turned off, the graphs stay";
  Run(*window, "ViewScreenDataNo");
  EXPECT_FALSE(window->Controls().All().at("DataPanel").Visible);
  Run(*window, "ViewScreenData3");
  EXPECT_EQ(MainWindowState.CurrentDataPanels, 3);
  EXPECT_TRUE(window->Command("ViewScreenData3")->isChecked());
  expectApart("three data graphs", {"PaintBox1", "DataPanel", "View3dPanel", "KeyboardPanel"});
}

TEST_F(ViewCommandsTest, DataGraphsReplaceSpecialDisplaysOnlyWhenTheUserGivesThemUp) {
  tMainWindowHooks hooks;
  EXPECT_TRUE(AskCancelSpecialDisplays(hooks));
  EXPECT_TRUE(messages->log.empty());
  auto& st = MainWindowState;
  st.SpecialDisplaysOn = true;
  st.Redraw.SpecialDisplay = {4, 5, 6};
  messages->answers = {platform::Answer::No, platform::Answer::Yes};
  EXPECT_FALSE(AskCancelSpecialDisplays(hooks));
  EXPECT_TRUE(st.SpecialDisplaysOn);
  EXPECT_EQ(st.Redraw.SpecialDisplay[1], 5);
  EXPECT_TRUE(AskCancelSpecialDisplays(hooks));
  EXPECT_FALSE(st.SpecialDisplaysOn);
  EXPECT_EQ(st.Redraw.SpecialDisplay, (std::array<std::int32_t, 3>{0, 0, 0}));
  // The data graphs' commands ask first and show nothing when the displays are kept.
  st.SpecialDisplaysOn = true;
  messages->log.clear();
  messages->answers = {platform::Answer::No};
  ShowDataPanels(2, hooks);
  EXPECT_EQ(st.CurrentDataPanels, 0);
  EXPECT_EQ(messages->Texts().front(), "Please see the Graph menu for more options");
  EXPECT_EQ(messages->Questions().size(), 1u);
}

TEST_F(ViewCommandsTest, AGraphsOwnScaleIsAskedForEveryOtherTime) {
  auto window = OpenComputedCar();
  auto& st = MainWindowState;
  st.CurrentDataPanels = 3;
  window->PrepareMenus();
  TGraphDataRecord& graph = st.Display.DataGraphs[1];
  graph.YaxisScaleMode = 2;  // as the graph dialog sets it
  graph.YaxisMin = -1.5;
  graph.YaxisMax = 4.0;
  window->PrepareMenus();
  EXPECT_TRUE(window->Command("GraphSetScale2menu")->isChecked());
  std::vector<std::string> captions;
  std::function<void(TGetGraphScaleForm&)> answer;
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGetGraphScaleForm&>(dialog);
    captions.push_back(form.windowTitle().toStdString());
    answer(form);
  });
  Run(*window, "GraphSetScale2menu");
  EXPECT_EQ(graph.YaxisScaleMode, -3) << "its own scale given up without a question";
  EXPECT_FALSE(window->Command("GraphSetScale2menu")->isChecked());
  answer = [](TGetGraphScaleForm& form) {
    EXPECT_EQ(form.OriginalMinimumLabel->text(), "Original Minimum -1.500");
    EXPECT_EQ(form.MaximumEdit->text(), "4.000");
    testing_support::Type(form, "MinimumEdit", "-2");
    testing_support::Type(form, "MaximumEdit", "six");  // only turns the edit red
    testing_support::Click(form, "AcceptButton");
  };
  Run(*window, "GraphSetScale2menu");
  EXPECT_EQ(graph.YaxisScaleMode, 2);
  EXPECT_TRUE(window->Command("GraphSetScale2menu")->isChecked());
  EXPECT_EQ(graph.YaxisMin, -2.0);
  EXPECT_EQ(graph.YaxisMax, 4.0);
  Run(*window, "GraphSetScale2menu");
  answer = [](TGetGraphScaleForm& form) {
    testing_support::Type(form, "MaximumEdit", "9");
    testing_support::Click(form, "CancelButton");
  };
  Run(*window, "GraphSetScale2menu");
  EXPECT_EQ(graph.YaxisMax, 4.0) << "Cancel keeps the scale";
  Run(*window, "GraphSetScale2menu");
  answer = [](TGetGraphScaleForm& form) {
    testing_support::Type(form, "MaximumEdit", "9");
    form.close();
  };
  Run(*window, "GraphSetScale2menu");
  EXPECT_EQ(graph.YaxisMax, 4.0) << "the close box is Cancel";
  EXPECT_EQ(captions, std::vector<std::string>(3, "Get Scale for #2 graph"));
  // A graph on its first automatic scale alternates with its complement, never asking.
  for (int expected : {-2, 1}) {
    Run(*window, "GraphSetScale1menu");
    EXPECT_EQ(st.Display.DataGraphs[0].YaxisScaleMode, expected);
  }
  EXPECT_EQ(captions.size(), 3u);
}

TEST_F(ViewCommandsTest, UtilityDebugSwitchAndRealEstate) {
  auto window = OpenComputedCar();
  Run(*window, "UtilityDebugOn");
  EXPECT_TRUE(ProgramOptions.DebugMode);
  Run(*window, "UtilityDebugOff");
  EXPECT_FALSE(ProgramOptions.DebugMode);
  Run(*window, "ViewScreenRealEstate");
  const std::vector<std::string> shown = messages->Messages();
  ASSERT_EQ(shown.size(), 3u);
  const tBounds box = window->Controls().All().at("PaintBox1").Bounds;
  EXPECT_EQ(shown[0].substr(0, shown[0].find('\n')),
            "PaintBox1 Top " + std::to_string(box.Top) + "  Bottom " + std::to_string(box.Bottom()));
  EXPECT_EQ(shown[1], "CurrentForm 4\nEditNumber  0\nEditJigMode 0\nCurrentDataLast -1");
  EXPECT_EQ(shown[2], "ComputeForceVectors is false");
  // A file opened with the reader's diagnostics is loaded as any other.
  messages->log.clear();
  RunWithFile(*window, "UtilityOpenDebugMenu", TestCar("pushrod_front.gem"));
  EXPECT_EQ(messages->Messages().front().substr(0, 37), "Utility: Open and Debug Geometry file");
  EXPECT_EQ(MainWindowState.nGeoFiles, 2);
  EXPECT_FALSE(ProgramOptions.DebugMode);
}

}  // namespace

// Turning the main view with the 3-D view panels' bars, as a user drags them: from the first
// turn on, the scale panel shows the solver's evaluation count and determinant beside its
// other controls, whole and over none of them, its panel in the scale panel's colour, and
// yellow where the determinant's size falls below 0.4 (a view turned near where the solve
// loses its way). The bar dragged stays where the user left it.
TEST_F(ViewCommandsTest, TurningTheMainViewShowsTheSolversReadoutYellowNearASingularView) {
  auto window = OpenComputedCar();
  ChooseMenuItem(*window, "View3dControl");
  QApplication::processEvents();  // the screen laid out with the rotation panels, their bars at rest
  ASSERT_TRUE(MainWindowState.Display.Show3dRotations);
  QWidget& scalePanel = *window->ControlWidget("View3dScalePanel");
  QWidget& readout = *window->ControlWidget("View3dDebugPanel");
  const auto& label = dynamic_cast<const QLabel&>(*window->ControlWidget("View3dDebugLabel"));
  ASSERT_TRUE(scalePanel.isVisible());
  EXPECT_FALSE(readout.isVisible());  // nothing to read before the first turn
  const struct {
    const char* bar;
    int position;
    bool nearSingular;
  } turns[] = {
      {"View3dTurnScrollBar", 20, false}, {"View3dTurnScrollBar", 80, true}, {"View3dTurnScrollBar", 30, false}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(std::string(turn.bar) + " " + std::to_string(turn.position));
    auto& bar = dynamic_cast<QScrollBar&>(*window->ControlWidget(turn.bar));
    // Dragged, the bar passes every position between, a turn at each.
    for (int at = bar.value(); at != turn.position;) {
      at += at < turn.position ? 1 : -1;
      bar.setSliderPosition(at);
    }
    QApplication::processEvents();
    EXPECT_EQ(bar.value(), turn.position);
    EXPECT_TRUE(readout.isVisible());
    const QStringList words = label.text().split(' ');
    ASSERT_EQ(words.size(), 2) << label.text().toStdString();
    bool count = false, determinant = false;
    EXPECT_GT(words[0].toInt(&count), 0);
    const double shown = words[1].toDouble(&determinant);
    EXPECT_TRUE(count && determinant) << label.text().toStdString();
    EXPECT_EQ(words[1].split('.').value(1).size(), 6);
    EXPECT_EQ(std::abs(shown) < 0.4, turn.nearSingular) << shown;
    const QColor colour = readout.palette().color(QPalette::Window);
    EXPECT_EQ(colour, turn.nearSingular ? QColor(Qt::yellow) : scalePanel.palette().color(QPalette::Window));
    const auto faults = testing_support::LayoutFaults(scalePanel);
    EXPECT_TRUE(faults.empty()) << testing_support::Describe(faults);
  }
  // The readout keeps its room in a wide, a narrow and a short window.
  window->showNormal();
  for (const QSize size : {QSize(1280, 1024), QSize(900, 1024), QSize(1024, 700)}) {
    window->resize(size);
    QApplication::processEvents();
    ASSERT_TRUE(scalePanel.isVisible()) << size.width() << "x" << size.height();
    EXPECT_TRUE(readout.isVisible());
    const auto faults = testing_support::LayoutFaults(scalePanel);
    EXPECT_TRUE(faults.empty()) << size.width() << "x" << size.height() << testing_support::Describe(faults);
  }
  EXPECT_TRUE(messages->Texts().empty());
}
