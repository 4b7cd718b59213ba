// The data, spot edit and graph edit panels and the Graph menu as a user drives them on
// the double A-arm car: a chosen X or Y variable sweeps and the graph shows one point a
// position, the same camber a single solve gives; a point typed or stepped moves that
// point (and its twin while both sides are edited) and Undo puts it back exactly; the
// tie rod's length bar moves the inner point along the rod; a right click zooms a graph
// and another brings the graphs back.

#include <cmath>
#include <cstring>
#include <functional>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <gmock/gmock.h>

#include "core/data_array.h"
#include "core/forms/number_edit.h"
#include "geometry/geometry_unit.h"
#include "core/forms/paint_box.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "mainwindow/results/data_graphs.h"
#include "mainwindow/results/data_panel.h"
#include "mainwindow/results/graph_commands.h"
#include "mainwindow/results/graph_edit.h"
#include "mainwindow/results/spot_edit.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/progress_sink.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"

using testing_support::Child;
using testing_support::MainWindowTest;
using testing_support::TestCar;
using testing_support::Type;

namespace {

constexpr int kRoll = 1, kCamberRight = 3;

class ResultsPanelsTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    EXPECT_EQ(MainWindowState.nGeoFiles, 1);
    messages->log.clear();
    return window;
  }
  // The graph edit panel on the inner tie-rod point, with camber, toe and caster graphed
  // over a 41-position ride sweep.
  std::unique_ptr<TMainForm> OpenTieRodGraphEdit() {
    auto window = OpenCar();
    MainWindowState.Iteration.Ride = {-4.0, 4.0, 0.2, 0.0};
    Run(*window, "EditGraphical");
    ShowDataGraphs(*window, "GraphData3menu");
    MainWindowState.DataGraphVariables = {kCamberRight, 5, 7, -1, -1, -1};
    Control<QComboBox>(*window, "GraphEditComboBox").setCurrentText("9 Steering Tie-Rod Inner");
    return window;
  }
  TSuspensionGeometryRecord& g() { return MainWindowState.GeoFile(1).Geometry(); }
  double Stored(int point, int element) { return g().tResults->GetVectorValue(point, element); }
  template <class Widget>
  Widget& Control(TMainForm& window, const char* name) {
    return Child<Widget>(window, name);
  }
  void Leave(QWidget& edit) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &out);
  }
  void ChooseSpotPoint(TMainForm& window, const char* text) {
    Control<QComboBox>(window, "SpotEditComboBox").setEditText(text);
  }
  void TypeSpot(TMainForm& window, const char* edit, const char* text) {
    Type(window, edit, text);
    Leave(Control<QLineEdit>(window, edit));
  }
  void ShowDataGraphs(TMainForm& window, const char* item) {
    Run(window, item);
    ASSERT_GE(MainWindowState.CurrentDataPanels, 1);
  }
};

TEST_F(ResultsPanelsTest, ARideSweepThenCamberChosenInTheLowerChooserDrawsOnePointPerPosition) {
  auto window = OpenCar();
  MainWindowState.Iteration.Ride = {-2.0, 2.0, 0.5, 0.0};
  ShowDataGraphs(*window, "GraphData2menu");
  // The X chooser offers the three sweeps; the Y choosers list the file's results.
  auto& x = Control<QComboBox>(*window, "DataXvarComboBox");
  ASSERT_EQ(x.count(), 3);
  EXPECT_EQ(x.itemText(0), "Ride");
  auto& y2 = Control<QComboBox>(*window, "DataYvar2ComboBox");
  ASSERT_GT(y2.count(), kCamberRight);
  EXPECT_EQ(y2.itemText(kCamberRight), "Camber_R");
  y2.setCurrentIndex(kCamberRight);
  EXPECT_EQ(MainWindowState.DataGraphVariables[1], kCamberRight);
  ASSERT_EQ(MainWindowState.CurrentDataLast, 8);

  struct CurveCanvas : platform::RecordingCanvas {
    CurveCanvas() : RecordingCanvas(300, 150) {}
    std::vector<std::size_t> sizes;
    void Polyline(std::span<const platform::CanvasPoint> points) override { sizes.push_back(points.size()); }
  } canvas;
  DrawDataGraph(2, canvas);
  EXPECT_EQ(canvas.sizes, std::vector<std::size_t>{9});
  // The listing of graph 2 names its variable and holds a value at every position.
  Run(*window, "GraphText2menu");
  const std::vector<std::string> lines = DataPanelLines(kCamberRight);
  EXPECT_EQ(lines.front(), "Camber_R as a function of Ride");
  ASSERT_EQ(lines.size(), 11u);
  for (std::size_t k = 2; k < lines.size(); ++k) EXPECT_EQ(lines[k].find("N/A"), std::string::npos) << lines[k];
  // The graph's items are at hand.
  for (const char* item : {"GraphDialog2menu", "GraphPrint2menu", "GraphSaveCSVmenu", "GraphText2menu"})
    EXPECT_TRUE(window->Command(item)->isEnabled()) << item;
  EXPECT_FALSE(window->Command("GraphCurveFitMenu")->isEnabled());
  EXPECT_FALSE(window->Command("GraphCurveFitMenu")->statusTip().isEmpty());
}

