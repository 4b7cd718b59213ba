/*
 * Turns a solver's recorded history into text lines and a logarithmic graph. The table and the
 * graph both cap the step and variable counts to the size of tSolverHistory and need both
 * histories allocated; without them the table is only its two heading lines and the graph only its
 * background. The listing needs no history.
 */
#include "core/solver_analysis_view.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/numeric_text.h"

namespace {

// log10 of a magnitude, with -20 standing for 0.
double LogText(double value) { return value == 0.0 ? -20.0 : std::log10(std::fabs(value)); }

}  // namespace

std::vector<std::string> SolverAnalysisValueTable(const tSolverAnalysisData& data) {
  std::vector<std::string> lines{"Solution analysis for " + data.Name,
                                 "Goal value is " + GeneralRealText(data.Accuracy, 5, 2)};
  const int n = std::min(data.NumberVariables, tSolverHistory::Rows);
  const int entries = std::min(data.IterationCount, tSolverHistory::Entries);
  if (!data.ValueHistory.Allocated() || !data.ErrorHistory.Allocated()) return lines;
  // The last determinant printed, not that of the previous step, so slow drift adds up: after 2.5,
  // a 2.5004 prints nothing but 2.502 prints a new line.
  double lastDeterminant = 99.0;
  for (int k = 1; k <= entries; ++k) {
    const double determinant = data.ValueHistory.At(9, k);
    if (std::fabs(determinant - lastDeterminant) > 0.001) {
      lines.push_back("Determinant is " + RealToText15(determinant) + "  Log is " +
                      RealToText10(LogText(determinant)));
      lastDeterminant = determinant;
    }
    std::string values = IntegerText(k, 3);
    // Blanks in place of the step number, so that the errors stand under their values.
    std::string errors = "   ";
    for (int i = 1; i <= n; ++i) {
      values += " " + RealToText15(data.ValueHistory.At(i, k));
      errors += " " + RealToText15(data.ErrorHistory.At(i, k));
    }
    const double measure = data.ErrorHistory.At(9, k);
    lines.push_back(values);
    lines.push_back(errors + RealToText10(LogText(measure)) + "  " + CutText(FixedPointText(measure, 20, 12), 20));
  }
  return lines;
}

std::vector<std::string> SolverAnalysisListing(const tSolverAnalysisData& data) {
  const std::size_t count = data.Listing ? data.Listing->size() : 0;
  std::vector<std::string> lines{"Solution analysis for " + data.Name,
                                 "ListResults.Count is " + std::to_string(count)};
  if (data.Listing) lines.insert(lines.end(), data.Listing->begin(), data.Listing->end());
  return lines;
}

void DrawSolverAnalysisGraph(platform::Canvas& canvas, const tSolverAnalysisData& data, int width, int height) {
  using platform::PenStyle;
  // The background is painted before the checks, so a history that cannot be drawn still clears
  // the area.
  canvas.brush = {{255, 255, 0}, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, width, height});
  const int entries = std::min(data.IterationCount, tSolverHistory::Entries);
  // A curve needs two points to have a line.
  if (entries < 2 || !data.ValueHistory.Allocated() || !data.ErrorHistory.Allocated()) return;
  const int n = std::min(data.NumberVariables, tSolverHistory::Rows);

  // Pixel positions round to the nearest integer, halves to even.
  auto y = [height](double value) {
    // Zero has no logarithm and is drawn as 1.0E-14, at nine tenths of the height.
    const double magnitude = value == 0.0 ? 1.0E-14 : std::fabs(value);
    // Twenty decades share the height, 0.05 each. At 400 pixels, 1 lies at 80 and 1.0E-6 at 200.
    return static_cast<int>(std::lrint((4.0 - std::log10(magnitude)) * height * 0.05));
  };
  // Dividing by entries + 1 leaves a gap at both sides: 4 entries on 500 pixels lie at 100, 200,
  // 300 and 400.
  auto x = [width, entries](int k) { return static_cast<int>(std::lrint(double(width) * k / (entries + 1))); };
  auto setPen = [&canvas](platform::Color color, int penWidth, PenStyle style) {
    canvas.pen = {color, penWidth, style};
  };
  auto curve = [&](auto valueOf) {
    // Each curve starts with a move, so it is not joined to the one before.
    canvas.MoveTo(x(1), y(valueOf(1)));
    for (int k = 2; k <= entries; ++k) canvas.LineTo(x(k), y(valueOf(k)));
  };

  setPen({0, 255, 0}, 3, PenStyle::Solid);
  canvas.MoveTo(0, y(data.Accuracy));
  canvas.LineTo(width, y(data.Accuracy));

  setPen(platform::colors::Black, 1, PenStyle::Dot);
  for (int k = 10; k <= entries; k += 10) {
    canvas.MoveTo(x(k), 0);
    canvas.LineTo(x(k), height);
  }
  const char* labels[6] = {"1.0", "1.0 E-3", "1.0 E-6", "1.0 E-9", "1.0 E-12", "1.0 E-15"};
  for (int j = 0; j < 6; ++j) {
    // The same scale as y(), three decades apart from 1.0 down, so the labels hold for the curves.
    const int level = static_cast<int>(std::lrint((4.0 + 3.0 * j) * height * 0.05));
    canvas.MoveTo(0, level);
    canvas.LineTo(width, level);
    canvas.TextOut(2, level + 2, labels[j]);
  }

  setPen(platform::colors::Black, 3, PenStyle::Solid);
  curve([&](int k) { return data.ErrorHistory.At(9, k); });
  setPen(platform::colors::Black, 1, PenStyle::Solid);
  for (int i = 1; i <= n; ++i) curve([&](int k) { return data.ErrorHistory.At(i, k); });
  // How far each value still was from where the solver ended.
  setPen({255, 0, 0}, 1, PenStyle::Solid);
  // The last difference is zero for finite values, so these curves end at the level that stands
  // for zero.
  for (int i = 1; i <= n; ++i)
    curve([&](int k) { return data.ValueHistory.At(i, k) - data.ValueHistory.At(i, entries); });
}
