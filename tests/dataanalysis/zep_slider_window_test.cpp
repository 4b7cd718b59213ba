// The analysis window's slider panel driven as a user drives it, and the SubPlots entry that
// opens the channel-role dialog.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <gmock/gmock.h>

#include "dataanalysis/forms/zep_form.h"
#include "platform/ini_file.h"
#include "platform/qt/modal.h"
#include "tests/dataanalysis/zep_fixture.h"
#include "tests/support/form_driver.h"

using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

class ZepSliderWindowTest : public ZepTest {
protected:
  ZepSliderWindowTest() {
    platform::IniFile(platform::SettingsFilePath()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
    file = Logged({"Distance", "Speed", "Wave"}, 50, [](int k, int p) { return k == 0 ? 2.0 * p : k + p % 7; });
  }
  void Run(const std::function<void(TMultiZep&)>& script,
           const std::function<void(QDialog&)>& dialogs = [](QDialog& d) { d.reject(); }) {
    TMultiZep zep;
    zep.ProgramName = "ZEP_TVX3";
    zep.AttachFile(file->data);
    testing_support::ScopedFormScript driver([&](QDialog& dialog) {
      if (&dialog != &zep) return dialogs(dialog);
      QApplication::processEvents();
      script(zep);
    });
    platform::ShowModal(zep);
  }
  static QColor Background(const QLineEdit& edit) { return edit.palette().color(QPalette::Base); }
  std::unique_ptr<analysis_fixture::tLoggedFile> file;
};

TEST_F(ZepSliderWindowTest, TheSliderTakesWholeNumbersStepsThemAndRefusesTheRest) {
  Run([&](TMultiZep& zep) {
    const tAnalysisView& view = AnalysisState.View;
    ASSERT_NE(zep.SliderPanel, nullptr);
    EXPECT_FALSE(zep.SliderPanel->isVisible());  // no screen state shows it
    QLineEdit& value = *zep.SliderEdit;
    QLineEdit& step = *zep.SliderDeltaEdit;
    // A drawing shows the window's status again: a mark left in the state shows only then.
    const auto redrawnSince = [&](const std::function<void()>& act) {
      zep.StatusPanels[4]->setText("as before");
      AnalysisState.Window.StatusPanels[5] = "marked";
      act();
      return zep.StatusPanels[4]->text() == "marked";
    };

    EXPECT_TRUE(redrawnSince([&] { value.setText("120"); }));
    EXPECT_EQ(view.SliderValue, 120);
    EXPECT_EQ(Background(value), QColor(Qt::white));

    // Text that is no whole number turns the box red, keeps the value and draws nothing.
    for (const char* bad : {"12.5", "abc", "", "99999999999"}) {
      EXPECT_FALSE(redrawnSince([&] { value.setText(bad); })) << bad;
      EXPECT_EQ(view.SliderValue, 120) << bad;
      EXPECT_EQ(Background(value), QColor(Qt::red)) << bad;
    }
    value.setText(" -7 ");
    EXPECT_EQ(view.SliderValue, -7);
    EXPECT_EQ(Background(value), QColor(Qt::white));

    // The up-down moves the value by the step and writes it into the box.
    step.setText("25");
    EXPECT_EQ(view.SliderStep, 25);
    zep.SliderUpDown->stepUp();
    EXPECT_EQ(value.text().toStdString(), "18");
    EXPECT_EQ(view.SliderValue, 18);
    zep.SliderUpDown->stepDown();
    zep.SliderUpDown->stepDown();
    EXPECT_EQ(value.text().toStdString(), "-32");
    EXPECT_EQ(zep.SliderUpDown->value(), 0);  // rests for the next click

    step.setText("2x");
    EXPECT_EQ(Background(step), QColor(Qt::red));
    EXPECT_EQ(view.SliderStep, 25);

    // Near the edge of what the box shows the value stops there: its eight characters
    // never cut a value into another.
    value.setText("99999990");
    zep.SliderUpDown->stepUp();
    EXPECT_EQ(value.text().toStdString(), "99999999");
    EXPECT_EQ(view.SliderValue, 99999999);
  });
  EXPECT_EQ(AnalysisState.View.SliderStep, 25);
  AnalysisState.Reset();
  EXPECT_EQ(AnalysisState.View.SliderValue, 0);
  EXPECT_EQ(AnalysisState.View.SliderStep, 1);
}

TEST_F(ZepSliderWindowTest, TheRpmInGearsHighlightNamesTheChannelRoles) {
  std::vector<std::string> shown;
  Run(
      [&](TMultiZep& zep) {
        QAction* highlight = zep.Command("SpecialRPMinGearsHighlight");
        ASSERT_NE(highlight, nullptr);
        EXPECT_TRUE(highlight->isEnabled());
        highlight->trigger();
        zep.Command("UtilityIdentifyNames")->trigger();
      },
      [&](QDialog& dialog) {
        shown.push_back(dialog.objectName().toStdString());
        dialog.reject();
      });
  EXPECT_THAT(shown, ::testing::ElementsAre("ZepnamesForm", "ZepnamesForm"));
}

}  // namespace
