// The windows of the linkage reports driven as a user drives them, offscreen: the A-arm
// picked in its group, the five-link joint chosen, the drag link aligned, moved and
// solved, the rear axle's scale stepped, the H-beam's height searched and scrolled, and
// the origin measured by dragging over the solid model; a message of the opening is not
// said again when the window gets the focus back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRubberBand>
#include <QScrollBar>

#include "core/forms/radio_group.h"
#include "core/forms/up_down.h"
#include "geometry/display_options.h"
#include "suspension/solver_hooks.h"
#include "tables/reports/forms/aarm_form.h"
#include "tables/reports/forms/draglink_form.h"
#include "tables/reports/forms/five_link_form.h"
#include "tables/reports/forms/origin_form.h"
#include "tables/reports/forms/rearaxle_form.h"
#include "tables/reports/forms/wtcc_form.h"
#include "tests/support/fixed_pitch_check.h"
#include "tests/support/form_driver.h"
#include "tests/tables/reports/report_fixtures.h"
#include "views/solid_model_install.h"

using report_testing::Numbers;
using report_testing::SampleFolder;
using report_testing::SetPoint;
using report_testing::tSolvedTestCar;
using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

std::string Text(QObject& form, const char* label) { return Child<QLabel>(form, label).text().toStdString(); }
std::string EditText(QObject& form, const char* edit) { return Child<QLineEdit>(form, edit).text().toStdString(); }

// Shows the form modally with its record, running the script while it is shown.
template <class Form>
std::vector<std::string> Drive(Form& form, const TSuspensionGeometryRecord& record,
                               const std::function<void(Form&)>& script) {
  form.Record = record;
  ScopedFormScript run([&](QDialog& dialog) {
    if (&dialog == &form) script(form);
  });
  platform::ShowModal(form);
  return run.Shown();
}

// The picture of a paint box, painted as the screen would paint it.
QImage Picture(QWidget& box) { return box.grab().toImage(); }

bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3)
      if (image.pixelColor(x, y) != Qt::white) return true;
  return false;
}

TEST(LinkageForms, TheAarmFormAnalysesThePickedArmAndAStrutKeepsItsLowerArm) {
  tSolvedTestCar car;
  TGeoAarmForm form;
  Drive<TGeoAarmForm>(form, car.g(), [&](TGeoAarmForm& f) {
    EXPECT_EQ(Text(f, "TitleLabel"), "Right side Lower A-arm");
    EXPECT_THAT(Text(f, "PerpLengthLabel"), StartsWith("Perpendicular"));
    EXPECT_FALSE(Child<QLabel>(f, "SecondBJLabel").isVisibleTo(&f));
    Child<TRadioGroup>(f, "AarmRadioGroup").SetItemIndex(3);
    EXPECT_EQ(Text(f, "TitleLabel"), "Left side Upper A-arm");
    EXPECT_EQ(Text(f, "CheckForewardLabel"), Text(f, "ForewardLengthLabel").substr(13));
    EXPECT_TRUE(HasInk(Picture(*f.PaintBox1)));
  });
  car.g().MacPherson_Type = true;
  TGeoAarmForm strut;
  Drive<TGeoAarmForm>(strut, car.g(), [&](TGeoAarmForm& f) {
    Child<TRadioGroup>(f, "AarmRadioGroup").SetItemIndex(1);
    EXPECT_EQ(Child<TRadioGroup>(f, "AarmRadioGroup").ItemIndex(), 0);
    EXPECT_EQ(Text(f, "TitleLabel"), "Right side Lower A-arm");
  });
  EXPECT_TRUE(car.script->log.empty());
}

// The characters at which the words of a line end.
std::vector<std::size_t> WordEnds(const std::string& line) {
  std::vector<std::size_t> ends;
  for (std::size_t k = 0; k < line.size(); ++k)
    if (line[k] != ' ' && (k + 1 == line.size() || line[k + 1] == ' ')) ends.push_back(k);
  return ends;
}

