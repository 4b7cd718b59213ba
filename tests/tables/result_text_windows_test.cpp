// The windows of the result tables as text, driven as a user drives them: the formatted
// table from Table > "Print formatted", the curve fit of the graphs' text, and the sweep
// display offered after a ride sweep from the menu.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "core/forms/memo_lines.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/results/table_forms.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/main_window_state.h"
#include "tables/sweep_display.h"
#include "tables/table_format.h"
#include "tests/support/form_driver.h"
#include "tests/tables/table_forms_fixture.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

// The tests work on the global TableOfValues and SweepDisplayState, so the destructor resets both;
// otherwise one test's cells or sweep would still be there when the next begins.
class ResultTextWindowsTest : public testing_support::TableFormsWindowTest {
protected:
  ~ResultTextWindowsTest() override {
    TableOfValues.Reset();
    SweepDisplayState.Reset();
  }
  // Takes a fresh copy of the memo's lines at each call, so a copy taken earlier can be compared
  // with what the memo holds after an edit.
  static std::vector<std::string> Shown(QDialog& dialog, const char* memo) {
    return MemoLines(Child<QPlainTextEdit>(dialog, memo));
  }
};

TEST_F(ResultTextWindowsTest, TheFormattedTableFollowsItsChoicesAndRefusesWhatItCannotUse) {
  auto window = OpenCar();
  ASSERT_TRUE(window->Command("TableFormatPrintMenu")->isEnabled());
  TableOfValues.Reset();
  TableOfValues.ColumnCount = 3;
  TableOfValues.SetCell(1, 0, "Camber");
  TableOfValues.SetCell(2, 0, "Toe");
  for (int row = 1; row <= 2; ++row) {
    TableOfValues.SetCell(0, row, "pos");
    TableOfValues.SetCell(1, row, "12.26");
  }
  // Row 0 holds the headings, so two filled rows go with a LastEntry of 1.
  TableOfValues.LastEntry = 1;

  // The script has to exist before the command runs: its body acts on the dialog while it is open,
  // and the click on DoneButton ends the dialog so that Run can return.
  ScopedFormScript script([&](QDialog& dialog) {
    const auto first = Shown(dialog, "TableMemo");
    EXPECT_EQ(first, FormatTable(CellsOf(TableOfValues), tTableFormat{}));
    // A count of blanks out of range turns the edit red and leaves the memo.
    Type(dialog, "BlanksEdit", "10");
    EXPECT_EQ(Child<TNumberEdit>(dialog, "BlanksEdit").Background(), QColor(Qt::red));
    EXPECT_EQ(Shown(dialog, "TableMemo"), first);
    Child<QComboBox>(dialog, "FormatComboBox").setEditText("bogus");
    EXPECT_EQ(Shown(dialog, "TableMemo"), first);
    // A usable format and a blank count of 0 replace the two refused entries before the memo is
    // read again. With one decimal the cell 12.26 comes out as 12.3.
    Child<QComboBox>(dialog, "FormatComboBox").setCurrentIndex(0);  // "X.X"
    Type(dialog, "BlanksEdit", "0");
    Child<QCheckBox>(dialog, "SkipCheckBox").setChecked(true);
    EXPECT_EQ(Shown(dialog, "TableMemo")[1], "pos                 12.3");
    Click(dialog, "DoneButton");
  });
  Run(*window, "TableFormatPrintMenu");
  EXPECT_EQ(script.Shown().size(), 1u);
  // The exact comparison also shows that the blank count of 10 raised no message; only the format
  // "bogus" did.
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Invalid format"});
}

TEST_F(ResultTextWindowsTest, TheCurveFitOfTheGraphsTextFitsWhatIsTickedAndDrawsBothCurves) {
  auto window = OpenCar();
  ASSERT_TRUE(window->HasCommand("GraphCurveFitMenu"));
  std::vector<std::string> lines{"Ride sweep", "  Ride   Camber  Toe "};
  // Nine points from x = -2 to 2 on the parabola 2 + 3x - x², for example -8 at x = -2 and 4 at x
  // = 2. The values are multiples of 0.25, so six printed decimals lose nothing.
  for (int i = -4; i <= 4; ++i) {
    const double x = i * 0.5;
    lines.push_back(std::to_string(x) + " " + std::to_string(2 + 3 * x - x * x) + " 0.1");
  }
  std::string linearOnly;
  ScopedFormScript script([&](QDialog& dialog) {
    EXPECT_EQ(Child<TRadioGroup>(dialog, "YvarRadioGroup").ItemIndex(), 0);
    linearOnly = Child<QLabel>(dialog, "CrudR2Label").text().toStdString();
    // The data in blue and the straight line of the first fit in red.
    const QImage& picture = Child<TPaintBox>(dialog, "PaintBox1").PaintPicture();
    int blue = 0, red = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        // Pixels count only on an exact colour match; each comparison adds 0 or 1.
        const QColor c = picture.pixelColor(x, y);
        blue += c == QColor(Qt::blue);
        red += c == QColor(Qt::red);
      }
    EXPECT_GT(blue, 0);
    EXPECT_GT(red, 0);
    // With the constant and the square ticked the fit can reproduce the data exactly, so Rsquare
    // rises to 1.000; the cubic term has nothing left to explain.
    for (const char* box : {"ConstantCheckBox", "QuadCheckBox", "CubicCheckBox"})
      Child<QCheckBox>(dialog, box).setChecked(true);
    EXPECT_EQ(Child<QLabel>(dialog, "CrudR2Label").text(), "Rsquare     1.000");
    EXPECT_EQ(Shown(dialog, "ValueMemo").size(), 9u);
    Click(dialog, "DoneButton");
  });
  GraphCurveFit(lines);
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_NE(linearOnly, "Rsquare     1.000");
  EXPECT_FALSE(MainWindowState.FitFormsToMain);

  // A single line is refused before any dialog opens, so the count of shown dialogs stays at the
  // one from the first call.
  GraphCurveFit({"one line"});
  EXPECT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(messages->Messages().back(), "Need more lines in the Package memo to do Curve Fit");
}

