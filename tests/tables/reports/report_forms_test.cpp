// The report forms as a user reaches them from the main window's Analysis menu: each item
// opens its form on copies of the open files, refuses once without a file or for a
// suspension it does not suit, and leaves the files as they were; the forms' own
// controls (the calculator, Font, Print, the swing arm's choices, the bird cage's table)
// and the minimum-size question, asked once per resize.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "core/data_array.h"
#include "core/formatting.h"
#include "core/forms/print_text_form.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_file.h"
#include "mainwindow/analysis_menu/menu_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "tables/reports/anti_report.h"
#include "tables/reports/birdcage_analysis.h"
#include "tables/reports/forms/anti_form.h"
#include "tables/reports/forms/birdcage_form.h"
#include "tables/reports/forms/fundamental_form.h"
#include "tables/reports/forms/report_forms_install.h"
#include "tables/reports/forms/svsa_form.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/painted_texts.h"
#include "tests/tables/reports/report_fixtures.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

struct tItem {
  const char* name;
  const char* noFile;
  const char* form;     // the form's object name
  const char* caption;  // its caption before the file name
  int file;             // the open file it suits (see OpenAll)
};

// The files every item opens on: a double A-arm front, a solid rear axle, a drag link and
// a five-link independent rear.
enum : int { kFront = 1, kRearAxle = 2, kDragLink = 3, kFiveLink = 4 };

const tItem kItems[] = {
    {"AnalysisFundamental", "Fundamental Analysis", "GeoFund", "Fundamental Analysis of ", kFront},
    {"AnalysisDerivative", "Derivative Analysis", "GeoFund", "Derivative Analysis of ", kFront},
    {"AnalysisSideViewSwingArm", "Side-View Swing-Arm Analysis", "SVSAanalysisForm",
     "Side-View Swing-Arm Analysis of ", kFront},
    {"AnalysisAntiDive", "Anti calculations", "GeoAnti", "Anti-Dive and Anti-Squat of ", kFront},
    {"AnalysisBirdcageMenu", "Birdcage Analysis", "BirdcageForm", "Birdcage Analysis of ", kRearAxle},
    {"AnalysisRisingRate", "Rising Rate Analysis", "GeoFund", "Rising Rate Analysis of ", kFront},
    {"AnalysisFundRC", "Fundamental Roll Center Analysis", "GeoFund", "Roll Center Analysis of ", kFront},
    {"AnalysisOrigin", "Origin Analysis", "GeoOriginForm", "Coordinate Origin for ", kFront},
    {"AnalysisAarm", "A-Arm Analysis", "GeoAarmForm", "A-Arm analysis of ", kFront},
    {"AnalysisFiveLinkMenu", "5-Link Virtual Ball Joint Analysis", "FiveLinkVirtualForm",
     "Five-Link Virtual Instant Center Analysis of ", kFiveLink},
    {"AnalysisDraglink", "Draglink Steering Analysis", "GeoDragA", "Draglink Steering Analysis of ", kDragLink},
    {"AnalysisSolidRearAxle", "Rearaxle Analysis", "RearaxleForm", "Rearaxle Analysis of ", kRearAxle},
    {"AnalysisWTCCmenu", "WTCC Analysis", "GeoWTCCForm", "WTCC Analysis of ", kFront},
};

class ReportFormsTest : public testing_support::MainWindowTest {
protected:
  ReportFormsTest() { InstallReportForms(); }
  ~ReportFormsTest() override { RemoveReportForms(); }

  std::unique_ptr<TMainForm> OpenCars(std::initializer_list<std::string> cars) {
    auto window = StartWindow();
    for (const std::string& car : cars)
      RunWithFile(*window, "FilesOpenMenu", car.find('/') == std::string::npos ? TestCar(car) : car);
    EXPECT_EQ(MainWindowState.nGeoFiles, static_cast<int>(cars.size()));
    messages->log.clear();
    return window;
  }
  // The four files of the items, in the order of their numbers.
  std::unique_ptr<TMainForm> OpenAll() {
    return OpenCars({"double_aarm_front.gem", "four_link_panhard_rear.gem",
                     report_testing::SampleFolder() + "/DragDemo.gem",
                     report_testing::SampleFolder() + "/FiveLinkIndepDemo.gem"});
  }
  static std::string Memo(QDialog& form) { return Child<QPlainTextEdit>(form, "Memo1").toPlainText().toStdString(); }
  // What the file holds: the bytes a save of it writes, its solved points and how many
  // positions its results keep.
  std::string Held(const TSuspensionGeometryRecord& g) {
    TSuspensionGeometryRecord copy = g;
    const std::string path = folder.File("held.gem");
    std::filesystem::remove(path);
    EXPECT_TRUE(SaveNewGeometryFile(copy, path, false, true, false, false));
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    for (const tGeoPoint& p : g.CurrentPoints) bytes << p.X << ' ' << p.Y << ' ' << p.Z << '\n';
    bytes << g.tResults->GetNumberPoints();
    return bytes.str();
  }
};

}  // namespace

