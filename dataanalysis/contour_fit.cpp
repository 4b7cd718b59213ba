/*
 * Fits a value given over positions of ride and roll with up to six polynomial terms, and draws it
 * as a carpet plot or as coloured cells with contour lines. Activate sets the starting state;
 * ComputeViewing then projects the positions on the viewing direction and AnalyzeTerms estimates
 * each term alone. PerformFit leaves means and coefficients in the object, from which EvaluateFit
 * rebuilds the fitted value at a position. DrawPlot runs PreparePlot first, because the other
 * drawing methods depend on its ranges, its plot edges and the prepared_ flag. The fit, the term
 * estimates and the plot ranges all leave out positions that fail Computed.
 */
#include "dataanalysis/contour_fit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/regression.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "platform/messages.h"

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kNoValue = -99.0;       // a value not computed
constexpr double kSamePosition = 0.001;  // ride or roll this close is the cursor's
constexpr double kSameRideLine = 0.01;   // rides this close are one line of the grid
// Levels run from 0 to this one and index the fourteen entries of the table in ContourLevelColor,
// so the two must change together.
constexpr int kTopLevel = 13;
// One term index k selects from both name tables, from FitTerm, from TermValue's cases and from
// the array t in AnalyzeTerms; the order of the terms must stay the same in all of them.
constexpr const char* kTermNames[ContourFitTerms] = {"Const", "Line1", "Line2", "Squr1", "Squr2", "Cross"};
constexpr const char* kTermWords[ContourFitTerms] = {" constant", " Ride", " Roll", " Ride2", " Roll2", " Ride Roll"};
constexpr tColorValue kRedValue = 0x0000FF, kBlueValue = 0xFF0000;

// The value of the element in the point, the point loaded once for all its elements.
double ValueAt(tZepRealDataArray& data, std::int32_t point, std::int32_t element) {
  return data.GetVectorValue(point, element);
}

int Nearest(double value) {
  // Written as a negated test so that NaN is caught too and becomes -1000000000. The bound keeps
  // the conversion to int defined for huge or infinite values.
  if (!(std::fabs(value) < 1e9)) return value > 0 ? 1000000000 : -1000000000;
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(value));
}

// A range of no width gets a little, so that the scaling stays defined.
void Widen(double& minimum, double& maximum) {
  // A range from 5 to 5 becomes 4.99 to 5.01; a range that already has width is left alone.
  if (maximum > minimum) return;
  const double middle = (minimum + maximum) / 2.0;
  minimum = middle - 0.01;
  maximum = middle + 0.01;
}

// The blanks go before the cut, so that they use up none of the ten characters.
std::string Trimmed10(double value) { return CutText(TrimLeadingBlanks(RealToText10(value)), 10); }

}  // namespace

platform::Color ContourLevelColor(int level) {
  static constexpr tColorValue kColors[] = {0xC0C0C0, 0x808080, 0x808080, 0x00FFFF, 0xFFFF00, 0x00FF00, 0x808000,
                                            0xFF00FF, 0x008000, 0x800080, 0xFF0000, 0x800000, 0x000080, 0x0000FF};
  // A level can lie outside the table when the user's specific value is outside the range of the
  // data; it is then drawn in black.
  if (level < 0 || level > kTopLevel) return platform::colors::Black;
  // The table is in the platform's byte order, blue first.
  const tColorValue v = kColors[level];
  // The lowest byte is red: 0x00FFFF at level 3 gives red 255, green 255 and blue 0, which is
  // yellow.
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
          static_cast<std::uint8_t>((v >> 16) & 0xFF)};
}

