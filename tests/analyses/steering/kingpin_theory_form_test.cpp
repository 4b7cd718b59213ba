// The kingpin form as a user drives it: opened from the Analysis menu with its choices
// as every opening starts them, the change typed or scrolled (each control following
// the other), the kept joint, the movement, the range and the cursor, Help's listings in
// one box, and the views painted without a word.

#include <gmock/gmock.h>

#include "analyses/steering/forms/kingpin_theory_form.h"
#include "analyses/steering/kingpin_theory_views.h"
#include "analyses/steering/forms/steering_forms_install.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/steering/steering_fixture.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace steering_testing;
using namespace testing_support;

namespace {

std::string Text(const TGeoKingpinTheoryForm& form, const std::string& label) {
  return form.ValueLabel(label)->text().toStdString();
}

class KingpinTheoryFormTest : public ::testing::Test {
protected:
  void SetUp() override { SolveAt(car, 0.0); }

  // Opens the form on the car's record, runs the script on it and closes it.
  void ShowOn(const std::function<void(TGeoKingpinTheoryForm&)>& script) {
    TGeoKingpinTheoryForm form;
    form.Record = car.g();
    ScopedFormScript driver([&](QDialog& dialog) {
      script(form);
      dialog.close();
    });
    platform::ShowModal(form);
  }

  tSolvedTestCar car;
};

}  // namespace

TEST_F(MainWindowTest, TheKingpinTheoryItemOpensTheFormAtItsStartAndWritesNothingBack) {
  InstallSteeringAnalysisForms();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  int shown = 0;
  {
    ScopedFormScript driver([&](QDialog& dialog) {
      auto& form = dynamic_cast<TGeoKingpinTheoryForm&>(dialog);
      ++shown;
      EXPECT_EQ(form.windowTitle().toStdString(), "Kingpin Analysis of " + form.Record.Suspension_File_Name);
      EXPECT_THAT(form.MissingLayoutControls(), ::testing::IsEmpty());
      // Static, the lower joint kept, sideways, no change, +-30 degrees, the cursor at 0.
      EXPECT_EQ(form.StaDynRadioGroup->ItemIndex(), 0);
      EXPECT_EQ(form.MaintainRadioGroup->ItemIndex(), 1);
      EXPECT_EQ(form.ModeRadioGroup->ItemIndex(), 0);
      EXPECT_EQ(form.RangeRadioGroup->ItemIndex(), 4);
      EXPECT_EQ(form.AdjustEdit->text().toStdString(), " 0.000");
      EXPECT_EQ(form.SteerScrollBar->minimum(), -300);
      EXPECT_EQ(form.SteerScrollBar->value(), 0);
      EXPECT_TRUE(form.Analysis().SweepReady);
      // A change, then the close box (first opening) or Done (second): nothing goes back.
      form.MaintainRadioGroup->SetItemIndex(0);
      form.AdjustScrollBar->setValue(20);
      if (shown == 1) dialog.close();
      else Click(dialog, "DoneButton");
    });
    ASSERT_TRUE(window->Command("AnalysisKingpinTheoryMenu")->isEnabled());
    Run(*window, "AnalysisKingpinTheoryMenu");
    Run(*window, "AnalysisKingpinTheoryMenu");
  }
  EXPECT_EQ(shown, 2);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
  EXPECT_FALSE(MainWindowState.GeoFile(1).Geometry().GeometryChanged);
  RemoveSteeringAnalysisForms();
}

