// The derivative estimates of a ride sweep.

#include "analyses/rollcentre/rc_derivative_estimates.h"

#include <algorithm>
#include <cmath>

#include "analyses/rollcentre/rc_vector.h"
#include "core/data_array.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "views/graph_axes.h"

namespace {

// Degrees in a radian: turns the slope 1 / length into degrees per unit of ride.
constexpr double kR2D = 57.29577951308232;
// kZeroRide is the tolerance for zero ride, for no roll or steer, and for a divisor too small to
// use. kNear lies just above 1 so that a ride of 1 with rounding error still counts as near.
constexpr double kZeroRide = 0.0001, kNear = 1.001;
constexpr int kRide = 0, kRoll = 1, kSteer = 2;
// The variables collected besides the ride, with their result numbers.
constexpr std::pair<const char*, int> kCollected[] = {
    {"CamberR", 3},   {"CamberL", 4},   {"ScrubR", 9},   {"ScrubL", 10},  {"IC lngR", 12}, {"IC lngL", 13},
    {"InclineR", 71}, {"InclineL", 72}, {"UndCG_R", 24}, {"UndCG_L", 25}, {"FAP_R", 73},   {"FAP_L", 74}};
// The order is shared by index with kErrors, kColours, the arrays in DoEstimates and the shown
// flags in DrawEstimates; a change to one must be made in all.
constexpr const char* kEstimates[] = {"Linear", "Quad", "EstDeriv", "TruDeriv"};
constexpr const char* kErrors[] = {"Error1", "Error2", "Error3", "Error4"};
constexpr platform::Color kColours[] = {rc_colors::Blue, rc_colors::Red, rc_colors::Lime, rc_colors::Fuchsia};

}  // namespace

// Names are cut to eight characters. The longest used here, such as InclineR, just fit, which
// keeps the final R or L that DisplayVectorData reads.
void InitializeVectorData(tResultVector& v, const std::string& name) {
  v = {};
  v.Name = name.substr(0, 8);
}

// Count is the index of the last stored value, not the number of values. A full vector returns
// false and stays unchanged, including its extremes and zero row.
bool ProcessVectorValue(tResultVector& v, double value, double ride) {
  if (v.Count + 1 >= kEstimateRows) return false;
  const int i = ++v.Count;
  v.Values[static_cast<std::size_t>(i)] = value;
  // If several rows lie within the tolerance, the last one becomes the zero row.
  if (std::fabs(ride) < kZeroRide) {
    v.ZeroValue = value;
    v.ZeroIndex = i;
    v.HasZero = true;
  }
  // The first value seeds both extremes, so that the initial contents cannot widen the range.
  if (i == 0) v.Minimum = v.Maximum = value;
  v.Minimum = std::min(v.Minimum, value);
  v.Maximum = std::max(v.Maximum, value);
  return true;
}

// Collects the pure ride rows at the end of the results, then selects CamberR and estimates it. On
// failure it returns false with Analysable off, and DrawEstimates then draws just the empty frame.
bool tDerivativeEstimates::PerformAnalysis(const TSuspensionGeometryRecord& g) {
  Vectors.clear();
  for (const char* name : {"Ride"}) InitializeVectorData(Vectors[name], name);
  for (const auto& [name, n] : kCollected) InitializeVectorData(Vectors[name], name);
  for (const char* name : kEstimates) InitializeVectorData(Vectors[name], name);
  for (const char* name : kErrors) InitializeVectorData(Vectors[name], name);
  tZepRealDataArray* results = g.tResults.get();
  // Without results N is -1, so neither loop below runs and the pointer is not used.
  const int N = results ? results->GetNumberPoints() : -1;
  LastCompute = N;
  FirstCompute = -1;
  // Back from the row before the last, while the rows are pure ride.
  for (int n = N; n > 0;) {
    // Decrementing first leaves row N out. With N = 40 and roll in row 9, the scan stops there
    // with FirstCompute at 10, and rows 10 to 39 are used.
    --n;
    if (std::fabs(results->GetVectorValue(n, kRoll)) >= kZeroRide ||
        std::fabs(results->GetVectorValue(n, kSteer)) >= kZeroRide)
      break;
    FirstCompute = n;
  }
  // Keeps the row count within the vectors' capacity; otherwise ProcessVectorValue would refuse
  // values while NumberVector went on counting.
  if (FirstCompute >= 0 && N - FirstCompute > kEstimateRows) {
    FirstCompute = N - kEstimateRows;
    platform::ShowMessage("The ride sweep has more than " + std::to_string(kEstimateRows) + " rows: the last " +
                          std::to_string(kEstimateRows) + " are used.");
  }
  // Like Count, this is the index of the last row: 30 rows end with 29.
  NumberVector = -1;
  // Starting from 0 makes the ride range include zero ride even when the sweep does not reach it.
  MinimumRide = MaximumRide = 0.0;
  for (int row = FirstCompute; FirstCompute >= 0 && row < N; ++row) {
    ++NumberVector;
    const double ride = results->GetVectorValue(row, kRide);
    MinimumRide = std::min(MinimumRide, ride);
    MaximumRide = std::max(MaximumRide, ride);
    ProcessVectorValue(Vectors["Ride"], ride, ride);
    for (const auto& [name, n] : kCollected) ProcessVectorValue(Vectors[name], results->GetVectorValue(row, n), ride);
  }
  // At least two rows are needed, which also keeps the division for RideDelta away from zero.
  Analysable = NumberVector > 0;
  if (!Analysable) {
    platform::ShowMessage(
        platform::Lines({"Too few points in array: NumberVector is " + std::to_string(NumberVector),
                         "FirstCompute" + std::to_string(FirstCompute), "LastCompute " + std::to_string(N)}));
    return false;
  }
  // Mean ride step: five rows from -2 to 2 give 4 / 4 = 1. Curvature and OtherSlope rely on it as
  // the spacing around the zero row.
  RideDelta = (MaximumRide - MinimumRide) / NumberVector;
  // Taken only after all rows are in, because the extremes and zero value must be final.
  Selected = Vectors["CamberR"];
  DisplayVectorData();
  return true;
}

