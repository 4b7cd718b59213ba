// The two verification forms as a user reaches them from Reports: enabled with an open
// file; the report of the current file shown, rebuilt for a new font with the point-edit
// warning said once per report, printed through the print form; the points form showing a
// chosen point and refusing what is not one; the refusals of the commands.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include "core/forms/number_edit.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/results/table_forms.h"
#include "tables/verify_computations.h"
#include "tables/verify_points.h"
#include "tests/support/form_driver.h"
#include "tests/tables/table_forms_fixture.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

namespace {

class VerifyFormsTest : public testing_support::TableFormsWindowTest {
protected:
  // Looks the record up at each call, so it follows nGeoFeature. The reference is writable: a test
  // that changes the record changes what the commands then find, as the reset of Model below does.
  static TSuspensionGeometryRecord& Current() {
    return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
  }
  // Gives the label's text exactly as shown, so padding blanks count in every comparison made with
  // it.
  static QString Text(QDialog& dialog, const char* label) { return Child<QLabel>(dialog, label).text(); }
  static QString Q(const std::string& text) { return QString::fromStdString(text); }
};

TEST_F(VerifyFormsTest, BothReportsItemsAreEnabledOnceAFileIsOpen) {
  auto window = StartWindow();
  for (const char* item : {"ReportsVerifyResults", "ReportsVerifyPoints"}) {
    // The items must exist from the start and only be disabled, so their presence is checked apart
    // from their state.
    EXPECT_TRUE(window->HasCommand(item)) << item;
    EXPECT_FALSE(window->Command(item)->isEnabled()) << item;
  }
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  for (const char* item : {"ReportsVerifyResults", "ReportsVerifyPoints"})
    EXPECT_TRUE(window->Command(item)->isEnabled()) << item;
}

TEST_F(VerifyFormsTest, EachCommandRefusesWithoutAnOpenFileAndTheReportWithoutAComputation) {
  {
    // The handler does nothing; the script is here for its record of shown dialogs. An empty
    // record proves that the refusals came as messages alone.
    ScopedFormScript script([](QDialog&) {});
    // Called directly, because the menu items are disabled while no file is open and could not
    // lead here. This reaches the refusal behind the menu.
    InstalledTableWindows().VerifyComputations();
    InstalledTableWindows().VerifyPoints();
    EXPECT_TRUE(script.Shown().empty());
  }
  EXPECT_EQ(messages->Texts(), (std::vector<std::string>{"RazOvuva  You must open a file before Verifying Computations",
                                                         "RazOvuva  You must open a file before Verifying Points"}));
  auto window = OpenCar();
  // The file stays open and only its computation is gone, so the command gets past the open-file
  // refusal and must stop at the next one.
  Current().Model.reset();
  ScopedFormScript script([](QDialog&) {});
  Run(*window, "ReportsVerifyResults");
  // One text is expected in all: the two refusals read above must be gone from the list by now,
  // and opening the car must have added none.
  EXPECT_EQ(messages->Texts(), std::vector<std::string>{NothingComputedText(Current())});
  EXPECT_TRUE(script.Shown().empty());
}

TEST_F(VerifyFormsTest, TheReportOfTheCurrentFileIsRebuiltForANewFontAndPrinted) {
  auto window = OpenCar();
  // Set to true only so that the last check of this test can see the command leave it false.
  MainWindowState.FitFormsToMain = true;
  MainWindowState.EditNumber = 3;
  const std::string name = Current().Suspension_File_Name;
  QString shown;
  // One handler serves all three dialogs. The font and print dialogs open from clicks made inside
  // it, so it is entered again before the outer call has ended; the object name tells the calls
  // apart.
  ScopedFormScript script([&](QDialog& dialog) {
    if (dialog.objectName() == "FontDialog") return dialog.accept();
    if (dialog.objectName() == "PrintText") {
      // The outer call filled shown before it clicked PrintButton, and the capture by reference
      // lets this inner call compare with it.
      EXPECT_EQ(Child<QPlainTextEdit>(dialog, "PrintMemo").toPlainText(), shown);
      return;
    }
    EXPECT_EQ(dialog.windowTitle(), Q("Geometry Verify Computations of " + name));
    auto& memo = Child<QPlainTextEdit>(dialog, "Memo1");
    shown = memo.toPlainText();
    EXPECT_TRUE(shown.startsWith(Q("Verify Computations: " + name + "\n")));
    EXPECT_TRUE(shown.contains("Double A-arm:  Right side:"));
    // Must stop here when the log is empty, since the next line reads its first entry. ASSERT
    // leaves only this handler; the checks after Run still take place.
    ASSERT_EQ(messages->log.size(), 1u);
    EXPECT_TRUE(messages->log[0].text.starts_with("WARNING  You are Editing the data with EditNumber 3"));
    // The focus back from another window writes nothing and warns of nothing again.
    memo.clear();
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers the event before it returns, so the checks that follow already see its
    // effect.
    QApplication::sendEvent(&dialog, &activate);
    EXPECT_TRUE(memo.toPlainText().isEmpty());
    EXPECT_EQ(messages->log.size(), 1u);
    // A new font writes the whole report again, its warning included.
    Click(dialog, "FontButton");
    // The memo was empty before the click, so equal text means that the whole report was written
    // anew.
    EXPECT_EQ(memo.toPlainText(), shown);
    EXPECT_EQ(messages->log.size(), 2u);
    Click(dialog, "PrintButton");
    Click(dialog, "HelpButton");
    EXPECT_EQ(messages->log.back().text, "GeoVerify: Help not yet available");
    Click(dialog, "DoneButton");
    EXPECT_FALSE(dialog.isVisible());
  });
  Run(*window, "ReportsVerifyResults");
  EXPECT_EQ(script.Shown(), (std::vector<std::string>{"GeoVerifyForm", "FontDialog", "PrintText"}));
  EXPECT_FALSE(MainWindowState.FitFormsToMain);
}

TEST_F(VerifyFormsTest, VerifyPointsShowsAPointUpTo199AndTurnsAnythingElseRedKeepingTheLabels) {
  auto window = OpenCar();
  const TSuspensionGeometryRecord& g = Current();
  const char* labels[] = {"Point1nameLabel", "Static1xLabel",  "Static1yLabel",       "Static1zLabel",
                          "Dynamic1xLabel",  "Dynamic1yLabel", "Dynamic1zLabel",      "Point2nameLabel",
                          "Static2xLabel",   "Static2yLabel",  "Static2zLabel",       "Dynamic2xLabel",
                          "Dynamic2yLabel",  "Dynamic2zLabel", "StaticDistanceLabel", "DynamicDistanceLabel"};
  // Reads all sixteen labels in a fixed order, so that one comparison covers names, coordinates
  // and both distances.
  const auto snapshot = [&](QDialog& dialog) {
    QStringList texts;
    for (const char* label : labels) texts << Text(dialog, label);
    return texts;
  };
  ScopedFormScript first([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), Q("Geometry Verify Points of " + g.Suspension_File_Name));
    // The number is padded to two characters, hence the leading blank.
    EXPECT_EQ(Child<QLineEdit>(dialog, "Point1Edit").text(), " 1");
    EXPECT_EQ(Text(dialog, "Point1nameLabel"), Q(GetPointDescription(1)));
    Type(dialog, "Point2Edit", "199");
    // The valid number is followed by leaving the field. The loop below types without leaving it,
    // and the colour must change all the same.
    testing_support::Leave(dialog, "Point2Edit");
    EXPECT_EQ(Text(dialog, "Point2nameLabel"), Q(GetPointDescription(199)));
    EXPECT_EQ(Text(dialog, "Static2zLabel"), Q(VerifyPointText(g.Points[199].Z)));
    const QStringList shown = snapshot(dialog);
    auto& edit = Child<TNumberEdit>(dialog, "Point2Edit");
    // One past the last point, one below the range, and text that is not a number. All three are
    // held against the same snapshot, taken with points 1 and 199.
    for (const char* typed : {"200", "-1", "1a"}) {
      Type(dialog, "Point2Edit", typed);
      EXPECT_EQ(edit.Background(), QColor(Qt::red)) << typed;
      EXPECT_EQ(snapshot(dialog), shown) << typed;
    }
    // A right and a left lower ball joint: the static distance across the car.
    Type(dialog, "Point1Edit", "2");
    // Until this entry the second field still holds the refused 1a, so colour and distance are
    // checked only once both fields are valid.
    Type(dialog, "Point2Edit", "102");
    EXPECT_EQ(edit.Background(), QColor(Qt::white));
    // The two joints are stored with equal coordinates, so a plain difference of them would be
    // zero; DefinedDistance gives the expected figure.
    EXPECT_EQ(Text(dialog, "StaticDistanceLabel"), Q(VerifyPointText(DefinedDistance(g, 2, 102))));
    dialog.resize(700, 300);
  });
  Run(*window, "ReportsVerifyPoints");
  // A later opening keeps the size and starts again from points 1 and 2.
  ScopedFormScript second([&](QDialog& dialog) {
    EXPECT_EQ(dialog.size(), QSize(700, 300));
    EXPECT_EQ(Child<QLineEdit>(dialog, "Point2Edit").text(), " 2");
    EXPECT_EQ(Text(dialog, "Point2nameLabel"), Q(GetPointDescription(2)));
  });
  Run(*window, "ReportsVerifyPoints");
  EXPECT_EQ(second.Shown().size(), 1u);
  // Covers the refused entries too: they turn the field red and raise no message.
  EXPECT_TRUE(messages->log.empty());
}

}  // namespace
