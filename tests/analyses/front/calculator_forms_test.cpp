// The calculators beside the car as a user drives them: opened from the Edit and Analysis
// menus on the test car, values typed and picked, and the open file as it was whichever
// button closed them.

#include <gmock/gmock.h>
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>

#include <numbers>

#include "analyses/front/angle_analysis.h"
#include "analyses/front/forms/angle_3d_form.h"
#include "analyses/front/forms/angle_analysis_form.h"
#include "analyses/front/forms/axis_calculator_form.h"
#include "analyses/front/forms/axis_rotation_form.h"
#include "analyses/front/forms/caster_gain_form.h"
#include "analyses/front/forms/cg_calculate_form.h"
#include "analyses/front/forms/front_halfshaft_form.h"
#include "analyses/front/forms/front_forms_install.h"
#include "analyses/front/forms/hub_centre_form.h"
#include "analyses/front/forms/link_form.h"
#include "analyses/front/forms/steer_link_form.h"
#include "core/formatting.h"
#include "geometry/geometry_file.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/qt/modal.h"
#include "suspension/solved_values.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"
#include "views/surface_sets.h"
#include "views/surface_store.h"

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The names whose openers the fixture's destructor clears. A form that InstallFrontAnalysisForms
// adds and this list lacks would stay installed for later tests in the same process.
constexpr const char* kCalculators[] = {"TGeoHubCenterForm", "TGeoAxisCalculatorForm", "TCGcalculateForm",
                                        "TGeoAngle3dForm", "TGeoLinkForm", "TGeoSteerLinkForm",
                                        "TFrontHalfshaftForm", "TAngleAnalysisForm",
                                        "TGeoCasterGainForm", "TInsCenAnalysisForm", "TCamberAnalysisForm",
                                        "TAxisRotationForm"};

// The bytes a save of the record writes.
std::string Saved(const TSuspensionGeometryRecord& g, const std::string& path) {
  // The save works on a copy, so nothing it may set in the record reaches the open file that is
  // being compared.
  TSuspensionGeometryRecord copy = g;
  // The same path is written again for each case. With the old file gone, a save that wrote
  // nothing can't be taken for a good one by reading the bytes of the case before.
  std::filesystem::remove(path);
  EXPECT_TRUE(SaveNewGeometryFile(copy, path, false, true, false, false));
  return ReadWholeFile(path);
}

// This is the live record of the file in front, not a copy: tests read it to see what a dialog
// left behind, and one of them edits it. It is asked for after a file has been opened.
TSuspensionGeometryRecord& Current() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }

QString Text(QObject& form, const char* name) { return Child<QLabel>(form, name).text(); }
QString EditText(QObject& form, const char* name) { return Child<QLineEdit>(form, name).text(); }
// The red background is the one sign of a refused text that these tests look at; no box goes with
// it while typing.
bool Red(QObject& form, const char* name) { return Child<TNumberEdit>(form, name).Background() == QColor(Qt::red); }

class CalculatorWindowTest : public MainWindowTest {
protected:
  CalculatorWindowTest() { InstallFrontAnalysisForms(); }
  // The installed openers outlive the fixture object, so each is replaced by an empty one here.
  // The base fixture's own cleanup follows.
  ~CalculatorWindowTest() override {
    for (const char* form : kCalculators) InstallAnalysisDialog(form, {});
  }
};

}  // namespace

TEST_F(CalculatorWindowTest, TheCalculatorsAreJoinedAndLeaveTheFileAsItWasWhicheverButtonClosedThem) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // Taken once, before the first dialog. A change that one case leaves in the record therefore
  // fails that case and also the ones after it, so the first name reported is the one to look at.
  const std::string before = Saved(Current(), folder.File("before.gem"));
  // A menu command and what the user does in its dialog. Every script has to end by closing the
  // dialog, by a button or by the window itself, because control comes back to the loop after
  // that.
  struct Case {
    const char* item;
    std::function<void(QDialog&)> script;
  } const cases[] = {
      {"EditHubCenter",
       [](QDialog& d) {
         Type(d, "CamberEdit", "-2");
         Click(d, "AcceptButton");
       }},
      {"EditHubCenter",
       [](QDialog& d) {
         Type(d, "PointHzEdit", "12");
         Click(d, "CancelButton");
       }},
      {"EditAxisCalculator",
       [](QDialog& d) {
         // The two arguments are the row, counted from 0, and the text picked: the second point
         // becomes point 5 of the right side.
         dynamic_cast<TGeoAxisCalculatorForm&>(d).PointComboBoxChange(1, "5 Right");
         Type(d, "Point3zEdit", "7");
         Click(d, "QuitButton");
       }},
      {"EditCGcalculate",
       [](QDialog& d) {
         Type(d, "WheelbaseEdit", "95");
         d.close();
       }},
      {"Analysis3dAngles",
       [](QDialog& d) {
         Type(d, "Point2yEdit", "4");
         Click(d, "DoneButton");
       }},
      {"AnalysisLinks",
       [](QDialog& d) {
         Type(d, "LinkageZEdit", "3");
         d.close();
       }},
      {"AnalysisCasterGainMenu",
       [](QDialog& d) {
         Type(d, "LowerEdit", "5");
         Click(d, "DoneButton");
       }},
      {"AnalysisInstantCenter",
       [](QDialog& d) {
         Type(d, "PlaneEdit", "7");
         d.close();
       }},
      {"AnalysisCamberTheoryMenu",
       [](QDialog& d) {
         Type(d, "RideEdit", "1");
         Type(d, "CompareICZEdit", "3");
         Click(d, "DoneButton");
       }},
      {"AnalysisAxisRotation",
       [](QDialog& d) {
         dynamic_cast<TAxisRotationForm&>(d).PointRadioGroup->SetItemIndex(0);
         d.close();
       }},
      {"AnalysisAngles",
       [](QDialog& d) {
         dynamic_cast<TAngleAnalysisForm&>(d).SideRadioGroup->SetItemIndex(1);
         Click(d, "DoneButton");
       }},
  };
  for (const Case& c : cases) {
    QAction* action = window->Command(c.item);
    ASSERT_NE(action, nullptr) << c.item;
    // Triggering a disabled action does nothing, so without this stop a greyed menu item would
    // show up below as a dialog that was not shown.
    ASSERT_TRUE(action->isEnabled()) << c.item;
    int shown = 0;
    {
      // The driver stands before the command is triggered and goes at the end of the block, so one
      // case's script can't meet the next case's dialog.
      ScopedFormScript driver([&](QDialog& d) {
        ++shown;
        c.script(d);
      });
      action->trigger();
    }
    // A dialog that failed to open would leave the file unchanged as well, and the two checks
    // below would pass for nothing. The count rules that out.
    EXPECT_EQ(shown, 1) << c.item;
    EXPECT_EQ(Saved(Current(), folder.File("after.gem")), before) << c.item;
    // The flag is checked apart from the bytes: a dialog could mark the record as changed and
    // still leave the same points to save.
    EXPECT_FALSE(Current().GeometryChanged) << c.item;
  }
  // Only the hub centre's Accept has something to say.
  EXPECT_THAT(messages->Messages(), ElementsAre("The Hyb Center form does NOT yet implement changes."));
}

