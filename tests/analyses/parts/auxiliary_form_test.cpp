// The auxiliary window as a user drives it on a test car opened as a whole file: the
// member's figures, the points picked by name or typed, the solid model asked for and
// given back, and the scale explanation.

#include <gmock/gmock.h>

#include "analyses/parts/forms/auxiliary_form.h"
#include "analyses/parts/forms/parts_forms_install.h"
#include "core/formatting.h"
#include "tests/analyses/parts/parts_fixture.h"
#include "tests/analyses/parts/parts_form_driver.h"
#include "geometry/display_options.h"
#include "geometry/geometry_unit_hooks.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "views/solid_model_install.h"
#include "views/surface_sets.h"
#include "views/surface_store.h"

using namespace parts_testing;
using namespace testing_support;

namespace {

// What the file's renderer and 3-D view hold, to see it given back unchanged.
struct tRendererState {
  // These defaults stand when the record has no Prime set, so two such states compare equal in
  // every field but View. A test that relies on the comparison must first check that Prime exists.
  std::int32_t DimMode = -1, Side = -1;
  std::string Dim1, Dim2, Dim3;
  bool FillTires = false;
  std::array<double, 7> View{};
  bool operator==(const tRendererState&) const = default;
};

// Takes a snapshot by value, so a later call can be compared with it after the form has drawn or
// closed.
tRendererState RendererState(TSuspensionGeometryRecord& g) {
  tRendererState s;
  if (const auto* prime = SurfaceSetsOf(g).Prime.get()) {
    prime->GetDimParts(s.DimMode, s.Dim1, s.Dim2, s.Dim3);
    s.Side = prime->GetShowSide(), s.FillTires = prime->GetFillTires();
  }
  // View3D_Values is read from index 1 to 7 and stored from 0 to 6: value 1 goes to View[0], value
  // 7 to View[6].
  for (int i = 1; i <= 7; ++i) s.View[static_cast<std::size_t>(i - 1)] = g.View3D_Values[i];
  return s;
}

// Runs the script on the open form. The request points at the car's own unit, so the car must
// outlive the call. A failed ASSERT inside the script leaves only the lambda, so the forms are
// still removed afterwards.
void DriveAuxiliary(tSolvedTestCar& car, const std::function<void(TAuxiliaryForm&)>& script) {
  InstallPartsForms();
  tAnalysisRequest request;
  request.Record = car.g();
  request.WholeFile = true;
  request.File = &car.unit;
  Drive<TAuxiliaryForm>(request, "TAuxiliaryForm", script);
  RemovePartsForms();
}

std::string Label(TAuxiliaryForm& form, const char* name) { return Child<QLabel>(form, name).text().toStdString(); }

}  // namespace

// The picked points live in the global AuxiliaryPoints, not in the form. They are reset before
// opening so that picks from another test can't leak in, and again at the end.
TEST(AuxiliaryForm, ShowsTheMemberAndThePointsPickedOrTyped) {
  tSolvedTestCar car;
  SolveAt(car, 1.0, 1.0);
  auxiliary::AuxiliaryPoints.Reset();
  DriveAuxiliary(car, [&](TAuxiliaryForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Auxiliary Analysis of " + car.g().Suspension_File_Name);
    EXPECT_EQ(Label(form, "ChangeLengthLabel"), RealToText10(form.Result().ChangeLength));
    EXPECT_EQ(form.Result().One, 27);
    EXPECT_THAT(Label(form, "DerivativeLabel"), testing::StartsWith("Displacement is "));
    // The left side's point numbers are the right side's plus 100, so point 27 becomes 127. Its
    // static Y is shown with the sign of the stored value turned.
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_EQ(form.Result().One, 127);
    EXPECT_EQ(Label(form, "StaticOneYLabel"), RealToText10(-car.g().Points[127].Y));
    form.AuxRadioGroup->SetItemIndex(3);
    EXPECT_EQ(Label(form, "AttachLabel"), "Attached to: not relevant");
    // findText gives -1 for a name that isn't listed, so the index is checked before it is used.
    const int named = form.PointOneComboBox->findText(QString::fromStdString(auxiliary::PointName(car.unit, 10)));
    ASSERT_GE(named, 0);
    form.PointOneComboBox->setCurrentIndex(named);
    EXPECT_EQ(auxiliary::AuxiliaryPoints.PointOne, 10);
    form.PointTwoComboBox->setEditText("12");
    EXPECT_EQ(form.Result().Two, 12);
    form.PointTwoComboBox->setEditText("abc");
    EXPECT_EQ(auxiliary::AuxiliaryPoints.PointTwo, 12) << "text that names no point keeps the point";
    EXPECT_EQ(form.Result().Two, 12);
    // Zero, a negative number and text that is no number all leave the multiple at 100.
    for (const char* bad : {"0", "-3", "x"}) {
      TypeInto(*form.MultipleEdit, bad);
      EXPECT_EQ(form.Multiple(), 100.0) << bad;
    }
    // The multiple is still 100 here after the last bad entry, so only the change to 150 can alter
    // the picture.
    const QImage before = form.PaintBox1->PaintPicture();
    TypeInto(*form.MultipleEdit, "150");
    EXPECT_NE(form.PaintBox1->PaintPicture(), before);
    for (QWidget* w : {static_cast<QWidget*>(form.DataPanel), static_cast<QWidget*>(form.PickPanels)})
      EXPECT_LE(w->geometry().right(), form.DoneButton->geometry().left());
    const std::size_t said = car.script->Messages().size();
    Click(form, "ExplainScaleButton");
    ASSERT_EQ(car.script->Messages().size(), said + 1) << "the three explanations in one box";
    // The 150 is the multiple typed above. With a loaded track of 60, for example, the scale would
    // be 150 / (60 * 30) = 0.0833.
    EXPECT_NE(car.script->Messages().back().find("Scale is " + RealToText10(150.0 / (car.g().Track_Loaded * 30))),
              std::string::npos);
  });
  // The chosen points stay for the next opening.
  EXPECT_EQ(auxiliary::AuxiliaryPoints.PointOne, 10);
  auxiliary::AuxiliaryPoints.Reset();
}