// Turns the eight corners of a cube by the viewing angle, projects them on the w by h surface and
// draws the four side faces. Faces marked hidden are filled before those marked shown, so that the
// shown ones lie on top.
void DrawOrientationCube(double viewingAngle, int w, int h, platform::Canvas& canvas) {
  canvas.pen = {};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen.color = platform::colors::White;
  canvas.Rectangle({0, 0, w, h});
  canvas.pen.color = platform::colors::Black;
  canvas.TextOut(2, 2, TrimLeadingBlanks(RealToText10(viewingAngle)));

  const double rad = viewingAngle / kDegrees, s = std::sin(rad), c = std::cos(rad);
  static constexpr int kCorners[8][3] = {{1, 1, 1},  {-1, 1, 1},  {1, -1, 1},  {-1, -1, 1},
                                         {1, 1, -1}, {-1, 1, -1}, {1, -1, -1}, {-1, -1, -1}};
  platform::CanvasPoint corner[8];
  for (int i = 0; i < 8; ++i) {
    const double X = c * kCorners[i][0] - s * kCorners[i][1];
    const double Y = s * kCorners[i][0] + c * kCorners[i][1];
    // The depth Y moves a corner down by a fifteenth of the height, which gives a view from
    // slightly above. At angle 0 on 300 by 300, corner 1 lands at x = 150 - 100 = 50, y = 150 -
    // 100 + 20 = 70, and corner 3, behind it, at 50, 30.
    corner[i] = {w / 2 - Nearest(w * X) / 3, h / 2 - Nearest(h * double(kCorners[i][2])) / 3 + Nearest(h * Y) / 15};
  }
  struct tFace {
    int corners[4];
    tColorValue color;
    const char* label;
  };
  static constexpr tFace kFaces[4] = {{{1, 2, 5, 6}, 0x00FFFF, "Ride"},
                                      {{1, 3, 5, 7}, 0xFFFF00, "Roll"},
                                      {{3, 4, 7, 8}, 0xFF00FF, "-Ride"},
                                      {{2, 4, 6, 8}, 0x00FF00, "-Roll"}};
  // A face lists its upper two corners and then the two below them in the same order, so the
  // outline has to go a, b, d, cc; going to cc before d would cross the face.
  const auto drawFace = [&](const tFace& face, bool labelled) {
    const auto& a = corner[face.corners[0] - 1];
    const auto& b = corner[face.corners[1] - 1];
    const auto& cc = corner[face.corners[2] - 1];
    const auto& d = corner[face.corners[3] - 1];
    const platform::Color color = platform::ColorFromValue(face.color);
    canvas.pen.color = platform::colors::Black;
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
    canvas.LineTo(d.x, d.y);
    canvas.LineTo(cc.x, cc.y);
    canvas.LineTo(a.x, a.y);
    canvas.brush = {color, platform::BrushStyle::Solid};
    // The middle of the diagonal is the centre of the face, so the fill starts inside the outline
    // just drawn.
    canvas.FloodFill((a.x + d.x) / 2, (a.y + d.y) / 2);
    // The outline of a hidden face is drawn over in the face's own colour from b round to a, which
    // leaves only the upper edge from a to b black.
    if (!labelled) {
      canvas.pen.color = color;
      canvas.MoveTo(b.x, b.y);
      canvas.LineTo(d.x, d.y);
      canvas.LineTo(cc.x, cc.y);
      canvas.LineTo(a.x, a.y);
      canvas.pen.color = platform::colors::Black;
      return;
    }
    const std::string text = face.label;
    // The label is left out when the face is too narrow for it. Since d lies straight below b,
    // comparing a with d tells which upper corner is on the left, where the text starts.
    if (canvas.TextWidth(text) + 4 < std::abs(a.x - d.x)) {
      const auto& at = a.x < d.x ? a : b;
      canvas.TextOut(at.x + 2, at.y + 2, text);
    }
  };
  // The angle to the nearest degree, within a turn of its sign.
  const int a = Nearest(viewingAngle) % 360;
  const bool hidden[4] = {(a < -90 || a > 90) && (a < 270 || a > 450), a < 0 || a > 180, a < 90 || a > 270,
                          a < 180 || a > 360};
  const bool shown[4] = {(-90 < a && a < 90) || (270 < a && a < 450), 0 < a && a < 180, 90 < a && a < 270,
                         180 < a && a < 360};
  for (int f = 0; f < 4; ++f)
    if (hidden[f]) drawFace(kFaces[f], false);
  for (int f = 0; f < 4; ++f)
    if (shown[f]) drawFace(kFaces[f], true);
  canvas.pen = {};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
}

// Only the first eight characters of the name are compared, and case matters. The search does not
// stop at a match, so the last of several equal names wins; an empty or unknown name gives -1.
std::int32_t tContourFit::FindVariable(const std::string& name) const {
  const std::string key = CutText(name, 8);
  std::int32_t found = -1;
  if (key.empty()) return found;
  for (std::int32_t k = 0; k <= Data.GetVectorLength(); ++k)
    if (Data.GetVariableName(k) == key) found = k;
  return found;
}

// The terms are the plain powers, without their means taken off. PerformFit feeds these values to
// the regression and EvaluateFit uses them again, so both see the same terms.
double tContourFit::TermValue(int term, double ride, double roll) {
  switch (term) {
    case 0: return 1.0;
    case 1: return ride;
    case 2: return roll;
    case 3: return ride * ride;
    case 4: return roll * roll;
    default: return ride * roll;
  }
}