TEST_F(CalculatorWindowTest, WithoutAFileTheEditCalculatorsSayNothingAndOpenNothing) {
  auto window = StartWindow();
  int shown = 0;
  // The script should not run at all. It closes what it meets, so a dialog opened by mistake fails
  // the count below and does not hold up the run.
  ScopedFormScript driver([&](QDialog& d) {
    ++shown;
    d.close();
  });
  for (const char* item : {"EditHubCenter", "EditAxisCalculator", "EditCGcalculate"}) {
    const tAnalysisRow* row = FindAnalysisRow(item);
    ASSERT_NE(row, nullptr) << item;
    // The row is opened directly and not through the menu, because this call returns a result:
    // Refused tells a command that declined from one that opened a dialog.
    EXPECT_EQ(OpenAnalysisRow(*row, *window), tOpenResult::Refused) << item;
  }
  EXPECT_EQ(shown, 0);
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST_F(CalculatorWindowTest, TheAxisOverTheSolidModelPutsBackTheFilesViewAndRendererOptions) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  TSuspensionGeometryRecord& g = Current();
  // A copy of the view values, since g stays bound to the live record that the dialog works
  // beside.
  const auto view = g.View3D_Values;
  t3DsurfaceDraw* prime = SurfaceSetsOf(g).Prime.get();
  std::int32_t mode = -1, side = -1;
  std::string n1, n2, n3;
  bool fill = false;
  // The commas keep all three reads under the one condition. With no surface set, the starting
  // values stay and the comparison at the end is skipped by the same test.
  if (prime) prime->GetDimParts(mode, n1, n2, n3), side = prime->GetShowSide(), fill = prime->GetFillTires();
  bool drewOverModel = false;
  {
    ScopedFormScript driver([&](QDialog& d) {
      auto& form = dynamic_cast<TGeoAxisCalculatorForm&>(d);
      // The upper A-arm's pivot axis, right, runs fore and aft: X is the coordinate to give.
      form.AxisRadioGroup->SetItemIndex(0);
      // Setting the index and clicking are two steps here; the signal is sent by hand so that what
      // the form does on a click runs too.
      emit form.AxisRadioGroup->Click();
      form.AxisComboBoxChange(2);
      form.SolidModelCheckBox->click();
      // Kept in a variable outside the script, because the check comes after the dialog has
      // closed.
      drewOverModel = form.SolidModelCheckBox->isChecked();
      form.PaintBox1->PaintPicture();
      // The mouse is released a third of the way across the picture and halfway down. The paint
      // before it gives the form a drawn picture to be clicked on, and the paint after it runs
      // with whatever the click changed.
      form.PaintBox1MouseUp(form.PaintBox1->width() / 3, form.PaintBox1->height() / 2);
      form.PaintBox1->PaintPicture();
      EXPECT_EQ(Text(form, "HighlightLabel").toStdString(), "Highlight UpperAArmR");
      Click(d, "QuitButton");
    });
    Run(*window, "EditAxisCalculator");
  }
  EXPECT_TRUE(drewOverModel) << "the opened car is solved, its model drawn";
  // Choosing an axis, drawing the model and clicking in the picture all work on the view while the
  // dialog is open; after Quit the record must hold the values copied before it.
  EXPECT_EQ(g.View3D_Values, view);
  if (prime) {
    std::int32_t mode2 = -1;
    std::string m1, m2, m3;
    prime->GetDimParts(mode2, m1, m2, m3);
    // Mode and the three names are compared as one tuple, so the dimming of parts has to come back
    // whole, not just the mode.
    EXPECT_EQ(std::tie(mode2, m1, m2, m3), std::tie(mode, n1, n2, n3));
    EXPECT_EQ(prime->GetShowSide(), side);
    EXPECT_EQ(prime->GetFillTires(), fill);
  }
}