// The limits dialog answered with a ride sweep from -2 to 2 by 0.25.
struct tRideSweepLimits : tMainWindowHooks {
  // Fills the caller's record and order through the references and returns true. The span of 4 in
  // steps of 0.25 makes 16 steps and so 17 positions, the number the display's label must show.
  bool GetIterationLimits(int, TSuspensionGeometryRecord& g, int& order) override {
    g.Ride_Start = -2.0;
    g.Ride_Finish = 2.0;
    g.Ride_Delta = 0.25;
    order = -1;
    return true;
  }
};

TEST_F(ResultTextWindowsTest, ARideSweepFromTheMenuOffersItsDisplayWhichListsTheChosenMultiples) {
  auto window = OpenCar();
  EXPECT_TRUE(window->Command("ReportsOldDisplay")->isEnabled());
  std::vector<std::string> rides;
  bool sortLocked = false;
  ScopedFormScript script([&](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle().toStdString().rfind("Display ", 0), 0u);
    sortLocked = !Child<TRadioGroup>(dialog, "SortRadioGroup").isEnabled();
    EXPECT_EQ(Child<QLabel>(dialog, "NumberPointsLabel").text(), "17 points");
    // Of the 17 rides, the multiples of 0.5 are the nine from -2 to 2.
    Type(dialog, "MultipleEdit", "0.5");
    bool inRows = false;
    for (const std::string& line : Shown(dialog, "Memo1")) {
      // Rows count from a dashed rule to the next empty line, which leaves headings out. The cap
      // of nine keeps later tables from adding to the list, and the first seven characters are the
      // ride column.
      if (line.starts_with(" ------")) inRows = true;
      else if (line.empty()) inRows = false;
      else if (inRows && rides.size() < 9) rides.push_back(line.substr(0, 7));
    }
    Click(dialog, "DoneButton");
  });
  auto& c = MainWindowState.Compute;
  // The old value is saved before the next line overwrites it; in the other order both fields
  // would hold 2.
  c.PreviousCompute = c.CurrentCompute;
  c.CurrentCompute = 2;
  messages->answers = {platform::Answer::Yes};
  tRideSweepLimits limits;
  GEOiterateCompute(true, limits);
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(messages->Questions().front(), "Do you want to produce Reports (like the DOS Display program)?");
  EXPECT_TRUE(sortLocked);
  EXPECT_EQ(rides, (std::vector<std::string>{" -2.000", " -1.500", " -1.000", " -0.500", "  0.000", "  0.500",
                                             "  1.000", "  1.500", "  2.000"}));
}

}  // namespace

namespace {

TEST_F(ResultTextWindowsTest, ReportsDisplayListsEveryPositionWithTheSortLeftToTheUser) {
  auto window = OpenCar();
  bool sortFree = false;
  // The script sets this to 0 before counting, so -1 would mean that the dialog never opened.
  int rows = -1;
  ScopedFormScript script([&](QDialog& dialog) {
    sortFree = Child<TRadioGroup>(dialog, "SortRadioGroup").isEnabled() &&
               Child<TRadioGroup>(dialog, "SortRadioGroup").ItemIndex() == -1;
    Click(dialog, "ProduceButton");
    bool inRows = false;
    rows = 0;
    for (const std::string& line : Shown(dialog, "Memo1")) {
      // There is no cap here, unlike in the sweep test, so the rows of both tables are added
      // together.
      if (line.starts_with(" ------")) inRows = true;
      else if (line.empty()) inRows = false;
      else if (inRows) ++rows;
    }
    Click(dialog, "DoneButton");
  });
  Run(*window, "ReportsOldDisplay");
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(sortFree);
  // The two tables ticked at each opening, one row for each stored position.
  auto& st = MainWindowState;
  // The stored positions number one more than GetNumberPoints returns: a result of 16 would mean
  // 17 rows in each table and 34 in total.
  EXPECT_EQ(rows, 2 * (st.GeoFile(st.nGeoFeature).Geometry().tResults->GetNumberPoints() + 1));
}

}  // namespace