TEST_F(ResultsPanelsTest, RollChosenAsXSweepsAndStoresTheCamberOfSingleSolvesAtThoseRolls) {
  auto window = OpenCar();
  MainWindowState.Iteration.Roll = {-2.0, 2.0, 1.0, 0.0};
  ShowDataGraphs(*window, "GraphData1menu");
  Control<QComboBox>(*window, "DataXvarComboBox").setCurrentText("Roll");
  EXPECT_EQ(MainWindowState.DataGraphXVariable, 1);
  ASSERT_EQ(MainWindowState.CurrentDataLast, 4);
  // The sweep left the keyboard's mode in force.
  EXPECT_EQ(MainWindowState.Compute.CurrentCompute, 1);
  std::vector<std::pair<double, double>> swept;
  for (int k = 0; k <= 4; ++k) swept.emplace_back(Stored(k, kRoll), Stored(k, kCamberRight));
  for (const auto& [roll, camber] : swept) {
    MainWindowState.Compute.Ride = 0.0;
    MainWindowState.Compute.Roll = roll;
    testing_support::Click(*window, "ComputeButton");
    EXPECT_NEAR(g().Results_Vector[kCamberRight], camber, 1e-6) << roll;
  }
  EXPECT_NEAR(swept.front().first, -2.0, 1e-9);
  EXPECT_GT(std::fabs(swept.back().second - swept.front().second), 0.05);
}

TEST_F(ResultsPanelsTest, AYTextWhoseEightCharactersMatchTwoItemsPicksTheLaterAndANameMatchingNoneChangesNothing) {
  auto window = OpenCar();
  MainWindowState.DataGraphXVariable = 99;  // no sweep may run in this test: its refusal is said instead
  const std::vector<std::string> items{"Ride", "Camber_R", "Camber_Rx", "Steer"};
  EXPECT_EQ(SelectDataVariable(3, "Camber_R", items, *window), 2);
  EXPECT_EQ(MainWindowState.DataGraphVariables[2], 2);
  EXPECT_EQ(messages->Messages().back(), "You must set the Xvar to Ride, Roll or Steer");
  EXPECT_EQ(SelectDataVariable(3, "Nothing", items, *window), -1);
  EXPECT_EQ(MainWindowState.DataGraphVariables[2], 2);
}