TEST_F(ReportFormsTest, EveryItemOpensItsFormOnTheCurrentFileAndChangesNothing) {
  auto window = OpenAll();
  auto& st = MainWindowState;
  for (const tItem& item : kItems) {
    SCOPED_TRACE(item.name);
    st.nGeoFeature = item.file;
    const std::string current = st.GeoFile(st.nGeoFeature).Geometry().Suspension_File_Name;
    const std::string first = st.GeoFile(1).Geometry().Suspension_File_Name;
    const std::string before = Held(st.GeoFile(st.nGeoFeature).Geometry());
    st.FitFormsToMain = true;
    QAction* action = window->Command(item.name);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    ScopedFormScript script([&](QDialog& form) {
      EXPECT_EQ(form.objectName().toStdString(), item.form);
      // The fundamental and anti reports name file 1, the others the current file.
      const bool allFiles = std::string(item.form) == "GeoFund" || std::string(item.form) == "GeoAnti";
      EXPECT_EQ(form.windowTitle().toStdString(), item.caption + (allFiles ? first : current));
      if (allFiles) {
        EXPECT_THAT(Memo(form), HasSubstr("File number 2  "));
      }
      Click(form, "DoneButton");
    });
    action->trigger();
    EXPECT_EQ(script.Shown().size(), 1u);
    EXPECT_FALSE(st.FitFormsToMain);
    EXPECT_EQ(Held(st.GeoFile(st.nGeoFeature).Geometry()), before);
  }
}

TEST_F(ReportFormsTest, AnItemRefusesOnceAFileItDoesNotSuit) {
  const struct {
    const char* item;
    int file;
    const char* refusal;
    bool fitOff;  // the fit option is switched off before the refusal
  } refusals[] = {
      {"AnalysisBirdcageMenu", kFront, "The Birdcage Analysis only works for Solid Rear-axle Suspensions.", false},
      {"AnalysisAarm", kRearAxle, "The A-Arm Analysis only works for Independent Suspensions.", false},
      {"AnalysisFiveLinkMenu", kRearAxle,
       "RazOvuva  5-Link Virtual Ball Joint analysis only apply to independent suspensions.", false},
      {"AnalysisFiveLinkMenu", kFront,
       "RazOvuva  The 5-Link Virtual Ball Joint only applies to 5-Link suspensions\nand Multi-Link MacPherson "
       "Strut suspensions.",
       false},
      {"AnalysisDraglink", kFront, "This file does not have Draglink steering", true},
      {"AnalysisSolidRearAxle", kFront,
       "Rearaxle Analysis only works for solid rearaxle suspensions.\nRazOvuva  Reports: Rearaxle Center", false},
  };
  auto window = OpenAll();
  auto& st = MainWindowState;
  ScopedFormScript none([](QDialog&) { ADD_FAILURE() << "no form expected"; });
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.item);
    st.nGeoFeature = r.file;
    st.FitFormsToMain = true;
    messages->log.clear();
    Run(*window, r.item);
    EXPECT_THAT(messages->Messages(), ElementsAre(r.refusal));
    EXPECT_EQ(st.FitFormsToMain, !r.fitOff);
  }
}

TEST_F(ReportFormsTest, WithoutAFileEachItemSaysSoOnce) {
  auto window = StartWindow();
  messages->log.clear();
  ScopedFormScript none([](QDialog&) { ADD_FAILURE() << "no form expected"; });
  std::vector<std::string> expected;
  for (const tItem& item : kItems) {
    ASSERT_EQ(MenuItemReadiness(item.name), tItemReadiness::Ready);
    RunMenuItem(item.name, *window);
    expected.push_back(std::string("RazOvuva  You must open a file before doing ") + item.noFile);
  }
  EXPECT_EQ(messages->Messages(), expected);
}

