// The axis-of-rotation window as a user drives it: opened from the Analysis menu on the
// test car, the side, auxiliary and view chosen, the explanations asked for, a narrow
// window, and the open file as it was.

#include <gmock/gmock.h>

#include "analyses/front/forms/axis_rotation_form.h"
#include "analyses/front/forms/front_forms_install.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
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