void tContourFit::Activate() {
  FitVariable = 2;
  StoreVariable = -1;
  ViewingVariable = -1;
  // The vector length is the index of the last element, so the loop includes it. The first
  // variable whose name begins with VIEWING, in either case, becomes the channel for the
  // projection; without one the plots fall back on element 0.
  for (std::int32_t k = 0; k <= Data.GetVectorLength(); ++k)
    if (UpperCaseText(Data.GetVariableName(k)).rfind("VIEWING", 0) == 0) {
      ViewingVariable = k;
      break;
    }
  ViewingAngle = 0.0;
  CursorRide = CursorRoll = 0.0;
  RideStep = RollStep = 0.1;
  FitTerm = {};
  FitValid = false;
  FitEquation.clear();
  FitStatistics.clear();
  ContourMode = ShowContourLines = ShowSpecific = false;
  SpecificValue = 0.0;
  ShowCursorValue();
  // Has to be set before the two calls below, which return at once while it is false.
  PlotFlag = true;
  ComputeViewing();
  AnalyzeTerms();
}

// Recomputes sine and cosine for the current angle, which the contour plot's coordinates also use,
// so it must run after ViewingAngle changes and before the next drawing.
void tContourFit::ComputeViewing() {
  if (!PlotFlag) return;
  Sine = std::sin(ViewingAngle / kDegrees);
  Cosine = std::cos(ViewingAngle / kDegrees);
  const std::int32_t last = Data.GetNumberPoints();
  const std::int32_t length = Data.GetVectorLength();
  std::vector<double> vector(static_cast<std::size_t>(length + 1));
  // A start value above the expected steps; it stays in place when no ride is more than 0.001 away
  // from the reference ride.
  RideStep = 99999.0;
  double firstRide = 0.0;
  for (std::int32_t p = std::max(Data.GetFirstPoint(), 0); p <= last; ++p) {
    if (!Data.GetVector(p, vector)) continue;
    const double ride = vector[0], roll = length >= 1 ? vector[1] : 0.0;
    const bool placed = !IsNoValue(ride) && !IsNoValue(roll);
    if (ViewingVariable >= 1 && ViewingVariable <= length) {
      // At 30 degrees, ride 2 and roll 1 give 0.866 * 2 - 0.5 * 1 = 1.232. Element 0 is never
      // taken as the channel here, because writing the projection there would destroy the ride
      // itself.
      vector[static_cast<std::size_t>(ViewingVariable)] = placed ? Cosine * ride - Sine * roll : kNoValue;
      Data.StoreVector(p, vector);
    }
    if (!placed) continue;
    if (p == std::max(Data.GetFirstPoint(), 0)) firstRide = ride;
    // The step is the smallest distance from the reference ride, not between neighbours: rides
    // 1.0, 1.0, 1.5 and 2.0 give 0.5. Distances up to 0.001 count as the same ride.
    const double step = std::fabs(ride - firstRide);
    if (step > 0.001 && step < RideStep) RideStep = step;
  }
  Data.SetRideRollLabels(true);
  FormulaText = RealToText10(Cosine) + " * Ride  +  " + RealToText10(Sine) + " * Roll";
}

// A position takes part only when its fit value, ride and roll are all present. FitVariable is not
// checked here, so callers must first make sure that it is an element of the file.
bool tContourFit::Computed(std::int32_t point) {
  return !IsNoValue(ValueAt(Data, point, FitVariable)) && !IsNoValue(ValueAt(Data, point, 0)) &&
         !IsNoValue(ValueAt(Data, point, RollElement));
}