// Typed key by key, "1e4" is a camber the hub points cannot be built for and "1e400" no
// number: one refusal as the box is left, no box at a key, and the camber before it stays.
TEST_F(CalculatorWindowTest, ACamberThatFailsOnTheWayToARefusedTextSaysOnlyTheRefusal) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ScopedFormScript driver([&](QDialog& d) {
    auto& camber = Child<TNumberEdit>(d, "CamberEdit");
    // The value and the hub height are both noted before the first key, as the keys pass through
    // numbers that the form tries to compute with.
    const double before = camber.Value();
    const QString hub = EditText(d, "PointHzEdit");
    messages->log.clear();
    // The largest double is about 1.8e308, so 1e400 has no finite value. On the way the box also
    // holds 1e, which is no number, and 1e40, which is one.
    testing_support::TypeKeyByKey(camber, "1e400");
    // The message after the arrows is evaluated when the check fails, and then the list has a
    // first entry; on a pass, front is not called on the empty list.
    EXPECT_TRUE(messages->Messages().empty()) << messages->Messages().front();
    testing_support::LeaveWithTab(camber);
    // The expected text is asked of the box itself, so the test holds to one refusal being said
    // and not to its wording.
    EXPECT_THAT(messages->Messages(), ElementsAre(camber.Refusal()));
    EXPECT_EQ(camber.Value(), before);
    // The hub height follows the camber, so it has to be back as well: a value restored in the box
    // alone would leave points built from a number typed on the way.
    EXPECT_EQ(EditText(d, "PointHzEdit"), hub);
    Click(d, "CancelButton");
  });
  Run(*window, "EditHubCenter");
}

// A notice said once, typed key by key: said as the box is left when the value left in it
// calls for it, whichever key first called for it, and not for a value the keys took back.
TEST_F(CalculatorWindowTest, TheContactHeightNoticeIsSaidOnceForTheValueLeftInTheBox) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const std::string notice = "The tire contact point height should NOT be other than zero.";
  ScopedFormScript driver([&](QDialog& d) {
    auto& height = Child<TNumberEdit>(d, "PointNzEdit");
    // Each text typed over the one before, key by key, in one edit of the box.
    const auto typeAndLeave = [&](std::initializer_list<QString> texts) {
      messages->log.clear();
      for (const QString& text : texts) testing_support::TypeKeyByKey(height, text);
      EXPECT_THAT(messages->Messages(), IsEmpty());
      testing_support::LeaveWithTab(height);
      return messages->Messages();
    };
    // "1", "1.", "1.5": each key calls for it, the box left says it once.
    EXPECT_THAT(typeAndLeave({"1.5"}), ElementsAre(notice));
    // Leaving at 0 is quiet. It also shows that the notice given for 1.5 does not hang over into
    // the next edit.
    EXPECT_THAT(typeAndLeave({"0"}), IsEmpty());
    // Called for at "2", taken back before the box is left: nothing to say.
    EXPECT_THAT(typeAndLeave({"2", "0"}), IsEmpty());
    // The empty text between the two numbers is refused on the way. It must neither keep the
    // notice called for at 2 nor give a message of its own, since the box ends at 0.
    EXPECT_THAT(typeAndLeave({"2", "", "0"}), IsEmpty());
    // Called for at "2", cleared by a refused text, called for again by the value left.
    EXPECT_THAT(typeAndLeave({"2", "", "3"}), ElementsAre(notice));
    // The notice is advice and not a refusal: 3 is said to be wrong for a contact point, and yet
    // it is taken as the value.
    EXPECT_EQ(height.Value(), 3.0);
    Click(d, "CancelButton");
  });
  Run(*window, "EditHubCenter");
}

