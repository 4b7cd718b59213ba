// The part displays' windows as the Analysis menu opens them, driven as a user drives
// them: the reports they show, their drawing controls, and that nothing reaches the file.

#include <gmock/gmock.h>

#include "analyses/parts/forms/load_analysis_form.h"
#include "analyses/parts/forms/locator_forms.h"
#include "analyses/parts/forms/pitch_centre_form.h"
#include "analyses/parts/forms/spring_link_form.h"
#include "core/formatting.h"
#include "body/quick3d_data.h"
#include "analyses/parts/forms/parts_forms_install.h"
#include "analyses/parts/forms/third_spring_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/analyses/parts/parts_fixture.h"
#include "tests/analyses/parts/parts_form_driver.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace parts_testing;
using namespace testing_support;

// Each item on a file it applies to: enabled, its form shown, the file untouched. Where
// no test car has the member, the row gives the open file one first.
TEST_F(MainWindowTest, EachItemOpensItsFormAndChangesNothing) {
  // The forms are registered for this test and removed at its end, so other tests do not inherit
  // them.
  InstallPartsForms();
  const struct {
    const char* item;
    const char* file;
    const char* form;
    // Null where the file already has what the item needs. Otherwise it edits the record after the
    // file is opened and before the menu item is checked.
    void (*prepare)(TSuspensionGeometryRecord&);
  } rows[] = {
      {"AnalysisThirdSpring", "double_aarm_front.gem", "GeoThird", nullptr},
      {"AnalysisLoadMenu", "double_aarm_front.gem", "GeoLoadAnalysisForm", nullptr},
      {"AnalysisHalfshaft", "double_aarm_front.gem", "HalfshaftForm",
       [](TSuspensionGeometryRecord& g) { g.Want_Halfshaft = true; }},
      {"AnalysisWattsLink", "watts_link_rear.gem", "GeoWattsLinkForm", nullptr},
      {"AnalysisWattsLink", "four_link_panhard_rear.gem", "GeoPanhardForm", nullptr},
      {"AnalysisSpringAttachedToLink", "double_aarm_front.gem", "GeoSpringLowerLinkForm",
       [](TSuspensionGeometryRecord& g) { g.Want_Spring = true, g.Attach_Spring = 7; }},
      {"AnalysisPointMotionMenu", "double_aarm_front.gem", "GeoSpringMotionForm", nullptr},
      {"AnalysisAuxiliary", "double_aarm_front.gem", "AuxiliaryForm", nullptr},
  };
  auto window = StartWindow();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.item);
    RunWithFile(*window, "FilesOpenMenu", TestCar(row.file));
    // A reference into the program's own state, not a copy, so what prepare sets is what the menu
    // command and its form work from. It is taken anew for each row because every row opens
    // another file.
    auto& g = MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
    if (row.prepare) row.prepare(g);
    std::string shown;
    {
      // The script must be in place before the command runs, as it is what reads the dialog's name
      // and presses Done. Its scope ends before the checks, so no script is left over for the next
      // row.
      ScopedFormScript driver([&](QDialog& dialog) {
        shown = dialog.objectName().toStdString();
        Click(dialog, "DoneButton");
      });
      ASSERT_TRUE(window->Command(row.item)->isEnabled());
      Run(*window, row.item);
    }
    // The name stays empty if no dialog appeared, so this also catches a command that did nothing.
    // The same menu item leads to the Watts link form or the Panhard form, depending on the open
    // file.
    EXPECT_EQ(shown, row.form);
    // The prepare functions assign fields directly and leave this flag alone, so it would be set
    // only by opening the file or by the form.
    EXPECT_FALSE(g.GeometryChanged) << "the form writes nothing back";
  }
  RemovePartsForms();
}