TEST_F(KingpinTheoryFormTest, TheChangeIsTypedOrScrolledAndEachControlFollowsTheOther) {
  ShowOn([&](TGeoKingpinTheoryForm& form) {
    const steering::tKingpinTheory& k = form.Analysis();
    EXPECT_EQ(Text(form, "StaticKingpinLabel"), RealToText10(k.StaticAxis.Kingpin));
    EXPECT_EQ(Text(form, "PointEzLabel"), RealToText10(k.Static.E.Z) + " static");
    EXPECT_EQ(Text(form, "PointBBzLabel"), RealToText10(k.Current.B.Z) + " dynamic");
    EXPECT_EQ(Text(form, "AdjustKingpinLabel"), Text(form, "StaticKingpinLabel")) << "no change yet";
    for (const QWidget* child : form.DataPanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(form.DataPanel->rect().contains(child->geometry())) << child->objectName().toStdString();

    Type(form, "AdjustEdit", "1.5");
    emit form.AdjustEdit->editingFinished();  // taken when the edit is left, by the default setting
    EXPECT_EQ(form.AdjustScrollBar->value(), 15);
    EXPECT_DOUBLE_EQ(k.AdjustValue, 1.5);
    EXPECT_EQ(Text(form, "AdjustKingpinLabel"), RealToText10(k.StaticAxis.Kingpin + 1.5));
    EXPECT_EQ(Text(form, "AdjustBzLabel"), RealToText10(k.Static.B.Z) + " adjust") << "the lower joint kept";

    // Not a number: the edit turns red and nothing else moves.
    Type(form, "AdjustEdit", "abc");
    emit form.AdjustEdit->editingFinished();
    EXPECT_EQ(form.AdjustEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.AdjustScrollBar->value(), 15);
    EXPECT_DOUBLE_EQ(k.AdjustValue, 1.5);

    form.AdjustScrollBar->setValue(25);
    EXPECT_EQ(form.AdjustEdit->text().toStdString(), "    2.5");
    EXPECT_DOUBLE_EQ(k.AdjustValue, 2.5);

    // The upper joint kept, moved along the lower arm.
    form.MaintainRadioGroup->SetItemIndex(0);
    form.ModeRadioGroup->SetItemIndex(1);
    EXPECT_EQ(Text(form, "AdjustEyLabel"), RealToText10(k.Static.E.Y));
    EXPECT_NE(Text(form, "AdjustBzLabel"), RealToText10(k.Static.B.Z) + " adjust");
    EXPECT_NEAR(k.AdjustedAxis.Kingpin, k.StaticAxis.Kingpin + 2.5, 1e-9);

    form.StaDynRadioGroup->SetItemIndex(1);
    EXPECT_TRUE(k.Dynamic);
    EXPECT_EQ(Text(form, "AdjustCamberLabel"), RealToText10(k.CurrentCamber));

    // A narrower range limits the cursor and the sweep.
    form.SteerScrollBar->setValue(120);
    EXPECT_DOUBLE_EQ(k.CursorSteer, 12.0);
    form.RangeRadioGroup->SetItemIndex(0);
    EXPECT_EQ(form.SteerScrollBar->minimum(), -50);
    EXPECT_EQ(form.SteerScrollBar->maximum(), 50);
    EXPECT_DOUBLE_EQ(k.CursorSteer, 5.0);
    EXPECT_EQ(k.RangeMax, 5);
    EXPECT_NEAR(k.Cursor.Toe, 5.0, 0.05);
  });
  // The refused change says why once.
  EXPECT_THAT(car.script->Messages(), ::testing::ElementsAre("\"abc\" is not a number."));
}

TEST_F(KingpinTheoryFormTest, TheViewsPaintSilentlyAndHelpSaysItsListingsInOneBox) {
  ShowOn([&](TGeoKingpinTheoryForm& form) {
    form.resize(700, 480);
    EXPECT_FALSE(form.DataViewPaintBox->isVisible());
    EXPECT_FALSE(form.SteerScrollBar->isVisible());
    form.resize(900, 600);
    ASSERT_TRUE(form.DataViewPaintBox->isVisible());
    EXPECT_TRUE(form.RangeRadioGroup->isVisible());
    form.SteerScrollBar->setValue(-100);
    for (TPaintBox* box : {form.RearViewPaintBox, form.SideViewPaintBox, form.DataViewPaintBox}) {
      const QImage& picture = box->PaintPicture();
      EXPECT_FALSE(picture.isNull()) << box->objectName().toStdString();
    }
    EXPECT_THAT(car.script->Messages(), ::testing::IsEmpty()) << "no box from a paint";
    // What the side view and the graph write: the cursor's heights against the estimate,
    // and the title of each curve.
    platform::RecordingCanvas side(400, 300), data(400, 300);
    steering::DrawKingpinSide(form.Analysis(), false, 100.0, side);
    steering::DrawKingpinData(form.Analysis(), false, data);
    EXPECT_THAT(side.Texts(), ::testing::Contains("Steer =" + RealToText15(-10.0)));
    EXPECT_THAT(side.Texts(), ::testing::Contains("Locked " + RealToText15(form.Analysis().Cursor.N.Z)));
    EXPECT_THAT(data.Texts(), ::testing::IsSupersetOf({"Static Locked Wheel", "Static Contact", "Adj Locked Wheel",
                                                       "Adj Contact", "Hub Center"}));
    EXPECT_TRUE(AllFinite(side.Texts()));
    EXPECT_TRUE(AllFinite(data.Texts()));
    EXPECT_FALSE(data.CallsOf("LineTo").empty());

    Click(form, "HelpButton");
    ASSERT_EQ(car.script->Messages().size(), 1u);
    const std::string help = car.script->Messages()[0];
    EXPECT_THAT(help, ::testing::StartsWith("RotateTarget( "));
    EXPECT_THAT(help, ::testing::HasSubstr("Now do AdjustJig with altered suspension"));
    EXPECT_THAT(help, ::testing::HasSubstr("AdjustJig: RotateTarget( "));
  });
}