// A corner weight typed key by key below 0 is refused as its box is left, said once with
// the corner's name, and the weight typed before it stays in the figures; 0, an unloaded
// corner, is a weight like any other.
TEST_F(CalculatorWindowTest, ACornerWeightBelowNothingIsRefusedAndTheWeightBeforeItStays) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ScopedFormScript driver([&](QDialog& d) {
    // Each box with the name its corner has in the refusal. The message is put together from that
    // name below, so a box wired to another corner's name fails.
    const std::pair<const char*, std::string> corners[] = {{"FrontLeftWeightEdit", "front left"},
                                                           {"FrontRightWeightEdit", "front right"},
                                                           {"RearLeftWeightEdit", "rear left"},
                                                           {"RearRightWeightEdit", "rear right"}};
    for (const auto& [name, corner] : corners) {
      SCOPED_TRACE(name);
      auto& box = Child<TNumberEdit>(d, name);
      // A weight of 400 goes in first, so that there is a known value to fall back to, and the
      // totals read next already contain it.
      TypeKeyByKey(box, "400");
      LeaveWithTab(box);
      const QString total = Text(d, "TotalPoundsLabel"), front = Text(d, "FrontWeightLabel");
      // The keys of -0.5 pass through -0, which as a number is 0 and not below it. The box must
      // still come back to 400, the weight before this edit began, and not to a value met on the
      // way.
      for (const std::string refused : {"-500", "-0.5"}) {
        messages->log.clear();
        TypeKeyByKey(box, QString::fromStdString(refused));
        LeaveWithTab(box);
        EXPECT_THAT(messages->Messages(),
                    ElementsAre("The " + corner + " corner weight must be at least 0: " + refused + " was not taken."));
        EXPECT_EQ(box.Value(), 400.0);
        // Totals are compared as well as the box, because a negative weight could be refused in
        // the box and still stay in the sums.
        EXPECT_EQ(Text(d, "TotalPoundsLabel"), total);
        EXPECT_EQ(Text(d, "FrontWeightLabel"), front);
      }
      messages->log.clear();
      TypeKeyByKey(box, "0");
      LeaveWithTab(box);
      EXPECT_THAT(messages->Messages(), IsEmpty());
      EXPECT_EQ(box.Value(), 0.0);
    }
    // Every corner was left at 0 by its turn in the loop, so the total is 0. A refused weight that
    // had stayed in the sums would show here.
    EXPECT_EQ(Text(d, "TotalPoundsLabel"), "     0.000 lbs");
    Click(d, "DoneButton");
  });
  Run(*window, "EditCGcalculate");
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST_F(CalculatorWindowTest, TypedValuesAreTakenAndBadTextIsMarkedWithoutABox) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  std::vector<std::string> said;
  {
    ScopedFormScript driver([&](QDialog& d) {
      // The tire by its rollout; the radius and diameter follow, the points rebuilt.
      Type(d, "TireRolloutEdit", QString::number(2 * std::numbers::pi, 'g', 17));
      // A rollout of 2 pi divided by 2 pi gives a radius of 1 and so a diameter of 2. Seventeen
      // digits carry the double through the text without loss, so rounding can't come from the
      // typing.
      EXPECT_EQ(EditText(d, "TireRadiusEdit").trimmed(), "1.000");
      EXPECT_EQ(EditText(d, "TireDiameterEdit").trimmed(), "2.000");
      // The track puts N at half of it.
      Type(d, "TrackEdit", "60");
      EXPECT_EQ(EditText(d, "PointNyEdit").trimmed(), "30.000");
      Type(d, "CamberEdit", "x1");
      EXPECT_TRUE(Red(d, "CamberEdit"));
      // A contact above the ground is said once, not at every keystroke.
      Type(d, "PointNzEdit", "1");
      Type(d, "PointNzEdit", "1.5");
      // The notice waits for the box to be left. Two contact heights were typed before this, and
      // one message is expected after the dialog.
      Leave(d, "PointNzEdit");
      Click(d, "CancelButton");
    });
    Run(*window, "EditHubCenter");
  }
  EXPECT_THAT(messages->Messages(), ElementsAre("The tire contact point height should NOT be other than zero."));
  messages->log.clear();
  {
    ScopedFormScript driver([&](QDialog& d) {
      const std::pair<const char*, const char*> typed[] = {
          {"FrontLeftWeightEdit", "400"}, {"FrontRightWeightEdit", "420"}, {"RearLeftWeightEdit", "380"},
          {"RearRightWeightEdit", "400"}, {"FrontLeftHtrackEdit", "30"},   {"FrontRightHtrackEdit", "30"},
          {"RearLeftHtrackEdit", "30"},   {"RearRightHtrackEdit", "30"},   {"WheelbaseEdit", "100"}};
      // The total is 400 + 420 + 380 + 400 = 1600. The front carries 820, which is 51.25 %, and
      // the left 780, which is 48.75 %. The rear's 780 over a wheelbase of 100 puts X at 780 * 100
      // / 1600 = 48.75 behind the front axle. The right side has 40 more than the left at 30 from
      // the middle, so Y is 40 * 30 / 1600 = 0.75.
      for (const auto& [edit, text] : typed) Type(d, edit, text);
      EXPECT_EQ(Text(d, "TotalPoundsLabel"), "  1600.000 lbs");
      EXPECT_EQ(Text(d, "FrontPctLabel"), " 51.250 %");
      EXPECT_EQ(Text(d, "LeftPctLabel"), " 48.750 %");
      EXPECT_EQ(Text(d, "CGXvalueLabel"), "    48.750");
      EXPECT_EQ(Text(d, "CGYvalueLabel"), "     0.750");
      Type(d, "WheelbaseEdit", "0");
      EXPECT_EQ(Text(d, "CGXvalueLabel"), "N/A");
      Type(d, "WheelbaseEdit", "100");
      // The order matters for the X value checked below. After three zeros the rear right still
      // holds 400, so X is 400 * 100 / 400 = 100. The fourth zero leaves no total to divide by,
      // and the label keeps that 100.
      for (const char* edit : {"FrontLeftWeightEdit", "FrontRightWeightEdit", "RearLeftWeightEdit", "RearRightWeightEdit"})
        Type(d, edit, "0");
      EXPECT_EQ(Text(d, "TotalPoundsLabel"), "     0.000 lbs");
      // A share of a total of 0 has no value, so the percentage reads N/A while the total itself
      // is a plain 0.
      EXPECT_EQ(Text(d, "RearPctLabel"), "N/A");
      EXPECT_EQ(Text(d, "CGXvalueLabel"), "   100.000") << "kept from the rear right weight alone";
      const QString multiple = EditText(d, "MultipleEdit");
      // A scale below 0 is refused with the red mark and without a message, as the empty log is
      // expected to hold after the dialogs.
      Type(d, "MultipleEdit", "-5");
      EXPECT_TRUE(Red(d, "MultipleEdit"));
      // Done waits while the box is red: mended, it lets the form go.
      Type(d, "MultipleEdit", multiple);
      Click(d, "DoneButton");
    });
    Run(*window, "EditCGcalculate");
  }
  {
    ScopedFormScript driver([&](QDialog& d) {
      auto& form = dynamic_cast<TGeoAxisCalculatorForm&>(d);
      form.PointComboBoxChange(0, "250 x");
      // A combo box has no refusal state to ask for, so the red is read from the palette of the
      // edit inside it.
      EXPECT_EQ(form.PointOneComboBox->lineEdit()->palette().color(QPalette::Base), QColor(Qt::red));
      EXPECT_EQ(form.Axis().P1.X, 0.0) << "the point unchanged";
      // A line across the known axis: N/A, said once however often it is computed.
      form.AxisRadioGroup->SetItemIndex(0);
      // X is the coordinate to give, and both points have X = 1. Finding Y at X = 3 would divide
      // by 1 - 1 = 0, so the form answers N/A and says why.
      Type(d, "Point1xEdit", "1");
      Type(d, "Point2xEdit", "1");
      // A refused pick while the axis is already degenerate: it must not bring the message up a
      // second time.
      form.PointComboBoxChange(1, "not a point");
      Type(d, "Point3xEdit", "3");
      EXPECT_EQ(Text(d, "Value3yLabel"), "N/A");
      Click(d, "QuitButton");
    });
    Run(*window, "EditAxisCalculator");
  }
  // A stop, because the next line reads the first entry. The text is matched in part, as the
  // message goes on with the place.
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("The X-axis values are identical at"));
  messages->log.clear();
  {
    ScopedFormScript driver([&](QDialog& d) {
      auto& form = dynamic_cast<TGeoAngle3dForm&>(d);
      // Read before anything is typed, so these are the angles of the triangle the form opens
      // with. The first is the arctangent of 1/2, the second a right angle, which leaves 63.435
      // for the third and 180 for the sum.
      EXPECT_EQ(Text(d, "Angle1Label"), "    26.565 degrees");
      EXPECT_EQ(Text(d, "Angle2Label"), "    90.000 degrees");
      EXPECT_EQ(Text(d, "AngleSumLabel"), "   180.000 degrees");
      // A picked point comes from the solved position.
      form.PointComboBoxChange(2, "10 Right Hub center");
      EXPECT_EQ(form.Original[2].Y, Current().CurrentPoints[10].Y);
      // Copied, so that the later checks compare with the point as picked and not with whatever
      // the form holds by then.
      const t3Dpoint picked = form.Original[2];
      // In Jig points a typed coordinate moves only the point in use.
      form.JigRadioGroup->SetItemIndex(1);
      emit form.JigRadioGroup->Click();
      EXPECT_EQ(form.ViewRadioGroup->ItemIndex(), 2) << "plan view";
      EXPECT_EQ(form.InUse[0].X, 0.0);
      // The form keeps two sets of points: Original, as picked or typed, and InUse, which the
      // angles are taken from. Under Jig points the 9 goes into InUse alone, so choosing the first
      // option again brings the picked X back.
      Type(d, "Point3xEdit", "9");
      EXPECT_EQ(form.InUse[2].X, 9.0);
      EXPECT_EQ(form.Original[2].X, picked.X);
      form.JigRadioGroup->SetItemIndex(0);
      emit form.JigRadioGroup->Click();
      EXPECT_EQ(form.InUse[2].X, picked.X);
      form.PointComboBoxChange(0, "250 x");
      // Text that names no point leaves the row at the 0 it had, and with no box, as the empty log
      // after the dialog shows.
      EXPECT_EQ(form.Original[0].X, 0.0);
      form.PaintBox1->PaintPicture();
      Click(d, "DoneButton");
    });
    Run(*window, "Analysis3dAngles");
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST_F(CalculatorWindowTest, APointOfACornerThatDidNotCloseIsNAInTheAxisAndRefusedByTheAngles) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // At steer 5 the test car's left tie rod cannot reach: its left corner stays open.
  Type(*window, "SteerEdit", "5");
  // The button is looked up by name and clicked, so the solve runs through the window as it does
  // for a user, with the steer typed above.
  qobject_cast<QPushButton*>(window->ControlWidget("ComputeButton"))->click();
  const tSolvedPosition solved(Current());
  // Closed takes true for the right side, whereas AngleLinks and AnalyseAngles take true for the
  // left. Both sides are checked first: the test needs one closed corner and one open one.
  ASSERT_TRUE(solved.Closed(true));
  ASSERT_FALSE(solved.Closed(false));
  // The line for the open left corner, kept to compare with what both calculators say.
  const std::string open = solved.NotClosedLine(false);
  messages->log.clear();
  {
    ScopedFormScript driver([&](QDialog& d) {
      auto& form = dynamic_cast<TGeoAxisCalculatorForm&>(d);
      // Both ends of the axis are on the left corner. They have numbers while the design points
      // are shown, which proves that the N/A further down comes from the change to solved points.
      form.PointComboBoxChange(0, "102 Left Lower ball joint");
      form.PointComboBoxChange(1, "105 Left Upper ball joint");
      EXPECT_NE(Text(d, "Value3xLabel"), "N/A") << "the design points stand";
      Click(d, "DynamicPointsCheckBox");
      // One coordinate of each point is looked at, X of the first and Z of the second, so both
      // rows must have turned to N/A and not just one.
      for (const char* edit : {"Point1xEdit", "Point2zEdit"}) EXPECT_EQ(EditText(d, edit), "N/A") << edit;
      for (const char* label : {"Value3xLabel", "SlopeYLabel"}) EXPECT_EQ(Text(d, label), "N/A") << label;
      EXPECT_EQ(Text(d, "DistanceLabel"), "Distance N/A");
      Click(d, "QuitButton");
    });
    Run(*window, "EditAxisCalculator");
  }
  // Two points of the same open corner are in use, yet the line is said once.
  EXPECT_THAT(messages->Messages(), ElementsAre(open));
  messages->log.clear();
  {
    ScopedFormScript driver([&](QDialog& d) {
      auto& form = dynamic_cast<TGeoAngle3dForm&>(d);
      const t3Dpoint before = form.Original[2];
      // A left point is picked into the third row. The angles have no use for a point without a
      // place, so the pick is refused and the triangle stays as it was, sum included.
      form.PointComboBoxChange(2, "110 Left Hub center");
      EXPECT_EQ(form.Original[2].Y, before.Y) << "the row as it was";
      EXPECT_EQ(Text(d, "AngleSumLabel"), "   180.000 degrees");
      form.PointComboBoxChange(2, "10 Right Hub center");
      // The right corner closed, so the same row does take a right point: what was refused is the
      // open side and not the row.
      EXPECT_EQ(form.Original[2].Y, solved.Point(10)->Y);
      Click(d, "DoneButton");
    });
    Run(*window, "Analysis3dAngles");
  }
  EXPECT_THAT(messages->Messages(), ElementsAre(open));
}

