// The map-analysis dialog on a small map, driven as a user drives it: the statistics of
// the travel and steering channels, raw and as the replay takes them; the regression
// finds the coefficients of a travel that is an exact linear function of the
// accelerations and the speed; the choices reach the settings and the answers.

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "dataanalysis/forms/map_analysis_dialog_install.h"
#include "dataanalysis/forms/zepdo_map_form.h"
#include "mainwindow/maps/map_analysis_settings.h"
#include "mainwindow/maps/map_analysis_window.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/fake_map.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::tFakeMap;
using testing_support::tFakeMapPoint;
using testing_support::Type;

namespace {

// Travel of each corner: constant + long x Long_G + lateral x LateralG + speed x Speed.
constexpr double kTheory[4][4] = {{0.5, 2.0, 3.0, 0.01}, {-0.25, 1.5, -2.0, 0.02}, {1.0, -1.0, 0.5, 0.0},
                                  {0.0, -0.5, -1.5, 0.03}};

std::vector<tFakeMapPoint> LinearMap() {
  std::vector<tFakeMapPoint> points;
  for (int i = 0; i < 12; ++i) {
    tFakeMapPoint p;
    p.LongG = 0.1 * (i % 4) - 0.15;
    p.LateralG = 0.3 * ((i * 7) % 5) - 0.6;
    p.Speed = 40.0 + 3.0 * i;
    p.Steering = 2.0 * i - 5.0;
    double* travel[] = {&p.LeftFront, &p.RightFront, &p.LeftRear, &p.RightRear};
    for (int k = 0; k < 4; ++k)
      *travel[k] = kTheory[k][0] + kTheory[k][1] * p.LongG + kTheory[k][2] * p.LateralG + kTheory[k][3] * p.Speed;
    points.push_back(p);
  }
  return points;
}

QString LabelText(QDialog& form, const char* name) { return Child<QLabel>(form, name).text().trimmed(); }

class MapAnalysisDialogTest : public ::testing::Test {
protected:
  platform::ScopedScriptedMessages messages;
};

TEST_F(MapAnalysisDialogTest, TheStatisticsShowEachChannelRawAndAsTheReplayTakesIt) {
  MapAnalysisSettings.MapAdjust[0] = 1.0;
  MapAnalysisSettings.MapMultiple[0] = -2.0;
  TZepdoMapForm form;
  form.Map = std::make_unique<tFakeMap>(std::vector<tFakeMapPoint>{{1.5, 0, 0, 0, 4.0}, {3.5, 0, 0, 0, -2.0}});
  ScopedFormScript script([](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "ZEP Map analysis of Track.MAP");
    EXPECT_EQ(LabelText(dialog, "PointsLabel"), "2 points.");
    EXPECT_EQ(LabelText(dialog, "LeftAvgLabel"), "2.500");
    EXPECT_EQ(LabelText(dialog, "LeftMinLabel"), "1.500");
    EXPECT_EQ(LabelText(dialog, "LeftMaxLabel"), "3.500");
    // (value - 1) x -2: the minimum travel becomes the largest value.
    EXPECT_EQ(LabelText(dialog, "LeftAvgValLabel"), "-3.000");
    EXPECT_EQ(LabelText(dialog, "LeftMinValLabel"), "-1.000");
    EXPECT_EQ(LabelText(dialog, "LeftMaxValLabel"), "-5.000");
    EXPECT_EQ(LabelText(dialog, "SteerAvgLabel"), "1.000");
    // An edit takes effect at once in the settings and the corrected values.
    Type(dialog, "SteerMultEdit", "3");
    EXPECT_EQ(LabelText(dialog, "SteerMinValLabel"), "-6.000");
    Click(dialog, "CancelButton");
  });
  platform::ShowModal(form);
  EXPECT_FALSE(form.Accepted);
  EXPECT_DOUBLE_EQ(MapAnalysisSettings.MapSteerMultiple, 3.0);
  // Steering was off: the dialog asked to turn it on (the scripted answer is No).
  EXPECT_FALSE(MapAnalysisSettings.MapSteering);
  EXPECT_EQ(messages->Questions().size(), 1u);
}