// The item is clamped to 0..7 to stay inside the table. Selecting resets the coefficients through
// DisplayVectorData.
void tDerivativeEstimates::Select(int item) {
  Selected = Vectors[kEstimateVariables[std::clamp(item, 0, 7)]];
  DisplayVectorData();
}

// Prepares what DoEstimates reads: the constant from the zero row, the partner variable and the
// starting coefficients. D2 and ICd start at 0, so the quadratic and instant-centre curves are
// hidden right after a selection.
void tDerivativeEstimates::DisplayVectorData() {
  const std::string& name = Selected.Name;
  Camber = name.find("Camber") != std::string::npos;
  Scrub = name.find("Scrub") != std::string::npos;
  Constant = Selected.ZeroValue;
  D1 = D2 = ICc = ICd = 0.0;
  // Cleared so that a variable other than camber or scrub does not keep the previous partner.
  Other = {};
  if (Camber || Scrub) {
    const bool right = name.back() == 'R';
    Other = Vectors[Camber ? (right ? "IC lngR" : "IC lngL") : (right ? "InclineR" : "InclineL")];
    const double b = Other.ZeroValue;
    // An instant-centre length of 100 gives a camber slope of 57.3 / 100 = 0.573. A partner value
    // within the tolerance leaves D1 at 0, avoiding a huge slope.
    if (std::fabs(b) > kZeroRide) D1 = Camber ? kR2D / b : -b;
    ICc = b;
  }
  DoEstimates();
}

