#pragma once
// The least-squares curve fit of the analysis window: one channel of the feature file (the
// dependent) fitted on the point number, the time or one or two other channels over a
// range of points, as a line, a quadratic or a cubic (square and cube centred on the
// middle of the fit range) or a plane, with or without a constant. The fit holds a shallow
// copy of the feature file: the fitted values it writes into a results channel are seen
// by the window and the caller. Nothing is written while choices change, only when the
// plot is drawn with a results channel chosen. A position whose dependent, independent or
// second value was not computed (the no-value mark) is no data: the fit, its means, the
// extremes of the plot and the errors are over the computed positions only, and the
// results channel holds the mark where the fit has no independent value.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/regression.h"
#include "platform/canvas.h"

// The independent choice: a channel's element, or one of these.
inline constexpr std::int32_t FitByPoints = -2;
inline constexpr std::int32_t FitByTime = -1;
// What FindVariable gives for a name that no channel has.
inline constexpr std::int32_t FitNoVariable = -9;

// Where the curve fit and the sorted tables stood when last closed (their form state
// strings), kept for the run of the program; empty at start. The contour fit keeps its
// place in the settings file ("ContourFitParms").
struct tFitPlacements {
  std::string CurveFit, SortTables;
  void Reset() { *this = tFitPlacements{}; }
};
extern tFitPlacements FitPlacements;

// A number as the fit's error and verification lines show it: 3 decimals above 0.01, 6 or
// 9 (in groups of three) below.
std::string FitNumberText(double value);

// What the window hands the fit when it opens.
struct tCurveFitStart {
  std::int32_t RangeStart = 0, RangeFinish = 0;
  std::int32_t GraphBy = FitByPoints;  // the window's horizontal axis
  std::int32_t DependentVar = -1;      // the feature variable's element in the feature file
};

class tLeastSquaresFit {
public:
  tZepRealDataArray FitData;  // shares its points with the window's feature file

  // ---- choices ----
  std::int32_t DependentVar = -1;
  std::int32_t IndependentVar = FitByPoints;
  std::int32_t SecondVar = -1;
  std::int32_t FitSieveVar = -1;
  std::int32_t FitSieveSign = 1;
  double FitSieveValue = 0.0;
  std::int32_t ResultsVar = -1;
  std::int32_t PlotBegin = 0, PlotEnd = 0, FitStart = 0, FitFinish = 0;
  bool QuadraticTerm = false, CubicTerm = false, ConstantTerm = true, PlotByPoints = false;
  std::int32_t FitSmoothing = -1;
  std::int32_t FitLineStyle = 0;
  bool ShowCorrelation = true;
  tColorValue DataColor = 0xFF0000, FitColor = 0, CorrelColor = 0xFF00FF;  // blue, black, fuchsia
  std::int32_t WideData = 0, WideFit = 0, WideCorrel = 0;
  double EvaluateX = 0.0, EvaluateSecond = 0.0;
  double FitTimeInterval = 1.0;

  // ---- results of the last fit and drawing ----
  bool PlotValid = false, FitValid = false, CorrelValid = false;
  // The regression had its answer; without it (too few points for the terms, terms that
  // the others make) the error line says why, no coefficient is shown and no curve drawn.
  bool FitSolved = false;
  std::int32_t PlotXSelection = FitByPoints;
  double XMinimum = 0.0, XMaximum = 0.0, YMinimum = 0.0, YMaximum = 0.0;
  double FitOffset = 0.0;
  double Coef1 = 0.0, Coef2 = 0.0, Coef3 = 0.0, CoefC = 0.0;
  double CorrelY1 = 0.0, CorrelY2 = 0.0;
  std::int32_t FitPoints = 0;  // points given to the last regression
  // The texts the dialog shows.
  std::vector<std::string> Memo;
  std::string Formula, Results1, Results2, Results3, ResultsC, ErrorText, EvaluateText;
  bool Results2Shown = false, Results3Shown = false;
  // The expanded polynomial of the last fit: constant, linear, quadratic and cubic.
  std::array<double, 4> Expanded{};

  // Every choice back to its start, the ranges and variables from the window; then a fit.
  void Start(const tCurveFitStart& start);

  // The independent value of point P.
  double XValue(std::int32_t point);
  // Whether point P passes the sieve (a value on the threshold passes either way).
  bool PassesSieve(std::int32_t point);
  // Whether the independent (and second) values of point P were computed, and with them
  // the dependent value too.
  bool IndependentComputed(std::int32_t point);
  bool Computed(std::int32_t point);
  // The fitted value at x (and s for the plane) with the last coefficients.
  double FittedValue(double x, double s) const;
  // The fit and its texts (refit).
  void ComputeFit();
  // The plot: data, range lines, correlation line and fitted curve, storing the fitted
  // values when a results channel is chosen (redraw).
  void DrawFit(platform::Canvas& canvas, int width, int height);
  // The fit at EvaluateX and EvaluateSecond into EvaluateText.
  void Evaluate();
  // The residuals' correlation with every channel, into the memo.
  void Verify();

  // The last channel named exactly `text`; FitNoVariable when none is.
  std::int32_t FindVariable(const std::string& text) const;
  // The choices as the dialog's lists give them; false (nothing changed) for a text that
  // is not accepted. A change that affects the fit refits; the caller redraws.
  bool ChooseDependent(const std::string& text);
  bool ChooseIndependent(const std::string& text);
  bool ChooseSecond(const std::string& text);  // a channel clears the square and cube terms
  bool ChooseSieveVariable(const std::string& text);
  bool ChooseResultsVariable(const std::string& text);
  // The smoothing list's text: false when it turns the list red. Refits in every case.
  bool ChooseSmoothing(const std::string& text);
  // The model terms as the check boxes set them, with their rules: a square term with a
  // second channel asks whether to drop the channel; dropping the square drops the cube;
  // a cube brings the square. Each refits.
  void SetQuadratic(bool on);
  void SetCubic(bool on);
  void SetConstant(bool on);
  void SetPlotByPoints(bool on);
  // The point of a pixel column of the plot (0 outside the box); a horizontal axis that is
  // a channel other than element 0 is said and counts as 0.
  std::int32_t PointAtPixel(int x, int y, int width, int height, std::int32_t graphBy);
  // A band from pixel column a to b, offered as the fit range; true when taken.
  bool OfferBandAsFitRange(std::int32_t a, std::int32_t b);

private:
  enum class Model { Plane, Cubic, Quadratic, Line };
  Model CurrentModel() const;
  int TermCount() const;
  void SetTerms(double x, double s, double* terms) const;
  void ShowPolynomial();
  void ResultLabels(double mean1, double mean2, double mean3);
  bool ElementValid(std::int32_t element) const { return element >= 0 && element <= FitData.GetVectorLength(); }

  tMultipleRegression regression_;  // the last fit, for its fitted values when it had its answer
};
