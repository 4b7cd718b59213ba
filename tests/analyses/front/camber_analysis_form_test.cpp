// The camber window as a user drives it: opened from the Analysis menu on the test car,
// a ride and roll typed and scrolled, a compare centre typed, the reference, scrub and
// range switched, and the open file as it was.

#include <gmock/gmock.h>

#include "analyses/front/forms/camber_analysis_form.h"
#include "analyses/front/forms/front_forms_install.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace testing_support;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

bool Red(TNumberEdit& edit) { return edit.Background() == QColor(Qt::red); }

class CamberWindowTest : public MainWindowTest {
protected:
  CamberWindowTest() { InstallFrontAnalysisForms(); }
  ~CamberWindowTest() override { InstallAnalysisDialog("TCamberAnalysisForm", {}); }
};

}  // namespace

TEST_F(CamberWindowTest, RideAndRollAreTypedAndScrolledAndTheRangeAndReferenceSwitch) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  messages->log.clear();
  int shown = 0;
  {
    ScopedFormScript driver([&](QDialog& d) {
      ++shown;
      auto& form = dynamic_cast<TCamberAnalysisForm&>(d);
      const tCamberAnalysis& c = form.Analysis();
      ASSERT_TRUE(c.Available);
      EXPECT_EQ(form.EstimateValueLabel->text(), form.CurrentValueLabel->text());
      for (TPaintBox* box : {form.PaintBox1, form.PaintBox2, form.PaintBox3}) box->PaintPicture();
      // A typed ride moves its bar and the estimate by the ride gain.
      Type(d, "RideEdit", "2");
      EXPECT_EQ(c.Ride, 2.0);
      EXPECT_EQ(form.RideScrollBar->value(), -50);  // inches: the bar spans 4 each way
      EXPECT_NEAR(c.Estimate, c.Camber + (2.0 - c.Ride0) * c.Gains.RideCamber, 1e-12);
      form.RollScrollBar->setValue(40);
      EXPECT_DOUBLE_EQ(c.Roll, 2.0);
      EXPECT_EQ(form.RollEdit->text(), "   2.000");
      // Bad texts: red, nothing changes.
      Type(d, "CompareICYEdit", "x");
      EXPECT_TRUE(Red(*form.CompareICYEdit));
      EXPECT_EQ(c.CompareY, c.IC.Y);
      Type(d, "MultipleEdit", "0.5");
      EXPECT_TRUE(Red(*form.MultipleEdit));
      EXPECT_EQ(form.Scale(), 100.0);
      Type(d, "CompareICYEdit", "-60");
      EXPECT_EQ(c.CompareY, -60.0);
      EXPECT_NE(form.CompareRideValueLabel->text(), form.RideCamberValueLabel->text());
      // The compare centre on the contact's Y: no gains, N/A.
      Type(d, "CompareICYEdit", QString::number(c.P.Y));
      EXPECT_EQ(form.CompareRideValueLabel->text().trimmed(), "N/A");
      form.ReferenceRadioGroup->SetItemIndex(1);
      EXPECT_EQ(c.AngleChange, 0.0);
      form.RangeCheckBox->setChecked(true);
      EXPECT_TRUE(form.RangePanel->isVisibleTo(&form));
      EXPECT_TRUE(form.PaintBox4->isVisibleTo(&form));
      EXPECT_EQ(form.RideMaxEdit->text(), "    4.0");
      Type(d, "RideMaxEdit", "0");
      EXPECT_FALSE(form.RideScrollBar->isEnabled());
      form.PaintBox4->PaintPicture();
      Click(d, "RangeDetailsButton");
      EXPECT_THAT(messages->Messages(), ElementsAre(StartsWith("Range details")));
      messages->log.clear();
      form.SideRadioGroup->SetItemIndex(1);
      EXPECT_TRUE(c.Left);
      EXPECT_EQ(c.Ride, c.Ride0);
      form.ScrubCheckBox->setChecked(true);
      form.RangeCheckBox->setChecked(false);
      form.PaintBox4->PaintPicture();
      Click(d, "DoneButton");
    });
    Run(*window, "AnalysisCamberTheoryMenu");
  }
  EXPECT_EQ(shown, 1);
  EXPECT_THAT(messages->Messages(), IsEmpty());
}
