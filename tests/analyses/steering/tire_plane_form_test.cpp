// The tire-plane form as a user drives it: opened from the Analysis menu, its columns,
// the side changed, what cannot be formed shown as N/A, and its two views.

#include <gmock/gmock.h>

#include "analyses/steering/forms/steering_forms_install.h"
#include "analyses/steering/forms/tire_plane_form.h"
#include "analyses/steering/tire_plane_views.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/steering/steering_fixture.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace steering_testing;
using namespace testing_support;

namespace {

// The returned pointer is used unchecked, so the name passed must be one of the form's own value
// labels.
std::string Text(const TGeoTirePlaneForm& form, const std::string& label) {
  return form.ValueLabel(label)->text().toStdString();
}

// Shows the form modally and runs the script while it is open. Record is filled first, because the
// form works from it once shown, and the driver must exist before ShowModal, which does not return
// until the dialog closes. The close after the script is what lets the test go on.
void ShowOn(TGeoTirePlaneForm& form, const TSuspensionGeometryRecord& record, const std::function<void()>& script) {
  form.Record = record;
  ScopedFormScript driver([&](QDialog& dialog) {
    script();
    dialog.close();
  });
  platform::ShowModal(form);
}

}  // namespace

TEST_F(MainWindowTest, TheTirePlaneItemOpensTheForm) {
  InstallSteeringAnalysisForms();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // The expectations inside the driver count only if a dialog really opened; this flag turns a
  // silent skip into a failure.
  bool shown = false;
  {
    ScopedFormScript driver([&](QDialog& dialog) {
      // The cast to a reference throws if the menu item opens some other dialog.
      auto& form = dynamic_cast<TGeoTirePlaneForm&>(dialog);
      shown = true;
      EXPECT_EQ(form.windowTitle().toStdString(), "Tire Plane Analysis of " + form.Record.Suspension_File_Name);
      EXPECT_THAT(form.MissingLayoutControls(), ::testing::IsEmpty());
      Click(dialog, "DoneButton");
    });
    ASSERT_TRUE(window->Command("AnalysisTirePlane")->isEnabled());
    Run(*window, "AnalysisTirePlane");
  }
  EXPECT_TRUE(shown);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
  EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().GeometryChanged) << "the form writes nothing back";
  RemoveSteeringAnalysisForms();
}

TEST(TirePlaneForm, ColumnsBySideAndWhatCannotBeFormed) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  TGeoTirePlaneForm form;
  ShowOn(form, car.g(), [&] {
    const steering::tTirePlaneResult& r = form.Result();
    EXPECT_TRUE(r.Right);
    // The label prefixes pair with the result's columns: Static with Chassis, Rotate with
    // TirePlane, Dynamic with Spinning.
    EXPECT_EQ(Text(form, "StaticCasterLabel"), RealToText10(r.Chassis.Axis.Caster));
    EXPECT_EQ(Text(form, "RotateKingpinLabel"), RealToText10(r.TirePlane.Axis.Kingpin));
    EXPECT_EQ(Text(form, "DynamicTrailLabel"), RealToText10(r.Spinning.Axis.Trail));
    EXPECT_EQ(Text(form, "PointEExLabel"), RealToText10(r.TirePlane.E.X));
    EXPECT_EQ(Text(form, "SpinAngleLabel"), RealToText10(r.SpinAngle));
    for (const QWidget* label : form.DataPanel->findChildren<QWidget*>())
      EXPECT_TRUE(form.DataPanel->rect().contains(label->geometry())) << label->objectName().toStdString();
    // Kept as text before the switch, since the same label is rewritten for the left side.
    const std::string rightKingpin = Text(form, "StaticKingpinLabel");
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_FALSE(form.Result().Right);
    EXPECT_EQ(Text(form, "StaticKingpinLabel"), RealToText10(form.Result().Chassis.Axis.Kingpin));
    EXPECT_NE(Text(form, "StaticKingpinLabel"), rightKingpin) << "the left side's kingpin has its own sign";
  });

  // A wheel that rolled further than its diameter has no spinning frame; a hub axis of
  // no length neither camber nor toe.
  TSuspensionGeometryRecord far = car.g();
  // The spin angle comes from the chord between points 12 and 13, as twice the arcsine of chord
  // over diameter. A shift of three diameters, 66 for a tire of 22, leaves that ratio above 1,
  // where no angle exists.
  far.CurrentPoints[12].X += 3.0 * far.Tire_Diameter_Loaded;
  far.CurrentPoints[11] = far.CurrentPoints[10];
  TGeoTirePlaneForm second;
  ShowOn(second, far, [&] {
    // The first six depend on the spin angle, the last two on the hub axis.
    for (const char* label : {"SpinAngleLabel", "ChangeCasterLabel", "DynamicCasterLabel", "DynamicOffsetLabel",
                              "SpinExLabel", "SpinBzLabel", "CamberValueLabel", "ToeValueLabel"})
      EXPECT_EQ(Text(second, label), "N/A") << label;
    // N/A is decided value by value: the tire-plane column needs no spin and still shows its
    // caster.
    EXPECT_NE(Text(second, "RotateCasterLabel"), "N/A");
  });
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}

TEST(TirePlaneForm, TheViewsLabelTheSpansAndCasters) {
  tSolvedTestCar car;
  SolveAt(car, 0.0);
  // Without this roll the tire-plane and spinning columns would agree, and one drawn label could
  // satisfy both checks of a view. At a radius of 11, a chord of 5 turns the wheel by about 26.3
  // degrees.
  car.g().CurrentPoints[12].X += 5.0;
  steering::tTirePlaneAnalysis a;
  const steering::tTirePlaneResult& r = a.Analyse(car.g(), true);
  ASSERT_TRUE(r.Spinning.Formed);
  platform::RecordingCanvas plan(400, 300), side(400, 300);
  steering::DrawTirePlanePlan(r, car.g().Metric_Units, 100.0, plan);
  steering::DrawTirePlaneSide(r, car.g().Metric_Units, 100.0, side);
  // Joins the text calls so a label is found whatever the drawing order; the line breaks stop a
  // match from running across two calls.
  const auto texts = [](const platform::RecordingCanvas& canvas) {
    std::string all;
    for (const std::string& call : canvas.CallsOf("TextOut")) all += call + "\n";
    return all;
  };
  EXPECT_THAT(texts(plan), ::testing::HasSubstr("Span " + RealToTrimmedText10(r.TirePlane.Span)));
  EXPECT_THAT(texts(plan), ::testing::HasSubstr("Span " + RealToTrimmedText10(r.Spinning.Span)));
  EXPECT_THAT(texts(side), ::testing::HasSubstr("Caster " + RealToTrimmedText10(r.TirePlane.Axis.Caster)));
  EXPECT_THAT(texts(side), ::testing::HasSubstr("Caster " + RealToTrimmedText10(r.Spinning.Axis.Caster)));
  EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty());
}