// The axis heads over the figures of every point the form lists, one arm of one joint and
// one of two: the heads and each line of figures start where the other starts, in one font
// of one pitch, and each head ends at the character where its figure ends.
TEST(LinkageForms, TheAarmFormsAxisHeadsStandOverTheirFigures) {
  for (const bool twoJoints : {false, true}) {
    tSolvedTestCar car(twoJoints ? "FiveLinkIndepDemo.gem" : "double_aarm_front.gem",
                       twoJoints ? SampleFolder() : std::string(ZARIRIZ_TEST_DATA) + "/geometry");
    TGeoAarmForm form;
    Drive<TGeoAarmForm>(form, car.g(), [&](TGeoAarmForm& f) {
      const QLabel& heads = Child<QLabel>(f, "TitleAxisLabel");
      ASSERT_TRUE(testing_support::DrawsInFixedPitch(heads));
      const std::vector<std::size_t> headEnds = WordEnds(heads.text().toStdString());
      ASSERT_EQ(headEnds.size(), 3u);
      int lines = 0;
      for (const char* name : {"ForeValueLabel", "BallValueLabel", "RearValueLabel", "SecondBJvalueLabel",
                               "InstanceCenterValueLabel"}) {
        const QLabel& figures = Child<QLabel>(f, name);
        if (!figures.isVisibleTo(&f)) continue;
        ++lines;
        EXPECT_EQ(figures.x(), heads.x()) << name;
        EXPECT_EQ(figures.font(), heads.font()) << name;
        EXPECT_EQ(WordEnds(figures.text().toStdString()), headEnds) << name << ": " << figures.text().toStdString();
      }
      EXPECT_EQ(lines, twoJoints ? 5 : 3);
    });
  }
}

TEST(LinkageForms, TheFiveLinkFormsOptionChangesOnlyTheKingpinAxisAndTheSidesAgree) {
  tSolvedTestCar car("FiveLinkIndepDemo.gem", SampleFolder());
  car.Compute(0.0, 0.0);
  TFiveLinkVirtualForm form;
  Drive<TFiveLinkVirtualForm>(form, car.g(), [&](TFiveLinkVirtualForm& f) {
    EXPECT_EQ(Text(f, "LowerPLabel"), "Lower Instant Center P");
    const std::string P = Text(f, "LowerPxLabel"), kingpin = Text(f, "KingpinLabel");
    EXPECT_THAT(kingpin, ::testing::EndsWith(" Kingpin angle"));
    Child<TRadioGroup>(f, "OptionRadioGroup").SetItemIndex(1);
    EXPECT_EQ(Text(f, "LowerPxLabel"), P);
    EXPECT_NE(Text(f, "KingpinLabel"), kingpin);
    Child<TRadioGroup>(f, "OptionRadioGroup").SetItemIndex(0);
    Child<TRadioGroup>(f, "SideRadioGroup").SetItemIndex(1);
    EXPECT_EQ(Text(f, "KingpinLabel"), kingpin);
    Type(f, "MultipleEdit", "x");
    EXPECT_EQ(f.Analysis.Settings.ScalePercent, 100.0);
    Type(f, "MultipleEdit", "150");
    EXPECT_EQ(f.Analysis.Settings.ScalePercent, 150.0);
    EXPECT_TRUE(HasInk(Picture(*f.PaintBox1)));
  });
  EXPECT_TRUE(car.script->log.empty());
}

TEST(LinkageForms, AMessageOfTheOpeningIsNotSaidAgainWhenTheFormGetsTheFocusBack) {
  tSolvedTestCar car;  // no five-link: the form says so as it opens
  TFiveLinkVirtualForm form;
  Drive<TFiveLinkVirtualForm>(form, car.g(), [&](TFiveLinkVirtualForm& f) {
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&f, &deactivate);
    QCoreApplication::sendEvent(&f, &activate);
    Child<TRadioGroup>(f, "OptionRadioGroup").SetItemIndex(2);  // nothing to analyse
  });
  EXPECT_THAT(car.script->Messages(), ElementsAre(kFiveLinkNotApplicable));
}