// Estimates what each term would contribute if it were the only one, in two passes: the means
// first, then the sums over the centred terms. This is no joint fit, so the captions can differ
// from PerformFit's coefficients when the terms are correlated.
void tContourFit::AnalyzeTerms() {
  if (!PlotFlag) return;
  const std::int32_t last = Data.GetNumberPoints();
  const std::int32_t first = std::max(Data.GetFirstPoint(), 0);
  // Counts the stored points, computed or not, and is set ahead of the early returns; after one of
  // those the angles and captions keep their earlier values.
  PointsText = std::to_string(std::max(last - first + 1, 0)) + " points";
  if (last < first || FitVariable < 0 || FitVariable > Data.GetVectorLength()) return;
  // The terms are judged over the positions whose value was computed.
  int n = 0;
  for (std::int32_t p = first; p <= last; ++p) n += Computed(p) ? 1 : 0;
  if (n <= 0) return;
  double mx = 0, my = 0, mx2 = 0, my2 = 0;
  for (std::int32_t p = first; p <= last; ++p) {
    if (!Computed(p)) continue;
    const double x = ValueAt(Data, p, 0), y = ValueAt(Data, p, RollElement);
    mx += x;
    my += y;
    mx2 += x * x;
    my2 += y * y;
  }
  mx /= n;
  my /= n;
  mx2 /= n;
  my2 /= n;
  std::array<double, ContourFitTerms> sumZT{}, sumTT{};
  double sumZZ = 0.0;
  for (std::int32_t p = first; p <= last; ++p) {
    if (!Computed(p)) continue;
    const double x = ValueAt(Data, p, 0), y = ValueAt(Data, p, RollElement), z = ValueAt(Data, p, FitVariable);
    const double dx = x - mx, dy = y - my;
    // With the mean taken off, the average level of z drops out of the slopes. For rides 1, 2, 3
    // and values 10, 12, 14, dx is -1, 0, 1, the sums are 4 and 2, and the ride slope is 2.
    const double t[ContourFitTerms] = {1.0, dx, dy, x * x - mx2, y * y - my2, dx * dy};
    for (int k = 0; k < ContourFitTerms; ++k) {
      sumZT[k] += z * t[k];
      sumTT[k] += t[k] * t[k];
    }
    sumZZ += z * z;
  }
  std::array<double, ContourFitTerms> sd{};
  for (int k = 0; k < ContourFitTerms; ++k) sd[k] = std::sqrt(sumTT[k] / n);
  // Both ride and roll must vary, and the values must not all be zero. The negated tests also turn
  // away NaN.
  if (!(sumZZ / n > 0.0) || !(sd[1] > 0.0) || !(sd[2] > 0.0)) return;
  std::array<double, ContourFitTerms> b{};
  // A squared term can have no spread although its variable varies: rides of -1 and 1 both have
  // the square 1. Its coefficient is then 0 instead of a division by zero. The constant has sd 1,
  // so b[0] is the mean of the values.
  for (int k = 0; k < ContourFitTerms; ++k) b[k] = sd[k] > 0.0 ? (sumZT[k] / n) / (sd[k] * sd[k]) : 0.0;
  // Equal slopes for ride and roll give -45 degrees. A roll slope of 0 is handled apart, because 0
  // / 0 would make the angle NaN.
  BestAngle = b[2] == 0.0 ? -90.0 : -std::atan(b[1] / b[2]) * kDegrees;
  // Turns by 90 degrees towards the other sign, which keeps the result between -90 and 90: -30
  // gives 60, and 30 gives -60.
  OtherAngle = BestAngle >= 0.0 ? BestAngle - 90.0 : BestAngle + 90.0;
  BestViewingText = RealToText10(BestAngle);
  OtherAngleText = RealToText10(OtherAngle);
  for (int k = 0; k < ContourFitTerms; ++k) TermCaptions[k] = RealToText10(b[k]) + kTermWords[k];
}

// Feeds the chosen terms of the computed positions to the regression, keeps its means and
// coefficients, then measures the errors in a second pass. fromMenu decides whether an empty
// choice of terms is reported, whether the fit is stored and where the statistics are drawn. False
// means that no valid fit exists afterwards.
bool tContourFit::PerformFit(bool fromMenu) {
  Trace("ContourFit  PerformFit");
  FitValid = false;
  int used = 0;
  for (const auto& term : FitTerm) used += term.Use ? 1 : 0;
  if (used == 0) {
    if (fromMenu) platform::ShowMessage("ContourFit:  You must select Independent variables before Performing Fit.");
    return false;
  }
  if (FitVariable < 0 || FitVariable > Data.GetVectorLength()) return false;
  // Made afresh in the same object at each fit, which keeps its room.
  tMultipleRegression& regression = regression_;
  regression.Init(used, 1, "Contour");
  {
    // The regression numbers only the terms in use, from 1: with Line1 and Cross chosen, k = 1
    // becomes 1 and k = 5 becomes 2. The loops that fill X and read the coefficients skip unused
    // terms in the same way, or the numbers would no longer match.
    int i = 1;
    for (int k = 0; k < ContourFitTerms; ++k)
      if (FitTerm[k].Use) regression.NameIndependent(i++, kTermNames[k]);
  }
  regression.NameDependent(1, "Depen");
  const std::int32_t first = std::max(Data.GetFirstPoint(), 0), last = Data.GetNumberPoints();
  for (std::int32_t p = first; p <= last; ++p) {
    if (!Computed(p)) continue;  // a position that did not close is no data of the fit
    const double ride = ValueAt(Data, p, 0), roll = ValueAt(Data, p, RollElement);
    int i = 0;
    for (int k = 0; k < ContourFitTerms; ++k)
      if (FitTerm[k].Use) regression.X[static_cast<std::size_t>(i++)] = TermValue(k, ride, roll);
    regression.Y[0] = ValueAt(Data, p, FitVariable);
    regression.AddPoint();
  }
  if (!regression.Regress()) {
    // Too few points for the terms, or terms that the others make (a roll that never
    // changes beside the constant): the formula label says which, and nothing is fitted.
    FitEquation.clear();
    FormulaText = "No fit: " + regression.Problem();
    return false;
  }
  // Must be set before the error pass below, since EvaluateFit returns 0 while there is no valid
  // fit.
  FitValid = true;
  FitEquation = regression.EquationText();
  FormulaText = FitEquation;
  FitMean = regression.MeanDependent(1);
  {
    int i = 1;
    for (int k = 0; k < ContourFitTerms; ++k) {
      if (!FitTerm[k].Use) continue;
      FitTerm[k].Mean = regression.MeanIndependent(i);
      FitTerm[k].Coefficient = regression.Coefficient(i, 1);
      ++i;
    }
  }
  double sum = 0.0, sumSq = 0.0;
  int errors = 0;
  // A fit asked for from the menu leaves the stored channel untouched; otherwise the fit is
  // written only when StoreVariable is an element of the file.
  const bool store = !fromMenu && StoreVariable >= 0 && StoreVariable <= Data.GetVectorLength();
  for (std::int32_t p = first; p <= last; ++p) {
    const double ride = ValueAt(Data, p, 0), roll = ValueAt(Data, p, RollElement);
    const double fit = EvaluateFit(ride, roll);
    // The fit stands where the data stands: a position without a value keeps none of the
    // fit either, so that the fit's line leaves it out as the data's does.
    const bool computed = Computed(p);
    if (store) Data.StoreVectorValue(p, StoreVariable, computed ? fit : kNoValue);
    // The errors are over the computed values: the fit has none to miss elsewhere.
    if (!computed) continue;
    const double error = ValueAt(Data, p, FitVariable) - fit;
    sum += error;
    sumSq += error * error;
    ++errors;
  }
  // Keeps the divisions below defined when no error was counted.
  const int n = std::max(errors, 1);
  // This is the root mean square about zero, not about AvgError: errors of 3 and 1 give the root
  // of 10 / 2, about 2.24, with an average of 2.
  StDevError = std::sqrt(sumSq / n);
  AvgError = sum / n;
  FitStatistics = "St Dev error is " + RealToText10(StDevError) + "  AvgError is " + RealToText10(AvgError);
  StatisticsRow = fromMenu ? 14 : 26;
  ComputeViewing();
  AnalyzeTerms();
  return true;
}