TEST_F(ReportFormsTest, WithoutTheFormsTheItemsStayDisabled) {
  RemoveReportForms();
  auto window = OpenAll();
  for (const tItem& item : kItems) EXPECT_FALSE(window->Command(item.name)->isEnabled()) << item.name;
}

TEST_F(ReportFormsTest, TheCalculatorFontAndPrintOfTheFundamentalForm) {
  auto window = OpenCars({"double_aarm_front.gem"});
  std::string printed;
  ScopedFormScript script([&](QDialog& form) {
    if (auto* font = dynamic_cast<QFontDialog*>(&form)) {
      QFont other = font->currentFont();
      other.setPointSize(other.pointSize() + 2);
      font->setCurrentFont(other);
      font->accept();
      return;
    }
    if (auto* print = dynamic_cast<TPrintText*>(&form)) {
      printed = print->PrintMemo->toPlainText().toStdString();
      return;
    }
    EXPECT_TRUE(Child<QWidget>(form, "CalculatePanel").isVisibleTo(&form));
    // The calculator shows the values it starts from and what they give.
    EXPECT_EQ(Child<QLineEdit>(form, "RideCamberEdit").text(), "100.000");
    EXPECT_EQ(Child<QLineEdit>(form, "RideScrubEdit").text(), "10.000");
    EXPECT_EQ(Child<QLabel>(form, "Arm2Label").text().toStdString(),
              RealToTrimmedText10(1.0 / std::tan(100.0 * std::numbers::pi / 180)));
    EXPECT_EQ(Child<QLabel>(form, "DegreesLabel").text(), "-84.289 deg");
    Type(form, "RideCamberEdit", "1");  // against the ride scrub of 10 the calculator starts from
    EXPECT_EQ(Child<QLabel>(form, "Arm2Label").text(), "57.290");
    EXPECT_EQ(Child<QLabel>(form, "High2Label").text(), "-572.900");
    Type(form, "RideScrubEdit", "0.1");
    testing_support::Leave(form, "RideScrubEdit");
    EXPECT_EQ(Child<QLabel>(form, "Arm2Label").text(), "57.290");
    EXPECT_EQ(Child<QLabel>(form, "High2Label").text(), "-5.729");
    Type(form, "RideScrubEdit", "x");  // no number: nothing changes
    EXPECT_EQ(Child<QLabel>(form, "High2Label").text(), "-5.729");
    Type(form, "RideCamberEdit", "0");
    EXPECT_EQ(Child<QLabel>(form, "Arm2Label").text(), "");
    const std::string report = Memo(form);
    const int size = Child<QPlainTextEdit>(form, "Memo1").font().pointSize();
    Click(form, "FontButton");
    EXPECT_EQ(Child<QPlainTextEdit>(form, "Memo1").font().pointSize(), size + 2);
    EXPECT_EQ(Memo(form), report);
    Click(form, "PrintButton");
    EXPECT_EQ(printed, report);
    Click(form, "DoneButton");
  });
  Run(*window, "AnalysisFundamental");
  EXPECT_THAT(script.Shown(), ElementsAre("GeoFund", "FontDialog", "PrintText"));
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(ReportFormsTest, AnOptionOutsideTheFourAndAFiveLinkFileAreRefusedWithoutAReport) {
  platform::ScopedModalRunner closeAtOnce([](QDialog& form) {
    form.show();
    form.hide();
    return static_cast<int>(QDialog::Rejected);
  });
  {
    TGeoFund form;
    form.FileTable.push_back(TSuspensionGeometryRecord{});
    form.AnalysisOption = 4;
    platform::ShowModal(form);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty()) << "no report";
  }
  {
    TGeoAnti form;
    form.FileTable.push_back(TSuspensionGeometryRecord{});
    form.FileTable.front().FiveLink_Type = true;
    platform::ShowModal(form);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty()) << "no report";
  }
  EXPECT_THAT(messages->Messages(), ElementsAre("VudErede has undefined nOption 4", kAntiRefusal));
}