TEST(LinkageForms, TheDraglinkFormAlignsMovesAndSolvesItsWorkingCopies) {
  tSolvedTestCar car("DragDemo.gem", SampleFolder());
  car.Compute(0.0, 0.0);
  TSuspensionGeometryRecord record = car.g();
  record.Steering_BoxRatio = 0.0;
  TGeoDragA form;
  Drive<TGeoDragA>(form, record, [&](TGeoDragA& f) {
    EXPECT_EQ(EditText(f, "SteeringBoxEdit"), "  12.000");
    EXPECT_FALSE(Child<QPushButton>(f, "PrintButton").isEnabled());
    EXPECT_THAT(Text(f, "XtoPQLabel"), StartsWith("X to P-Q is "));
    // The typed distance moves X; its edit keeps what is typed.
    const std::string X = Text(f, "PointXLabel");
    Type(f, "DistanceEdit", "8");
    EXPECT_NE(Text(f, "PointXLabel"), X);
    EXPECT_EQ(Text(f, "XtoPQLabel"), "X to P-Q is      8.000");
    EXPECT_EQ(EditText(f, "DistanceEdit"), "8");
    Click(f, "AlignXButton");  // the axis stands upright: X-Y already follows it
    // The idler arm's points.
    Child<TRadioGroup>(f, "ModeRadioGroup").SetItemIndex(kDragIdler);
    EXPECT_THAT(Text(f, "InclinePQLabel"), HasSubstr(" deg.   Side"));
    Type(f, "AdjustEdit", "0.5");
    Child<QCheckBox>(f, "FromBestCheckBox").click();
    EXPECT_TRUE(f.Analysis.FromBest);
    Click(f, "AttemptButton");
    EXPECT_EQ(Child<TRadioGroup>(f, "ModeRadioGroup").ItemIndex(), kDragMove);
    EXPECT_TRUE(Child<QWidget>(f, "MovementPanel").isVisibleTo(&f));
    EXPECT_FALSE(Child<QWidget>(f, "SteeringPanel").isVisibleTo(&f));
    EXPECT_THAT(Text(f, "PitmanArmLabel"), StartsWith("Pitman Arm lng"));
    EXPECT_TRUE(f.Analysis.Solved);
    Type(f, "RotateEdit", "30");
    EXPECT_EQ(f.Analysis.RotationAngle, 30.0);
    EXPECT_TRUE(HasInk(Picture(*f.PaintBox1)));
  });
  EXPECT_TRUE(car.script->Messages().empty());
}

TEST(LinkageForms, TheRearaxleFormStepsItsScaleDrawsEachViewAndSaysItsSolverSettings) {
  tSolvedTestCar car("four_link_panhard_rear.gem");
  car.Compute(0.0, 0.0);
  TRearaxleForm form;
  Drive<TRearaxleForm>(form, car.g(), [&](TRearaxleForm& f) {
    const std::string report = Child<QPlainTextEdit>(f, "Memo1").toPlainText().toStdString();
    EXPECT_THAT(report, HasSubstr("There is no stagger"));
    EXPECT_EQ(EditText(f, "MultipleEdit"), " 100");
    auto& upDown = Child<TUpDown>(f, "MultipleUpDown");
    upDown.UpButton->click();
    EXPECT_EQ(EditText(f, "MultipleEdit"), " 150");
    upDown.UpButton->click();
    EXPECT_EQ(EditText(f, "MultipleEdit"), " 225");
    Type(f, "MultipleEdit", "100");
    upDown.DownButton->click();
    EXPECT_EQ(EditText(f, "MultipleEdit"), "  66");
    Type(f, "MultipleEdit", "0");  // a drawing of no size is not taken
    EXPECT_EQ(f.ScalePercent, 66);
    for (int view = 0; view < 4; ++view) {
      Child<TRadioGroup>(f, "DrawRadioGroup").SetItemIndex(view);
      EXPECT_TRUE(HasInk(Picture(*f.PaintBox1))) << view;
    }
    Click(f, "DebugButton");
  });
  const auto said = car.script->Messages();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_THAT(said[0], StartsWith("Debug Rear-axle analysis:\nSystemAlignRearaxle is "));
}

TEST(LinkageForms, TheWtccFormSearchesAndScrollsTheHeightOfC) {
  tSolvedTestCar car;
  car.Compute(1.0, 1.0);
  // The double A-arm car as an H-beam: its rear lower pivots one pivot on the centreline.
  for (int n : {3, 103}) {
    SetPoint(car.g().Points[static_cast<std::size_t>(n)], car.g().Points[3].X, 0.0, car.g().Points[3].Z);
    SetPoint(car.g().CurrentPoints[static_cast<std::size_t>(n)], car.g().Points[3].X, 0.0, car.g().Points[3].Z);
  }
  TGeoWTCCForm form;
  Drive<TGeoWTCCForm>(form, car.g(), [&](TGeoWTCCForm& f) {
    const double base = Numbers(EditText(f, "ZEdit"))[0];
    EXPECT_TRUE(Child<QWidget>(f, "IndepPanel").isVisibleTo(&f));
    Click(f, "SolveButton");
    EXPECT_TRUE(f.Analysis.Converged);
    EXPECT_NE(Numbers(EditText(f, "ZEdit"))[0], base);
    EXPECT_THAT(Child<QPlainTextEdit>(f, "Memo1").toPlainText().toStdString(), HasSubstr("E - Eopp"));
    EXPECT_TRUE(HasInk(Picture(*f.PaintBox1)));
    auto& scroll = Child<QScrollBar>(f, "ScrollBar1");
    scroll.setValue(5);
    EXPECT_NEAR(Numbers(EditText(f, "ZEdit"))[0], base + 0.005, 1e-6);
    scroll.setValue(0);
    EXPECT_NEAR(Numbers(EditText(f, "ZEdit"))[0], base, 1e-6);
    Type(f, "ZEdit", "9");
    EXPECT_EQ(f.Analysis.Height, 9.0);
  });
  EXPECT_TRUE(car.script->Messages().empty());

  tSolvedTestCar axle("four_link_panhard_rear.gem");
  axle.Compute(0.0, 0.0);
  TGeoWTCCForm solid;
  Drive<TGeoWTCCForm>(solid, axle.g(), [&](TGeoWTCCForm& f) {
    EXPECT_FALSE(Child<QWidget>(f, "IndepPanel").isVisibleTo(&f));
    EXPECT_FALSE(Child<QWidget>(f, "ScrollBar1").isVisibleTo(&f));
  });
}

