// The A-arm shim and caster-slug setup: the fraction labels, the solve behind each shim
// and slug (the corner stays rigid, an untouched corner keeps its values, a slug moves
// both upper mounts along X), the types that are not solved, and the form as the main
// window opens it: the locked bars, a text that does not read, Cancel, and a solve that
// fails while a bar moves said in the form rather than in a box.

#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>

#include "analyses/setup/arm_shim_setup.h"
#include "analyses/setup/forms/arm_shim_form.h"
#include "analyses/setup/forms/setup_forms_install.h"
#include "mainwindow/compute/setup_dialogs.h"
#include "tests/analyses/setup/setup_fixture.h"
#include "tests/support/form_driver.h"

using setup_testing::Distance;
using setup_testing::TestCar;
using setup_testing::VehiclePoint;
using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

TEST(ArmShimSetup, FractionLabelsCountThirtySecondsInLowestTerms) {
  const std::pair<double, const char*> cases[] = {
      {0.375, "3/8"}, {-20.0 / 32, "-5/8"}, {1.375, "1 + 3/8"}, {0.5, "1/2"}, {0.0, "0"},
      {2.0, "2"},     {1.0 / 32, "1/32"},   {-1.0, "-1"},       {0.03, "1/32"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ShimFractionText(value), text) << value;
  EXPECT_EQ(ShimScrollPosition(0.375), 12);
  EXPECT_EQ(ShimScrollPosition(-0.6), -19);
  EXPECT_EQ(ShimValueText(0.375), "  0.375");
}

// The setup opened on the test car as the form opens it, messages scripted.
struct tShimRig {
  explicit tShimRig(int side = 1, const std::string& car = "double_aarm_front.gem") {
    setup.Record = TestCar(car);
    setup.Side = side;
    setup.Activate();
  }
  platform::ScopedScriptedMessages messages;
  tArmShimSetup setup;
};

// Both arms keep their legs and the tie rod its length; the upright stays rigid.
void ExpectRigidCorner(const tArmShimSetup& s) {
  const tSetupDynamicPoints& d = s.Solve.Dynamic;
  const auto at = [&](int n) { return VehiclePoint(s.Record, n, s.Side); };
  EXPECT_NEAR(Distance(d.A, d.B), Distance(at(1), at(2)), 1e-5);
  EXPECT_NEAR(Distance(d.C, d.B), Distance(at(3), at(2)), 1e-5);
  EXPECT_NEAR(Distance(d.D, d.E), Distance(at(4), at(5)), 1e-5);
  EXPECT_NEAR(Distance(d.F, d.E), Distance(at(6), at(5)), 1e-5);
  EXPECT_NEAR(Distance(d.S, d.T), Distance(at(8), at(9)), 1e-5);
  EXPECT_NEAR(Distance(d.B, d.E), Distance(at(2), at(5)), 1e-6);
}

TEST(ArmShimSetup, EveryDeltaZeroKeepsTheOriginalValues) {
  for (const int side : {0, 1, 2}) {
    SCOPED_TRACE(side);
    tShimRig rig(side);
    const tSetupSolve& s = rig.setup.Solve;
    ASSERT_TRUE(s.Solved);
    EXPECT_FALSE(s.Failed);
    EXPECT_FALSE(rig.setup.Deltas.Flag);
    EXPECT_NEAR(s.Static.Camber, s.Original.Camber, 1e-6);
    EXPECT_NEAR(s.Static.Toe, s.Original.Toe, 1e-6);
    EXPECT_NEAR(s.Static.Caster, s.Original.Caster, 1e-6);
    EXPECT_NEAR(s.Static.Trail(), s.Original.Trail(), 1e-6);
    EXPECT_NEAR(s.Static.Contact.Y, s.Original.Contact.Y, 1e-6);
    EXPECT_EQ(s.Labels.StaticCamber.substr(0, 7), s.Labels.OriginalCamber.substr(14, 7));
    EXPECT_TRUE(rig.messages->log.empty());
  }
}

TEST(ArmShimSetup, ShimsAndSlugKeepTheCornerRigidAndMoveItAsAMechanicExpects) {
  for (const int side : {1, 2}) {
    SCOPED_TRACE(side);
    tShimRig rig(side);
    tArmShimSetup& s = rig.setup;
    const double camber = s.Solve.Original.Camber, caster = s.Solve.Original.Caster;

    // Shims under both upper mounts push the top of the wheel out: camber grows.
    s.SetCamberShim(tCamberShim::Forward, 0.25, true);
    EXPECT_DOUBLE_EQ(s.CamberShim(tCamberShim::Rearward), 0.25);
    EXPECT_TRUE(s.Deltas.Flag);
    ExpectRigidCorner(s);
    EXPECT_GT(s.Solve.Static.Camber, camber + 0.1);

    // A slug rearward moves both upper mounts the same 0.25 along X and tilts the axis back.
    s.SetCasterSlug(0.25);
    const t3Dpoint D = VehiclePoint(s.Record, 4, side), F = VehiclePoint(s.Record, 6, side);
    EXPECT_NEAR(s.Solve.Dynamic.D.X - D.X, 0.25, 1e-12);
    EXPECT_NEAR(s.Solve.Dynamic.F.X - F.X, 0.25, 1e-12);
    ExpectRigidCorner(s);
    EXPECT_GT(s.Solve.Static.Caster, caster + 0.1);

    // An unlocked rearward shim moves only its own mount.
    s.SetCamberShim(tCamberShim::Rearward, -0.125, false);
    EXPECT_DOUBLE_EQ(s.CamberShim(tCamberShim::Forward), 0.25);
    ExpectRigidCorner(s);
    EXPECT_TRUE(rig.messages->log.empty());
  }
}

// A strut or a solid axle changes its deltas but is not solved: only its original values show.
TEST(ArmShimSetup, AStrutOrSolidAxleKeepsItsDeltasWithoutASolve) {
  for (const char* car : {"macpherson_front.gem", "four_link_panhard_rear.gem"}) {
    SCOPED_TRACE(car);
    tShimRig rig(1, car);
    rig.setup.SetCamberShim(tCamberShim::Forward, 0.5, true);
    rig.setup.SetCasterSlug(-0.25);
    EXPECT_DOUBLE_EQ(MountDelta(rig.setup.Deltas, tSetupMount::F).Y, 0.5);
    EXPECT_DOUBLE_EQ(MountDelta(rig.setup.Deltas, tSetupMount::D).X, -0.25);
    EXPECT_FALSE(rig.setup.Solve.Solved);
    EXPECT_EQ(rig.setup.Solve.Labels.StaticCamber, "   N/A");
    EXPECT_TRUE(rig.messages->log.empty());
  }
}

class ArmShimFormTest : public ::testing::Test {
protected:
  ArmShimFormTest() {
    InstallSetupForms();
    request.Record = TestCar();
    request.Side = 1;
    request.Setup.Values[0] = 0.0625;  // a move of A the form must hand back untouched
  }

  void Open(const std::function<void(TGeoZuvurOdizForm&)>& script) {
    ScopedFormScript driver([&](QDialog& dialog) {
      auto* form = dynamic_cast<TGeoZuvurOdizForm*>(&dialog);
      ASSERT_NE(form, nullptr);
      script(*form);
    });
    ASSERT_TRUE(InstalledSetupDialogs().ArmShimSetup);
    InstalledSetupDialogs().ArmShimSetup(request);
    EXPECT_EQ(driver.Shown(), std::vector<std::string>{"GeoZuvurOdizForm"});
  }

  static std::string Text(TGeoZuvurOdizForm& form, const char* name) {
    if (auto* label = form.findChild<QLabel*>(name)) return label->text().toStdString();
    return Child<QLineEdit>(form, name).text().toStdString();
  }

  platform::ScopedScriptedMessages messages;
  tSetupDialogRequest request;
};

TEST_F(ArmShimFormTest, TheLockedForwardBarSetsBothShimsAndComputeHandsThemBack) {
  const TSuspensionGeometryRecord before = request.Record;
  Open([](TGeoZuvurOdizForm& form) {
    const std::string camber = Text(form, "StaticCamberLabel");
    Child<QCheckBox>(form, "CamberShimLockCheckBox").click();
    Child<QScrollBar>(form, "CamberShimForwardScrollBar").setValue(12);
    for (const char* edit : {"CamberShimForwardEdit", "CamberShimRearwardEdit"}) EXPECT_EQ(Text(form, edit), "  0.375");
    for (const char* label : {"CamberShimForwardLabel", "CamberShimRearwardLabel"}) EXPECT_EQ(Text(form, label), "3/8");
    EXPECT_EQ(Child<QScrollBar>(form, "CamberShimRearwardScrollBar").value(), 12);
    EXPECT_NE(Text(form, "StaticCamberLabel"), camber);
    Child<QScrollBar>(form, "CamberShimForwardScrollBar").setValue(-20);
    EXPECT_EQ(Text(form, "CamberShimRearwardLabel"), "-5/8");
    // Typed into the rearward edit, the value reaches the forward one.
    Type(form, "CamberShimRearwardEdit", "1.375");
    EXPECT_EQ(Text(form, "CamberShimForwardEdit"), "1.375");
    EXPECT_EQ(Text(form, "CamberShimForwardLabel"), "1 + 3/8");
    Type(form, "CasterSlugEdit", "0.25");
    EXPECT_EQ(Text(form, "CasterSlugLabel"), "1/4");
    EXPECT_EQ(Child<QScrollBar>(form, "CasterSlugScrollBar").value(), 8);
    Click(form, "ComputeButton");
  });
  EXPECT_TRUE(request.Accepted);
  EXPECT_TRUE(request.ComputeNow);
  EXPECT_DOUBLE_EQ(MountDelta(request.Setup, tSetupMount::D).Y, 1.375);
  EXPECT_DOUBLE_EQ(MountDelta(request.Setup, tSetupMount::F).Y, 1.375);
  EXPECT_DOUBLE_EQ(MountDelta(request.Setup, tSetupMount::D).X, 0.25);
  EXPECT_DOUBLE_EQ(MountDelta(request.Setup, tSetupMount::F).X, 0.25);
  EXPECT_DOUBLE_EQ(request.Setup.Values[0], 0.0625);
  EXPECT_TRUE(request.Setup.Flag);
  // The form works on a copy: the geometry it was handed is not written.
  EXPECT_EQ(request.Record.Points, before.Points);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(ArmShimFormTest, ATextThatDoesNotReadTurnsRedAndCancelHandsNothingBack) {
  const tPartPosition before = request.Setup;
  Open([](TGeoZuvurOdizForm& form) {
    const std::string camber = Text(form, "StaticCamberLabel");
    Type(form, "CamberShimForwardEdit", "3/8");
    EXPECT_EQ(Child<TNumberEdit>(form, "CamberShimForwardEdit").Background(), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(form.Setup.CamberShim(tCamberShim::Forward), 0.0);
    EXPECT_EQ(Text(form, "StaticCamberLabel"), camber);
    Child<QScrollBar>(form, "CasterSlugScrollBar").setValue(16);
    EXPECT_DOUBLE_EQ(form.Setup.CasterSlug(), 0.5);
    Click(form, "CancelButton");
  });
  EXPECT_FALSE(request.Accepted);
  EXPECT_FALSE(request.ComputeNow);
  EXPECT_EQ(request.Setup, before);
}

// Dragging a bar through a range the corner cannot reach says so in the form, never in a box.
TEST_F(ArmShimFormTest, ASolveThatFailsIsSaidInTheFormNotInABox) {
  Open([](TGeoZuvurOdizForm& form) {
    Type(form, "CamberShimForwardEdit", "60");
    ASSERT_TRUE(form.Setup.Solve.Failed);
    EXPECT_NE(Text(form, "SolveStatusLabel"), "");
    EXPECT_EQ(Text(form, "StaticCamberLabel"), "   N/A");
    Child<QScrollBar>(form, "CamberShimForwardScrollBar").setValue(4);
    EXPECT_FALSE(form.Setup.Solve.Failed);
    EXPECT_EQ(Text(form, "SolveStatusLabel"), "");
    EXPECT_NE(Text(form, "StaticCamberLabel"), "   N/A");
    Click(form, "CancelButton");
  });
  EXPECT_TRUE(messages->log.empty());
}

}  // namespace