TEST_F(ReportFormsTest, TheSwingArmFormsChoicesRecomputeAndItsEditsRefuseWhatTheyCannotTake) {
  auto window = OpenCars({"double_aarm_front.gem"});
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TSVSAanalysisForm&>(dialog);
    const tSvsaAnalysis& a = form.Analysis;
    EXPECT_EQ(Child<TRadioGroup>(form, "InOutRadioGroup").ItemIndex(), 0);  // a double A-arm opens out-board
    EXPECT_EQ(Child<QLineEdit>(form, "PlaneEdit").text(), "  0.0");
    EXPECT_EQ(Child<QLineEdit>(form, "MultipleEdit").text(), " 100.0");
    // The test car's arm lines run parallel in the side view: no centre on either side.
    EXPECT_TRUE(IsNoValue(a.Points.IC.X) && IsNoValue(a.Points.IC.Z));
    Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(1);
    EXPECT_FALSE(a.Settings.RightSide);
    EXPECT_TRUE(IsNoValue(a.Points.IC.X) && IsNoValue(a.Points.IC.Z));
    EXPECT_TRUE(IsNoValue(a.Results.SvsaPercent));
    Child<TRadioGroup>(form, "InOutRadioGroup").SetItemIndex(1);
    EXPECT_EQ(a.Points.R.Z, a.Points.H.Z);
    Child<TRadioGroup>(form, "RefRadioGroup").SetItemIndex(1);
    EXPECT_TRUE(a.Settings.WheelbaseReference);
    Type(form, "MultipleEdit", "0.5");
    EXPECT_EQ(a.Settings.ScalePercent, 100.0);
    EXPECT_EQ(Child<TNumberEdit>(form, "MultipleEdit").Background(), QColor(Qt::red));
    Type(form, "MultipleEdit", "200");
    EXPECT_EQ(a.Settings.ScalePercent, 200.0);
    Type(form, "PlaneEdit", "20");
    EXPECT_TRUE(a.Settings.PlaneSet);
    Child<QCheckBox>(form, "DudiVureCheckBox").click();
    EXPECT_TRUE(a.Settings.VidaVire);
    Click(form, "DetailButton");
    Click(form, "BirdcageButton");  // not a solid axle: nothing
    // Every choice drawn without a word.
    QImage picture(form.PaintBox1->size(), QImage::Format_RGB32);
    form.PaintBox1->render(&picture);
    Click(form, "DoneButton");
  });
  Run(*window, "AnalysisSideViewSwingArm");
  const auto said = messages->Messages();
  // One click, one box: the three detail blocks come together.
  ASSERT_EQ(said.size(), 1u);
  EXPECT_THAT(said[0], testing::StartsWith("Details of SVSA calculations: Lower A-arm"));
}

// With the pivot lines' rows under the others, the rows fill the text box: each stays whole
// in the picture and the slope legend keeps off them.
TEST_F(ReportFormsTest, TheSwingArmPicturesTextsStandWholeAndApartWithEveryRowShown) {
  auto window = OpenCars({"double_aarm_front.gem"});
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TSVSAanalysisForm&>(dialog);
    testing_support::tPaintedTexts painted;
    for (const int side : {0, 1}) {
      Child<TRadioGroup>(form, "SideRadioGroup").SetItemIndex(side);
      for (const bool vidaVire : {false, true}) {
        if (Child<QCheckBox>(form, "DudiVureCheckBox").isChecked() != vidaVire)
          Child<QCheckBox>(form, "DudiVureCheckBox").click();
        EXPECT_EQ(testing_support::Describe(painted.PaintFaults(form)), "")
            << (side ? "left" : "right") << (vidaVire ? " with the pivot lines" : "");
      }
    }
    Click(form, "DoneButton");
  });
  Run(*window, "AnalysisSideViewSwingArm");
  EXPECT_EQ(script.Shown().size(), 1u);
}

TEST_F(ReportFormsTest, TheBirdcageFormShowsItsTableAndRefusesWhatIsNoAxle) {
  auto window = OpenCars({"four_link_panhard_rear.gem"});
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TBirdcageForm&>(dialog);
    const tBirdcageTexts texts = BirdcageTexts(form.Results);
    EXPECT_EQ(Child<QLabel>(form, "LeftStaDriveAngleLabel").text().toStdString(), texts.Cells[0][0]);
    EXPECT_EQ(Child<QLabel>(form, "RightDynSVSArollLabel").text().toStdString(), texts.Cells[3][5]);
    EXPECT_EQ(Child<QLabel>(form, "RollDynSteerDegLabel").text().toStdString(), texts.RollDynSteerDeg);
    EXPECT_THAT(texts.RollDynSteerDeg, testing::EndsWith(" degrees"));
    Click(form, "DrawButton");
    Click(form, "DoneButton");
  });
  Run(*window, "AnalysisBirdcageMenu");
  EXPECT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(messages->log.empty());

  // The form's own test: a record that is no solid axle shows its message and no values.
  platform::ScopedModalRunner closeAtOnce([](QDialog& form) {
    form.show();
    form.hide();
    return static_cast<int>(QDialog::Rejected);
  });
  TBirdcageForm form;
  platform::ShowModal(form);
  EXPECT_EQ(form.RollStaSteerLabel->text(), "");
  EXPECT_THAT(messages->Messages(), ElementsAre(kBirdcageRefusal));
}

