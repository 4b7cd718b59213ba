// The curve-fit dialog opened from the analysis window's View command on a started
// window, driven as a user drives it: the choices tick and enable the term boxes by their
// rules, the labels show the fit, Done hands the results channel back with the fitted
// values in the window's file and its limits anew, Cancel hands nothing back.

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/forms/paint_box.h"
#include "dataanalysis/forms/curve_fit_form.h"
#include "tests/dataanalysis/zep_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using zep_fixture::Logged;

namespace {

void Choose(QDialog& form, const char* combo, const QString& text) { Child<QComboBox>(form, combo).setEditText(text); }
QString LabelText(QDialog& form, const char* name) { return Child<QLabel>(form, name).text(); }

class CurveFitFormTest : public zep_fixture::ZepTest {
protected:
  // Square = p^2 and Fit = -7 at the points 0 to 10; the window graphs Square by points.
  void StartOnSquares() {
    file = Logged({"Square", "Fit"}, 11, [](int k, int p) { return k == 0 ? double(p) * p : -7.0; });
    Start({file.get()});
    AnalysisState.Variables.FeatureVar = 0;
    AnalysisState.Plot.GraphBy = -2;
    AnalysisState.Range.RangeStart = 0;
    AnalysisState.Range.RangeFinish = 10;
  }
  std::unique_ptr<analysis_fixture::tLoggedFile> file;
};

TEST_F(CurveFitFormTest, WithoutAFileTheCommandSaysSoAndOpensNothing) {
  ScopedFormScript script([](QDialog&) { ADD_FAILURE() << "no form may open"; });
  ViewLeastSquaresFitClick();
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"DERuvir:  You must Open a data file before doing Least Squares curve fit."});
}

// The fitted equation stands whole, on as many lines as it takes, clear of the buttons
// and the plot; every caption shows its mnemonic letter, never an "&".
TEST_F(CurveFitFormTest, TheEquationIsShownWholeAndNoCaptionShowsAnAmpersand) {
  StartOnSquares();
  ScopedFormScript script([](QDialog& form) {
    Child<QCheckBox>(form, "CubicCheckBox").click();
    const QLabel& formula = Child<QLabel>(form, "FormulaLabel");
    ASSERT_FALSE(formula.text().isEmpty());
    EXPECT_GE(formula.height(), formula.heightForWidth(formula.width()));
    const auto onForm = [&form](const QWidget& w) { return QRect(w.mapTo(&form, QPoint(0, 0)), w.size()); };
    for (const QWidget* other : form.findChildren<QPushButton*>())
      EXPECT_FALSE(onForm(formula).intersects(onForm(*other))) << other->objectName().toStdString();
    EXPECT_FALSE(onForm(formula).intersects(onForm(Child<QWidget>(form, "PaintBox1"))));
    for (const QLabel* label : form.findChildren<QLabel*>())
      EXPECT_TRUE(!label->text().contains('&') || label->buddy()) << label->objectName().toStdString();
    Click(form, "CancelButton");
  });
  ViewLeastSquaresFitClick();
  EXPECT_EQ(script.Shown().size(), 1u);
}

// The form lays itself out anew for a wider window (its channel panel takes a quarter of
// the growth): the size its texts need is reached at its first opening, as at the next.
TEST_F(CurveFitFormTest, ItOpensTheFirstTimeAtTheSizeItOpensAtLater) {
  StartOnSquares();
  std::vector<std::pair<int, int>> opened;  // width, height
  ScopedFormScript script([&](QDialog& form) {
    opened.push_back({form.width(), form.height()});
    Click(form, "CancelButton");
  });
  for (int opening = 0; opening < 3; ++opening) ViewLeastSquaresFitClick();
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], opened[1]);
  EXPECT_EQ(opened[1], opened[2]);
}