TEST_F(CalculatorWindowTest, TheLinkAnalysisFollowsTheTypedMountAndStartsAgainFromTheSpringOnAnotherSide) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  const TSuspensionGeometryRecord& g = Current();
  // Set at the end of the script. Checks inside a script that did not run can't fail, so the flag
  // is tested after the dialog.
  bool checked = false;
  {
    ScopedFormScript driver([&](QDialog& d) {
      auto& form = dynamic_cast<TGeoLinkForm&>(d);
      EXPECT_EQ(form.windowTitle().toStdString(), "Link Analysis of " + g.Suspension_File_Name);
      EXPECT_EQ(form.LinkRadioGroup->ItemIndex(), 0);
      EXPECT_EQ(Text(form, "Name2Label"), "Static B");
      EXPECT_EQ(EditText(form, "MultipleEdit"), " 100");
      // The spring's lower point is the first mount; solved at the design position it does not travel.
      EXPECT_DOUBLE_EQ(form.Analysis().Ls.Z, g.Points[28].Z);
      EXPECT_THAT(Text(form, "DynamicRow5Label").toStdString(), HasSubstr("Difference    0.000"));
      // A typed mount is taken and kept through a change of view.
      Type(d, "LinkageXEdit", "1.5");
      EXPECT_DOUBLE_EQ(form.Analysis().Ls.X, 1.5);
      form.DrawRadioGroup->SetItemIndex(3);
      form.PaintBox1->PaintPicture();
      EXPECT_DOUBLE_EQ(form.Analysis().Ls.X, 1.5);
      // Text that is not a number is marked and changes nothing.
      const QString linkageY = EditText(d, "LinkageYEdit"), multiple = EditText(d, "MultipleEdit");
      Type(d, "LinkageYEdit", "y");
      EXPECT_TRUE(Red(d, "LinkageYEdit"));
      // A Multiple of 0 is a number but no usable scale, so it is marked red like text that can't
      // be read.
      Type(d, "MultipleEdit", "0");
      EXPECT_TRUE(Red(d, "MultipleEdit"));
      EXPECT_DOUBLE_EQ(form.Analysis().Ls.X, 1.5);
      // Done waits while a box is red: the texts typed again let it go.
      Type(d, "LinkageYEdit", linkageY);
      Type(d, "MultipleEdit", multiple);
      // The other side starts again from its own spring point, mirrored.
      form.SideRadioGroup->SetItemIndex(1);
      // Left points are numbered 100 above their right twins, so the spring's lower point 28
      // becomes 128. The analysis holds the left side mirrored, hence the sign of Y is turned. The
      // 1.5 typed before is dropped with the change of side.
      EXPECT_DOUBLE_EQ(form.Analysis().Ls.X, g.Points[128].X);
      EXPECT_DOUBLE_EQ(form.Analysis().Ls.Y, -g.Points[128].Y);
      // The fourth link on a car that is not five-link reads F and E.
      form.LinkRadioGroup->SetItemIndex(3);
      EXPECT_EQ(Text(form, "DynName1Label"), "Dynamic F");
      EXPECT_EQ(Text(form, "DynName2Label"), "Dynamic E");
      checked = true;
      Click(d, "DoneButton");
    });
    Run(*window, "AnalysisLinks");
  }
  EXPECT_TRUE(checked);
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST_F(CalculatorWindowTest, TheSteerLinkShowsEachSidesAttachmentAndSaysOnceOfATypeWithoutALeg) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", std::string(ZARIRIZ_SAMPLES_SOURCE) + "/SteerLinkUpperForwardDemo.gem");
  const std::string before = Saved(Current(), folder.File("before.gem"));
  int shown = 0;
  // Opens the dialog by its menu command, hands the form to the given script and counts the
  // opening. Both halves of the test go through it, which is why the count at the end is 2.
  const auto open = [&](const std::function<void(TGeoSteerLinkForm&)>& script) {
    ScopedFormScript driver([&](QDialog& d) {
      ++shown;
      script(dynamic_cast<TGeoSteerLinkForm&>(d));
    });
    Run(*window, "AnalysisSteerLinkMenu");
  };
  open([&](TGeoSteerLinkForm& form) {
    EXPECT_EQ(Text(form, "SideLabel"), "Right Upper A-arm");
    // The label is compared with the form's own result put through the same formatter, so the test
    // checks the wiring and holds no number of the sample car.
    EXPECT_EQ(Text(form, "LengthStaticLabel").toStdString(), RealToText10(form.Link().LinkLength));
    EXPECT_EQ(Text(form, "DynSteerPerpYLabel").toStdString(), RealToText10(form.Link().Pd.Y));
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_EQ(Text(form, "SideLabel"), "Left Upper A-arm");
    const QString multiple = EditText(form, "MultipleEdit");
    // The picture is painted while the box is red, to show that a refused Multiple does not stop
    // the drawing. The old text is typed back because Done waits on a red box.
    Type(form, "MultipleEdit", "0");
    EXPECT_TRUE(Red(form, "MultipleEdit"));
    form.PaintBox1->PaintPicture();
    Type(form, "MultipleEdit", multiple);
    Click(form, "DoneButton");
  });
  EXPECT_THAT(messages->Messages(), IsEmpty());
  // A type that names no arm leg: said once, however often the side changes; rows empty.
  Current().SteerLink_Type = 2;
  open([&](TGeoSteerLinkForm& form) {
    EXPECT_EQ(Text(form, "ForwardXLabel"), "");
    // Left and then right again, so the right side is analysed a second time. The one message
    // expected names RIGHT, the side the form opens on.
    form.SideRadioGroup->SetItemIndex(1);
    form.SideRadioGroup->SetItemIndex(0);
    form.PaintBox1->PaintPicture();
    form.close();
  });
  EXPECT_THAT(messages->Messages(), ElementsAre("GeoSteerLinkForm  RIGHT  SteerLink_Type 2 is undefined"));
  EXPECT_EQ(shown, 2);
  // The type is put back before the save, as it was changed by the test and not by the form. With
  // it restored, the bytes have to equal those taken at the start.
  Current().SteerLink_Type = 4;
  EXPECT_EQ(Saved(Current(), folder.File("after.gem")), before);
}