TEST_F(ReportFormsTest, TheMinimumSizeQuestionIsAskedOncePerResize) {
  const struct {
    const char* item;
    int width, height;
  } forms[] = {{"AnalysisFundamental", 640, 496},
               {"AnalysisAntiDive", 640, 480},
               {"AnalysisSideViewSwingArm", 640, 576},
               {"AnalysisBirdcageMenu", 720, 480},
               {"AnalysisOrigin", 640, 480},
               {"AnalysisAarm", 640, 480},
               {"AnalysisFiveLinkMenu", 640, 480},
               {"AnalysisDraglink", 640, 480},
               {"AnalysisSolidRearAxle", 640, 480},
               {"AnalysisWTCCmenu", 640, 480}};
  auto window = OpenAll();
  for (const auto& f : forms) {
    SCOPED_TRACE(f.item);
    MainWindowState.nGeoFeature =
        std::ranges::find_if(kItems, [&](const tItem& item) { return item.name == std::string(f.item); })->file;
    messages->log.clear();
    // Yes enlarges the form; then No and Yes stop the question until the next showing.
    messages->answers = {platform::Answer::Yes, platform::Answer::No, platform::Answer::Yes};
    ScopedFormScript script([&](QDialog& form) {
      form.resize(500, 300);
      EXPECT_EQ(form.size(), QSize(f.width, f.height));
      form.resize(500, 300);
      form.resize(400, 200);
      EXPECT_EQ(form.size(), QSize(400, 200));
    });
    Run(*window, f.item);
    const auto questions = messages->Questions();
    ASSERT_EQ(questions.size(), 3u) << testing::PrintToString(messages->Texts());
    EXPECT_EQ(questions[0], "The form is smaller than minimum effective size\nWidth  500 minimum " +
                                std::to_string(f.width) + "\nHeight 300 minimum " + std::to_string(f.height) +
                                "\nDo you want to try the minimum size?");
    EXPECT_EQ(questions[2], "Do you want to ELIMINATE this warning?");
  }
}

// What a report form shows is a caption or a value, never the name its control has in
// the code: every label and the report itself, as each form first shows them and after a
// user gives its edits a value. And it reads whole in its dialog: no line runs out of the
// memo's sight (a long one wraps at its edge), and the calculator's figures fit their
// labels.
TEST_F(ReportFormsTest, EveryReportFormShowsCaptionsAndValuesNeverNamesAndTheyFitIt) {
  auto window = OpenAll();
  auto& st = MainWindowState;
  for (const tItem& item : kItems) {
    SCOPED_TRACE(item.name);
    st.nGeoFeature = item.file;
    std::vector<std::string> named;
    const auto scan = [&named](QDialog& form, const char* when) {
      for (const QLabel* label : form.findChildren<QLabel*>())
        if (!label->objectName().isEmpty() && label->text() == label->objectName())
          named.push_back(label->objectName().toStdString() + " " + when);
      for (const QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>())
        if (memo->toPlainText() == memo->objectName()) named.push_back(memo->objectName().toStdString() + " " + when);
    };
    ScopedFormScript script([&](QDialog& form) {
      scan(form, "as opened");
      form.show();
      QApplication::processEvents();
      for (QPlainTextEdit* memo : form.findChildren<QPlainTextEdit*>()) {
        EXPECT_GT(memo->document()->blockCount(), 3);
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << memo->objectName().toStdString();
      }
      for (TNumberEdit* edit : form.findChildren<TNumberEdit*>())
        if (edit->isVisibleTo(&form)) Type(form, edit->objectName().toStdString().c_str(), "1");
      scan(form, "after its edits");
      for (const char* name : {"Arm2Label", "High2Label", "DegreesLabel"}) {
        const auto* label = form.findChild<QLabel*>(name);
        if (!label || !label->isVisible()) continue;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()) << name;
      }
      Click(form, "DoneButton");
    });
    Run(*window, item.name);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_THAT(named, testing::IsEmpty());
  }
}