TEST_F(CurveFitFormTest, AQuadraticChosenByItsBoxFitsTheSquaresAndDoneStoresTheFit) {
  StartOnSquares();
  ScopedFormScript script([](QDialog& form) {
    EXPECT_EQ(Child<QComboBox>(form, "DepenComboBox").currentText(), "Square");
    EXPECT_EQ(Child<QComboBox>(form, "IndepComboBox").currentText(), "Points");
    EXPECT_EQ(LabelText(form, "RangeLabel"), "Range is  0 to 10");
    Child<QCheckBox>(form, "CubicCheckBox").click();
    EXPECT_TRUE(Child<QCheckBox>(form, "QuadraticCheckBox").isChecked());  // the cube brings the square
    Child<QCheckBox>(form, "QuadraticCheckBox").click();
    EXPECT_FALSE(Child<QCheckBox>(form, "CubicCheckBox").isChecked());  // and leaves with it
    Child<QCheckBox>(form, "QuadraticCheckBox").click();
    EXPECT_EQ(LabelText(form, "Results2Label").toStdString(),
              "Square Mean     10.000  Regress      1.000  Offset       5.000");
    EXPECT_TRUE(Child<QPlainTextEdit>(form, "Memo1").toPlainText().contains("Quadratic term        1.000"));
    // A second variable clears and disables both term boxes; None enables them again.
    Choose(form, "SecondIndepComboBox", "Fit");
    EXPECT_FALSE(Child<QCheckBox>(form, "QuadraticCheckBox").isChecked());
    EXPECT_FALSE(Child<QCheckBox>(form, "QuadraticCheckBox").isEnabled());
    Choose(form, "SecondIndepComboBox", "None");
    EXPECT_TRUE(Child<QCheckBox>(form, "CubicCheckBox").isEnabled());
    Child<QCheckBox>(form, "QuadraticCheckBox").click();
    // The plot: the data in blue, the fitted curve over it in black.
    auto& fitForm = static_cast<TCurveFitForm&>(form);
    const QImage plot = fitForm.PaintBox1->PaintPicture();
    const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "fits";
    std::filesystem::create_directories(folder);
    plot.save(QString::fromStdString((folder / "curve_fit.png").string()));
    int blue = 0, black = 0;
    for (int y = 0; y < plot.height(); ++y)
      for (int x = 0; x < plot.width(); ++x) {
        blue += plot.pixelColor(x, y) == QColor(0, 0, 255);
        black += plot.pixelColor(x, y) == QColor(0, 0, 0);
      }
    EXPECT_GT(blue + black, 100);
    EXPECT_GT(black, 50);
    Choose(form, "ResultsVarComboBox", "Nothing");  // names no channel: refused
    Choose(form, "ResultsVarComboBox", "Fit");
    Click(form, "DoneButton");
  });
  ViewLeastSquaresFitClick();
  for (int p = 0; p <= 10; ++p) EXPECT_NEAR(file->data.GetVectorValue(p, 1), double(p) * p, 1e-9) << p;
  // The results channel's limits follow its new values.
  EXPECT_NEAR(AnalysisState.Variables.Record(1)->Value_Max, 100.0, 1e-9);
}

TEST_F(CurveFitFormTest, CancelHandsNoChannelBack) {
  StartOnSquares();
  const double before = AnalysisState.Variables.Record(1)->Value_Max;
  ScopedFormScript script([](QDialog& form) {
    Choose(form, "ResultsVarComboBox", "Fit");
    Click(form, "CancelButton");
  });
  TCurveFitForm form;
  form.FitData = file->data;
  platform::ShowModal(form);
  EXPECT_EQ(form.ResultsVar, -1);
  EXPECT_EQ(AnalysisState.Variables.Record(1)->Value_Max, before);
}

TEST_F(CurveFitFormTest, AColourChosenFromTheOptionsMenuDrawsTheFittedCurve) {
  StartOnSquares();
  ScopedFormScript script([](QDialog& dialog) {
    if (auto* colors = dynamic_cast<QColorDialog*>(&dialog)) {
      colors->setCurrentColor(QColor(0, 160, 0));
      dialog.accept();
      return;
    }
    auto& form = static_cast<TCurveFitForm&>(dialog);
    form.MainMenu1->findChild<QAction*>("OptionsColorsFit")->trigger();
    EXPECT_EQ(form.Fit().FitColor, 160 << 8);
    const QImage plot = form.PaintBox1->PaintPicture();
    int green = 0;
    for (int y = 0; y < plot.height(); ++y)
      for (int x = 0; x < plot.width(); ++x) green += plot.pixelColor(x, y) == QColor(0, 160, 0);
    EXPECT_GT(green, 50);
    Click(form, "DoneButton");
  });
  ViewLeastSquaresFitClick();
}

TEST_F(CurveFitFormTest, ABandAcrossThePlotBecomesTheFitRangeWhenAccepted) {
  StartOnSquares();
  messages->answers = {platform::Answer::No, platform::Answer::Yes};
  ScopedFormScript script([](QDialog& dialog) {
    auto& form = static_cast<TCurveFitForm&>(dialog);
    Child<QCheckBox>(form, "PlotCheckBox").click();
    const int w = form.PaintBox1->width(), h = form.PaintBox1->height();
    form.DragBand({w / 5, h / 2}, {w, h / 2});
    EXPECT_EQ(form.Fit().FitStart, 0);  // No: the range stays
    form.DragBand({w / 5, h / 2}, {w, h / 2});
    EXPECT_EQ(form.Fit().FitStart, 2);
    EXPECT_EQ(form.Fit().FitFinish, 10);
    EXPECT_EQ(Child<QLineEdit>(form, "StartEdit").text(), "2");
    Click(form, "DoneButton");
  });
  ViewLeastSquaresFitClick();
  EXPECT_EQ(messages->Questions().size(), 2u);
  EXPECT_EQ(messages->Questions().back(), "Cursor range is 2 and 10\nDo you want this to be the Fit range?");
}

}  // namespace
