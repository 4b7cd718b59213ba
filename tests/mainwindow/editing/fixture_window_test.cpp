// The fixture screen as a user drives it in the window: the Build menu's fixture items
// wait for the old method, Fixture Both lays out the fixture screen with its panels and
// picture, an arrow of the hub track steps it and redraws, the fixture prints on one
// PDF page, and Reports > Fixture without a fixture says so once.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolButton>

#include "core/forms/paint_box.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/editing/fixture_commands.h"
#include "mainwindow/editing/fixture_panel.h"
#include "mainwindow/forms/fixture_panel_widgets.h"
#include "tests/mainwindow/editing/fixture_recorder.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::FixtureCalls;
using testing_support::MainWindowTest;
using testing_support::ReadWholeFile;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

class FixtureWindowTest : public MainWindowTest {
protected:
  // The recorder goes in after the file is open and the window is laid out, and the log is cleared
  // last, so a test counts only the calls and messages it causes itself.
  std::unique_ptr<TMainForm> OpenCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    window->showNormal();
    window->resize(1100, 800);
    QApplication::processEvents();
    testing_support::RecordFixtureCalls();
    messages->log.clear();
    return window;
  }
  // Looks in the fixture panel first and then among the window's own controls, so a test can name
  // either kind.
  static QWidget& Control(TMainForm& window, const char* name) {
    QWidget* widget = window.FixturePanel()->Control(name);
    if (!widget) widget = window.ControlWidget(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
};

TEST_F(FixtureWindowTest, FixtureBothByTheOldMethodLaysOutTheFixtureScreenAndAnArrowRedraws) {
  auto window = OpenCar();
  QAction* both = window->Command("BuildFixtureBothMenu");
  ASSERT_NE(both, nullptr);
  EXPECT_TRUE(both->isEnabled()) << "the final method's form opens";
  Run(*window, "BuildFixtureOptionOld");
  EXPECT_TRUE(window->Command("BuildFixtureOptionOld")->isChecked());
  ASSERT_TRUE(both->isEnabled());
  Run(*window, "BuildFixtureBothMenu");
  QApplication::processEvents();
  // The checks below index the first call, so an empty list has to end the test here.
  ASSERT_FALSE(FixtureCalls().empty());
  EXPECT_EQ(FixtureCalls()[0].Caller, "BuildFixtureBothMenuClick");
  // Both sides reach the computation as 0. The recorder lifts point 105 only from 2 upwards, so
  // this call lifts point 5.
  EXPECT_EQ(FixtureCalls()[0].Sides, 0);
  EXPECT_TRUE(FixtureCalls()[0].Store);
  EXPECT_EQ(FixtureCalls()[0].AreaWidth, window->PaintBox1->width());
  EXPECT_EQ(FixtureCalls()[0].AreaHeight, window->PaintBox1->height());
  EXPECT_EQ(MainWindowState.CurrentForm, kFixtureScreen);
  for (const char* panel : {"FixturePanel", "EditFixturePanel", "FixComputeButton"})
    EXPECT_TRUE(Control(*window, panel).isVisible()) << panel;
  EXPECT_EQ(testing_support::TipShownOver(Control(*window, "FixComputeButton")), "Calculate current chassis setting");
  // Every control of the two panels lies inside its panel.
  for (const char* name : {"FixtureHalfTrackUpDown", "FixtureCasterUpDown", "FixtureRedoButton", "FixtureLbjLabel",
                           "EditFixtureEdit3ZEdit", "EditFixturePrintButton", "FixtureSideLabel"}) {
    // geometry() is given in the parent's coordinates and rect() is the parent's own area starting
    // at 0,0, so the two compare directly; a control cut off at an edge fails.
    QWidget& control = Control(*window, name);
    EXPECT_TRUE(control.parentWidget()->rect().contains(control.geometry())) << name;
  }
  EXPECT_EQ(qobject_cast<QLabel*>(&Control(*window, "FixtureSideLabel"))->text(), "Both sides");
  const auto* picture = window->PaintBox1->findChild<QLabel*>("FixturePicture");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->isVisible());
  EXPECT_FALSE(window->FixturePanel()->Picture().isNull());

  auto* track = qobject_cast<QLineEdit*>(&Control(*window, "FixtureHalfTrackEdit"));
  // Copied before the click, because the arrow changes this value in place: 30.0 would become
  // 30.1.
  const double before = MainWindowState.Fixture.HubHalfTrack;
  EXPECT_EQ(track->text().toStdString(), EditValueText(before, 3));
  // Laying out the screen has already made calls, so the arrow's share is counted from here: one
  // click adds two, the last of them from the display update.
  const std::size_t calls = FixtureCalls().size();
  Control(*window, "FixtureHalfTrackUpDown").findChild<QToolButton*>("Up")->click();
  EXPECT_DOUBLE_EQ(MainWindowState.Fixture.HubHalfTrack, before + 0.1);
  EXPECT_EQ(track->text().toStdString(), EditValueText(before + 0.1, 1));
  EXPECT_EQ(FixtureCalls().size(), calls + 2);
  EXPECT_EQ(FixtureCalls().back().Caller, "UpdateFixtureDisplay");
  // A text typed into a box is taken as the user types it; a bad one turns it red.
  auto* offset = qobject_cast<QLineEdit*>(&Control(*window, "FixtureOffsetEdit"));
  // With the whole text selected, the insert replaces the number instead of adding letters to it.
  offset->selectAll();
  offset->insert("xyz");
  EXPECT_EQ(offset->palette().color(QPalette::Base), QColor(Qt::red));
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // log.
  EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;

  // Leaving the fixture screen takes the picture away.
  window->PrepareForm(4);
  EXPECT_FALSE(picture->isVisible());
}