TEST(ThirdSpringForm, ReportsDetailsTbarAndTheDrawingControls) {
  platform::ScopedScriptedMessages messages;
  InstallPartsForms();
  tSolvedTestCar ubar("DemoUbar.GEM", Samples()), tbar("DemoTbar.GEM", Samples());
  SolveAt(ubar, 1.0), SolveAt(tbar, 1.0);
  tAnalysisRequest request;
  // The form takes a list of files here, not the single record. The title is expected to name the
  // first, the U-bar car.
  request.Files = {ubar.g(), tbar.g()};
  request.FileCount = 2;
  // A copy from before the form opens, to compare the points with once it has closed.
  const auto before = request.Files;
  Drive<TGeoThird>(request, "TGeoThird", [&](TGeoThird& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Third Spring calculations of " + ubar.g().Suspension_File_Name);
    const std::string report = MemoText(form);
    EXPECT_TRUE(report.starts_with("Third Spring Analysis:")) << report;
    // The button is a toggle: the first press lengthens the report with the details, and the
    // second must bring back exactly the same text.
    Click(form, "ShowButton");
    EXPECT_GT(MemoText(form).size(), report.size());
    Click(form, "ShowButton");
    EXPECT_EQ(MemoText(form), report);
    // The arrows step by half again and back; a scale below 1 or no number turns the
    // edit red and keeps the drawing's scale.
    Click(*form.MultipleUpDown, "Up");
    EXPECT_EQ(form.Drawing().Multiple, 150);
    Click(*form.MultipleUpDown, "Up");
    EXPECT_EQ(form.Drawing().Multiple, 225);
    // Puts the scale back to 100, where a step down does not come out even: 100 / 1.5 is 66.67,
    // and the drawing keeps 66. From 225 the step would give exactly 150 and show nothing about
    // the fraction.
    TypeInto(*form.MultipleEdit, "100");
    EXPECT_EQ(form.Drawing().Multiple, 100);
    Click(*form.MultipleUpDown, "Down");
    EXPECT_EQ(form.Drawing().Multiple, 66);
    // One entry is a number below the limit and the other is no number at all. Both must leave the
    // 66 from the last step.
    for (const char* bad : {"0", "abc"}) {
      TypeInto(*form.MultipleEdit, bad);
      EXPECT_EQ(form.Drawing().Multiple, 66) << bad;
      EXPECT_EQ(form.MultipleEdit->palette().color(QPalette::Base), QColor(255, 0, 0)) << bad;
    }
    Click(form, "LabelCheckBox");
    EXPECT_FALSE(form.Drawing().Labels);
    Click(form, "TbarButton");
    EXPECT_TRUE(MemoText(form).starts_with("T-bar Analysis:"));
    // The whole memo is passed as a single line, so the count is 1 when the text begins with the
    // words and 0 otherwise, however often they occur further down.
    EXPECT_EQ(Count({MemoText(form)}, "T-bar"), 1);
  });
  // The sizes must agree before the loop indexes both lists.
  ASSERT_EQ(request.Files.size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(request.Files[i].Points, before[i].Points);
  RemovePartsForms();
}

TEST(LoadAnalysisForm, DetailAndTiresChangeTheReportAndTheBoxes) {
  platform::ScopedScriptedMessages messages;
  InstallPartsForms();
  tSolvedTestCar car("DemoUbar.GEM", Samples());
  SolveAt(car, 1.0);
  tAnalysisRequest request;
  request.Record = car.g();
  Drive<TGeoLoadAnalysisForm>(request, "TGeoLoadAnalysisForm", [&](TGeoLoadAnalysisForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Load Analysis of " + car.g().Suspension_File_Name);
    EXPECT_TRUE(MemoText(form).starts_with("Right side"));
    EXPECT_EQ(MemoText(form).find("Detail Analysis"), std::string::npos);
    Click(form, "DetailCheckBox");
    EXPECT_NE(MemoText(form).find("Detail Analysis of spring displacement:"), std::string::npos);
    EXPECT_FALSE(form.PaintBox3->isVisible());
    // The width is taken while the third paint box is still hidden. Showing the tires makes room
    // for that box by narrowing the first, so a later reading would have nothing to compare with.
    const int half = form.PaintBox1->width();
    Click(form, "TireDeflCheckBox");
    EXPECT_TRUE(form.PaintBox3->isVisible());
    EXPECT_LT(form.PaintBox1->width(), half);
    Click(form, "ForcesCheckBox");
    EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
  });
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
  RemovePartsForms();
}

// With the option to fit forms into the main window, the third-spring form says so once
// as it opens; without it, nothing.
TEST(ThirdSpringForm, SaysWhenItTookTheFittedBounds) {
  InstallPartsForms();
  tSolvedTestCar ubar("DemoUbar.GEM", Samples());
  SolveAt(ubar, 0.0);
  for (const bool fitted : {false, true}) {
    SCOPED_TRACE(fitted ? "fitted" : "own bounds");
    // Installing a source hands back the one before it, which is kept so it can be put back after
    // the form closes. An empty optional means there are no bounds to fit, and the form keeps its
    // own.
    auto previous = TDialogForm::InstallFitBoundsSource(
        [fitted] { return fitted ? std::optional<QRect>(QRect(8, 40, 700, 500)) : std::nullopt; });
    tAnalysisRequest request;
    request.Files = {ubar.g()};
    request.FileCount = 1;
    // Both passes share one car and one message list, so the count is taken again in each pass,
    // after the solve and just before the form opens.
    const std::size_t before = ubar.script->Messages().size();
    Drive<TGeoThird>(request, "TGeoThird", [&](TGeoThird& form) {
      if (fitted) {
        // Only the size is compared, 700 by 500; the position 8, 40 is not checked.
        EXPECT_EQ(form.geometry().size(), QSize(700, 500));
      }
    });
    // Put back before the checks, because a failing ASSERT leaves the test at once and would
    // otherwise keep this source installed.
    TDialogForm::InstallFitBoundsSource(std::move(previous));
    const auto said = ubar.script->Messages();
    ASSERT_EQ(said.size(), before + (fitted ? 1 : 0));
    if (fitted) {
      EXPECT_EQ(said.back(), "Geo3rd uses ProgramPosition");
    }
  }
}

TEST(WattsLinkForm, ShowsTheLinkageAndEstimatesInOneBox) {
  platform::ScopedScriptedMessages messages;
  InstallPartsForms();
  tSolvedTestCar car("watts_link_rear.gem");
  SolveAt(car, 1.0);
  tAnalysisRequest request;
  request.Record = car.g();
  Drive<TGeoWattsLinkForm>(request, "TGeoWattsLinkForm", [&](TGeoWattsLinkForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Watts Link analysis of " + car.g().Suspension_File_Name);
    EXPECT_EQ(form.TypeLabel->text().toStdString(), car.g().WattsOnAxle_Type ? "Watts on Axle" : "Watts on Chassis");
    // The labels are compared with the record's points after the same formatting the form uses, so
    // the check is on the text shown and not on a rounded number.
    EXPECT_EQ(Child<QLabel>(form, "PointPxLabel").text().toStdString(), LocatorLabelText(car.g().Points[29].X));
    EXPECT_EQ(Child<QLabel>(form, "PointWLyLabel").text().toStdString(), LocatorLabelText(car.g().Points[76].Y));
    EXPECT_EQ(form.MinDistLabel->text().toStdString(), LocatorLabelText(form.Display().MinimumDistance));
    // Every label lies above the drawing.
    for (QLabel* label : form.findChildren<QLabel*>()) {
      // A widget's geometry is relative to its parent. Labels nested in another control have
      // different coordinates and cannot be compared with the paint box.
      if (label->parentWidget() != &form) continue;
      EXPECT_LE(label->geometry().bottom(), form.PaintBox1->geometry().top()) << label->objectName().toStdString();
      EXPECT_LE(label->geometry().right(), form.DoneButton->geometry().left()) << label->objectName().toStdString();
    }
    // Kept from the first view, so that switching to the plan view can be shown to change the
    // drawing and not just the setting.
    const QImage rear = form.PaintBox1->PaintPicture();
    form.ViewRadioGroup->SetItemIndex(1);
    EXPECT_TRUE(form.PlanView());
    EXPECT_NE(form.PaintBox1->PaintPicture(), rear);
    const std::size_t before = car.script->Messages().size();
    Click(form, "EstimateButton");
    ASSERT_EQ(car.script->Messages().size(), before + 1) << "both messages in one box";
    // The text is matched exactly, including the two spaces after the first word.
    EXPECT_NE(car.script->Messages().back().find("GeoWattsLink  verify DynamicML"), std::string::npos);
  });
  // The request holds its own copy of the record, so comparing it with the car shows whether the
  // form moved any point.
  EXPECT_EQ(request.Record.Points, car.g().Points);
  RemovePartsForms();
}

TEST(PanhardForm, ShowsBothEndsAndBothAngles) {
  InstallPartsForms();
  tSolvedTestCar car("four_link_panhard_rear.gem");
  SolveAt(car, 1.0);
  tAnalysisRequest request;
  request.Record = car.g();
  Drive<TGeoPanhardForm>(request, "TGeoPanhardForm", [&](TGeoPanhardForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Panhard rod analysis of " + car.g().Suspension_File_Name);
    // Read from the solved points, not the static ones, so the label must follow the car to ride
    // 1.
    EXPECT_EQ(Child<QLabel>(form, "DynamicJzLabel").text().toStdString(), LocatorLabelText(car.g().CurrentPoints[71].Z));
    EXPECT_EQ(form.StaticAngleLabel->text().toStdString(), LocatorLabelText(form.Display().StaticAngle));
    // At ride 1 the rod has moved from its static position, so equal texts would mean that one
    // angle is shown twice.
    EXPECT_NE(form.DynAngleLabel->text(), form.StaticAngleLabel->text());
    EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
  });
  EXPECT_TRUE(car.script->Messages().empty());
  RemovePartsForms();
}

TEST(PitchCenterForm, ReportsBothSidesViewsEitherSideAndShowsTheConstruction) {
  InstallPartsForms();
  tSolvedTestCar front("TestCaseFront.gem", Samples()), rear("TestCaseRear.gem", Samples());
  SolveAt(front, 1.0), SolveAt(rear, 1.0);
  tAnalysisRequest request;
  request.Record = front.g();
  request.RearRecord = rear.g();
  // The rear file goes in its own record, and this flag tells the form that it is there.
  request.HaveRear = true;
  std::vector<tQuick3dData> viewed;
  // Collects what each button hands to the 3D view, so the data can be checked after the form has
  // closed. The hook refers to the local list, so the earlier hook must be back in place before
  // the test ends.
  auto previous = InstallQuick3dViewHook([&](const tQuick3dData& data) { viewed.push_back(data); });
  Drive<TGeoPitchCenterForm>(request, "TGeoPitchCenterForm", [&](TGeoPitchCenterForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Pitch Center Analysis of " + front.g().Suspension_File_Name);
    EXPECT_TRUE(MemoText(form).starts_with("Pitch Center Analysis: Front suspension: "));
    EXPECT_NE(MemoText(form).find("Right side Pitch Center is at "), std::string::npos);
    // The form opens looking from the right; this picture is the one the left view must differ
    // from.
    const QImage fromRight = form.PaintBox1->PaintPicture();
    form.ViewSideRadioGroup->SetItemIndex(1);
    EXPECT_FALSE(form.ViewFromRight());
    EXPECT_NE(form.PaintBox1->PaintPicture(), fromRight);
    Click(form, "RightButton");
    Click(form, "LeftButton");
  });
  InstallQuick3dViewHook(std::move(previous));
  // One entry for each of the two buttons, and each must hold the full construction of four points
  // and four lines. A side without a pitch centre would leave its part undefined.
  ASSERT_EQ(viewed.size(), 2u);
  for (const tQuick3dData& data : viewed) {
    EXPECT_EQ(data.NumberPoints, 4);
    EXPECT_EQ(data.NumberLines, 4);
  }
  EXPECT_TRUE(front.script->Messages().empty());
  RemovePartsForms();
}

TEST_F(MainWindowTest, PitchCenterOpensOnAFrontAndARearFile) {
  InstallPartsForms();
  auto window = StartWindow();
  // The order matters: the front file is opened first and the rear second, and the item needs both
  // before it is checked.
  for (const char* file : {"TestCaseFront.gem", "TestCaseRear.gem"})
    RunWithFile(*window, "FilesOpenMenu", std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + file);
  std::string memo;
  {
    ScopedFormScript driver([&](QDialog& dialog) {
      // Copied out while the dialog is still open, since the text is examined only after the
      // command has returned.
      memo = Child<QPlainTextEdit>(dialog, "Memo1").toPlainText().toStdString();
      Click(dialog, "DoneButton");
    });
    ASSERT_TRUE(window->Command("AnalysisPitchCenter")->isEnabled());
    Run(*window, "AnalysisPitchCenter");
  }
  EXPECT_TRUE(memo.starts_with("Pitch Center Analysis: Front suspension: ")) << memo;
  // The open files are numbered from 1, so this covers the front and the rear.
  for (int n = 1; n <= 2; ++n) EXPECT_FALSE(MainWindowState.GeoFile(n).Geometry().GeometryChanged);
  RemovePartsForms();
}

TEST(SpringLowerLinkForm, ShowsTheChosenSideAndKeepsTheScaleAgainstBadEntries) {
  InstallPartsForms();
  tSolvedTestCar car;
  // Roll is added to ride so that the two sides move by different amounts, and a label left on the
  // wrong side would show another figure.
  SolveAt(car, 1.0, 1.0);
  tAnalysisRequest request;
  request.Record = car.g();
  Drive<TGeoSpringLowerLinkForm>(request, "TGeoSpringLowerLinkForm", [&](TGeoSpringLowerLinkForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(),
              "Spring attached to Lower Link analysis for " + car.g().Suspension_File_Name);
    const auto label = [&](const char* name) { return Child<QLabel>(form, name).text().toStdString(); };
    EXPECT_EQ(label("ChangeSpringLabel"), R10(form.Values().ChangeSpring));
    EXPECT_EQ(label("DynBotYLabel"), R10(car.g().CurrentPoints[28].Y));
    EXPECT_NE(form.Values().ChangeSpring, 0.0);
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_FALSE(form.Values().RightSide);
    // The left side's points sit 100 above the right side's, so point 28 becomes 128. The solved
    // left point is shown as it is stored.
    EXPECT_EQ(label("DynBotYLabel"), R10(car.g().CurrentPoints[128].Y));
    // The static left point is stored with its lateral sign turned round: a stored 12.5 is shown
    // as -12.5. The solved point above needs no such change.
    EXPECT_EQ(label("StaBotYLabel"), R10(-car.g().Points[128].Y)) << "the left static point at its true place";
    const QImage before = form.PaintBox1->PaintPicture();
    for (const char* bad : {"0", "-3", "x"}) {
      TypeInto(*form.MultipleEdit, bad);
      EXPECT_EQ(form.Multiple(), 100.0) << bad;
    }
    // The refused entries must leave the picture alone as well as the number, so it is compared
    // with the one drawn before any of them was typed.
    EXPECT_EQ(form.PaintBox1->PaintPicture(), before);
    TypeInto(*form.MultipleEdit, "150");
    EXPECT_EQ(form.Multiple(), 150.0);
    // Shows that an accepted scale reaches the drawing, which also gives the unchanged picture
    // above its meaning.
    EXPECT_NE(form.PaintBox1->PaintPicture(), before);
    // Counted just before the click, so that messages from the solve or the earlier entries do not
    // matter.
    const std::size_t said = car.script->Messages().size();
    Click(form, "DetailButton");
    ASSERT_EQ(car.script->Messages().size(), said + 1) << "both details in one box";
    EXPECT_NE(car.script->Messages().back().find("Dynamic points: "), std::string::npos);
    for (QWidget* w : form.DataPanel->findChildren<QWidget*>())
      EXPECT_LE(form.DataPanel->geometry().right(), form.DoneButton->geometry().left()) << w->objectName().toStdString();
  });
  EXPECT_EQ(request.Record.Points, car.g().Points);
  RemovePartsForms();
}