TEST_F(CalculatorWindowTest, TheHalfshaftIsAnalysedOnlyOnAFileWithHalfshaftsAndShowsEachSide) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  int shown = 0;
  {
    // The command has to turn the file away before it makes a form, so this script counts and does
    // nothing else.
    ScopedFormScript driver([&](QDialog&) { ++shown; });
    Run(*window, "AnalysisFrontHalfshaft");
  }
  EXPECT_EQ(shown, 0);
  EXPECT_THAT(messages->Messages(), ElementsAre("This file does not have a Halfshaft.\nRazOvuva  Analysis: NewHalfshaft"));
  messages->log.clear();
  // A form handed a file without half shafts says so once and draws an empty box.
  TFrontHalfshaftForm form;
  // The menu command refuses such a file, so the form is built here and given its record by hand.
  // That reaches the check the form makes for itself.
  form.Record = Current();
  ScopedFormScript driver([&](QDialog& d) {
    auto& f = dynamic_cast<TFrontHalfshaftForm&>(d);
    EXPECT_FALSE(f.Analysed());
    f.PaintBox1->PaintPicture();
    // Painting and changing the side both come after the form has found nothing to analyse.
    // Neither may say it again, as the single message below shows.
    f.SideRadioGroup->SetItemIndex(1);
    d.close();
  });
  platform::ShowModal(form);
  EXPECT_THAT(messages->Messages(), ElementsAre("New Halfshaft Analysis only applies to suspensions with Halfshafts."));
}

