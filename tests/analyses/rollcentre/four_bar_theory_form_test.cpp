// The "4-bar Theory" dialog on the double A-arm test car computed by the program's own
// solver, opened through its menu row's opener and driven as a user drives it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <memory>

#include "analyses/rollcentre/forms/four_bar_theory_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/rollcentre/rollcentre_state.h"
#include "core/geometry_math.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "platform/scripted_messages.h"
#include "tests/analyses/rollcentre/rollcentre_fixtures.h"
#include "tests/support/form_driver.h"

namespace {

using namespace rollcentre_testing;
using report_testing::Numbers;
using report_testing::tSolvedTestCar;
using testing_support::Child;
using ::testing::Contains;
using ::testing::StartsWith;

class FourBarTheoryForm : public ::testing::Test {
protected:
  void SetUp() override { InstallRollCentreForms(); }
  void TearDown() override { RemoveRollCentreForms(); }

  // The dialog opened on the record through its opener, handed to the steps.
  void Open(const TSuspensionGeometryRecord& record, const std::function<void(TGeoRC_4barTheoryForm&)>& steps) {
    testing_support::ScopedFormScript script([&](QDialog& dialog) {
      steps(dynamic_cast<TGeoRC_4barTheoryForm&>(dialog));
    });
    tAnalysisRequest request;
    request.Record = record;
    ASSERT_TRUE(ShowAnalysisDialog("TGeoRC_4barTheoryForm", request));
    ASSERT_EQ(script.Shown().size(), 1u);
  }

  static std::string Text(TGeoRC_4barTheoryForm& form, const char* label) {
    return Child<QLabel>(form, label).text().toStdString();
  }
  static void ClickInto(QWidget& edit) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), edit.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &press);
  }
};

TEST_F(FourBarTheoryForm, TheMenuItemOpensTheDialog) {
  EXPECT_EQ(MenuItemReadiness("AnalysisRC_4barTheoryMenu"), tItemReadiness::Ready);
  RemoveRollCentreForms();
  EXPECT_EQ(MenuItemReadiness("AnalysisRC_4barTheoryMenu"), tItemReadiness::Waiting);
}

TEST_F(FourBarTheoryForm, ThePanelsShowTheCentresAndEstimatesOfThePureRidePosition) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages;
  Open(car.g(), [&](TGeoRC_4barTheoryForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Roll Center 4-bar Theory analysis of " + car.g().Suspension_File_Name);
    const tFourBarCorner& s = form.Analysis.StaticRight;
    EXPECT_NEAR(s.InsCen.Y, tTestCorner::kInsCenY, 5e-4);
    EXPECT_NEAR(s.InsCen.Z, tTestCorner::kInsCenZ, 5e-4);
    EXPECT_NEAR(s.KineUCG.Z, tTestCorner::kRollCentreHeight, 5e-4);
    // The point under the centre of gravity lies on the line from the contact through the
    // centre, so the centre that keeps it is the centre itself.
    EXPECT_EQ(Text(form, "StaticDesiredInsCenLabel"), Text(form, "StaticInsCenLabel"));
    // The estimate h / tan(theta) is the distance from the centre to the foot of the lower
    // inner point on the upper arm's line.
    t3Dpoint foot;
    GeoMath::PointToLineDistance(s.UpperInner, s.E, s.LowerInner, foot);
    const double toFoot = std::hypot(s.InsCen.Y - foot.Y, s.InsCen.Z - foot.Z);
    const auto estimate = Numbers(Text(form, "StaticICestimateLabel"));
    EXPECT_NEAR(estimate.at(0), 40.987, 5e-4);
    EXPECT_NEAR(estimate.at(0), toFoot, 1e-3);
    EXPECT_NEAR(Numbers(Text(form, "StaticICtoLowerInnerLabel")).at(0), 41.746, 5e-4);
    EXPECT_EQ(Text(form, "dRideLabel"), "dRide     1.000");
    // A pure ride: the chassis points of the solved position lowered by the ride are the
    // design points.
    for (const char* inner : {"LowerInnerLabel", "UpperInnerLabel"})
      EXPECT_EQ(Text(form, (std::string("DynRight") + inner).c_str()),
                Text(form, (std::string("Right") + inner).c_str()))
          << inner;
    // The solved wheel moved: the dynamic centre is another one.
    EXPECT_NE(Text(form, "DynamicInsCenLabel"), Text(form, "StaticInsCenLabel"));
    // The left corner stands where it is, mirrored.
    EXPECT_NEAR(form.Analysis.StaticLeft.InsCen.Y, -s.InsCen.Y, 1e-9);
    EXPECT_NEAR(form.Analysis.StaticLeft.KineUCG.Z, s.KineUCG.Z, 1e-9);
    // Every picture at every detail level, no box from a paint.
    for (int level = 0; level < 4; ++level) {
      Child<QComboBox>(form, "AnalysisComboBox").setCurrentIndex(level);
      for (TPaintBox* box : {form.ChassisPaintBox, form.LowerUpperPaintBox, form.LowerIC_CP_PaintBox,
                             form.UpperIC_CP_PaintBox})
        box->PaintPicture();
    }
  });
  EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
}

