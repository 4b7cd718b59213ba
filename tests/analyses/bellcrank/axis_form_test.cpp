// The bell-crank axis dialog opened through the Analysis menu's registry as the opener
// opens it, driven offscreen by its controls: what Accept writes and where, what Cancel
// and Done leave, the side and plane choices, the size rules and the compute items.

#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QLabel>

#include "analyses/bellcrank/forms/bell_crank_axis_form.h"
#include "analyses/bellcrank/forms/bell_crank_axis_install.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "tests/analyses/bellcrank/crank_fixture.h"
#include "tests/support/form_driver.h"

using namespace crank_testing;
using platform::Answer;
using testing_support::Click;
using ::testing::HasSubstr;

namespace {

void Trigger(QObject& form, const char* item) {
  auto* action = form.findChild<QAction*>(item);
  if (!action) throw std::runtime_error(std::string("no menu item ") + item);
  action->trigger();
}

// Opens the dialog on a copy of the car's record at the minimum size and runs `drive`.
tAnalysisRequest Open(const TSuspensionGeometryRecord& record, const std::function<void(TGeoBellCrankAxisForm&)>& drive,
                      int option = 0) {
  InstallBellCrankForms();
  tAnalysisRequest request;
  request.Record = record;
  request.Option = option;
  testing_support::ScopedFormScript driver([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoBellCrankAxisForm&>(dialog);
    drive(form);
  });
  EXPECT_TRUE(ShowAnalysisDialog("TGeoBellCrankAxisForm", request));
  InstallAnalysisDialog("TGeoBellCrankAxisForm", {});
  return request;
}

// Moves the axis in the dialog (about P, so that Q changes), answering Yes.
void MoveAxis(TGeoBellCrankAxisForm& form) {
  form.Axis.View.Elevation = 30, form.Axis.View.Rotation = 50;
  Trigger(form, "PQaxisAlignPMenu");
}

bool Same(const tGeoPoint& a, const tGeoPoint& b) { return a == b; }
tGeoPoint Mirror(tGeoPoint p) {
  p.Y = -p.Y;
  return p;
}

}  // namespace

TEST(AxisForm, AcceptWritesTheNewAxisIntoItsSideAndOnASymmetricFileIntoBoth) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  ASSERT_TRUE(car.Solved);
  const TSuspensionGeometryRecord& g = car.car.g();
  ASSERT_FALSE(g.Want_Asymmetric);
  // Each opening asks to take the new axis.
  platform::ScopedScriptedMessages messages({Answer::Yes, Answer::Yes, Answer::Yes});
  // Right side of a symmetric file: all four points the same.
  tAnalysisRequest right = Open(g, [](TGeoBellCrankAxisForm& form) {
    form.resize(900, 600);
    MoveAxis(form);
    Click(form, "AcceptButton");
  });
  ASSERT_TRUE(right.Accepted);
  const auto& p = right.Record.Points;
  EXPECT_FALSE(Same(p[30], g.Points[30]));
  EXPECT_TRUE(Same(p[29], p[129]) && Same(p[30], p[130]));
  EXPECT_TRUE(right.Record.GeometryChanged);
  // Left side: only the left twins, in mirrored form.
  tCrankPoints shown;
  tAnalysisRequest left = Open(g, [&](TGeoBellCrankAxisForm& form) {
    form.resize(900, 600);
    form.SideRadioGroup->SetItemIndex(1);
    MoveAxis(form);
    shown = form.Axis.Static;
    Click(form, "AcceptButton");
  });
  ASSERT_TRUE(left.Accepted);
  const auto& l = left.Record.Points;
  EXPECT_TRUE(Same(l[29], g.Points[29]) && Same(l[30], g.Points[30]));
  EXPECT_TRUE(Same(l[129], Mirror({shown.P.X, shown.P.Y, shown.P.Z})));
  EXPECT_TRUE(Same(l[130], Mirror({shown.Q.X, shown.Q.Y, shown.Q.Z})));
  // An asymmetric file: only the chosen side.
  TSuspensionGeometryRecord asymmetric = g;
  asymmetric.Want_Asymmetric = true;
  tAnalysisRequest one = Open(asymmetric, [](TGeoBellCrankAxisForm& form) {
    form.resize(900, 600);
    MoveAxis(form);
    Click(form, "AcceptButton");
  });
  EXPECT_FALSE(Same(one.Record.Points[30], g.Points[30]));
  EXPECT_TRUE(Same(one.Record.Points[130], g.Points[130]));
}

TEST(AxisForm, CancelDoneAndTheCloseBoxHandNothingBack) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  const TSuspensionGeometryRecord& g = car.car.g();
  const std::function<void(TGeoBellCrankAxisForm&)> closers[] = {
      [](TGeoBellCrankAxisForm& f) { Click(f, "CancelButton"); }, [](TGeoBellCrankAxisForm& f) { Trigger(f, "DoneDoneMenu"); },
      [](TGeoBellCrankAxisForm& f) { f.close(); }};
  for (const auto& close : closers) {
    platform::ScopedScriptedMessages messages({Answer::Yes, Answer::Yes, Answer::Yes});
    tAnalysisRequest request = Open(g, [&](TGeoBellCrankAxisForm& form) {
      form.resize(900, 600);
      MoveAxis(form);
      close(form);
    });
    EXPECT_FALSE(request.Accepted);
    EXPECT_TRUE(request.Record.Points == g.Points);
  }
}