// Rebuilds the estimates, errors and RMS values from Selected, Other and the current coefficients
// without resetting those coefficients. The old vectors must be emptied first, since
// ProcessVectorValue appends.
void tDerivativeEstimates::DoEstimates() {
  for (const char* name : kEstimates) InitializeVectorData(Vectors[name], name);
  for (const char* name : kErrors) InitializeVectorData(Vectors[name], name);
  InitializeVectorData(ICestimate, "");
  const double b = Other.ZeroValue;
  // The first derivative the other variable gives: the camber's from the instant-centre
  // length, the scrub's from the incline.
  const auto derivative = [this](double other) {
    if (Camber) return std::fabs(other) > kZeroRide ? kR2D / other : 0.0;
    return Scrub ? -other : 0.0;
  };
  const double D0 = derivative(b);
  std::array<double, 5> all{}, near{};
  CountAll = CountNear = 0;
  std::vector<std::string> debug;
  // The bound is inclusive because NumberVector is an index.
  for (int i = 0; i <= NumberVector; ++i) {
    const double r = RideAt(i), y = Selected.Values[static_cast<std::size_t>(i)];
    const double o = (Camber || Scrub) ? Other.Values[static_cast<std::size_t>(i)] : 0.0;
    // g1 uses the partner's value from the sweep at this row, g2 its straight-line model b + ICd *
    // r.
    const double g1 = derivative(o), g2 = derivative(b + ICd * r);
    // The last two estimates multiply the ride by the mean of the slopes at zero and at r. For
    // camber with Constant 0, b = 100, a partner value of 50 and r = 1, the slopes 0.573 and 1.146
    // give 0.859.
    const double estimates[] = {Constant + D1 * r, Constant + D1 * r + D2 * r * r, Constant + r * (D0 + g2) / 2.0,
                                Constant + r * (D0 + g1) / 2.0};
    for (int k = 0; k < 4; ++k) ProcessVectorValue(Vectors[kEstimates[k]], estimates[k], r);
    ProcessVectorValue(ICestimate, ICc + ICd * r, r);
    // The first three compare with the swept value; the fourth is the difference between the
    // quadratic and the EstDeriv estimate.
    const double errors[] = {y - estimates[0], y - estimates[1], y - estimates[2], estimates[1] - estimates[2]};
    for (int k = 0; k < 4; ++k) ProcessVectorValue(Vectors[kErrors[k]], errors[k], r);
    const double squares[] = {y * y, errors[0] * errors[0], errors[1] * errors[1], errors[2] * errors[2],
                              errors[3] * errors[3]};
    const bool isNear = std::fabs(r) < kNear;
    for (int k = 0; k < 5; ++k) {
      all[static_cast<std::size_t>(k)] += squares[k];
      if (isNear) near[static_cast<std::size_t>(k)] += squares[k];
    }
    ++CountAll;
    if (isNear) ++CountNear;
    if (Debug && (i == 20 || i == 30 || std::fabs(r) < 0.001 || std::fabs(r - 1.0) < 0.001)) {
      debug.push_back("DrawEstimate with nIter=" + std::to_string(i) + "  Ride" + ResultText10(r));
      const std::pair<const char*, double> lines[] = {{"Truth ", y},
                                                      {"Valu1 ", estimates[0]},
                                                      {"Valu2 ", estimates[1]},
                                                      {"Valu3 ", estimates[2]},
                                                      {"Valu4 ", estimates[3]},
                                                      {"OrigDeriv", D0},
                                                      {"TempDeriv", g1},
                                                      {"EstDeriv ", g2}};
      for (const auto& [caption, value] : lines) debug.push_back(caption + ResultText10(value));
    }
  }
  // Row 0 is the RMS of the variable itself, a scale for judging the four error rows after it.
  // Column 0 covers all rows, column 1 those near zero ride; an empty group gives 0.
  for (int k = 0; k < 5; ++k) {
    Rms[static_cast<std::size_t>(k)][0] = CountAll > 0 ? std::sqrt(all[static_cast<std::size_t>(k)] / CountAll) : 0.0;
    Rms[static_cast<std::size_t>(k)][1] =
        CountNear > 0 ? std::sqrt(near[static_cast<std::size_t>(k)] / CountNear) : 0.0;
  }
  QuadraticShown = std::fabs(D2) > 0.0001;
  InstantCentreShown = std::fabs(ICd) > 0.0001;
  // The hints read only stored neighbours of the zero row.
  const auto neighbours = [](const tResultVector& v) {
    return v.HasZero && v.ZeroIndex >= 1 && v.ZeroIndex + 1 <= v.Count;
  };
  // The index is kept from going negative before the unsigned conversion; the values are read only
  // when neighbours() holds.
  const std::size_t z = static_cast<std::size_t>(std::max(0, Selected.ZeroIndex));
  // Half the central second difference, which is the factor of r squared and so comparable with
  // D2. For y = 3r² and a step of 0.5 the neighbours are 0.75 each: 1.5 / 0.5 = 3. The value -99
  // marks a hint that cannot be formed.
  Curvature =
      neighbours(Selected) && RideDelta != 0.0
          ? (Selected.Values[z + 1] + Selected.Values[z - 1] - 2.0 * Selected.ZeroValue) / (2.0 * RideDelta * RideDelta)
          : -99.0;
  const std::size_t zo = static_cast<std::size_t>(std::max(0, Other.ZeroIndex));
  // Central slope of the partner at zero ride, comparable with ICd.
  OtherSlope =
      neighbours(Other) && RideDelta != 0.0 ? (Other.Values[zo + 1] - Other.Values[zo - 1]) / (2.0 * RideDelta) : -99.0;
  if (Debug) {
    debug.push_back("DoEstimates with NumberVector = " + std::to_string(NumberVector));
    const std::pair<const char*, const char*> ranges[] = {{"DrawEst1 ", "Linear"},   {"DrawEst2 ", "Quad"},
                                                          {"DrawEst3 ", "EstDeriv"}, {"DrawEst4 ", "TruDeriv"},
                                                          {"DrawErr1 ", "Error1"},   {"DrawErr2 ", "Error2"}};
    for (const auto& [caption, name] : ranges)
      debug.push_back(caption + ResultText10(Vectors[name].Minimum) + ResultText10(Vectors[name].Maximum));
    debug.push_back("Sum Squares");
    debug.push_back("Variable" + ResultText15(Rms[0][0]) + ResultText15(Rms[0][1]));
    for (int k = 1; k <= 4; ++k)
      debug.push_back("Estim. " + std::to_string(k) + ResultText15(Rms[static_cast<std::size_t>(k)][0]) +
                      ResultText15(Rms[static_cast<std::size_t>(k)][1]));
    platform::ShowMessage(platform::Lines(debug));
  }
}