TEST_F(ResultsPanelsTest, ANumberAndWordsInTheSpotChooserEditThatPointOnly) {
  auto window = OpenCar();
  MainWindowState.SpotEditing = true;
  const tPointTable before = g().Points;
  ChooseSpotPoint(*window, "105 words");
  EXPECT_EQ(SpotEditState.EditVariableX, 105);
  TypeSpot(*window, "SpotXEdit", "3.25");
  const double origin = before[0].X;
  for (int n = 0; n <= MaxPointNumber; ++n)
    if (n == 105) EXPECT_DOUBLE_EQ(g().Points[105].X, 3.25 - origin);
    else EXPECT_EQ(g().Points[static_cast<std::size_t>(n)], before[static_cast<std::size_t>(n)]) << n;
  EXPECT_TRUE(g().GeometryChanged);
  // A text that is no number turns the chooser red and leaves the point.
  ChooseSpotPoint(*window, "five");
  EXPECT_EQ(SpotEditState.ComboColor, tEntryColor::Error);
  EXPECT_EQ(SpotEditState.EditVariableX, 105);
  // So does a point the file cannot have, typed key by key: nothing is said at a key.
  messages->log.clear();
  testing_support::TypeKeyByKey(*Control<QComboBox>(*window, "SpotEditComboBox").lineEdit(), "9999");
  EXPECT_EQ(SpotEditState.ComboColor, tEntryColor::Error);
  EXPECT_EQ(SpotEditState.EditVariableX, 99);
  EXPECT_THAT(messages->Messages(), testing::IsEmpty());
}

TEST_F(ResultsPanelsTest, APointsZOnBothSidesMovesItsTwinOneSideOnlyItselfAndAFractionUndoesBitForBit) {
  auto window = OpenCar();
  const tPointTable before = g().Points;
  ChooseSpotPoint(*window, "3 Lower rearward");
  ASSERT_EQ(SpotEditState.EditVariableX, 3);
  EXPECT_EQ(Control<QLabel>(*window, "SpotZorigLabel").text().toStdString(), SpotValueText(before[3].Z + before[0].Z));

  MainWindowState.Display.EditSides = 0;
  TypeSpot(*window, "SpotZEdit", "1 1/2");
  EXPECT_DOUBLE_EQ(g().Points[3].Z + g().Points[0].Z, 1.5);
  EXPECT_DOUBLE_EQ(g().Points[103].Z, g().Points[3].Z);
  // Undo: the copy itself, not its rounded label.
  testing_support::Click(*window, "SpotEditUndoButton");
  EXPECT_EQ(g().Points, before);

  MainWindowState.Display.EditSides = 1;
  TypeSpot(*window, "SpotZEdit", "2");
  EXPECT_DOUBLE_EQ(g().Points[3].Z + g().Points[0].Z, 2.0);
  EXPECT_EQ(g().Points[103], before[103]);
  // A text that does not read turns the box red, is said once as it is left, and moves nothing.
  const tPointTable moved = g().Points;
  messages->log.clear();
  TypeSpot(*window, "SpotZEdit", "2..5");
  auto& z = Control<TNumberEdit>(*window, "SpotZEdit");
  EXPECT_EQ(z.Background(), QColor(Qt::red));
  EXPECT_THAT(messages->Messages(), testing::ElementsAre(z.Refusal()));
  EXPECT_EQ(g().Points, moved);
  // Leaving a box the user did not type into stores nothing.
  testing_support::Click(*window, "SpotEditUndoButton");
  Leave(Control<QLineEdit>(*window, "SpotXEdit"));
  EXPECT_EQ(g().Points, before);
}

TEST_F(ResultsPanelsTest, TheSpotArrowsStepByTheUpDownStep) {
  auto window = OpenCar();
  ChooseSpotPoint(*window, "2");
  const double z = g().Points[2].Z;
  MainWindowState.UpDownStep = 0.25;
  SpotUpDownClick(2, true, *window);
  EXPECT_NEAR(g().Points[2].Z, z + 0.25, 5e-4);
  SpotUpDownClick(2, false, *window);
  SpotUpDownClick(2, false, *window);
  EXPECT_NEAR(g().Points[2].Z, z - 0.25, 5e-4);
}