TEST_F(FixtureWindowTest, PrintFixtureGivesOnePdfPageWithTheFixtureDrawnOnIt) {
  auto window = OpenCar();
  Run(*window, "BuildFixtureOptionOld");
  Run(*window, "BuildFixtureBothMenu");
  // Fixture Both has already called the computation, and those calls would spoil the count of one
  // below.
  FixtureCalls().clear();
  const std::string pdf = folder.File("fixture.pdf");
  int dialogs = 0;
  {
    // The inner block ends the script's life right after the print command. The reference cast
    // throws std::bad_cast if some other dialog turns up.
    ScopedFormScript script([&](QDialog& dialog) {
      auto& print = dynamic_cast<QPrintDialog&>(dialog);
      ++dialogs;
      // Sending the output to a PDF file needs no real printer and lets the test read back what
      // was printed.
      print.printer()->setOutputFormat(QPrinter::PdfFormat);
      print.printer()->setOutputFileName(QString::fromStdString(pdf));
      dialog.setResult(QDialog::Accepted);
    });
    Run(*window, "BuildFixturePrint");
  }
  EXPECT_EQ(dialogs, 1);
  ASSERT_EQ(FixtureCalls().size(), 1u);
  EXPECT_EQ(FixtureCalls()[0].Caller, "PrintFixture");
  EXPECT_GT(FixtureCalls()[0].AreaWidth, window->PaintBox1->width()) << "drawn at the printer's resolution";
  // Latin-1 turns each byte into one character, so the binary parts of the PDF pass through the
  // conversion unchanged.
  const QString written = QString::fromLatin1(ReadWholeFile(pdf));
  // The trailing [^s] keeps the page tree out of the count: /Type /Page followed by a line break
  // matches, /Type /Pages does not.
  EXPECT_EQ(written.count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
  EXPECT_TRUE(written.contains("/Font")) << "the page carries the fixture's texts";
  EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
}

TEST_F(FixtureWindowTest, TheFixtureReportWithoutAFixtureIsSaidOnce) {
  auto window = OpenCar();
  Run(*window, "ReportsFixture");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"There is no fixture computed yet: use Build > Fixture first."});
}

}  // namespace
