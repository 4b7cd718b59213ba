/*
 * Fits a chosen column of a text table against its first column and draws data and fit. The lines
 * are scanned for a header and then for numbers; means and ranges follow, and a regression over
 * the ticked terms leaves fitted values and labels in the object. Each stage reads what the one
 * before left there, so a new column means reading the values again before fitting, and DrawCurves
 * shows the state of the last computation.
 */
#include "tables/curve_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/formatting.h"
#include "core/regression.h"
#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

// Blank-separated words; `last` also takes a word that no blank follows.
std::vector<std::string> Words(const std::string& line, bool last) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < line.size()) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos) break;
    const std::size_t end = line.find(' ', at);
    if (end == std::string::npos) {
      if (last) words.push_back(line.substr(at));
      break;
    }
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The order linear, quadratic, cubic, constant is shared by ticked, terms and Coefficients; their
// indexes must stay in step.
constexpr const char* kTermNames[] = {"Linear", "Quad", "Cubic", "Constant"};

}  // namespace

void tCurveFit::Activate() {
  YColumn = 1;
  ReadColumnNames();
  ReadColumnValues();
  ComputeCorrelation();
  Constant = false, Linear = true, Quad = false, Cubic = false;
  PerformCurveFit();
}

void tCurveFit::ReadColumnNames() {
  YNames.clear();
  // HeaderLine counts from 1 so that 0 can mean no header, with DataLineCount at -1. A header at
  // index 2 of 8 lines gives 3 and a count of 5; every later line counts, blank ones too.
  HeaderLine = 0;
  DataLineCount = -1;
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    if (HeaderLine > 0) {
      ++DataLineCount;
    } else if (!lines_[k].empty() && lines_[k][0] == ' ') {
      HeaderLine = static_cast<int>(k) + 1;
      DataLineCount = 0;
    }
  }
  if (HeaderLine == 0) return;
  const std::vector<std::string> names = Words(lines_[static_cast<std::size_t>(HeaderLine - 1)], false);
  // The first word belongs to the X column and is left out, so YNames[0] goes with YColumn 1.
  for (std::size_t k = 1; k < names.size(); ++k) YNames.push_back(names[k]);
}

void tCurveFit::ReadColumnValues() {
  // This also catches the count of -1 for a missing header, which as an unsigned size would ask
  // for an enormous array.
  if (DataLineCount < 2) {
    platform::ShowMessage("Need more than " + std::to_string(DataLineCount) + " to do Curve Fit");
    return;
  }
  ValueMemo.clear();
  X.assign(static_cast<std::size_t>(DataLineCount), 0.0);
  Y.assign(X.size(), 0.0);
  F.assign(X.size(), 0.0);
  // X and Y are new and F holds only zeros, so F must not be drawn as a fit yet.
  Fitted = false;
  for (int k = 1; k <= DataLineCount; ++k) {
    double x = 0.0, y = 0.0;
    int column = 0;
    for (const std::string& word : Words(lines_[static_cast<std::size_t>(HeaderLine - 1 + k)], true)) {
      double value = 0.0;
      // Only words that read as numbers advance the column: in "5 abc 7" 5 is column 0 and 7 is
      // column 1. A line without the wanted column keeps y at 0.
      if (!TextToReal(word, value)) continue;
      if (column == 0) x = value;
      if (column == YColumn) y = value;
      ++column;
    }
    X[static_cast<std::size_t>(k - 1)] = x;
    Y[static_cast<std::size_t>(k - 1)] = y;
    ValueMemo.push_back(RealToText10(x) + RealToText10(y));
  }
}

void tCurveFit::ComputeCorrelation() {
  if (!Enough()) return;
  tSimpleCorrelation correlation;
  correlation.Init();
  MinX = MaxX = X[0];
  MinY = MaxY = Y[0];
  for (std::size_t i = 0; i < X.size(); ++i) {
    correlation.AddPair(X[i], Y[i]);
    MinX = std::min(MinX, X[i]), MaxX = std::max(MaxX, X[i]);
    MinY = std::min(MinY, Y[i]), MaxY = std::max(MaxY, Y[i]);
  }
  if (correlation.Compute(MeanX, MeanY, StDevX, StDevY, Correlation, Slope)) {
    MeanLabel = "Mean Y " + RealToText10(MeanY);
    StDevLabel = "StDev Y" + RealToText10(StDevY);
    RsquareLabel = "R2 correl" + RealToText10(Correlation * Correlation);
  }
}