TEST_F(ResultsPanelsTest, TheInnerTieRodTakesItsOuterPointAsPartnerAndTheLengthBarShortensTheRodByExactlyOne) {
  auto window = OpenCar();
  MainWindowState.Iteration.Ride = {-1.0, 1.0, 0.5, 0.0};
  Run(*window, "EditGraphical");
  ASSERT_EQ(MainWindowState.CurrentForm, 10);
  EXPECT_TRUE(Control<QWidget>(*window, "GraphEditPanel").isVisible());
  ShowDataGraphs(*window, "GraphData1menu");
  MainWindowState.DataGraphVariables[0] = kCamberRight;
  const auto length = [this] {
    const tGeoPoint a = g().Points[9], b = g().Points[8];
    return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z);
  };
  const double before = length();
  Control<QComboBox>(*window, "GraphEditComboBox").setCurrentText("9 Steering Tie-Rod Inner");
  EXPECT_EQ(MainWindowState.Display.GraphEditCompanion, 8);
  EXPECT_EQ(Control<QLabel>(*window, "GraphEditVarLabel").text(), "T Tie-rod inner");
  EXPECT_NEAR(std::stod(Control<QLabel>(*window, "GraphEditCheckValueLabel").text().toStdString()), before, 5e-4);
  ASSERT_DOUBLE_EQ(MainWindowState.Display.GraphEditFactor, 1.0);
  MainWindowState.Display.EditSides = 0;

  Control<QScrollBar>(*window, "GraphEditLengthScrollBar").setValue(100);
  EXPECT_NEAR(length(), before - 1.0, 1e-9);
  EXPECT_EQ(g().Points[109], g().Points[9]);
  EXPECT_EQ(GraphEditState.Count, 1);
  EXPECT_EQ(Control<QLabel>(*window, "GraphEditCounterLabel").text(), "1 count");
  // The sweep ran on the moved point, and the smart-scale texts of the draw are shown.
  EXPECT_EQ(MainWindowState.CurrentDataLast, 4);
  MainWindowState.Display.SmartScaling = true;
  Control<QScrollBar>(*window, "GraphEditZScrollBar").setValue(50);
  EXPECT_NEAR(g().Points[9].Z, GraphEditState.Base[2] - 0.5, 1e-12);
  EXPECT_EQ(Control<QLabel>(*window, "GraphEditDebug2Label").text().toStdString(), DataGraphs.SmartScaleTexts[1]);
  EXPECT_FALSE(DataGraphs.SmartScaleTexts[1].empty());
}

TEST_F(ResultsPanelsTest, AGraphEditStepStoresTheSweepOfTheHeadlessSolverBitForBit) {
  auto window = OpenTieRodGraphEdit();
  Control<QScrollBar>(*window, "GraphEditZScrollBar").setValue(30);
  const int last = MainWindowState.CurrentDataLast;
  ASSERT_EQ(last, 40);

  // The same car with the same moved point and ride range, swept with no window.
  tGeometryUnit unit;
  unit.Init(false);
  ASSERT_TRUE(unit.ReadGeometryFile(TestCar("double_aarm_front.gem"), false));
  TSuspensionGeometryRecord& alone = unit.Geometry();
  alone.Points = g().Points;
  alone.Ride_Start = g().Ride_Start, alone.Ride_Finish = g().Ride_Finish, alone.Ride_Delta = g().Ride_Delta;
  alone.Ride_Value = g().Ride_Value;
  tComputeRequest request;
  request.nCompute = 2;
  request.MotionRatio = MainWindowState.DoMotionRatio;
  unit.ComputeSuspension(request);
  ASSERT_EQ(alone.tResults->GetNumberPoints(), last);
  const int length = g().tResults->GetVectorLength();
  ASSERT_EQ(alone.tResults->GetVectorLength(), length);
  int differing = 0;
  for (int point = 0; point <= last; ++point)
    for (int element = 0; element < length; ++element) {
      const double shown = g().tResults->GetVectorValue(point, element);
      const double headless = alone.tResults->GetVectorValue(point, element);
      // Bit for bit: the same number, or both no number.
      if (std::memcmp(&shown, &headless, sizeof shown) != 0 && ++differing <= 5)
        ADD_FAILURE() << "position " << point << ", value " << element << ": " << shown << " and " << headless;
    }
  EXPECT_EQ(differing, 0);
  unit.Done();
}

// Paints the given boxes at every position of a run, as the window's waiting paints come
// through when the progress dialog of a long run lets events in.
class RepaintingProgressSink : public platform::RecordingProgressSink {
public:
  std::vector<QWidget*> Boxes;
  std::function<void()> AfterPaint;
  void SetPosition(int position) override {
    RecordingProgressSink::SetPosition(position);
    for (QWidget* box : Boxes) box->repaint();
    if (AfterPaint) AfterPaint();
  }
};

