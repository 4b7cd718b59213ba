// The axis-of-rotation window as a user drives it: opened from the Analysis menu on the
// test car, the side, auxiliary and view chosen, the explanations asked for, a narrow
// window, and the open file as it was.

#include <gmock/gmock.h>

#include "analyses/front/forms/axis_rotation_form.h"
#include "analyses/front/forms/front_forms_install.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/program_settings.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

namespace {

class AxisRotationWindowTest : public MainWindowTest {
protected:
  AxisRotationWindowTest() { InstallFrontAnalysisForms(); }
  ~AxisRotationWindowTest() override { InstallAnalysisDialog("TAxisRotationForm", {}); }
};

}  // namespace

TEST_F(AxisRotationWindowTest, TheChoicesComputeAgainAndEachExplanationIsOneBox) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  messages->log.clear();
  int shown = 0;
  {
    ScopedFormScript driver([&](QDialog& d) {
      ++shown;
      auto& form = dynamic_cast<TAxisRotationForm&>(d);
      const tAxisRotation& a = form.Analysis();
      ASSERT_TRUE(a.Available);
      EXPECT_FALSE(a.Left);  // starts on the right
      EXPECT_EQ(form.DescriptionLabel->text(), "Right side");
      EXPECT_THAT(form.Memo1->toPlainText().split('\n'), SizeIs(8));
      EXPECT_EQ(form.CrudLabel->text().toStdString(), a.ModelText());
      form.PaintBox1->PaintPicture();
      form.SideRadioGroup->SetItemIndex(0);
      EXPECT_TRUE(a.Left);
      form.ViewRadioGroup->SetItemIndex(2);
      form.PaintBox1->PaintPicture();
      // Explain 0 at the design ride says only that there is nothing to measure.
      Click(d, "Explain0Button");
      EXPECT_THAT(messages->Messages(), ElementsAre("Create some Ride movement"));
      Click(d, "Explain1Button");
      EXPECT_THAT(messages->Messages(), SizeIs(2));
      // A travel typed is solved once, when the edit is left; its report joins the memo.
      messages->log.clear();
      Type(d, "SolveEdit", "0.5");
      EXPECT_EQ(form.Travel().Travel, 0.0);
      emit form.SolveEdit->editingFinished();
      emit form.SolveEdit->editingFinished();
      EXPECT_EQ(form.Travel().Travel, 0.5);
      EXPECT_TRUE(form.Memo1->toPlainText().contains("Travel=     0.500"));
      EXPECT_FALSE(form.Memo1->toPlainText().contains("problem"));
      Type(d, "SolveEdit", "x");
      EXPECT_EQ(form.SolveEdit->Background(), QColor(Qt::red));
      MainWindowSettings.UpOnChange = true;
      Type(d, "SolveEdit", "0.25");
      EXPECT_EQ(form.Travel().Travel, 0.25);
      MainWindowSettings.UpOnChange = false;
      // A narrow panel shows the ratios alone.
      form.resize(680, 500);
      EXPECT_FALSE(form.Wide());
      EXPECT_EQ(form.RatioAxisValueLabel->text().size(), 10);
      messages->log.clear();
      Click(d, "DoneButton");
    });
    Run(*window, "AnalysisAxisRotation");
  }
  EXPECT_EQ(shown, 1);
  EXPECT_THAT(messages->Messages(), IsEmpty());
}