// k is 0 for the variable and 1 to 4 for the errors; the figure for all rows comes first, then the
// one near zero ride.
std::string tDerivativeEstimates::ResultsText(int k) const {
  const auto& r = Rms[static_cast<std::size_t>(k)];
  return TrimLeadingBlanks(ResultText15(r[0])) + "  " + TrimLeadingBlanks(ResultText15(r[1]));
}

// The scales must be set before any curve is drawn, since the panel lines are placed by them.
void tDerivativeEstimates::DrawEstimates(platform::Canvas& canvas, int width, int height) {
  canvas.pen = {};
  canvas.brush = {};
  canvas.Rectangle({0, 0, width, height});
  if (!Analysable) return;
  double vmin = Selected.Minimum, vmax = Selected.Maximum;
  // A range that crosses zero is made symmetric: -1 to 3 becomes -3 to 3. A range on one side of
  // zero stays as it is.
  if (vmin < 0.0 && vmax > 0.0) {
    if (std::fabs(vmin) < vmax) vmin = -vmax;
    else vmax = -vmin;
  }
  if (vmax - vmin <= 1e-9) vmin -= 1.0, vmax += 1.0;  // a constant variable still gets a span
  const double top = std::max(std::fabs(vmin), std::fabs(vmax));
  // Tick spacing from the larger absolute limit. The comparisons are strict, so a limit of exactly
  // 10 gets 2.0 and one of 3 gets 1.0.
  const double s = top > 10    ? 5.0
                   : top > 5   ? 2.0
                   : top > 2   ? 1.0
                   : top > 1   ? 0.5
                   : top > 0.5 ? 0.2
                   : top > 0.2 ? 0.1
                   : top > 0.1 ? 0.05
                               : 0.02;
  // A flat or empty partner also needs a span for its axis.
  double omin = Other.Minimum, omax = Other.Maximum;
  if (omax - omin <= 1e-9) omin -= 1.0, omax += 1.0;
  const int panels = Panels();
  const tDataAxis ride = TicksInsideBox({MinimumRide, MaximumRide, MinimumRide, MaximumRide, 0.5}, width, canvas);
  // The error panel has the same value limits as the first one, which is why its curves are drawn
  // multiplied by ErrorMultiple.
  Drawing.SetDataScales(panels, Selected.Name, ride, {vmin, vmax, vmin, vmax, s}, {vmin, vmax, vmin, vmax, 5.0 * s},
                        "Errors",
                        {omin, omax, omin, omax, 10.0}, "IC var", 1, "VarEst", width, height, canvas);
  const auto curve = [&](int panel, const tResultVector& v, platform::Color colour, double factor = 1.0) {
    canvas.pen = {colour, 3};
    // Joins each row to the one before it, so a vector with fewer than two values draws nothing.
    for (int i = 1; i <= std::min(NumberVector, v.Count); ++i)
      Drawing.DrawPanelLine(panel, canvas, RideAt(i - 1), factor * v.Values[static_cast<std::size_t>(i - 1)], RideAt(i),
                            factor * v.Values[static_cast<std::size_t>(i)]);
  };
  // An error curve is shown or hidden together with the estimate of the same index.
  const bool shown[] = {true, QuadraticShown, InstantCentreShown, true};
  curve(1, Selected, platform::colors::Black);
  for (int k = 0; k < 4; ++k)
    if (shown[k]) curve(1, Vectors[kEstimates[k]], kColours[k]);
  if (panels >= 2)
    for (int k = 0; k < 4; ++k)
      if (shown[k]) curve(2, Vectors[kErrors[k]], kColours[k], ErrorMultiple);
  if (panels == 3) {
    curve(3, Other, platform::colors::Black);
    curve(3, ICestimate, rc_colors::Blue);
  }
  canvas.pen = {};
}