// Starts at the mean of the data and adds each chosen term's distance from its own mean times its
// coefficient. With a data mean of 10 and only Ride in use, mean 2 and coefficient 3, ride 4 gives
// 10 + (4 - 2) * 3 = 16.
double tContourFit::EvaluateFit(double ride, double roll) const {
  if (!FitValid) return 0.0;
  double f = FitMean;
  for (int k = 0; k < ContourFitTerms; ++k)
    if (FitTerm[k].Use) f += (TermValue(k, ride, roll) - FitTerm[k].Mean) * FitTerm[k].Coefficient;
  return f;
}

// Looks for a position within 0.001 of the cursor in both ride and roll. When several match, the
// last one stored is shown; when none does, the text stays empty.
void tContourFit::ShowCursorValue() {
  CursorValueText.clear();
  if (FitVariable < 0 || FitVariable > Data.GetVectorLength()) return;
  bool found = false;
  double value = 0.0;
  for (std::int32_t p = std::max(Data.GetFirstPoint(), 0); p <= Data.GetNumberPoints(); ++p) {
    if (std::fabs(ValueAt(Data, p, 0) - CursorRide) <= kSamePosition &&
        std::fabs(ValueAt(Data, p, RollElement) - CursorRoll) <= kSamePosition) {
      found = true;
      value = ValueAt(Data, p, FitVariable);
    }
  }
  if (found) CursorValueText = Data.GetVariableName(FitVariable) + " " + ResultText10(value);
}

// ---- drawing ----