TEST(AxisForm, ASideChosenAgainReadsItsAxisAnewAndThePlaneChoiceStays) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  const TSuspensionGeometryRecord& g = car.car.g();
  platform::ScopedScriptedMessages messages({Answer::Yes, Answer::Yes});
  Open(g, [&](TGeoBellCrankAxisForm& form) {
    form.resize(900, 600);
    MoveAxis(form);
    EXPECT_EQ(form.ValueLabel("NewQxLabel")->text().toStdString(), BoxText(form.Axis.Static.Q.X));
    form.SideRadioGroup->SetItemIndex(1);
    form.SideRadioGroup->SetItemIndex(0);
    EXPECT_EQ(form.Axis.Static.Q.X, g.Points[30].X);
    EXPECT_EQ(form.ValueLabel("SideLabel")->text(), "Right side");
    form.PlaneRadioGroup->SetItemIndex(2);
    Click(form, "CancelButton");
  });
  Open(g, [&](TGeoBellCrankAxisForm& form) {
    EXPECT_EQ(form.PlaneRadioGroup->ItemIndex(), 2);
    EXPECT_EQ(form.SideRadioGroup->ItemIndex(), 0);
    Click(form, "CancelButton");
  });
}

TEST(AxisForm, OpensAtItsMinimumWithoutAskingAndALowFormHasNoMemoNorDrawing) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  const TSuspensionGeometryRecord& g = car.car.g();
  platform::ScopedScriptedMessages messages;
  Open(g, [&](TGeoBellCrankAxisForm& form) {
    // Its design size is below its minimum: it opens at the minimum, wider or higher only
    // where its controls need it for their texts, and asks nothing.
    EXPECT_GE(form.width(), 880);
    EXPECT_GE(form.height(), 528);
    EXPECT_TRUE(form.DrawingOn());
    EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
    Trigger(form, "UtilityComputeMenu");
    EXPECT_GT(form.Memo1->toPlainText().size(), 0);
    EXPECT_THAT(form.Memo1->toPlainText().toStdString(), HasSubstr("Pivot Offset distance"));
    messages->answers = {Answer::No, Answer::Yes};
    form.resize(900, 520);
    EXPECT_FALSE(form.DrawingOn());
    EXPECT_FALSE(form.Memo1->isVisibleTo(&form));
    form.Memo1->clear();
    Trigger(form, "UtilityComputeMenu");
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    form.resize(900, 521);
    EXPECT_TRUE(form.DrawingOn());
    EXPECT_TRUE(form.PaintBox1->isVisibleTo(&form));
    Click(form, "CancelButton");
  });
  // Made lower than its minimum, it asks; told to stop, it asks no more.
  ASSERT_EQ(messages->Questions().size(), 2u);
  EXPECT_THAT(messages->Questions()[0], ::testing::StartsWith("The form is smaller than minimum effective size"));
  EXPECT_EQ(messages->Questions()[1], "Do you want to ELIMINATE this warning?");
}

TEST(AxisForm, WherePAndQLieInTheViewIsShownBesideACaptionThatSaysSo) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  platform::ScopedScriptedMessages messages({Answer::Yes});
  Open(car.car.g(), [&](TGeoBellCrankAxisForm& form) {
    for (const auto& [value, caption] : {std::pair{"PixelPvaluesLabel", "Pixels of P"}, {"PixelQvaluesLabel", "Pixels of Q"}}) {
      const QLabel* shown = form.ValueLabel(value);
      ASSERT_NE(shown, nullptr) << value;
      // The column and the rows of the main and upper views, as the picture is drawn.
      EXPECT_THAT(shown->text().toStdString(), ::testing::MatchesRegex("-?[0-9]+ -?[0-9]+ -?[0-9]+")) << value;
      const QLabel* before = nullptr;
      for (const QLabel* label : form.findChildren<QLabel*>())
        if (label->text() == caption) before = label;
      ASSERT_NE(before, nullptr) << caption;
      const QRect a = before->geometry(), b = shown->geometry();
      EXPECT_LE(a.right(), b.left()) << caption;
      EXPECT_TRUE(a.top() <= b.bottom() && b.top() <= a.bottom()) << caption << " beside its values";
    }
    Click(form, "CancelButton");
  });
}

TEST(AxisForm, OpenedFromTheRotationCommandItShowsTheSolvedCrankWithTheSpringLevel) {
  tCrankCar car(TestCarFile("pushrod_front.gem"), {"ride 1", 1, 0, 0});
  platform::ScopedScriptedMessages messages({Answer::Yes});
  Open(car.car.g(), [&](TGeoBellCrankAxisForm& form) {
    EXPECT_TRUE(form.findChild<QAction*>("UtilityShowDynamicMenu")->isChecked());
    EXPECT_TRUE(form.findChild<QAction*>("UtilityRideDynamicMenu")->isChecked());
    const tViewPlace u = form.Axis.View.GetPixelLocation(form.Axis.Static.U);
    const tViewPlace v = form.Axis.View.GetPixelLocation(form.Axis.Static.V);
    EXPECT_NEAR(u.Z, v.Z, 1e-3);
    EXPECT_EQ(form.ElevationEdit->text().toStdString(), FixedPointText(form.Axis.View.Elevation, 8, 3));
    // Bad text keeps the angle; a scale below 0 is refused and keeps the scale.
    const double rotation = form.Axis.View.Rotation, scale = form.Axis.View.Scale;
    testing_support::Type(form, "RotationEdit", "abc");
    EXPECT_EQ(form.Axis.View.Rotation, rotation);
    testing_support::Type(form, "ScaleEdit", "-1");
    EXPECT_EQ(form.Axis.View.Scale, scale);
    EXPECT_EQ(form.ScaleEdit->Background(), QColor(255, 0, 0));
    form.PaintBox1->PaintPicture();
    Click(form, "CancelButton");
  }, 1);
  for (const std::string& text : messages->Texts()) EXPECT_THAT(text, ::testing::Not(HasSubstr("nan")));
}