// A step of the bar draws each graph once, with its whole sweep; a paint of the window
// while the sweep runs shows each graph as it was (an empty graph then would flash).
TEST_F(ResultsPanelsTest, AGraphEditStepDrawsEachDataGraphOnceWithItsSweep) {
  auto window = OpenTieRodGraphEdit();
  window->repaint();
  const char* const boxes[] = {"DataPaintBox", "Data2PaintBox", "Data3PaintBox"};
  struct tBox {
    TPaintBox* box;
    QImage before;
    int draws = 0, halfMade = 0, changedMeanwhile = 0;
  } shown[3];
  for (int k = 0; k < 3; ++k) {
    auto& b = shown[k];
    b.box = &Control<TPaintBox>(*window, boxes[k]);
    b.before = b.box->Picture().copy();
    ASSERT_FALSE(b.before.isNull()) << boxes[k];
    b.box->OnPaint = [&b, draw = b.box->OnPaint](platform::Canvas& canvas) {
      ++b.draws;
      if (!DataGraphs.Permitted) ++b.halfMade;
      draw(canvas);
    };
  }
  auto installed = std::make_unique<RepaintingProgressSink>();
  RepaintingProgressSink& progress = *installed;
  for (auto& b : shown) progress.Boxes.push_back(b.box);
  progress.AfterPaint = [&] {
    if (DataGraphs.Permitted) return;
    for (auto& b : shown)
      if (b.box->Picture() != b.before) ++b.changedMeanwhile;
  };
  auto previous = platform::InstallProgressSink(std::move(installed));
  Control<QScrollBar>(*window, "GraphEditZScrollBar").setValue(30);
  const auto ours = platform::InstallProgressSink(std::move(previous));
  ASSERT_EQ(MainWindowState.CurrentDataLast, 40);
  ASSERT_FALSE(progress.Positions.empty()) << "the window was painted while the sweep ran";
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(shown[k].draws, 1) << boxes[k];
    EXPECT_EQ(shown[k].halfMade, 0) << boxes[k];
    EXPECT_EQ(shown[k].changedMeanwhile, 0) << boxes[k];
    EXPECT_NE(shown[k].box->Picture(), shown[k].before) << boxes[k] << " shows the new sweep";
  }
}

TEST_F(ResultsPanelsTest, TheLengthBarWithoutAPartnerMovesNothingAndSaysSoOnce) {
  auto window = OpenCar();
  Run(*window, "EditGraphical");
  const tPointTable before = g().Points;
  Control<QComboBox>(*window, "GraphEditComboBox").setCurrentText("5 Upper Ball Joint");
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_EQ(messages->Messages().back(), "Unknown Variable selection 5 is not defined");
  auto& bar = Control<QScrollBar>(*window, "GraphEditLengthScrollBar");
  bar.setValue(40);
  bar.setValue(80);
  EXPECT_EQ(messages->Messages().size(), 2u);
  EXPECT_EQ(g().Points, before);
  // A scale that does not read turns red and keeps the scale.
  Type(*window, "GraphEditScaleEdit", "x1");
  EXPECT_EQ(Control<TNumberEdit>(*window, "GraphEditScaleEdit").Background(), QColor(Qt::red));
  EXPECT_DOUBLE_EQ(MainWindowState.Display.GraphEditFactor, 1.0);
  // A point typed key by key is taken as the box is left: one word of a point the panel
  // does not edit, not one at each key.
  auto& point = *Control<QComboBox>(*window, "GraphEditComboBox").lineEdit();
  messages->log.clear();
  testing_support::TypeKeyByKey(point, "12");
  EXPECT_THAT(messages->Messages(), testing::IsEmpty());
  testing_support::LeaveWithTab(point);
  EXPECT_THAT(messages->Messages(), testing::ElementsAre("Unknown Variable selection 12 is not defined"));
  EXPECT_EQ(MainWindowState.Display.GraphEditPoint, 12);
}