void tContourFit::PreparePlot(int width, int height, platform::Canvas& canvas) {
  prepared_ = false;
  if (FitVariable < 0 || FitVariable > Data.GetVectorLength()) return;
  const std::int32_t first = std::max(Data.GetFirstPoint(), 0), last = Data.GetNumberPoints();
  if (last < first) return;
  const std::int32_t viewing = ViewingVariable >= 0 ? ViewingVariable : 0;
  bool started = false;
  for (std::int32_t p = first; p <= last; ++p) {
    // The levels span the computed values; a position without one is left out of the plot.
    if (!Computed(p)) continue;
    const double ride = ValueAt(Data, p, 0), roll = ValueAt(Data, p, RollElement);
    const double v = ValueAt(Data, p, viewing), z = ValueAt(Data, p, FitVariable);
    // m runs along the viewing direction and e across it. PixelOf must use the same two formulas,
    // or the cells would leave the range measured here.
    const double m = Cosine * ride - Sine * roll, e = Cosine * roll + Sine * ride;
    if (!started) {
      viewMin_ = viewMax_ = v;
      zMin_ = zMax_ = z;
      mMin_ = mMax_ = m;
      eMin_ = eMax_ = e;
      started = true;
    }
    viewMin_ = std::min(viewMin_, v);
    viewMax_ = std::max(viewMax_, v);
    zMin_ = std::min(zMin_, z);
    zMax_ = std::max(zMax_, z);
    mMin_ = std::min(mMin_, m);
    mMax_ = std::max(mMax_, m);
    eMin_ = std::min(eMin_, e);
    eMax_ = std::max(eMax_, e);
  }
  if (!started) return;  // no computed value: nothing to plot
  // The true extremes are kept before widening and padding: LevelOf spreads its levels between
  // them, while the padded zMin_ and zMax_ serve only the vertical scale.
  ZMinimum = zMin_;
  ZMaximum = zMax_;
  // Every value the same: the levels have no spread to divide, and the cells one colour.
  FlatValues = !(zMax_ > zMin_);
  Widen(viewMin_, viewMax_);
  Widen(zMin_, zMax_);
  Widen(mMin_, mMax_);
  Widen(eMin_, eMax_);
  // The spans are taken after widening, so none is zero, and before padding, so both ends are
  // padded by shares of the same width: a view from 0 to 10 becomes -1.5 to 11.5.
  const double vSpan = viewMax_ - viewMin_, zSpan = zMax_ - zMin_, mSpan = mMax_ - mMin_, eSpan = eMax_ - eMin_;
  viewMin_ -= 0.15 * vSpan;
  viewMax_ += 0.15 * vSpan;
  zMin_ -= 0.05 * zSpan;
  zMax_ += 0.05 * zSpan;
  mMin_ -= 0.05 * mSpan;
  mMax_ += 0.10 * mSpan;
  eMin_ -= 0.10 * eSpan;
  eMax_ += 0.05 * eSpan;

  tViewPlots plots;
  plots.DefineViewPlots({13, 0, width, height, 0}, canvas);
  const tPlotBox& box = *plots.Box(1);
  plotLeft_ = box.InnerLeft;
  plotRight_ = box.InnerRight;
  plotTop_ = box.InnerTop;
  plotBottom_ = box.InnerBottom;
  // A surface too small for the layout leaves no room inside the box; the whole surface is used
  // instead.
  if (plotRight_ <= plotLeft_ || plotBottom_ <= plotTop_) {
    plotLeft_ = plotTop_ = 0;
    plotRight_ = width;
    plotBottom_ = height;
  }
  Data.SetRideRollLabels(true);
  Data.SetStaticRideRoll(CursorRide, CursorRoll);
  tZepPlotRequest request;
  request.X1 = plotLeft_;
  request.Y1 = plotTop_;
  request.X2 = plotRight_;
  request.Y2 = plotBottom_;
  request.XaxisVariable = viewing;
  request.XMin = viewMin_;
  request.XMax = viewMax_;
  request.YaxisVariable = FitVariable;
  request.MinPlotValue = zMin_;
  request.MaxPlotValue = zMax_;
  request.StartPoint = first;
  request.FinishPoint = last;
  request.PlotColor = kRedValue;
  request.LineWidthCode = ShowSpecific ? 1 : 0;
  request.RefValue = SpecificValue;
  Data.SetZepPlot(request, canvas);
  prepared_ = true;
}

void tContourFit::ClearPlotArea(int width, int height, platform::Canvas& canvas) const {
  canvas.pen = {};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, width, height});
  canvas.pen.color = platform::colors::Black;
  if (!prepared_) return;
  canvas.MoveTo(plotLeft_, plotTop_);
  canvas.LineTo(plotLeft_, plotBottom_);
  canvas.MoveTo(plotRight_, plotTop_);
  canvas.LineTo(plotRight_, plotBottom_);
}

// The value scale at the left edge of the plot box: five even steps of the padded range.
void tContourFit::DrawValueAxis(int, int, platform::Canvas& canvas) const {
  if (!prepared_) return;
  canvas.pen.color = platform::colors::Black;
  const int half = canvas.TextHeight("0") / 2;
  for (int i = 0; i <= 4; ++i) {
    // The lowest value stands at the bottom edge and the rows go upwards: a padded range of 0 to
    // 10 is marked at 0, 2.5, 5, 7.5 and 10.
    const double value = zMin_ + (zMax_ - zMin_) * i / 4.0;
    const int y = plotBottom_ - Nearest((plotBottom_ - plotTop_) * i / 4.0);
    canvas.MoveTo(plotLeft_, y);
    canvas.LineTo(plotLeft_ + 5, y);
    const std::string text = Trimmed10(value);
    // The text ends two pixels left of the axis, but never starts left of the surface.
    canvas.TextOut(std::max(plotLeft_ - 2 - canvas.TextWidth(text), 0), y - half, text);
  }
}