TEST_F(CalculatorWindowTest, TheAnglesReportEachSideAndDrawOneLinkOverTheSolidModelWithoutKeepingItsFading) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  TSuspensionGeometryRecord& g = Current();
  t3DsurfaceDraw* prime = SurfaceSetsOf(g).Prime.get();
  std::int32_t mode = -1;
  std::string n1, n2, n3;
  // The dimming of parts is noted before the dialog, because showing one link over the solid model
  // changes it while the form is open.
  if (prime) prime->GetDimParts(mode, n1, n2, n3);
  bool checked = false;
  {
    ScopedFormScript driver([&](QDialog& d) {
      auto& form = dynamic_cast<TAngleAnalysisForm&>(d);
      EXPECT_THAT(form.Memo1->toPlainText().toStdString(), HasSubstr("Right side:"));
      EXPECT_THAT(form.Memo1->toPlainText().toStdString(), HasSubstr("Kingpin Axis angle analysis:"));
      form.SideRadioGroup->SetItemIndex(1);
      EXPECT_THAT(form.Memo1->toPlainText().toStdString(), HasSubstr("Left side:"));
      // The kingpin part belongs to the right side's report and must be gone after the change of
      // side, so the memo is written afresh and not added to.
      EXPECT_THAT(form.Memo1->toPlainText().toStdString(), Not(HasSubstr("Kingpin Axis")));
      // The scale halves with Multiple 50; the solid model with the tie rod, centred on it.
      const double scale = form.SolidView().Scale;
      Type(d, "MultipleEdit", "50");
      EXPECT_DOUBLE_EQ(form.SolidView().Scale, scale / 2);
      form.SolidModelCheckBox->click();
      EXPECT_TRUE(form.SolidModelCheckBox->isChecked()) << "the opened car is solved, its model drawn";
      // The link's name is given in small letters, where the next test writes S-T; the centring
      // below has to find the link all the same.
      form.SolidModelComboBox->setCurrentText("s-t");
      form.CenterCheckBox->click();
      // The centre is read after a paint and not straight after the click, so that the drawing has
      // had its turn to move it.
      form.PaintBox1->PaintPicture();
      const t3Dpoint centre = form.SolidView().Centre;
      // This asks no more than that the centre has moved off a height of 12. The next test works
      // out where it should lie.
      EXPECT_NE(centre.Z, 12.0);
      form.CenterCheckBox->click();
      form.PaintBox1->PaintPicture();
      EXPECT_EQ(form.SolidView().Centre.Z, centre.Z);  // the centre stays where it was moved
      checked = true;
      Click(d, "DoneButton");
    });
    Run(*window, "AnalysisAngles");
  }
  EXPECT_TRUE(checked);
  if (prime) {
    std::int32_t mode2 = -1;
    std::string m1, m2, m3;
    prime->GetDimParts(mode2, m1, m2, m3);
    EXPECT_EQ(std::tie(mode2, m1, m2, m3), std::tie(mode, n1, n2, n3));
  }
  EXPECT_THAT(messages->Messages(), IsEmpty());
}

