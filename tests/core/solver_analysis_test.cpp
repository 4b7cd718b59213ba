/*
 * A small hand-made history and a real solve are turned into the solver analysis texts, graph and
 * form. The table and listing are compared line by line, and the graph through the calls noted by
 * a RecordingCanvas, whose coordinates can be worked out by hand. The last test runs
 * tDifferenceMatrix to completion, lets it open the form itself and compares what the form shows
 * with the solver's own history.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cmath>

#include "core/difference_matrix.h"
#include "core/forms/memo_lines.h"
#include "core/forms/solver_analysis_form.h"
#include "core/program_options.h"
#include "core/solver_analysis_view.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/fixed_pitch_check.h"
#include "tests/support/form_driver.h"

using namespace testing_support;

namespace {

// One variable with two steps: the determinant changes by less than 0.001.
tSolverAnalysisData TwoSteps() {
  tSolverAnalysisData data;
  data.Name = "T";
  data.NumberVariables = 1;
  data.IterationCount = 2;
  data.Accuracy = 1e-6;
  data.ValueHistory.Allocate();
  data.ErrorHistory.Allocate();
  // The first index picks the quantity and the second the step, both counted from 1. Index 1 is
  // the variable, and index 9 holds the determinant here and the overall error measure in
  // ErrorHistory.
  data.ValueHistory.At(1, 1) = 1.5;
  data.ValueHistory.At(9, 1) = 2.0;
  data.ErrorHistory.At(1, 1) = 0.25;
  data.ErrorHistory.At(9, 1) = 0.25;
  // The errors of step 2 are not set; the table prints them as zero, so the history starts out
  // zeroed after Allocate.
  data.ValueHistory.At(1, 2) = 1.5004;
  data.ValueHistory.At(9, 2) = 2.0005;
  return data;
}

}  // namespace

TEST(SolverAnalysis, ValueTableListsEveryStepAndEachNewDeterminant) {
  // The logs are to base 10: 2.0 gives 0.301 and 0.25 gives -0.602. A zero has no logarithm and is
  // printed as -20.000. The determinant of step 2, 2.0005, is within 0.001 of the first and gets
  // no line of its own.
  EXPECT_EQ(SolverAnalysisValueTable(TwoSteps()), (std::vector<std::string>{
                                                      "Solution analysis for T",
                                                      "Goal value is 1E-06",
                                                      "Determinant is        2.000000  Log is      0.301",
                                                      "  1        1.500000",
                                                      "           0.250000    -0.602        0.250000000000",
                                                      "  2        1.500400",
                                                      "           0.000000   -20.000        0.000000000000",
                                                  }));
  tSolverAnalysisData single = TwoSteps();
  single.IterationCount = 1;
  single.ValueHistory.At(9, 1) = 0.0;
  const auto lines = SolverAnalysisValueTable(single);
  // Two heading lines, the determinant, and two lines for the single step make five.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "Determinant is        0.000000  Log is    -20.000");
}

TEST(SolverAnalysis, ListingCountsTheSolversLines) {
  const std::vector<std::string> listing{"a", "b"};
  tSolverAnalysisData data = TwoSteps();
  // The data holds a pointer to the lines, so the vector must live as long as the data is used.
  data.Listing = &listing;
  EXPECT_EQ(SolverAnalysisListing(data),
            (std::vector<std::string>{"Solution analysis for T", "ListResults.Count is 2", "a", "b"}));
}

TEST(SolverAnalysis, GraphOfOneEntryIsAPlainYellowBox) {
  tSolverAnalysisData data = TwoSteps();
  data.IterationCount = 1;
  platform::RecordingCanvas canvas(300, 200);
  DrawSolverAnalysisGraph(canvas, data, 300, 200);
  EXPECT_EQ(canvas.calls, std::vector<std::string>{"FillRect 0,0,300,200 brush=255,255,0"});
}

// The canvas makes the scale easy to follow: 260 pixels over 12 + 1 intervals puts entry k at x =
// 20k, and 200 x 0.05 gives 10 pixels a decade. The top edge stands for 1E4, so 10 to the power -k
// lies at y = 10 x (4 + k).
TEST(SolverAnalysis, GraphScalesDecadesAndMarksTheGoal) {
  tSolverAnalysisData data = TwoSteps();
  data.IterationCount = 12;
  for (int k = 1; k <= 12; ++k) {
    data.ErrorHistory.At(9, k) = std::pow(10.0, -k);
    data.ErrorHistory.At(1, k) = std::pow(10.0, -k);
    data.ValueHistory.At(1, k) = 1.0 + std::pow(10.0, -k);
  }
  platform::RecordingCanvas canvas(260, 200);
  DrawSolverAnalysisGraph(canvas, data, 260, 200);
  const auto& calls = canvas.calls;
  // 1E-6 lies 10 decades below the top: 10 x 200 x 0.05 = 100.
  EXPECT_EQ(calls[1], "LineTo 0,100-260,100 pen=0,255,0/3/Solid");
  EXPECT_EQ(calls[2], "LineTo 200,0-200,200 pen=0,0,0/1/Dot");  // entry 10 of 12 at 260 x 10 / 13
  EXPECT_EQ(canvas.Texts(),
            (std::vector<std::string>{"1.0", "1.0 E-3", "1.0 E-6", "1.0 E-9", "1.0 E-12", "1.0 E-15"}));
  // The 1.0 level lies four decades below the top, 4 x 10 = 40. The labels then follow at every
  // third decade.
  EXPECT_EQ(calls[3], "LineTo 0,40-260,40 pen=0,0,0/1/Dot");
  // The error measure from 1E-1 (y 50) at entry 1 (x 20), three pixels wide.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "LineTo 20,50-40,60 pen=0,0,0/3/Solid"), calls.end());
  // The last red segment drops to the 1E-14 level (y 180) at the last entry (x 240).
  EXPECT_EQ(calls.back().substr(calls.back().find('-') + 1), "240,180 pen=255,0,0/1/Solid");
}

TEST(SolverAnalysis, FormShowsTheHistoryOfASolve) {
  // The limit is a program-wide option. It is put back right after the solve and before the first
  // ASSERT, which could leave the test early and carry the 50 into other tests.
  const int savedLimit = ProgramOptions.MaxIterations;
  ProgramOptions.MaxIterations = 50;
  tDifferenceMatrix solver;
  solver.Init(2, true, 5.0E-10, true, "Circle");
  // The two equations are x² + y² = 25 and x + y = 7, solved by 3 and 4 in either order. The start
  // gives 26.5 and 7.
  solver.Values = {2.5, 4.5};
  solver.Goals = {25, 7};
  solver.StepSizes = {0.001, 0.001};
  solver.ClearHistory();
  solver.Reset();
  // Results must be worked out from the Values that Process leaves, and before Completion is
  // asked, or the solver would judge a step by old results.
  do {
    solver.Process();
    solver.Results = {solver.Values[0] * solver.Values[0] + solver.Values[1] * solver.Values[1],
                      solver.Values[0] + solver.Values[1]};
  } while (!solver.Completion());
  ProgramOptions.MaxIterations = savedLimit;
  ASSERT_FALSE(solver.Failed());
  ASSERT_GE(solver.IterationCount, 5);

  InstallSolverAnalysisForm();
  // Keeps the form's data for the comparisons made after the form has closed.
  tSolverAnalysisData shown;
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TSolverAnalysisForm&>(dialog);
    shown = form.Data;
    EXPECT_EQ(dialog.windowTitle(), "Solver analysis for Circle");
    EXPECT_EQ(Child<QLabel>(dialog, "StoreNumberLabel").text(),
              QString::number(solver.IterationCount) + " attempts");
    auto& memo = Child<QPlainTextEdit>(dialog, "ValueMemo");
    EXPECT_TRUE(testing_support::DrawsInFixedPitch(memo));
    EXPECT_EQ(MemoLines(memo), SolverAnalysisValueTable(form.Data));
    EXPECT_EQ(MemoLines(memo)[1], "Goal value is 5E-10");
    // The two buttons switch the same memo: MessageButton puts the listing there, and
    // ProcessButton brings the value table back.
    Click(dialog, "MessageButton");
    const auto listing = MemoLines(memo);
    // Two heading lines come first, so a third line means that the solver wrote at least one.
    ASSERT_GE(listing.size(), 3u);
    EXPECT_EQ(listing[1], "ListResults.Count is " + std::to_string(solver.ListResults.size()));
    EXPECT_EQ(listing.back(), solver.ListResults.back());
    Click(dialog, "ProcessButton");
    EXPECT_EQ(MemoLines(memo)[0], "Solution analysis for Circle");

    // The memo and the graph take up the new size: both are 769 wide from x = 8, and the graph
    // starts at 264, 15 pixels below the memo's end at 40 + 209.
    dialog.resize(800, 600);
    EXPECT_EQ(memo.geometry(), QRect(8, 40, 769, 209));
    auto& graph = Child<QWidget>(dialog, "PaintBox1");
    EXPECT_EQ(graph.geometry(), QRect(8, 264, 769, 289));
    EXPECT_EQ(Child<QPushButton>(dialog, "DoneButton").x(), 704);
    const QImage image = graph.grab().toImage();
    // Two pixels in from the lower right corner, where the yellow background is expected.
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(255, 255, 0));
    // QImage::save does not create folders, so the output folder is made first.
    QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
    image.save(QString(ZARIRIZ_TEST_OUTPUT) + "/solver_analysis_graph.png");
    Click(dialog, "DoneButton");
  });
  solver.ShowSolverAnalysis();
  // Removes the form's hook again, so that later tests do not open it.
  InstallSolverAnalysisHook({});
  EXPECT_EQ(script.Shown(), std::vector<std::string>{"SolverAnalysisForm"});
  EXPECT_EQ(shown.IterationCount, solver.IterationCount);
  EXPECT_EQ(shown.ErrorHistory.At(9, 1), solver.ErrorHistory.At(9, 1));
}