void tContourFit::DrawPlot(int width, int height, platform::Canvas& canvas) {
  if (!PlotFlag) return;
  // Comes before the clearing, which draws the side edges of the plot box from the positions found
  // here.
  PreparePlot(width, height, canvas);
  ClearPlotArea(width, height, canvas);
  // The contour plot paints the whole surface white again and uses all of it, so the value axis is
  // drawn only for the carpet plot.
  if (ContourMode) {
    DrawContourPlot(width, height, canvas);
  } else {
    DrawValueAxis(width, height, canvas);
    DrawCarpetPlot(width, height, canvas);
  }
  if (FitValid && !FitEquation.empty()) {
    canvas.font.color = platform::colors::Black;
    canvas.TextOut(2, 2, FitEquation);
    canvas.TextOut(2, StatisticsRow, FitStatistics);
  }
}

void tContourFit::DrawCarpetPlot(int, int, platform::Canvas& canvas) {
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  if (!prepared_) return;
  Data.DrawZepPlot(FitVariable, canvas);
  // The fit's curve is read from the stored channel and drawn in blue with the same ranges as the
  // data, so the vertical distance between the curves is the error.
  if (FitValid && StoreVariable >= 0 && StoreVariable <= Data.GetVectorLength()) {
    tZepPlotRequest request;
    request.X1 = plotLeft_;
    request.Y1 = plotTop_;
    request.X2 = plotRight_;
    request.Y2 = plotBottom_;
    request.XaxisVariable = ViewingVariable >= 0 ? ViewingVariable : 0;
    request.XMin = viewMin_;
    request.XMax = viewMax_;
    request.YaxisVariable = StoreVariable;
    request.MinPlotValue = zMin_;
    request.MaxPlotValue = zMax_;
    request.StartPoint = std::max(Data.GetFirstPoint(), 0);
    request.FinishPoint = Data.GetNumberPoints();
    request.PlotColor = kBlueValue;
    Data.SetZepPlot(request, canvas);
    Data.DrawZepPlot(StoreVariable, canvas);
  }
  canvas.pen = {};
}

// Spreads 0 to 13 over the true range of the data: from 0 to 26, the value 10 is level 5. Flat
// data is level 0, which avoids dividing by zero; a value outside the range gets a level outside
// the table.
int tContourFit::LevelOf(double value) const {
  if (FlatValues) return 0;
  return Nearest((value - ZMinimum) * kTopLevel / (ZMaximum - ZMinimum));
}

// Scales to the full surface, not the plot box, with y turned over because pixel rows grow
// downwards. With both ranges 0 to 10 on 400 by 300, m = 2.5 and e = 7.5 give the pixel 100, 75.
platform::CanvasPoint tContourFit::PixelOf(double ride, double roll, int width, int height) const {
  const double m = Cosine * ride - Sine * roll, e = Cosine * roll + Sine * ride;
  return {Nearest((m - mMin_) * width / (mMax_ - mMin_)), Nearest((eMax_ - e) * height / (eMax_ - eMin_))};
}

// Paints one cell with its value for each computed position and then the contour lines, which
// therefore lie over the cells.
void tContourFit::DrawContourPlot(int width, int height, platform::Canvas& canvas) {
  canvas.pen = {};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen.color = platform::colors::White;
  canvas.Rectangle({0, 0, width, height});
  if (!prepared_) return;
  const int hw = canvas.TextWidth("-0.000") / 2, hh = canvas.TextHeight(" 0.000") / 2;
  const std::int32_t first = std::max(Data.GetFirstPoint(), 0), last = Data.GetNumberPoints();
  for (std::int32_t p = first; p <= last; ++p) {
    const double ride = ValueAt(Data, p, 0), roll = ValueAt(Data, p, RollElement);
    const double z = ValueAt(Data, p, FitVariable);
    if (!Computed(p)) continue;  // no value, no cell
    const auto at = PixelOf(ride, roll, width, height);
    const int level = LevelOf(z);
    const platform::Color color = ContourLevelColor(level);
    canvas.brush.color = color;
    canvas.pen.color = color;
    canvas.font.color = level < 8 ? platform::colors::Black : platform::colors::White;
    // With a fit the cell grows by one text line to hold the fitted value below the data: for hh =
    // 7 it ends 23 pixels under the centre instead of 9.
    const int bottom = FitValid ? at.y + 3 * hh + 2 : at.y + hh + 2;
    // Outline and fill are one colour: the fill alone paints the same cell.
    canvas.FillRect({at.x - hw - 2, at.y - hh - 2, at.x + hw + 2, bottom});
    canvas.TextOut(at.x - hw, at.y - hh, Trimmed10(z));
    if (FitValid) canvas.TextOut(at.x - hw, at.y + hh, Trimmed10(EvaluateFit(ride, roll)));
  }
  canvas.font.color = platform::colors::Black;
  if (ShowContourLines) {
    const double span = ZMaximum - ZMinimum;
    if (ShowSpecific) {
      canvas.pen.width = 1;
      DrawContourLevel(SpecificValue, width, height, false, canvas);
    }
    // Levels of no spread are one level: the grid's only value.
    const int levels = FlatValues ? 0 : 10;
    canvas.pen.width = 3;
    // Eleven lines divide the true range evenly: data from 0 to 20 has lines at 0, 2, 4 and so on
    // up to 20.
    for (int i = 0; i <= levels; ++i) DrawContourLevel(ZMinimum + span * i / 10.0, width, height, false, canvas);
    if (FitValid) {
      canvas.pen.width = 2;
      // The fit's lines use the same levels and colours as the data's and differ by their thinner
      // pen.
      for (int i = 0; i <= levels; ++i) DrawContourLevel(ZMinimum + span * i / 10.0, width, height, true, canvas);
    }
  }
  canvas.pen = {};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
}

