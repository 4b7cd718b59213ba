/*
 * Fits one channel of a recording by least squares against the point number, the time or another
 * channel, as a line, quadratic or cubic, or as a plane with a second channel. The choosers and
 * setters change one selection, and those that affect the fit run ComputeFit, which checks the
 * ranges, gathers the plot's extremes, feeds the regression and writes the labels and memo.
 * DrawFit, Evaluate and Verify then work from that stored solution through FittedValue, so
 * ComputeFit has to run before them. DrawFit also writes the fitted values into the results
 * channel and leaves the axis selection and limits that PointAtPixel uses to turn a pixel into a
 * point.
 */
#include "dataanalysis/curve_fit.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/regression.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tFitPlacements FitPlacements;
// The initializer runs for its side effect, the registration of the callback that resets
// FitPlacements; nothing reads the bool itself.
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { FitPlacements.Reset(); });

namespace {

constexpr const char* kTitle = "CurveFit";
// The labels in ShowPolynomial are 17 characters long, so a cut at 27 leaves ten for the number.
constexpr int kCutPolynomial = 27;

std::string N(long long value) { return std::to_string(value); }

// A blank after each third decimal of the first `groups` groups.
std::string GroupDecimals(std::string text, int groups) {
  const auto point = text.find('.');
  if (point == std::string::npos) return text;
  // Works from the last group back to the first, so that an inserted blank does not shift the
  // positions still to come. With one group "0.001234" becomes "0.001 234"; a text that ends right
  // at a group gets no trailing blank.
  for (int g = groups; g >= 1; --g) {
    const auto at = point + 1 + static_cast<std::size_t>(3 * g);
    if (at < text.size()) text.insert(at, " ");
  }
  return text;
}

bool BeginsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The whole text after its leading blanks has to be a number: "12a" and "12 " fail, as does an
// empty text or one out of the range of long, where stol throws. On failure `value` is left as it
// was.
bool ReadsAsInteger(const std::string& text, std::int32_t& value) {
  const std::string t = TrimLeadingBlanks(text);
  if (t.empty()) return false;
  std::size_t used = 0;
  try {
    const long v = std::stol(t, &used);
    if (used != t.size()) return false;
    value = static_cast<std::int32_t>(v);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

// Small magnitudes get more decimals so that they do not print as zeros: 0.005 is shown with six,
// 0.000002 with nine. The bounds apply to the absolute value, and exactly 0.01 already takes the
// six-decimal form.
std::string FitNumberText(double v) {
  if (std::fabs(v) > 0.01) return FixedPointText(v, 9, 3);
  if (std::fabs(v) <= 0.00001) return GroupDecimals(FixedPointText(v, 14, 9), 2);
  return GroupDecimals(FixedPointText(v, 10, 6), 1);
}

// FitData must hold its data before this call, since the time interval is read from it here and
// ComputeFit reads its points. The fit range starts equal to the plot range, which meets
// ComputeFit's rule that it lie inside.
void tLeastSquaresFit::Start(const tCurveFitStart& start) {
  ResultsVar = -1;
  SecondVar = -1;
  FitSieveVar = -1;
  FitSieveSign = 1;
  FitSieveValue = 0.0;
  QuadraticTerm = CubicTerm = false;
  ConstantTerm = true;
  PlotByPoints = false;
  FitSmoothing = -1;
  FitLineStyle = 0;
  ShowCorrelation = true;
  DataColor = 0xFF0000;
  FitColor = 0;
  CorrelColor = 0xFF00FF;
  WideData = WideFit = WideCorrel = 0;
  EvaluateX = EvaluateSecond = 0.0;
  FitTimeInterval = FitData.GetTimeInterval();
  IndependentVar = start.GraphBy;
  DependentVar = start.DependentVar;
  PlotBegin = FitStart = start.RangeStart;
  PlotEnd = FitFinish = start.RangeFinish;
  ComputeFit();
}

// The two special selectors need no channel: with an interval of 0.01, point 250 gives 250 by
// points and 2.5 by time. Everything that needs the independent value of a point takes it from
// here, so the fit and the drawn curve agree.
double tLeastSquaresFit::XValue(std::int32_t point) {
  if (IndependentVar == FitByPoints) return point;
  if (IndependentVar == FitByTime) return point * FitTimeInterval;
  return FitData.GetVectorValue(point, IndependentVar);
}

// A negative sign keeps values at or below the limit, any other sign those at or above it, so a
// value equal to the limit passes either way. Without a valid sieve channel every point passes.
bool tLeastSquaresFit::PassesSieve(std::int32_t point) {
  if (FitSieveVar < 0 || !ElementValid(FitSieveVar)) return true;
  const double v = FitData.GetVectorValue(point, FitSieveVar);
  return FitSieveSign < 0 ? v <= FitSieveValue : v >= FitSieveValue;
}

// Kept apart from Computed because a fitted value needs only the independent side: DrawFit can
// draw and store the fit where the dependent channel has no value.
bool tLeastSquaresFit::IndependentComputed(std::int32_t point) {
  return !IsNoValue(XValue(point)) && (SecondVar < 0 || !IsNoValue(FitData.GetVectorValue(point, SecondVar)));
}

bool tLeastSquaresFit::Computed(std::int32_t point) {
  return IndependentComputed(point) && !IsNoValue(FitData.GetVectorValue(point, DependentVar));
}

// The order of the tests decides. A second variable outranks the polynomial flags, and cubic is
// tested before quadratic because SetCubic turns both flags on.
tLeastSquaresFit::Model tLeastSquaresFit::CurrentModel() const {
  if (SecondVar >= 0) return Model::Plane;
  if (CubicTerm) return Model::Cubic;
  if (QuadraticTerm) return Model::Quadratic;
  return Model::Line;
}

// Must agree with the number of terms SetTerms writes, as it sizes the regression and is also the
// index of the constant's coefficient. A cubic with a constant has 4 terms, a line without one has
// 1.
int tLeastSquaresFit::TermCount() const {
  const int withoutConstant = CurrentModel() == Model::Cubic ? 3 : CurrentModel() == Model::Line ? 1 : 2;
  return withoutConstant + (ConstantTerm ? 1 : 0);
}

// The order here, x first and the constant last, fixes which coefficient ComputeFit reads by which
// index. Powers are taken about FitOffset, which keeps them small and less correlated with x,
// while x itself is not shifted: a cubic with offset 105 and x 107 gives 107, 4, 8, 1.
void tLeastSquaresFit::SetTerms(double x, double s, double* t) const {
  const double d = x - FitOffset;
  int n = 0;
  t[n++] = x;
  switch (CurrentModel()) {
    case Model::Plane: t[n++] = s; break;
    case Model::Cubic:
      t[n++] = d * d;
      t[n++] = d * d * d;
      break;
    case Model::Quadratic: t[n++] = d * d; break;
    case Model::Line: break;
  }
  if (ConstantTerm) t[n] = 1.0;
}

// `s` counts only in the plane model. The 0.0 for an unsolved fit is a filler and not a result, so
// callers test FitSolved first.
double tLeastSquaresFit::FittedValue(double x, double s) const {
  if (!FitSolved) return 0.0;
  // The regression takes its terms about their means: data far from zero keeps the
  // precision of its spread, which Coef1 * x + CoefC would cancel away.
  double terms[kRegressionSize] = {};
  SetTerms(x, s, terms);
  return regression_.FittedValue(terms);
}

void tLeastSquaresFit::ComputeFit() {
  // Cleared before any check, so that an early return cannot leave an older fit marked as usable.
  PlotValid = FitValid = CorrelValid = FitSolved = false;
  const std::int32_t last = FitData.GetNumberPoints();
  // A channel the file does not have gives nothing to read: no plot until one is chosen.
  const bool channelsValid = ElementValid(DependentVar) && (IndependentVar < 0 || ElementValid(IndependentVar)) &&
                             (SecondVar < 0 || ElementValid(SecondVar));
  // Range ends are inclusive and the number of points serves as the highest index, hence <= here
  // and in the loops. Equal ends are refused, so a plot spans at least two positions.
  PlotValid = channelsValid && PlotBegin >= 0 && PlotEnd <= last && PlotBegin < PlotEnd;
  if (!PlotValid) return;
  // A bad fit range does not stop the plot: with a plot of 0 to 100 and a fit of 20 to 120, the
  // extremes are still gathered below and only the fit is dropped.
  FitValid = FitStart >= PlotBegin && FitFinish <= PlotEnd && FitStart < FitFinish;

  const Model model = CurrentModel();
  const int terms = TermCount();
  // The fit of the last computation is made afresh in the same object, which keeps its room.
  tMultipleRegression& regression = regression_;
  regression.Init(terms, 1, kTitle);
  tSimpleCorrelation correlation;
  if (FitValid) {
    correlation.Init();
    // The names have to follow the order of SetTerms, or the equation text would label
    // coefficients with the wrong term.
    int k = 1;
    regression.NameIndependent(k++, "Indep");
    if (model == Model::Plane) regression.NameIndependent(k++, "Second");
    if (model == Model::Cubic || model == Model::Quadratic) regression.NameIndependent(k++, "Square");
    if (model == Model::Cubic) regression.NameIndependent(k++, "Cubic");
    if (ConstantTerm) regression.NameIndependent(k, "Constant");
    regression.NameDependent(1, "Depen");
    regression.DescribeModel(model == Model::Plane       ? "a plane"
                             : model == Model::Cubic     ? "a cubic"
                             : model == Model::Quadratic ? "a quadratic"
                                                         : "a line");
  }

  // Has to be set before the loop, because SetTerms reads it for each point. Points 100 to 200
  // give 150, or 1.5 by time at an interval of 0.01. For a channel it is the mean of the values at
  // the two ends of the fit range, not the middle of all its values.
  if (IndependentVar == FitByPoints) FitOffset = (FitStart + FitFinish) / 2.0;
  else if (IndependentVar == FitByTime) FitOffset = (FitStart + FitFinish) * FitTimeInterval / 2.0;
  else FitOffset = (XValue(FitStart) + XValue(FitFinish)) / 2.0;

  std::int32_t total = 0, passed = 0;
  FitPoints = 0;
  bool extremes = false;
  for (std::int32_t p = PlotBegin; p <= PlotEnd; ++p) {
    // A position not computed gives neither an extreme of the plot nor a point of the fit.
    if (!Computed(p)) continue;
    const double x = XValue(p);
    const double y = FitData.GetVectorValue(p, DependentVar);
    // The first computed point seeds the limits, so no artificial starting value can end up as an
    // extreme.
    if (!extremes) {
      XMinimum = XMaximum = x;
      YMinimum = YMaximum = y;
      extremes = true;
    } else {
      if (x < XMinimum) XMinimum = x;
      if (x > XMaximum) XMaximum = x;
      if (y < YMinimum) YMinimum = y;
      if (y > YMaximum) YMaximum = y;
    }
    // Up to here the sieve has no say: the plot's limits include points that it rejects.
    if (!FitValid) continue;
    ++total;
    if (!PassesSieve(p)) continue;
    ++passed;
    // Tested after the counting, so the sieve totals cover the whole plot range while FitPoints
    // counts only the points that entered the fit.
    if (p < FitStart || p > FitFinish) continue;
    const double s = SecondVar >= 0 ? FitData.GetVectorValue(p, SecondVar) : 0.0;
    correlation.AddPair(x, y);
    SetTerms(x, s, regression.X.data());
    regression.Y[0] = y;
    regression.AddPoint();
    ++FitPoints;
  }
  if (FitSieveVar >= 0) platform::ShowMessage("SieveTotal is " + N(total) + "  SieveCount is " + N(passed));
  if (!FitValid) {
    ErrorText = "No fit: the fit range " + N(FitStart) + " to " + N(FitFinish) + " is not inside the plot range";
    return;
  }
  // A line through fewer than two points is no fit at all: say so rather than solve.
  if (FitPoints < 2) {
    ErrorText = "No fit: " + N(FitPoints) + " point" + (FitPoints == 1 ? "" : "s") + " in the fit range";
    return;
  }

  double meanX = 0, meanY = 0, sdX = 1, sdY = 1, r = 0, slope = 0;
  // This is a plain straight line of y on x, whatever model and constant are chosen, and it stays
  // available when the regression fails. Its ends are taken at the limits of the fit range: with
  // means 5 and 20 and slope 2, x = 0 gives 10 and x = 10 gives 30.
  if (correlation.Compute(meanX, meanY, sdX, sdY, r, slope)) {
    CorrelValid = true;
    CorrelY1 = (XValue(FitStart) - meanX) * slope + meanY;
    CorrelY2 = (XValue(FitFinish) - meanX) * slope + meanY;
  }

  FitSolved = regression.Regress();
  Memo.clear();
  // Written before the test for success, so the memo shows the correlations even when no
  // coefficients could be found.
  regression.ShowCorrelations(Memo);
  if (!FitSolved) {
    // Too few points for the terms, or terms that the others make: no coefficients.
    Coef1 = Coef2 = Coef3 = CoefC = 0.0;
    Expanded = {};
    Formula = ErrorText = "No fit: " + regression.Problem();
    Memo.push_back(Formula);
    Results1 = "Indep  Mean " + RealToText10(regression.MeanIndependent(1)) + "  Regress        N/A";
    Results2Shown = Results3Shown = false;
    ResultsC.clear();
    return;
  }
  Formula = regression.EquationText();
  Memo.push_back(Formula);
  // Indices start at 1 and follow SetTerms. The constant is the last term, so its index equals the
  // term count: 3 for a quadratic with a constant.
  Coef1 = regression.Coefficient(1, 1);
  Coef2 = Coef3 = CoefC = 0.0;
  if (model != Model::Line) Coef2 = regression.Coefficient(2, 1);
  if (model == Model::Cubic) Coef3 = regression.Coefficient(3, 1);
  if (ConstantTerm) CoefC = regression.Coefficient(terms, 1);
  ResultLabels(regression.MeanIndependent(1), regression.MeanIndependent(2), regression.MeanIndependent(3));
  ShowPolynomial();
}

void tLeastSquaresFit::ResultLabels(double mean1, double mean2, double mean3) {
  const std::string offset = "  Offset  " + RealToText10(FitOffset);
  Results1 = "Indep  Mean " + RealToText10(mean1) + "  Regress " + RealToText10(Coef1);
  const std::string constant = "Constant  Regress " + RealToText10(CoefC);
  switch (CurrentModel()) {
    case Model::Plane:
      Results2 = "Second Mean " + RealToText10(mean2) + "  Regress " + RealToText10(Coef2);
      Results2Shown = true;
      Results3Shown = false;
      if (ConstantTerm) ResultsC = constant;
      break;
    case Model::Cubic:
    case Model::Quadratic:
      Results2 = "Square Mean " + RealToText10(mean2) + "  Regress " + RealToText10(Coef2) + offset;
      Results2Shown = true;
      Results3 = "Cubic  Mean " + RealToText10(mean3) + "  Regress " + RealToText10(Coef3) + offset;
      Results3Shown = CurrentModel() == Model::Cubic;
      if (ConstantTerm) ResultsC = constant;
      break;
    case Model::Line:
      Results2Shown = Results3Shown = false;
      // For a line the constant is the second term, so mean2 is here the mean of the column of
      // ones.
      if (ConstantTerm) ResultsC = constant + " " + RealToText10(mean2);
      break;
  }
}

void tLeastSquaresFit::ShowPolynomial() {
  const double x0 = FitOffset;
  double constant = CoefC, linear = Coef1, quadratic = Coef2, cubic = Coef3;
  // Multiplies out Coef2 * (x - x0)² into plain powers of x. With CoefC 1, Coef1 5, Coef2 2 and x0
  // 3 the linear term becomes -7 and the constant 19; at x = 4 both forms give 23.
  if (QuadraticTerm) {
    linear -= 2.0 * Coef2 * x0;
    constant += Coef2 * x0 * x0;
  }
  // Adds the expansion of Coef3 * (x - x0)³ to the results of the step above: with Coef3 1 and x0
  // 2 it contributes -6 to the quadratic term, 12 to the linear and -8 to the constant.
  if (CubicTerm) {
    quadratic -= 3.0 * Coef3 * x0;
    linear += 3.0 * Coef3 * x0 * x0;
    constant -= Coef3 * x0 * x0 * x0;
  }
  // In a plane Coef2 is the slope of the second variable and no square, so it must not appear as a
  // power of x; it gets its own memo line below.
  if (SecondVar >= 0) quadratic = cubic = 0.0;
  Expanded = {constant, linear, quadratic, cubic};
  const auto line = [](const std::string& text) { return CutText(text, kCutPolynomial); };
  Memo.push_back(" ");
  Memo.push_back("Coefficients of formula:");
  Memo.push_back(line("Constant term    " + RealToText10(constant)));
  Memo.push_back(line("Linear term      " + RealToText10(linear)));
  if (SecondVar < 0) {
    Memo.push_back(line("Quadratic term   " + RealToText10(quadratic)));
    Memo.push_back(line("Cubic term       " + RealToText10(cubic)));
  } else {
    Memo.push_back(line("Second linear    " + RealToText10(Coef2)));
  }
}

// Draws in layers: data, range marks, correlation line, then the fit. It is more than a repaint,
// since it also stores the fitted values in the results channel, sets the error text and clears
// the last evaluated value.
void tLeastSquaresFit::DrawFit(platform::Canvas& canvas, int width, int height) {
  canvas.brush.color = platform::colors::White;
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.FillRect({0, 0, width, height});
  // Overwrites the limits ComputeFit found in the data with point numbers. They stay that way
  // until the next ComputeFit, which is why SetPlotByPoints computes again.
  if (PlotByPoints) {
    PlotXSelection = FitByPoints;
    XMinimum = PlotBegin;
    XMaximum = PlotEnd;
  } else {
    PlotXSelection = IndependentVar;
  }
  EvaluateText.clear();
  if (!PlotValid || DependentVar < 0) return;

  tZepPlotRequest request;
  request.X1 = 0;
  request.Y1 = 0;
  request.X2 = width;
  request.Y2 = height;
  request.XaxisVariable = PlotXSelection;
  request.XMin = XMinimum;
  request.XMax = XMaximum;
  request.YaxisVariable = DependentVar;
  request.MinPlotValue = YMinimum;
  request.MaxPlotValue = YMaximum;
  request.FilterFactor = FitSmoothing;
  request.SieveVariable = FitSieveVar;
  request.SieveSign = FitSieveSign;
  request.SieveValue = FitSieveValue;
  request.StartPoint = PlotBegin;
  request.FinishPoint = PlotEnd;
  request.PlotColor = DataColor;
  request.ConnectDotsOpt = static_cast<std::uint16_t>(FitLineStyle);
  request.ClearBrush = true;
  request.WidthMode = WideData;
  // The plot settings are the window's too: keep the time axis at the fit's interval.
  if (FitData.pZepPlotInfo) FitData.pZepPlotInfo->TimeInterval = FitTimeInterval;
  FitData.SetZepPlot(request, canvas);
  FitData.DrawZepPlot(DependentVar, canvas);
  canvas.pen.width = 1;

  // The ends of the fit range, where the horizontal axis runs with the point number.
  if (IndependentVar <= 0) {
    for (std::int32_t p : {FitStart, FitFinish}) {
      if (p < FitData.GetFirstPoint() || p > FitData.GetNumberPoints()) continue;
      int x = 0, y = 0;
      bool isY = false;
      FitData.ZepCursorLocation(p, DependentVar, x, y, isY);
      if (x < 0 || x > width) continue;
      canvas.MoveTo(x, 0);
      canvas.LineTo(x, height);
    }
  }
  if (!CorrelValid) return;

  const auto pixelOf = [this](std::int32_t point, double value) {
    FitData.GetVectorValue(point, 0);  // the point the X axis reads
    int x = 0, y = 0;
    FitData.ZepPlotLocation(point, x, value, y);
    return platform::CanvasPoint{x, y};
  };
  if (ShowCorrelation) {
    canvas.pen.color = platform::ColorFromValue(CorrelColor);
    canvas.pen.width = WideCorrel == 1 ? 3 : 1;
    const auto from = pixelOf(FitStart, CorrelY1), to = pixelOf(FitFinish, CorrelY2);
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
    canvas.pen.width = 1;
  }
  if (!FitSolved) return;  // the error line keeps saying why there is no fit

  canvas.pen.color = platform::ColorFromValue(FitColor);
  canvas.pen.width = WideFit == 1 ? 3 : 1;
  double sum = 0.0, sumSq = 0.0;
  std::int32_t n = 0;
  std::vector<platform::CanvasPoint> curve;
  const bool results = ResultsVar >= 0 && ElementValid(ResultsVar);
  for (std::int32_t p = FitStart; p <= FitFinish; ++p) {
    // A point the sieve rejects keeps whatever the results channel held, while a point without
    // independent values is set to missing.
    if (!PassesSieve(p)) continue;
    // Without its independent values the fit has no value at the position.
    if (!IndependentComputed(p)) {
      if (results) FitData.StoreVectorValue(p, ResultsVar, tRealDataArray::MissingValue);
      continue;
    }
    const double x = XValue(p);
    const double s = SecondVar >= 0 ? FitData.GetVectorValue(p, SecondVar) : 0.0;
    const double y = FitData.GetVectorValue(p, DependentVar);
    const double f = FittedValue(x, s);
    if (results) FitData.StoreVectorValue(p, ResultsVar, f);
    // Added before the test of y, so the curve runs on through positions where only the dependent
    // value is absent.
    curve.push_back(pixelOf(p, f));
    if (IsNoValue(y)) continue;  // no error where the data has no value
    const double r = y - f;
    sum += r;
    sumSq += r * r;
    ++n;
  }
  if (curve.size() >= 2) canvas.Polyline(curve);
  canvas.pen.color = platform::colors::Black;
  canvas.pen.width = 1;
  // The standard error is the root mean square of the residuals, divided by n and not by n less
  // the number of terms. Residuals 1 and -3 give 2.236, with an average error of -1.
  if (n > 0)
    ErrorText =
        "Std error " + CutText(FitNumberText(std::sqrt(sumSq / n)), 20) + "  Avg Error " + RealToText10(sum / n);
}

// EvaluateX is not held to the fit range, so a value outside it is extrapolated. DrawFit clears
// EvaluateText, so the result lasts until the next drawing.
void tLeastSquaresFit::Evaluate() {
  if (!FitSolved) {
    EvaluateText = "N/A";
    return;
  }
  const double f = FittedValue(EvaluateX, EvaluateSecond);
  if (QuadraticTerm)
    platform::ShowMessage(
        platform::Lines({"CurveFit  CoefC is " + RealToText10(CoefC),
                         "Linear    Coef1 is " + RealToText10(Coef1) + " * " + RealToText10(EvaluateX),
                         "Quadratic Coef2 is " + RealToText10(Coef2) + " *(" + RealToText10(EvaluateX) + " - " +
                             RealToText10(FitOffset) + " )"}));
  EvaluateText = TrimLeadingBlanks(RealToText10(f));
}

// Replaces the memo with the correlation of the fit's residuals against each channel. A channel
// with a correlation far from zero varies with what the fit leaves unexplained, which makes it a
// candidate for the second variable.
void tLeastSquaresFit::Verify() {
  Memo.clear();
  Memo.push_back("Variable            Correlation    Regress");
  if (!PlotValid) return;
  if (!FitSolved) {
    Memo.push_back(Formula);  // no fit, no residuals
    return;
  }
  for (std::int32_t k = 0; k <= FitData.GetVectorLength(); ++k) {
    tSimpleCorrelation correlation;
    correlation.Init();
    for (std::int32_t p = FitStart; p <= FitFinish; ++p) {
      const double value = FitData.GetVectorValue(p, k);
      if (!Computed(p) || IsNoValue(value)) continue;
      const double s = SecondVar >= 0 ? FitData.GetVectorValue(p, SecondVar) : 0.0;
      const double residual = FitData.GetVectorValue(p, DependentVar) - FittedValue(XValue(p), s);
      correlation.AddPair(residual, value);
    }
    double meanR = 0, meanK = 0, sdR = 1, sdK = 1, r = 0, slope = 0;
    // A channel for which no correlation can be computed gets no line.
    if (!correlation.Compute(meanR, meanK, sdR, sdK, r, slope)) continue;
    std::string name = FitData.GetVariableName(k);
    name.resize(std::max<std::size_t>(name.size(), 20), ' ');
    // The last figure is the slope of the channel on the residual: r = 0.5 with deviations of 4
    // for the channel and 2 for the residual gives 1.
    Memo.push_back(name + "  " + FitNumberText(r) + "  " + FitNumberText(sdK * r / sdR));
  }
}

// The search does not stop at a match, so of several channels with the same name the last wins.
// The comparison is exact, including case. Callers rely on FitNoVariable being lower than -1,
// which stands for "None".
std::int32_t tLeastSquaresFit::FindVariable(const std::string& text) const {
  std::int32_t found = FitNoVariable;
  for (std::int32_t k = 0; k <= FitData.GetVectorLength(); ++k)
    if (FitData.GetVariableName(k) == text) found = k;
  return found;
}

bool tLeastSquaresFit::ChooseDependent(const std::string& text) {
  const std::int32_t k = FindVariable(text);
  if (k < 0) return false;
  DependentVar = k;
  ComputeFit();
  return true;
}

// "Points" and "Time" are recognised in any case by their beginning and before the channels, so a
// channel called "Time2" would select the time axis. An unknown name returns false and changes
// nothing.
bool tLeastSquaresFit::ChooseIndependent(const std::string& text) {
  const std::string key = UpperCaseText(CutText(text, 8));
  std::int32_t k = FitNoVariable;
  if (BeginsWith(key, "POINTS")) k = FitByPoints;
  else if (BeginsWith(key, "TIME")) k = FitByTime;
  else k = FindVariable(text);
  if (k < FitByPoints) return false;
  IndependentVar = k;
  ComputeFit();
  return true;
}

bool tLeastSquaresFit::ChooseSecond(const std::string& text) {
  const std::int32_t k = BeginsWith(text, "None") ? -1 : FindVariable(text);
  if (k < -1) return false;
  SecondVar = k;
  // The plane model has no powers, so choosing a second channel drops them; returning to "None"
  // does not bring them back.
  if (k >= 0) QuadraticTerm = CubicTerm = false;
  ComputeFit();
  return true;
}

// Unlike ChooseSecond this does not fit again: the solution remains that of the earlier sieve
// until ComputeFit next runs.
bool tLeastSquaresFit::ChooseSieveVariable(const std::string& text) {
  const std::int32_t k = BeginsWith(text, "None") ? -1 : FindVariable(text);
  if (k < -1) return false;
  FitSieveVar = k;
  return true;
}

// No new fit is needed, because the channel only receives values, and DrawFit writes them.
bool tLeastSquaresFit::ChooseResultsVariable(const std::string& text) {
  const std::int32_t k = BeginsWith(text, "None") ? -1 : FindVariable(text);
  if (k < -1) return false;
  ResultsVar = k;
  return true;
}

// Takes the number before the dash and halves it: "5-point" gives (5 - 1) / 2 = 2. "No" or a text
// without a dash turns smoothing off with -1; an unreadable number returns false and keeps the old
// setting.
bool tLeastSquaresFit::ChooseSmoothing(const std::string& text) {
  bool valid = true;
  if (BeginsWith(text, "No")) {
    FitSmoothing = -1;
  } else if (const auto dash = text.find('-'); dash != std::string::npos) {
    std::int32_t n = 0;
    if (ReadsAsInteger(text.substr(0, dash), n)) FitSmoothing = (n - 1) / 2;
    else valid = false;
  } else {
    FitSmoothing = -1;
  }
  ComputeFit();
  return valid;
}

void tLeastSquaresFit::SetQuadratic(bool on) {
  // A plane and a quadratic exclude each other, so the user decides; the answer no leaves the
  // second variable and the term as they were.
  if (SecondVar >= 0 && on) {
    if (platform::AskYesNo(platform::Lines({"You can not use a Quadratic term with a Second Indep variable.",
                                            "Do you want to cancel the second independent variable?"}))) {
      SecondVar = -1;
      QuadraticTerm = true;
    }
  } else {
    QuadraticTerm = on;
  }
  // A cubic is held only together with its quadratic term, so removing the latter removes both.
  // SetCubic keeps the same rule from the other side, but switching the cubic off leaves the
  // quadratic on.
  if (!QuadraticTerm && CubicTerm) CubicTerm = false;
  ComputeFit();
}

void tLeastSquaresFit::SetCubic(bool on) {
  CubicTerm = on;
  if (CubicTerm && !QuadraticTerm) QuadraticTerm = true;
  ComputeFit();
}

void tLeastSquaresFit::SetConstant(bool on) {
  ConstantTerm = on;
  ComputeFit();
}

void tLeastSquaresFit::SetPlotByPoints(bool on) {
  PlotByPoints = on;
  ComputeFit();
}

// Depends on the axis selection and limits of the last DrawFit. By points or time the pixel is
// scaled over the plot range: 100 to 300 on a width of 800 puts x = 200 at point 150. The result 0
// also stands for a position outside the plot, so it cannot be told from point 0.
std::int32_t tLeastSquaresFit::PointAtPixel(int x, int y, int width, int height, std::int32_t graphBy) {
  if (x < 0 || y < 0 || x > width || y > height || width <= 0) return 0;
  if (PlotByPoints || PlotXSelection < 0)
    return PlotBegin + static_cast<std::int32_t>(std::lround((PlotEnd - PlotBegin) * static_cast<double>(x) / width));
  // Values of channel 0 need not be evenly spaced over the points, so the pixel is first turned
  // into a value and the nearest point is then looked up.
  if (PlotXSelection == 0) {
    const std::int32_t p = FitData.GetNearestValue(0, XMinimum + (XMaximum - XMinimum) * x / width);
    return std::max(p, 0);
  }
  platform::ShowMessage("CurveFit does not yet handle Xaxis_Variable=" + N(graphBy));
  return 0;
}

// The band may be dragged in either direction: 80 and 20 become 20 to 80. Nothing is checked here;
// ComputeFit reports a range that is empty or outside the plot.
bool tLeastSquaresFit::OfferBandAsFitRange(std::int32_t a, std::int32_t b) {
  if (!platform::AskYesNo(
          platform::Lines({"Cursor range is " + N(a) + " and " + N(b), "Do you want this to be the Fit range?"})))
    return false;
  FitStart = std::min(a, b);
  FitFinish = std::max(a, b);
  ComputeFit();
  return true;
}