TEST_F(CalculatorWindowTest, TheAnglesCentreAnOpenCornersLinkOnItsDesignPointsAlone) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  // At steer 5 the test car's left tie rod cannot reach: its left corner stays open.
  Type(*window, "SteerEdit", "5");
  qobject_cast<QPushButton*>(window->ControlWidget("ComputeButton"))->click();
  const TSuspensionGeometryRecord& g = Current();
  ASSERT_FALSE(tSolvedPosition(g).Closed(false));
  // Entry 4 is the tie rod, and true asks for the left side. The entry names its three points by
  // their right-hand numbers, so 100 is added below to reach the left ones.
  const tAngleLink tieRod = AngleLinks(g, true)[4];
  // The middle of the left tie rod's design points, mirrored as the view shows them.
  t3Dpoint lo{1e9, 1e9, 1e9, 0}, hi{-1e9, -1e9, -1e9, 0};
  // Grows a box around the three points. It starts inside out, with lo at 1e9 and hi at -1e9, so
  // the first point sets both corners.
  for (const int n : {tieRod.Arm, tieRod.Pivot, tieRod.Base}) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(n + 100)];
    lo = {std::min(lo.X, p.X), std::min(lo.Y, -p.Y), std::min(lo.Z, p.Z), 0};
    hi = {std::max(hi.X, p.X), std::max(hi.Y, -p.Y), std::max(hi.Z, p.Z), 0};
  }
  bool checked = false;
  {
    ScopedFormScript driver([&](QDialog& d) {
      auto& form = dynamic_cast<TAngleAnalysisForm&>(d);
      // The side is chosen before the link and the centring, so the points in view are those of
      // the open corner.
      form.SideRadioGroup->SetItemIndex(1);
      form.SolidModelCheckBox->click();
      form.SolidModelComboBox->setCurrentText("S-T");
      form.CenterCheckBox->click();
      form.PaintBox1->PaintPicture();
      const t3Dpoint centre = form.SolidView().Centre;
      // The centre is the middle of the box and not the mean of the points: heights of 0, 1 and 10
      // would give 5 and not 3.67. A solved point of the open corner that got into the box would
      // move it.
      EXPECT_DOUBLE_EQ(centre.X, (lo.X + hi.X) / 2);
      EXPECT_DOUBLE_EQ(centre.Y, (lo.Y + hi.Y) / 2);
      EXPECT_DOUBLE_EQ(centre.Z, (lo.Z + hi.Z) / 2);
      checked = true;
      Click(d, "DoneButton");
    });
    Run(*window, "AnalysisAngles");
  }
  EXPECT_TRUE(checked);
}

TEST_F(CalculatorWindowTest, TheCasterGainFollowsATypedLowerAngleAndRefusesBoundsOutsideTheirRange) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  bool checked = false;
  {
    ScopedFormScript driver([&](QDialog& d) {
      auto& form = dynamic_cast<TGeoCasterGainForm&>(d);
      EXPECT_EQ(EditText(form, "LowerMinEdit"), "-30.000");
      Type(d, "LowerEdit", "5");
      // The scroll bar and the edit drive the same angle. Here the typed text moves the bar;
      // further down the bar writes the text.
      EXPECT_EQ(form.LowerScrollBar->value(), 5);
      EXPECT_EQ(form.Gain().Lower, 5.0);
      // Typed outside the range: computed as typed, the bar at the nearer bound.
      Type(d, "LowerEdit", "40");
      EXPECT_EQ(form.Gain().Lower, 40.0);
      EXPECT_EQ(form.LowerScrollBar->value(), 30);
      // Noted so that the red box can be mended after the refused bound, since Done would wait on
      // it.
      const QString minimum = EditText(d, "LowerMinEdit");
      Type(d, "LowerMinEdit", "-95");
      EXPECT_TRUE(Red(d, "LowerMinEdit"));
      // The refused -95 leaves the bound in use at -30, the value the form opened with.
      EXPECT_EQ(form.Gain().Minimum, -30.0);
      Type(d, "LowerMinEdit", minimum);
      Type(d, "LowerMaxEdit", "20");
      // A bound that is accepted reaches the bar at once, so it can no longer be drawn past 20.
      EXPECT_EQ(form.LowerScrollBar->maximum(), 20);
      // Moved as by hand: the bar's value has to arrive both in the edit's text and in the angle
      // computed.
      form.LowerScrollBar->setValue(-3);
      EXPECT_EQ(EditText(form, "LowerEdit"), " -3");
      EXPECT_EQ(form.Gain().Lower, -3.0);
      form.ViewRadioGroup->SetItemIndex(1);
      EXPECT_EQ(form.ViewChoice, 1);
      form.PaintBox2->PaintPicture();
      EXPECT_THAT(Text(form, "LowerBJLabel").toStdString(), HasSubstr("Lower BJ location "));
      checked = true;
      Click(d, "DoneButton");
    });
    Run(*window, "AnalysisCasterGainMenu");
  }
  EXPECT_TRUE(checked);
  EXPECT_THAT(messages->Messages(), IsEmpty());
}