TEST_F(ResultsPanelsTest, ARightClickZoomsAGraphAndASecondBringsBackCountVariablesAndWidth) {
  auto window = OpenCar();
  ShowDataGraphs(*window, "GraphData2menu");
  MainWindowState.DataGraphVariables = {kCamberRight, 5, -1, -1, -1, -1};
  SetDataGraphWidth(1, *window);
  QWidget& box2 = Control<QWidget>(*window, "Data2PaintBox");
  const auto rightClick = [](QWidget& box) {
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(&box, &up);
  };
  rightClick(box2);
  EXPECT_EQ(MainWindowState.CurrentDataPanels, 1);
  EXPECT_EQ(MainWindowState.DataGraphVariables[0], 5);
  EXPECT_EQ(MainWindowState.Display.DataGraphWidthMode, 2);
  rightClick(Control<QWidget>(*window, "DataPaintBox"));
  EXPECT_EQ(MainWindowState.CurrentDataPanels, 2);
  EXPECT_EQ(MainWindowState.DataGraphVariables[0], kCamberRight);
  EXPECT_EQ(MainWindowState.DataGraphVariables[1], 5);
  EXPECT_EQ(MainWindowState.Display.DataGraphWidthMode, 1);
  // "Width" twice comes back to narrow graphs from wide ones too.
  testing_support::Click(*window, "DataWideButton");
  testing_support::Click(*window, "DataWideButton");
  EXPECT_EQ(MainWindowState.Display.DataGraphWidthMode, 0);
  // No graphs ends spot editing with them.
  MainWindowState.SpotEditing = true;
  Run(*window, "GraphNoneMenu");
  EXPECT_EQ(MainWindowState.CurrentDataPanels, 0);
  EXPECT_FALSE(MainWindowState.SpotEditing);
}

TEST_F(ResultsPanelsTest, ACancelledMarkerChangesNothingAndTheGraphDialogKeepsWhatWasAccepted) {
  auto window = OpenCar();
  ShowDataGraphs(*window, "GraphData3menu");
  MainWindowState.Display.DataGraphs[0].XaxisDudi = 0.75;
  const auto before = MainWindowState.Display.DataGraphs;
  Run(*window, "GraphDataMarkerSetMenu");  // no dialog answers: cancelled
  for (std::size_t k = 0; k < before.size(); ++k) {
    EXPECT_FALSE(MainWindowState.Display.DataGraphs[k].DoXaxisDudi) << k;
    EXPECT_EQ(MainWindowState.Display.DataGraphs[k].XaxisDudi, before[k].XaxisDudi) << k;
  }
  EXPECT_FALSE(MainWindowState.Display.DataMarker1);

  tSmallDialogHooks dialogs;
  std::string asked;
  dialogs.GraphData = [&asked](const std::string& name, bool, TGraphDataRecord& record) {
    asked = name;
    record.YaxisGoal = 1.25;
    return true;
  };
  const tSmallDialogHooks kept = InstallSmallDialogHooks(dialogs);
  Run(*window, "GraphDialog3menu");
  InstallSmallDialogHooks(kept);
  EXPECT_EQ(asked, "Graph #3");
  EXPECT_DOUBLE_EQ(MainWindowState.Display.DataGraphs[2].YaxisGoal, 1.25);
}

TEST_F(ResultsPanelsTest, TheLargeJpegIsTheGraphicDrawnAtNineteenTenthsOfItsWidthAndTwiceItsHeight) {
  auto window = OpenCar();
  const QSize box = window->PaintBox1->size();
  const QPoint place = window->PaintBox1->pos();
  const std::string file = folder.File("large.jpg");
  RunWithFile(*window, "ClipboardLargeJPEG", file);
  const QImage picture(QString::fromStdString(file));
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(box.width() * 19 / 10, box.height() * 2));
  // The graphic was drawn on it, and the paint box stayed where it was.
  int drawn = 0;
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2) drawn += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
  EXPECT_GT(drawn, 100);
  EXPECT_EQ(window->PaintBox1->size(), box);
  EXPECT_EQ(window->PaintBox1->pos(), place);
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_TRUE(messages->Messages().front().starts_with("Save Large Jpeg finished SaveToFile"));
}

}  // namespace