class OriginForm : public ::testing::Test {
protected:
  void SetUp() override {
    kept = InstallSolidModelHooks({});
    InstallSolidModel();
    DisplayOptions.GeoDisplayOptions.SkPrime = 1;
    DisplayOptions.GeoDisplayOptions.Shading = false;
    car = std::make_unique<tSolvedTestCar>();
    car->Compute(0.0, 0.0);
  }
  void TearDown() override {
    car.reset();
    InstallSolidModelHooks(kept);
  }
  static void Mouse(QWidget& box, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent event(type, at, box.mapToGlobal(at), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &event);
  }
  static void Drag(QWidget& box, QPoint from, QPoint to) {
    Mouse(box, QEvent::MouseButtonPress, from);
    Mouse(box, QEvent::MouseMove, to);
    Mouse(box, QEvent::MouseButtonRelease, to);
  }

  tSolidModelHooks kept;
  std::unique_ptr<tSolvedTestCar> car;
};

TEST_F(OriginForm, ADragMeasuresTheSolidModelAndScaleMakesItsBoxTheView) {
  TGeoOriginForm form;
  Drive<TGeoOriginForm>(form, car->g(), [&](TGeoOriginForm& f) {
    TPaintBox& box = *f.PaintBox1;
    const int W = box.width(), H = box.height();
    Mouse(box, QEvent::MouseButtonPress, {W / 4, H / 4});
    Mouse(box, QEvent::MouseMove, {3 * W / 4, H / 2});
    EXPECT_TRUE(Child<QRubberBand>(f, "RubberBand").isVisibleTo(&f));
    EXPECT_FALSE(Child<QWidget>(f, "PointPanel").isVisibleTo(&f));
    Mouse(box, QEvent::MouseButtonRelease, {3 * W / 4, H / 2});
    EXPECT_TRUE(Child<QWidget>(f, "PointPanel").isVisibleTo(&f));
    EXPECT_EQ(Text(f, "VemoX1Label"), kNotAvail);
    EXPECT_EQ(Text(f, "OrigX2Label"), kNotAvail);
    EXPECT_NE(Text(f, "DistLabel"), "");
    EXPECT_NE(Text(f, "CloseNameLabel"), "");
    // The origin moved 10 fore and aft moves the closest point's X column by 10.
    Type(f, "OriginXEdit", "10");
    Drag(box, {W / 4, H / 4}, {3 * W / 4, H / 2});
    EXPECT_NEAR(Numbers(Text(f, "OrigX3Label"))[0], Numbers(Text(f, "Vemox3Label"))[0] + 10.0, 1e-3);
    // A box about half the picture wide and a quarter high about doubles the scale: the
    // wider of the two fills the picture.
    const double scale = Numbers(EditText(f, "ScaleEdit"))[0];
    Click(f, "ScaleButton");
    EXPECT_NEAR(Numbers(EditText(f, "ScaleEdit"))[0], scale * W / (3 * W / 4 - W / 4), 1e-3);
    // Another button names the panel under the mouse.
    Mouse(box, QEvent::MouseButtonPress, {W / 2, H / 2}, Qt::RightButton);
    Child<TRadioGroup>(f, "ViewRadioGroup").SetItemIndex(2);
    EXPECT_TRUE(HasInk(Picture(box)));
  });
  const auto said = car->script->Messages();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_THAT(said[0], StartsWith("GetLastPanel for Mouse at "));
}

}  // namespace