TEST_F(FourBarTheoryForm, ATrialLengthMovesTheUpperPivotsAlongTheArm) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages;
  Open(car.g(), [&](TGeoRC_4barTheoryForm& form) {
    const tFourBarCorner s = form.Analysis.StaticRight;
    auto& edit = *form.DesiredUpperLengthRightEdit;
    // A click without typing tries the length the edit shows: the static arm.
    ClickInto(edit);
    EXPECT_NEAR(form.Analysis.FourBars[kChassisBox].InsCen.Y, s.InsCen.Y, 1e-9);
    EXPECT_NEAR(form.Analysis.FourBars[kChassisBox].InsCen.Z, s.InsCen.Z, 1e-9);
    for (const double length : {s.UpperLength, s.UpperLength - 1.0, s.UpperLength + 2.0}) {
      const std::size_t said = messages->Messages().size();
      testing_support::Type(form, "DesiredUpperLengthRightEdit", QString::number(length, 'g', 17));
      ClickInto(edit);
      const tFourBarDialogAnalysis& a = form.Analysis;
      EXPECT_NEAR(GeoMath::PointDistance(s.E, a.DesiredUpperInner), length, 1e-9) << length;
      // D' and F' stay on the lines from E through D and F.
      for (const auto& [moved, pivot] : {std::pair{a.DesiredD, s.D}, std::pair{a.DesiredF, s.F}}) {
        const double k = GeoMath::PointDistance(s.E, moved) / GeoMath::PointDistance(s.E, pivot);
        EXPECT_NEAR(k, length / s.UpperLength, 1e-12);
        EXPECT_NEAR(moved.Y, s.E.Y + k * (pivot.Y - s.E.Y), 1e-9);
        EXPECT_NEAR(moved.Z, s.E.Z + k * (pivot.Z - s.E.Z), 1e-9);
        EXPECT_NEAR(moved.X, s.E.X + k * (pivot.X - s.E.X), 1e-9);
      }
      if (length == s.UpperLength) {
        EXPECT_NEAR(GeoMath::PointDistance(a.DesiredD, s.D), 0.0, 1e-12);
        EXPECT_NEAR(GeoMath::PointDistance(a.DesiredF, s.F), 0.0, 1e-12);
        EXPECT_NEAR(GeoMath::PointDistance(a.DesiredUpperInner, s.UpperInner), 0.0, 1e-12);
      }
      // The reports of one trial come in one window.
      ASSERT_EQ(messages->Messages().size(), said + 1) << length;
      EXPECT_THAT(messages->Messages().back(), StartsWith("DoAlteredUpperAarm with length"));
      EXPECT_THAT(messages->Messages().back(), ::testing::HasSubstr("ChassisFourBar/Desired analysis: dRide"));
      EXPECT_THAT(messages->Messages().back(), ::testing::HasSubstr("UCG IC length analysis"));
    }
    // Each trial adds its ratio to the label.
    EXPECT_EQ(Text(form, "CrudLabel").size(), std::string("     0.000 radians/inch").size() + 4 * 10);
  });
}

TEST_F(FourBarTheoryForm, EditsRefuseLengthsAndScalesOfZeroAndBelow) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  platform::ScopedScriptedMessages messages;
  Open(car.g(), [&](TGeoRC_4barTheoryForm& form) {
    const double kept = RollCentreState.FourBarTheory.DesiredUpperLengthRight;
    for (const char* edit : {"MultipleEdit", "DesiredUpperLengthRightEdit", "DesiredUpperLengthLeftEdit"}) {
      for (const char* refused : {"0", "-2.5", "x"}) {
        testing_support::Type(form, edit, refused);
        EXPECT_EQ(Child<TNumberEdit>(form, edit).Background(), QColor(Qt::red)) << edit << " " << refused;
      }
      testing_support::Type(form, edit, "8.5");
      EXPECT_EQ(Child<TNumberEdit>(form, edit).Background(), QColor(Qt::white)) << edit;
    }
    EXPECT_EQ(RollCentreState.FourBarTheory.DesiredUpperLengthRight, 8.5);
    EXPECT_NE(kept, 8.5);
    // A scale typed shows at the next paint.
    form.ChassisPaintBox->PaintPicture();
    EXPECT_NEAR(form.Analysis.FourBars[kChassisBox].Drawing.RearBox.ScaleH /
                    form.Analysis.FourBars[kChassisBox].Drawing.RearBox.SpanScale,
                0.085, 1e-12);
  });
}

TEST_F(FourBarTheoryForm, AFileWithoutASolvedPositionShowsItsDesignCornerAndSaysSoOnce) {
  tSolvedTestCar car;  // read, not computed
  platform::ScopedScriptedMessages messages;
  Open(car.g(), [&](TGeoRC_4barTheoryForm& form) {
    EXPECT_FALSE(form.Analysis.HaveDynamic);
    EXPECT_EQ(Text(form, "DynamicInsCenLabel"), "N/A");
    EXPECT_EQ(Text(form, "DynRightContactLabel"), "N/A");
    EXPECT_NEAR(Numbers(Text(form, "StaticICtoLowerInnerLabel")).at(0), 41.746, 5e-4);
    EXPECT_THAT(Text(form, "ChassisCamberLabel"), ::testing::HasSubstr("N/A"));
    form.ChassisPaintBox->PaintPicture();
    form.LowerUpperPaintBox->PaintPicture();
  });
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], ::testing::HasSubstr("has no solved position"));
}

}  // namespace
