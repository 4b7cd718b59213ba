// Build > Fixture by the final method in the offscreen main window, as a designer drives
// it: the fixture computations form opens on the current car's side; Cancel, the close box
// and Escape from pick mode leave the car as it was but keep the option chosen; Compute
// writes the fixture's upright into the car and the window recomputes; no file and a
// layout without A-arms are refused in one message; the Utility menu's drawing choices
// show their hints.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <filesystem>
#include <unistd.h>

#include "core/forms/paint_box.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "jigs/fixture_tool/forms/fixture_form.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::TipShownAt;

namespace {

class FixtureFormWindowTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenCar(const char* car) {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar(car));
    Car().GeometryChanged = false;
    messages->log.clear();
    return window;
  }
  TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry(); }
  static void Escape(QDialog& dialog) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
  }
};

}  // namespace

TEST_F(FixtureFormWindowTest, LeavingTheFormChangesNothingButKeepsTheOptionChosen) {
  auto window = OpenCar("double_aarm_front.gem");
  ASSERT_TRUE(window->Command("BuildFixtureBothMenu")->isEnabled());
  const TSuspensionGeometryRecord before = Car();
  enum class tEnd { Cancel, CloseBox, EscapeTwice };
  for (const tEnd end : {tEnd::Cancel, tEnd::CloseBox, tEnd::EscapeTwice}) {
    MainWindowSettings.FixCalc = 0;
    ScopedFormScript form([&](QDialog& dialog) {
      auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
      EXPECT_EQ(fixture.windowTitle().toStdString(), "Fixture computations for " + before.Suspension_File_Name);
      EXPECT_EQ(fixture.Tool.SideRequest, 0);
      Child<QRadioButton>(fixture, "FixtureOperation3").click();  // Complete
      fixture.Tool.SetCalcOption(3);
      fixture.show();
      testing_support::TypeKeyByKey(Child<QLineEdit>(fixture, "CamberEdit"), "2");
      testing_support::LeaveWithTab(Child<QLineEdit>(fixture, "CamberEdit"));
      EXPECT_FALSE(fixture.Tool.OriginalDataValid);  // the edit reached the tool
      if (end == tEnd::Cancel) Click(fixture, "CancelButton");
      if (end == tEnd::CloseBox) fixture.close();
      if (end == tEnd::EscapeTwice) {
        Escape(fixture);
        EXPECT_TRUE(fixture.isVisible());
        Escape(fixture);
      }
    });
    Run(*window, "BuildFixtureBothMenu");
    ASSERT_EQ(form.Shown().size(), 1u);
    EXPECT_EQ(Car().Points, before.Points);
    EXPECT_EQ(Car().Camber_Setting_Loaded, before.Camber_Setting_Loaded);
    EXPECT_FALSE(Car().GeometryChanged);
    EXPECT_EQ(MainWindowSettings.FixCalc, 3);
  }
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(FixtureFormWindowTest, ComputeWritesTheSidesUprightIntoTheCar) {
  auto window = OpenCar("double_aarm_front.gem");
  const TSuspensionGeometryRecord before = Car();
  ScopedFormScript form([&](QDialog& dialog) {
    auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
    Child<QRadioButton>(fixture, "FixtureOperation3").click();
    Click(fixture, "ComputeButton");
  });
  Run(*window, "BuildFixtureRightMenu");
  ASSERT_EQ(form.Shown().size(), 1u);
  EXPECT_TRUE(Car().GeometryChanged);
  for (const int n : {2, 5, 8}) {
    EXPECT_NEAR(Car().Points[n].X, before.Points[n].X, 1e-4) << n;
    EXPECT_NEAR(Car().Points[n].Y, before.Points[n].Y, 1e-4) << n;
    EXPECT_NEAR(Car().Points[n].Z, before.Points[n].Z, 1e-4) << n;
    EXPECT_EQ(Car().Points[n + 100], before.Points[n + 100]) << n;
  }
}

// Both writes the left side from the right side's solution. On a car whose left side is
// its own design the form first says so and what will change; No writes nothing (the car
// saves to the same bytes and the form stays open), Yes makes the left the right's mirror.
// A symmetric car is written without a question.
TEST_F(FixtureFormWindowTest, BothOnAnAsymmetricCarAsksBeforeMirroringTheLeftSide) {
  auto window = OpenCar("double_aarm_front.gem");
  const auto computeBoth = [&](platform::Answer answer, int computes) {
    messages->answers = {answer};
    ScopedFormScript form([&](QDialog& dialog) {
      auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
      for (int i = 0; i < computes; ++i) Click(fixture, "ComputeButton");
      if (fixture.isVisible()) Click(fixture, "CancelButton");
    });
    Run(*window, "BuildFixtureBothMenu");
    EXPECT_EQ(form.Shown().size(), 1u);
  };
  // The symmetric car.
  computeBoth(platform::Answer::No, 1);
  EXPECT_TRUE(messages->Questions().empty());
  EXPECT_TRUE(Car().GeometryChanged);

  // The left side made its own: lower ball joint raised, more camber, a narrower track.
  Car().Points[102].Z += 0.2;
  Car().Camber_Setting_Unload += 0.5;
  Car().Track_Unload -= 0.5;
  Car().GeometryChanged = false;
  messages->log.clear();
  const std::vector<std::string> bytes = GeometryFileText(Car());
  computeBoth(platform::Answer::No, 1);
  ASSERT_EQ(messages->Questions().size(), 1u);
  const std::string question = messages->Questions()[0];
  for (const char* part : {"makes the left side the mirror image of the right side", "Track", "Camber",
                           "Point 102 lower ball joint moves"})
    EXPECT_NE(question.find(part), std::string::npos) << part << " in " << question;
  EXPECT_EQ(question.find("Point 105"), std::string::npos) << "unchanged points are not listed";
  EXPECT_EQ(GeometryFileText(Car()), bytes);
  EXPECT_FALSE(Car().GeometryChanged);

  computeBoth(platform::Answer::Yes, 1);
  EXPECT_TRUE(Car().GeometryChanged);
  for (const int n : {2, 5, 8}) {
    EXPECT_EQ(Car().Points[n + 100], Car().Points[n]) << n;
  }
  EXPECT_EQ(Car().Camber_Setting_Unload, Car().Camber_Setting_Loaded);
  EXPECT_EQ(Car().Track_Unload, Car().Track_Loaded);
}

TEST_F(FixtureFormWindowTest, NoFileAndNoAarmsAreRefusedWithoutAForm) {
  {
    auto window = StartWindow();
    ScopedFormScript form([](QDialog&) {});
    MainWindowState.FixtureMethod = 2;
    Run(*window, "BuildFixtureRightMenu");
    EXPECT_TRUE(form.Shown().empty());
  }
  auto window = OpenCar("four_link_panhard_rear.gem");
  ScopedFormScript form([](QDialog&) {});
  Run(*window, "BuildFixtureBothMenu");
  EXPECT_TRUE(form.Shown().empty());
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Fixture only works with Double A-arm suspensions."});
}

TEST_F(FixtureFormWindowTest, ThePanelsFollowTheModeAndTheFormsWidth) {
  auto window = OpenCar("double_aarm_front.gem");
  ScopedFormScript form([&](QDialog& dialog) {
    auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
    EXPECT_TRUE(fixture.FixtureRadioGroup->isVisible());
    EXPECT_FALSE(fixture.PaintBox1->isVisible());
    Child<QRadioButton>(fixture, "FixtureOperation3").click();  // Complete
    const struct {
      int width;
      bool verify, memo;
      int paintMargin;
    } cases[] = {{1400, true, true, 23}, {1000, false, true, 23}, {900, false, false, 111}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.width);
      fixture.resize(c.width, 800);
      const int W = fixture.width(), H = fixture.height();
      EXPECT_FALSE(fixture.FixtureRadioGroup->isVisible());
      EXPECT_EQ(fixture.VerifyPanel->isVisible(), c.verify);
      EXPECT_EQ(fixture.MemoParms->isVisible(), c.memo);
      // Right of the edit panels, moved on where those need more room for their texts.
      if (c.verify) {
        EXPECT_EQ(fixture.VerifyPanel->y(), 8);
        EXPECT_GE(fixture.VerifyPanel->x(), 864);
      }
      if (c.memo) {
        EXPECT_EQ(fixture.MemoParms->y(), 8);
        EXPECT_GE(fixture.MemoParms->x(), 864);
      }
      // The drawing under the boxes, never over them: it gives up room at its top.
      const QRect box = fixture.PaintBox1->geometry();
      EXPECT_EQ(box.left(), 8);
      EXPECT_EQ(box.width(), W - c.paintMargin);
      EXPECT_GE(box.top(), 240);
      EXPECT_EQ(box.bottom(), 240 + H - 360 - 1);
      EXPECT_GE(box.top(), fixture.EditPanel->geometry().bottom());
      // Compare Original fills the verify panel only where the panel is shown.
      fixture.Tool.Labels["MaxDistLabel"] = "";
      Child<QAction>(fixture, "UtilityCompareOriginal").trigger();
      EXPECT_EQ(Child<QLabel>(fixture, "MaxDistLabel").text().isEmpty(), !c.verify);
      // The drawing's grid follows the box.
      EXPECT_EQ(fixture.Tool.Drawing.ViewWidth, fixture.PaintBox1->width());
      EXPECT_EQ(fixture.Tool.Drawing.ViewHeight, fixture.PaintBox1->height());
    }
    // Rotating about the hub centre: the drawing beside the buttons, the parameters below it.
    fixture.resize(1000, 700);
    Child<QRadioButton>(fixture, "Operation1").click();
    const int W = fixture.width(), H = fixture.height();
    EXPECT_FALSE(fixture.EditPanel->isVisible());
    EXPECT_EQ(fixture.PaintBox1->geometry(), QRect(8, 8, W - 111, H - 127));
    EXPECT_EQ(fixture.ParameterPanel->geometry(), QRect(8, H - 112, W - 24, 41));
    // A paint draws what the tool holds, in the box's size, and says nothing.
    fixture.PaintBox1->PaintPicture();
    EXPECT_EQ(fixture.Tool.Drawing.ViewWidth, fixture.PaintBox1->width() - 1);
    EXPECT_EQ(fixture.PaintBox1->PixelAt(4, 1), (platform::Color{255, 0, 0}));  // the title band
    Click(fixture, "CancelButton");
  });
  Run(*window, "BuildFixtureRightMenu");
  ASSERT_EQ(form.Shown().size(), 1u);
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(FixtureFormWindowTest, TheUtilityMenusDrawingChoicesSayWhatTheyDraw) {
  auto window = OpenCar("double_aarm_front.gem");
  ScopedFormScript form([&](QDialog& dialog) {
    const std::pair<const char*, const char*> hints[] = {{"UtilityNewPlot", "Draw fixture large and flat"},
                                                         {"Utility2fix", "Draw fixture/flat from two views"}};
    for (const auto& [name, hint] : hints) {
      auto& item = Child<QAction>(dialog, name);
      auto* utility = qobject_cast<QMenu*>(item.parent());
      ASSERT_NE(utility, nullptr) << name;
      utility->popup(dialog.mapToGlobal(QPoint(0, 0)));
      EXPECT_EQ(TipShownAt(*utility, utility->actionGeometry(&item).center()).toStdString(), hint);
      utility->hide();
    }
    Click(dialog, "CancelButton");
  });
  Run(*window, "BuildFixtureRightMenu");
  ASSERT_EQ(form.Shown().size(), 1u);
}

TEST_F(FixtureFormWindowTest, PrintGraphicPrintsOnePageAndGivesTheDrawingBackToTheBox) {
  auto window = OpenCar("double_aarm_front.gem");
  const std::filesystem::path pdf =
      std::filesystem::temp_directory_path() / ("fixture_print_" + std::to_string(getpid()) + ".pdf");
  std::filesystem::remove(pdf);
  int dialogs = 0;
  bool cancel = true;
  ScopedFormScript form([&](QDialog& dialog) {
    if (auto* print = dynamic_cast<QPrintDialog*>(&dialog)) {
      ++dialogs;
      print->printer()->setOutputFormat(QPrinter::PdfFormat);
      print->printer()->setOutputFileName(QString::fromStdString(pdf.string()));
      dialog.setResult(cancel ? QDialog::Rejected : QDialog::Accepted);
      return;
    }
    auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
    Child<QRadioButton>(fixture, "FixtureOperation3").click();
    QAction& print = Child<QAction>(fixture, "FilesPrintGraphic");
    EXPECT_TRUE(print.isEnabled());
    for (const bool cancelled : {true, false}) {
      cancel = cancelled;
      print.trigger();
      EXPECT_EQ(fixture.Tool.Drawing.ViewWidth, fixture.PaintBox1->width()) << cancelled;
      EXPECT_EQ(fixture.Tool.Drawing.ViewHeight, fixture.PaintBox1->height()) << cancelled;
      EXPECT_EQ(std::filesystem::exists(pdf), !cancelled);
    }
    Click(fixture, "CancelButton");
  });
  Run(*window, "BuildFixtureRightMenu");
  EXPECT_EQ(dialogs, 2);
  EXPECT_TRUE(messages->log.empty());
  EXPECT_GT(std::filesystem::file_size(pdf), 0u);
  std::filesystem::remove(pdf);
}

TEST_F(FixtureFormWindowTest, FitUpperArmShimsThePivotsComputeWritesIntoTheCar) {
  auto window = OpenCar("double_aarm_front.gem");
  const TSuspensionGeometryRecord before = Car();
  double shim = 0.0;
  ScopedFormScript form([&](QDialog& dialog) {
    auto& fixture = dynamic_cast<TGeoFixtureForm&>(dialog);
    Child<QRadioButton>(fixture, "FixtureOperation3").click();
    QAction& fit = Child<QAction>(fixture, "UtilityFitUpper");
    ASSERT_TRUE(fit.isEnabled());
    fit.trigger();
    EXPECT_TRUE(fixture.UpperAarmPanel->isVisible());
    EXPECT_EQ(fixture.UpperAarmPanel->pos(), QPoint(8, 8));
    EXPECT_FALSE(fixture.LowerAarmPanel->isVisible());
    testing_support::Type(fixture, "UpperPerpEdit",
                          QString::number(fixture.Tool.WorkArm.Perpendicular + 0.25, 'g', 17));
    Click(fixture, "UpperAarmImplementButton");
    shim = fixture.Tool.UpperPivotShims[0];
    EXPECT_EQ(Child<QLabel>(fixture, "UpperAarmForeShimLabel").text().toStdString(),
              fixture.Tool.Labels["UpperAarmForeShimLabel"]);
    Click(fixture, "ComputeButton");
  });
  Run(*window, "BuildFixtureRightMenu");
  ASSERT_EQ(form.Shown().size(), 1u);
  EXPECT_LT(shim, 0.0);
  // The window keeps the points it takes back to thousandths.
  EXPECT_NEAR(Car().Points[4].Y, before.Points[4].Y + shim, 5e-4);
  EXPECT_NEAR(Car().Points[6].Y, before.Points[6].Y + shim, 5e-4);
  EXPECT_EQ(Car().Points[104], before.Points[104]);
  EXPECT_TRUE(messages->log.empty());
}