void tCurveFit::PerformCurveFit() {
  if (!Enough()) return;
  // Must come before the terms are used: MeanX centres them, and MeanY serves the sums of squares
  // at the end.
  ComputeCorrelation();
  const bool ticked[] = {Linear, Quad, Cubic, Constant};
  const auto terms = [this](double x) {
    const double d = x - MeanX;
    // With MeanX = 2, x = 5 gives 5, 9, 27 and 1. The quadratic and cubic coefficients therefore
    // apply to powers of x - MeanX, the linear one to x itself.
    return std::array<double, 4>{x, d * d, d * d * d, 1.0};
  };
  int n = 0;
  for (const bool t : ticked) n += t ? 1 : 0;
  if (n == 0) {
    platform::ShowMessage("Need more Dependent variables");
    return;
  }
  tMultipleRegression regression;
  regression.Init(n, 1, "GeoCurveFit");
  regression.DescribeModel(Cubic ? "a cubic" : Quad ? "a quadratic" : Linear ? "a line" : "a constant");
  for (int t = 0, i = 1; t < 4; ++t)
    if (ticked[t]) regression.NameIndependent(i++, kTermNames[t]);
  const std::string yName =
      YColumn >= 1 && YColumn <= static_cast<int>(YNames.size()) ? YNames[static_cast<std::size_t>(YColumn - 1)] : "Y";
  regression.NameDependent(1, yName);
  // The ticked terms of a point, in the regression's order.
  const auto used = [&](double x) {
    const auto values = terms(x);
    // Ticked terms are packed to the front: with only Quad and Constant ticked, MeanX = 2 and x =
    // 5 give 9, 1, 0, 0. All four are copied below, so regression.X needs room for four whatever n
    // is.
    std::array<double, 4> chosen{};
    for (int t = 0, i = 0; t < 4; ++t)
      if (ticked[t]) chosen[static_cast<std::size_t>(i++)] = values[static_cast<std::size_t>(t)];
    return chosen;
  };
  for (std::size_t p = 0; p < X.size(); ++p) {
    const auto values = used(X[p]);
    std::copy(values.begin(), values.end(), regression.X.begin());
    regression.Y[0] = Y[p];
    regression.AddPoint();
  }
  const bool solved = regression.Regress();
  MatrixMemo.clear();
  regression.ShowCorrelations(MatrixMemo);
  // Here i counts the ticked terms from 1 while t keeps the fixed order, so an unticked term
  // stores 0 in its own place.
  for (int t = 0, i = 1; t < 4; ++t)
    Coefficients[static_cast<std::size_t>(t)] = ticked[t] ? regression.Coefficient(i++, 1) : 0.0;
  Fitted = solved;
  if (!solved) {
    // Too few points for the terms, or terms that the others make: no fit, said once.
    CurveFitLabel = "No fit: " + regression.Problem();
    platform::ShowMessage(platform::Lines({"Multiple Regression compuatation failed", CurveFitLabel}));
    F.assign(X.size(), 0.0);
    CrudFLabel = "Error 2       N/A";
    CrudR2Label = "N/A";
    return;
  }
  CurveFitLabel = regression.EquationText();
  // For Y of 1, 2, 3 and F of 1.1, 2, 2.9, ssy is 2 and sse 0.02, so Rsquare is 0.99 and Error 2
  // is sqrt(0.02 / 3), about 0.082. Equal Y values make ssy 0, and the ratio is then not formed.
  double ssy = 0.0, sse = 0.0;
  for (std::size_t p = 0; p < X.size(); ++p) {
    F[p] = regression.FittedValue(used(X[p]).data());
    ssy += (Y[p] - MeanY) * (Y[p] - MeanY);
    sse += (Y[p] - F[p]) * (Y[p] - F[p]);
  }
  const double count = static_cast<double>(X.size());
  CrudYLabel = "StDev Y" + RealToText10(std::sqrt(ssy / count));
  CrudFLabel = "Error 2" + RealToText10(std::sqrt(sse / count));
  CrudR2Label = ssy > 0 ? "Rsquare" + RealToText10(1.0 - sse / ssy) : "N/A";
}

void tCurveFit::ChooseY(int item) {
  // The item counts from 0 and column 0 is X, so item 0 selects column 1.
  YColumn = item + 1;
  ReadColumnValues();
  PerformCurveFit();
}

void tCurveFit::DrawCurves(platform::Canvas& canvas, int width, int height, int lineWidth) const {
  canvas.pen = platform::Pen{};
  canvas.brush = platform::Brush{};
  canvas.Rectangle({0, 0, width, height});
  // The margins take 40 in each direction; a smaller box would turn the scales around.
  if (!Enough() || width < 40 || height < 40) return;
  // One panel over the box, its scales from the data's ranges; a range of zero widens
  // to one unit so that a flat line lies across the middle.
  constexpr int kMargin = 20;
  const double spanX = MaxX > MinX ? MaxX - MinX : 1.0;
  const bool fitted = Fitted && F.size() == X.size();
  // F joins the range so that a curve swinging beyond the data stays inside the panel.
  const double lowY = fitted ? std::min(MinY, *std::min_element(F.begin(), F.end())) : MinY;
  const double highY = fitted ? std::max(MaxY, *std::max_element(F.begin(), F.end())) : MaxY;
  const double spanY = highY > lowY ? highY - lowY : 1.0;
  const double baseY = highY > lowY ? lowY : lowY - 0.5;
  const auto px = [&](double x) { return kMargin + static_cast<int>(std::lround((x - MinX) / spanX * (width - 2 * kMargin))); };
  const auto py = [&](double y) {
    // Canvas Y grows downward, hence the subtraction from the height. A flat line in a height of
    // 100 gets 0.5 * 60 = 30 and lands at 100 - 20 - 30 = 50.
    return height - kMargin - static_cast<int>(std::lround((y - baseY) / spanY * (height - 2 * kMargin)));
  };
  canvas.TextOut(2, 2, RealToTrimmedText10(highY));
  canvas.TextOut(2, height - kMargin + 2, RealToTrimmedText10(MinX) + " .. " + RealToTrimmedText10(MaxX));
  canvas.pen.width = lineWidth;
  // Points are joined in the order of the table's lines, not sorted by X.
  for (std::size_t i = 1; i < X.size(); ++i) {
    canvas.pen.color = platform::ColorFromValue(0xFF0000);
    canvas.MoveTo(px(X[i - 1]), py(Y[i - 1]));
    canvas.LineTo(px(X[i]), py(Y[i]));
    if (!fitted) continue;
    canvas.pen.color = platform::ColorFromValue(0x0000FF);
    canvas.MoveTo(px(X[i - 1]), py(F[i - 1]));
    canvas.LineTo(px(X[i]), py(F[i]));
  }
  canvas.pen.width = 1;
}