// Gathers consecutive points of one ride, takes the two rolls whose values are closest to the
// level, interpolates the crossing between them and joins it to the crossing of the ride before.
// The points must be stored ride by ride, since a ride that returns later starts a new group. Each
// group gives at most one crossing.
void tContourFit::DrawContourLevel(double level, int width, int height, bool onFit, platform::Canvas& canvas) {
  const std::int32_t first = std::max(Data.GetFirstPoint(), 0), last = Data.GetNumberPoints();
  struct tGroup {
    double ride = 0.0;
    int count = 0;
    double nearestValue = 0.0, nearestRoll = 0.0, secondValue = 0.0, secondRoll = 0.0;
    bool hasSecond = false;
  } group;
  bool started = false, moved = false;
  canvas.pen.color = ContourLevelColor(LevelOf(level));
  const auto finish = [&] {
    if (group.count < 2 || !group.hasSecond) return;
    const double a = group.nearestValue, b = group.secondValue;
    double roll = 0.0;
    bool valid = false;
    if (a < b) {
      // With value 2 at roll 1, value 6 at roll 3 and level 3, t is (6 - 3) / 4 = 0.75 and the
      // roll is 0.75 * 1 + 0.25 * 3 = 1.5. The other branch mirrors this for falling values.
      const double t = (b - level) / (b - a);
      roll = t * group.nearestRoll + (1.0 - t) * group.secondRoll;
      valid = a <= level && level <= b;
    } else if (a > b) {
      const double t = (a - level) / (a - b);
      roll = (1.0 - t) * group.nearestRoll + t * group.secondRoll;
      valid = b <= level && level <= a;
    } else {
      roll = group.nearestRoll;
      valid = std::fabs(a - level) < kSamePosition;
    }
    // When both values lie on one side of the level there is no crossing. The pen stays where it
    // was, so the next crossing is joined straight to the last one.
    if (!valid) return;
    const auto at = PixelOf(group.ride, roll, width, height);
    if (!moved) canvas.MoveTo(at.x, at.y);
    else canvas.LineTo(at.x, at.y);
    moved = true;
  };
  for (std::int32_t p = first; p <= last; ++p) {
    // A position without a value is no point of a level's line, of the data or of the fit.
    if (!Computed(p)) continue;
    const double ride = ValueAt(Data, p, 0), roll = ValueAt(Data, p, RollElement);
    const double value = onFit ? EvaluateFit(ride, roll) : ValueAt(Data, p, FitVariable);
    if (!started || std::fabs(ride - group.ride) >= kSameRideLine) {
      if (started) finish();
      group = tGroup{};
      group.ride = ride;
      started = true;
    }
    ++group.count;
    const double distance = std::fabs(value - level);
    // A position met twice (a run that ends where it began) is one point of the line: it
    // never brackets the level with itself.
    const auto samePosition = [](double a, double b) { return std::fabs(a - b) < kSamePosition; };
    // The old nearest value moves down to second place, which keeps the two closest values in
    // order without sorting the group.
    if (group.count == 1 || distance < std::fabs(group.nearestValue - level)) {
      if (group.count > 1 && !samePosition(group.nearestRoll, roll)) {
        group.secondValue = group.nearestValue;
        group.secondRoll = group.nearestRoll;
        group.hasSecond = true;
      }
      group.nearestValue = value;
      group.nearestRoll = roll;
      // The second place may hold the same roll as the new nearest; it is given up then and waits
      // for a different roll.
      if (group.hasSecond && samePosition(group.secondRoll, roll)) group.hasSecond = false;
    } else if (samePosition(group.nearestRoll, roll)) {
      // the nearest position again: nothing new to keep
    } else if (!group.hasSecond || distance < std::fabs(group.secondValue - level)) {
      group.secondValue = value;
      group.secondRoll = roll;
      group.hasSecond = true;
    }
  }
  // The last ride has no following point to close its group, so it is finished here.
  if (started) finish();
}