TEST(AuxiliaryForm, DrawsTheSolidModelAndGivesTheFileBackAsItWas) {
  // The shaded model as the program draws it, members and all.
  const auto kept = InstallSolidModelHooks({});
  // Installing a hook hands back the previous one, which is kept and put back at the end of the
  // test.
  const auto keptShow = InstallShow3dHook({});
  InstallSolvedVehicleDrawing();
  DisplayOptions.GeoDisplayOptions.SkPrime = 1;
  tSolvedTestCar car;
  // Set before the solve; the assertion after it confirms that there is a Prime set, without which
  // the state comparisons would cover little more than the view values.
  car.g().Prime3D_Wanted = true;
  SolveAt(car, 1.0, 1.0);
  ASSERT_NE(SurfaceSetsOf(car.g()).Prime, nullptr);
  const tRendererState before = RendererState(car.g());
  DriveAuxiliary(car, [&](TAuxiliaryForm& form) {
    const std::size_t said = car.script->Messages().size();
    Click(form, "SolidModelCheckBox");
    EXPECT_TRUE(form.SolidShown());
    const QImage flat = form.PaintBox1->PaintPicture();
    form.DrawRadioGroup->SetItemIndex(1);
    EXPECT_NE(form.PaintBox1->PaintPicture(), flat);

    EXPECT_EQ(RendererState(car.g()), before) << "given back after each drawing";
    // Item 3 can't be shown as a solid: choosing it also clears the check box. The extra paint
    // that follows would bring out any message from drawing in that state.
    form.DrawRadioGroup->SetItemIndex(3);
    EXPECT_FALSE(form.SolidShown());
    EXPECT_FALSE(form.SolidModelCheckBox->isChecked());
    form.PaintBox1->PaintPicture();
    EXPECT_EQ(car.script->Messages().size(), said);
  });
  // Compared again once the dialog has closed, since closing could also disturb the renderer or
  // the view.
  EXPECT_EQ(RendererState(car.g()), before);
  EXPECT_FALSE(car.g().GeometryChanged);
  InstallShow3dHook(keptShow);
  InstallSolidModelHooks(kept);
}

TEST(AuxiliaryForm, AFileWithoutASolvedModelSaysSoOncePerRequest) {
  tSolvedTestCar car;  // read, never solved
  DriveAuxiliary(car, [&](TAuxiliaryForm& form) {
    // Messages are counted from here, so the one click and two further paints together may add
    // just one.
    const std::size_t said = car.script->Messages().size();
    Click(form, "SolidModelCheckBox");
    form.PaintBox1->PaintPicture();
    form.PaintBox1->PaintPicture();
    const auto messages = car.script->Messages();
    ASSERT_EQ(messages.size(), said + 1);
    EXPECT_EQ(messages.back(), "O_Geomty  Show3dsuspension has LoadStats<99");
  });
}

TEST(AuxiliaryForm, AMemberNotUsedOnTheLowerLinkIsSaidInOneBox) {
  tSolvedTestCar car;
  SolveAt(car, 1.0, 1.0);
  // Changed after the solve, so the solved positions come from the car as loaded and only the form
  // sees the unused shock.
  car.g().Want_Shock = false;
  car.g().Attach_Shock = 7;  // the lower link: its own analysis
  DriveAuxiliary(car, [&](TAuxiliaryForm& form) {
    const std::size_t said = car.script->Messages().size();
    form.AuxRadioGroup->SetItemIndex(1);
    const auto messages = car.script->Messages();
    // Two things are to be said, the unused member and the lower-link warning, yet the count may
    // rise by one only: the box starts with the first and holds the second further on.
    ASSERT_EQ(messages.size(), said + 1);
    EXPECT_THAT(messages.back(), testing::StartsWith("This Spring/Shock/Data Pot is not currently used."));
    EXPECT_THAT(messages.back(), testing::HasSubstr("Warning: The Lower-Link attachment is a special case:"));
  });
}