TEST_F(MapAnalysisDialogTest, TheRegressionFindsTheLinearTheoryOfAnExactlyLinearMap) {
  TZepdoMapForm form;
  form.Map = std::make_unique<tFakeMap>(LinearMap());
  ScopedFormScript script([](QDialog& dialog) {
    auto& zepdo = dynamic_cast<TZepdoMapForm&>(dialog);
    EXPECT_FALSE(zepdo.TheoryPanel->isVisibleTo(&dialog));
    Click(dialog, "RegressButton");
    EXPECT_TRUE(zepdo.TheoryPanel->isVisibleTo(&dialog));
    for (int k = 0; k < 4; ++k)
      for (int t = 0; t < 4; ++t)
        EXPECT_NEAR(zepdo.TheoryEdits[k][t]->text().toDouble(), kTheory[k][t], 0.0005) << k << " " << t;
    Click(dialog, "DoneButton");
  });
  platform::ShowModal(form);
  EXPECT_TRUE(form.Accepted);
  // The fit is shown only: the settings keep their theory until a cell is edited.
  EXPECT_DOUBLE_EQ(MapAnalysisSettings.MapTheory[0][1], 1.0);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(MapAnalysisDialogTest, TheChoicesReachTheSettingsAndTheAnswers) {
  InstallMapAnalysisDialog();
  tMapAnalysisDialogRequest request;
  request.Map = std::make_unique<tFakeMap>(LinearMap());
  request.AnimationDelay = 250;
  request.ToesteerLimit = 12.0;
  ScopedFormScript script([](QDialog& dialog) {
    EXPECT_EQ(Child<TRadioGroup>(dialog, "DelayRadioGroup").ItemIndex(), 2);
    Child<TRadioGroup>(dialog, "SolveForRadioGroup").SetItemIndex(5);  // "Steering and shock"
    Child<TRadioGroup>(dialog, "DelayRadioGroup").SetItemIndex(0);     // "No delay"
    Child<TRadioGroup>(dialog, "SuspensionEndRadioGroup").SetItemIndex(2);
    Child<QCheckBox>(dialog, "DudiRCCheckBox").setChecked(true);
    Child<QCheckBox>(dialog, "LimitToesteerCheckBox").setChecked(true);
    Type(dialog, "LimitToesteerEdit", "0.5");  // refused: the limit stays
    testing_support::Leave(dialog, "LimitToesteerEdit");
    Click(dialog, "OppositeButton");
    // Done waits while the box is red; the limit typed again lets it go.
    Click(dialog, "DoneButton");
    EXPECT_TRUE(dialog.isVisible());
    Type(dialog, "LimitToesteerEdit", "12");
    Click(dialog, "DoneButton");
  });
  ASSERT_TRUE(ShowMapAnalysisWindow(request));
  InstallMapAnalysisWindow({});
  const auto& s = MapAnalysisSettings;
  EXPECT_EQ(s.MapOption, 17);
  EXPECT_TRUE(s.MapSteering);
  EXPECT_EQ(s.MapSuspensionEnd, 2);
  EXPECT_EQ(s.MapMultiple, (std::array<double, 4>{-1.0, -1.0, -1.0, -1.0}));
  EXPECT_DOUBLE_EQ(s.MapSteerMultiple, 1.0);
  EXPECT_TRUE(request.Accepted);
  EXPECT_TRUE(request.DudiRC);
  EXPECT_TRUE(request.LimitToesteer);
  EXPECT_DOUBLE_EQ(request.ToesteerLimit, 12.0);
  EXPECT_EQ(request.AnimationDelay, 10);
  // The refusal once as the box is left, then Done naming the box it waited for.
  ASSERT_EQ(messages->Messages().size(), 2u);
  EXPECT_EQ(messages->Messages()[0], "The limit on toesteer must be positive and at least than 1.0");
  EXPECT_NE(messages->Messages()[1].find("\"Limit Toesteer\""), std::string::npos) << messages->Messages()[1];
}

}  // namespace
