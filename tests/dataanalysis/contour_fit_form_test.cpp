// The least squares viewing window driven by its controls on a small grid: the angle's
// steps and typed values, the best angle, the term boxes that fit and store at once, a
// name that matches nothing, and the cursor that finds its grid point.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "core/forms/number_edit.h"
#include "dataanalysis/forms/contour_fit_form.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

TEST(ContourFitFormTest, TheControlsTurnFitAndStoreAsTheySay) {
  platform::ScopedScriptedMessages messages;
  tZepRealDataArray grid;
  grid.InitVector(4, 12000, 20, true);
  const char* names[] = {"Ride", "Roll", "Camber_R", "Viewing", "FitStore"};
  for (int k = 0; k < 5; ++k) grid.NameVariable(k, names[k]);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      const double ride = -1.0 + 0.5 * i, roll = -2.0 + j;
      const std::vector<double> point{ride, roll, 1.0 + 2.0 * ride, 0.0, -7.0};
      grid.StoreNextVector(point);
    }
  grid.SetDataNames("Grid test", "", "", "");
  ScopedFormScript script([](QDialog& dialog) {
    auto& form = static_cast<TContourFitForm&>(dialog);
    EXPECT_EQ(form.windowTitle(), "Contour plot for Grid test");
    EXPECT_EQ(Child<QComboBox>(form, "VariableComboBox").currentText(), "Camber_R");
    EXPECT_EQ(Child<QComboBox>(form, "ViewingComboBox").currentText(), "Viewing");
    // Camber follows ride alone: the best view looks along roll.
    EXPECT_EQ(Child<QLabel>(form, "BestViewingLabel").text().trimmed(), "-90.000");
    Click(form, "AngleUpButton");
    EXPECT_EQ(Child<QLineEdit>(form, "AngleEdit").text(), "5");
    EXPECT_DOUBLE_EQ(form.Fit().ViewingAngle, 5.0);
    Type(form, "AngleEdit", "abc");  // not a number: red, nothing taken
    EXPECT_DOUBLE_EQ(form.Fit().ViewingAngle, 5.0);
    Type(form, "AngleEdit", "30");
    EXPECT_DOUBLE_EQ(form.Fit().ViewingAngle, 30.0);
    Click(form, "BestButton");
    EXPECT_DOUBLE_EQ(form.Fit().ViewingAngle, 0.0);  // the angle across the best one
    // A store name that matches nothing stores nothing; FitStore takes the fit.
    Child<QComboBox>(form, "StoreComboBox").setEditText("Nothing");
    EXPECT_EQ(form.Fit().StoreVariable, -1);
    Child<QComboBox>(form, "StoreComboBox").setEditText("FitStore");
    form.TermCheckBoxes[0]->click();
    form.TermCheckBoxes[1]->click();
    EXPECT_TRUE(form.Fit().FitValid);
    EXPECT_TRUE(form.MenuItem("FitFirstLinear")->isChecked());
    EXPECT_LT(form.Fit().StDevError, 1e-9);
    // The cursor steps by the ride step and finds its grid point.
    Click(form, "CursorRideUpDownUp");
    EXPECT_EQ(Child<QLineEdit>(form, "CursorRideEdit").text(), "   0.500");
    EXPECT_EQ(Child<QLabel>(form, "CursorValueLabel").text(), "Camber_R      2.000");
    Click(form, "DoneButton");
  });
  TContourFitForm form;
  form.Data = grid;
  platform::ShowModal(form);
  for (std::int32_t p = 0; p <= grid.GetNumberPoints(); ++p)
    EXPECT_NEAR(grid.GetVectorValue(p, 4), grid.GetVectorValue(p, 2), 1e-9) << p;
  // The viewing values of the last angle stay in the array.
  EXPECT_NEAR(grid.GetVectorValue(0, 3), -1.0, 1e-12);
  grid.Done2();
}

}  // namespace
