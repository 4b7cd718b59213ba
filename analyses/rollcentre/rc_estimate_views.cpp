// The movement form's views: the solved camber (and scrub) of the ride range against its
// first- and second-order estimates with their magnified error curves, the choice among
// the vehicle, four-bar and estimate views, and the range position the explain scroll
// bar stands at.

#include <cmath>

#include "analyses/rollcentre/four_bar_values.h"
#include "analyses/rollcentre/front_view.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_drawing_style.h"
#include "platform/messages.h"
#include "views/graph_axes.h"

using namespace four_bar_values;
namespace colours = jig_drawing;
using jig_drawing::SetPen;

namespace {

// One position is a twentieth of the ride range, so position 0 is RideMin and position 20 is
// RideMax.
constexpr double kStepShare = 0.05;
// Just over 1 so that the positions at one unit of ride still count when rounding puts them
// slightly outside. In a range of -2 to 2, position 5 is -2 + 4 * 5 * 0.05 = -1.
constexpr double kNear = 1.001;
constexpr double kNearCount = 11.0;
constexpr double kSmall = 0.001;

// The caller tests the sum with NoValue first: the mark is negative, and its root would be NaN.
double RootMean(double squares, double count) { return std::sqrt(squares / count); }

}  // namespace

void tRcAnalysis::SetRangePosition(int position) {
  // In a range of -2 to 2, position 15 gives -2 + 4 * 15 * 0.05 = 1. The position is not clamped,
  // so one outside 0 to 20 gives a ride outside the range.
  CurrentRangeRide = RideMin + (RideMax - RideMin) * position * kStepShare;
  // The movement the four-bar views divide by is the ride drawn, whatever the range.
  RideMovement = CurrentRangeRide;
}

// Packs the right side's range results and design points into one structure for the shared
// four-bar drawing, then takes back the position it reports. False means that no position came
// back; the form's range position, ride and ICheightRate then stay as they were.
bool tRcAnalysis::RedrawFourBarAt(int n, platform::Canvas& canvas, int width, int height) {
  const tRcSide& r = Right;
  tFourBarRange range;
  range.HaveRangeResults = HaveRangeResults;
  range.RideMin = RideMin, range.RideMax = RideMax, range.RideMovement = RideMovement;
  range.LowerBJ = r.RangeLowerBJ, range.UpperBJ = r.RangeUpperBJ, range.Contact = r.RangeContact;
  range.KineUCG = r.RangeKineUCG;
  range.OrigLowerInner = r.OrigLowerInner, range.OrigUpperInner = r.OrigUpperInner, range.CenterGravity = CenterGravity;
  range.OrigKinematic = r.OrigKinematic, range.OrigLowerBJ = r.OrigBlowerBJ, range.OrigContact = r.OrigContact;
  range.OrigLowerAngle = r.OrigLowerAngle, range.CurrLowerAngle = r.CurrLowerAngle;
  tFourBarRangeStep step;
  // The span has a fixed extent of 4, so FourBars must hold at least four theories.
  const tFourBarViewResult result = RedrawFourBar(std::span<tFourBarTheory, 4>(FourBars.data(), 4), range, n, DrawOption,
                                                  FourBarInputs(false), step, canvas, width, height);
  if (step.CurrentRangeIter < 0) return false;
  CurrentRangeIter = step.CurrentRangeIter;
  CurrentRangeRide = step.CurrentRangeRide;
  // Kept only when the view found an incline, so an earlier rate survives a view without one.
  // MovementEstimates reads it for the second scrub estimate.
  if (result.HaveIncline) ICheightRate = result.InclineRate;
  return true;
}

// Compares the right side's solved camber with estimates built from the design corner, one range
// position at a time. It changes nothing on the form, but the range arrays, CamberDeriv,
// CamberDerivTwo, InsCenLength and ICheightRate must be set before it runs. Sums and products go
// through the four-bar helpers so that a value marked as none is not taken for a number.
tRcAnalysis::tEstimateSeries tRcAnalysis::MovementEstimates() const {
  const tRcSide& s = Right;
  tEstimateSeries e;
  const double L0 = GeoMath::PointDistance(s.OrigKinematic, s.OrigContact);
  const double D0 = s.CamberDeriv, S0 = Quot(-s.OrigKinematic.Z, L0);
  std::array<double, 5> all{}, near{};
  for (int i = kRangeFirst; i <= kRangeLast; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const double r = RideMin + (RideMax - RideMin) * i * kStepShare;
    const double c = s.RangeCamber[k], sc = s.StaticCamber;
    const double Dr = front_view::CamberRate(s.OrigKinematic, s.OrigContact, s.OrigLowerInner, InsCenLength, r);
    e.Ride[k] = r, e.Camber[k] = c, e.Scrub[k] = s.RangeScrub[k];
    e.Scrub1[k] = Prod(S0, r);
    e.Est1[k] = Sum(Prod(r, D0), sc);
    // Trapezoid rule: the mean of the camber rates at zero ride and at r, times r. With D0 = -0.5,
    // Dr = -0.7 and r = 2 the camber changes by -1.2 from static.
    e.Est2[k] = Sum(Prod(Sum(D0, Dr), r / 2.0), sc);
    // Here CamberDerivTwo scales the first-order change, whereas in EstB it multiplies r squared
    // directly. With D0 = -0.5, CamberDerivTwo = 0.1, r = 2 and no static camber, Est3 is -1 * 1.2
    // = -1.2 and EstB is -1 + 0.4 = -0.6.
    e.Est3[k] = Sum(Prod(Prod(r, D0), r * CamberDerivTwo + 1.0), sc);
    e.EstB[k] = Sum(Sum(Prod(r, D0), sc), r * r * CamberDerivTwo);
    // Depends on ICheightRate, which the four-bar views store, so this curve follows the last
    // incline rate found there.
    e.Scrub2[k] = Prod(Sum(Quot(1.0, L0 + r * InsCenLength), ICheightRate), r / 2.0);
    e.Err1[k] = Diff(c, e.Est1[k]), e.Err2[k] = Diff(c, e.Est2[k]), e.Err3[k] = Diff(c, e.Est3[k]);
    e.ErrB[k] = Diff(c, e.EstB[k]);
    e.Differ[k] = Diff(e.Est2[k], e.Est3[k]);
    // This order fixes the indices of RmsAll and RmsNear: 0 camber, 1 to 3 the errors, 4 the
    // difference. The error texts and the legend rows pick their figures by these numbers.
    const double values[5] = {c, e.Err1[k], e.Err2[k], e.Err3[k], e.Differ[k]};
    const bool isNear = std::fabs(r) < kNear;
    if (isNear) ++e.NearCount;
    for (std::size_t v = 0; v < 5; ++v) {
      all[v] = Sum(all[v], Prod(values[v], values[v]));
      if (isNear) near[v] = Sum(near[v], Prod(values[v], values[v]));
    }
    // Stays a plain sum of squares; unlike the other series it is neither divided by a count nor
    // rooted.
    e.SquaresB = Sum(e.SquaresB, Prod(e.ErrB[k], e.ErrB[k]));
  }
  for (std::size_t v = 0; v < 5; ++v) {
    e.RmsAll[v] = NoValue(all[v]) ? kNoFourBarValue : RootMean(all[v], kRangeSize);
    e.RmsNear[v] = NoValue(near[v]) ? kNoFourBarValue : RootMean(near[v], kNearCount);
  }
  return e;
}

namespace {

// What the two estimate views share: the drawing, the canvas, the series and the texts.
struct tEstimateView {
  // These are references, so the drawing, canvas and series must outlive the view.
  const tDrawingUnit& d;
  platform::Canvas& canvas;
  const tRcAnalysis::tEstimateSeries& e;
  double mult;
  // A polyline through the 21 positions, optionally magnified; gaps where a value is none.
  void Curve(int panel, const tRangeValues& values, platform::Color colour, int width, double scale = 1.0) const {
    SetPen(canvas, colour, width);
    for (std::size_t k = 1; k < values.size(); ++k) {
      // Tested before scaling, while the mark can still be recognised. One value of none removes
      // both segments that touch it.
      if (NoValue(values[k - 1]) || NoValue(values[k])) continue;
      d.DrawPanelLine(panel, canvas, e.Ride[k - 1], values[k - 1] * scale, e.Ride[k], values[k] * scale);
    }
  }
  // The error texts at the height of the last position's magnified error.
  void ErrorText(int panel, const std::string& caption, double last, platform::Color colour, int x0, int th2,
                 const std::vector<double>& below) const {
    SetPen(canvas, colour);
    canvas.font.color = colour;
    const int y = d.GetDataYpixel(panel, last * mult);
    // The caption rounds the factor to a whole number while the curve uses it unrounded: 2.5 is
    // written as 3.
    canvas.TextOut(x0, y, caption + std::to_string(std::lround(mult)));
    for (std::size_t k = 0; k < below.size(); ++k)
      canvas.TextOut(x0, y + static_cast<int>(k + 1) * th2, ResultText10(below[k]));
    canvas.font.color = colours::kBlack;
  }
};

}  // namespace

void tRcAnalysis::DrawCamberEstimate(int width, int height, platform::Canvas& canvas) {
  const bool right = ShowRight(), left = ShowLeft(), both = right && left;
  const double M = ResultsMultiple;
  const tDataAxis ride{RideMin, RideMax, RideMin, RideMax, 0.5};
  const tDataAxis camber{-200.0 / M, 200.0 / M, -200.0 / M, 200.0 / M, 20.0 / M};
  const tDataAxis length{0.0, 200.0, 0.0, 200.0, 50.0};
  // With both sides shown there are three panels: right camber, left camber and the instant-centre
  // length. A single side gets one panel, titled after that side.
  CamberDrawing.SetDataScales(both ? 3 : 1, right ? "CamberR" : "CamberL", TicksInsideBox(ride, width, canvas), camber, camber, "CamberL", length,
                              "IClngR", 1, "", width, height, canvas);
  const tEstimateSeries e = MovementEstimates();
  const tEstimateView v{CamberDrawing, canvas, e, ViewErrorMultiple};
  // The first-order line of a side's camber across the range.
  const auto firstOrder = [&](int panel, const tRcSide& s) {
    SetPen(canvas, colours::kRed);
    CamberDrawing.DrawPanelLine(panel, canvas, RideMin, RideMin * s.CamberDeriv + s.StaticCamber, RideMax,
                                RideMax * s.CamberDeriv + s.StaticCamber);
  };
  if (right) {
    v.Curve(1, Right.RangeCamber, colours::kBlack, 3);
    // With CamberDerivTwo at 0, EstB is the same as the first-order line. When both figures are
    // negligible, the error curves and their texts are left out too, and only the solved camber
    // and the red line remain.
    if (std::fabs(CamberDerivTwo) > kSmall || std::fabs(InsCenLength) > kSmall) {
      v.Curve(1, e.Est2, colours::kBlue, 3);
      v.Curve(1, e.EstB, colours::kLime, 3);
      v.Curve(1, e.Err2, colours::kBlue, 1, ViewErrorMultiple);
      v.Curve(1, e.ErrB, colours::kLime, 1, ViewErrorMultiple);
      v.Curve(1, e.Err1, colours::kRed, 1, ViewErrorMultiple);
      const int x0 = width - canvas.TextWidth("1234567890"), th2 = canvas.TextHeight("X") + 2;
      v.ErrorText(1, "D1 Err*", e.Err1[kRangeLast], colours::kRed, x0, th2, {e.RmsAll[1]});
      v.ErrorText(1, "D2 Err*", e.Err2[kRangeLast], colours::kBlue, x0, th2, {e.RmsAll[2], e.SquaresB});
    }
    firstOrder(1, Right);
  }
  // The left side: its own panel beside the right one, or the only one.
  if (left) {
    const int panel = both ? 2 : 1;
    // The series holds estimates for the right side only, so the left side shows just its solved
    // camber and first-order line. Both sides share the same rides.
    v.Curve(panel, Left.RangeCamber, colours::kBlack, 3);
    firstOrder(panel, Left);
  }
  if (both) v.Curve(3, Right.RangeICtoContact, colours::kBlack, 3);
  SetPen(canvas, colours::kBlack);
}

void tRcAnalysis::DrawMovementEstimates(int width, int height, platform::Canvas& canvas) {
  const double M = ResultsMultiple;
  const tDataAxis ride{RideMin, RideMax, RideMin, RideMax, 0.5};
  const tDataAxis camber{-200.0 / M, 200.0 / M, -200.0 / M, 200.0 / M, 50.0 / M};
  // The scrub scale is a tenth of the camber scale: a multiple of 100 gives camber limits of -2
  // and 2, and scrub limits of -0.2 and 0.2.
  const tDataAxis scrub{-20.0 / M, 20.0 / M, -20.0 / M, 20.0 / M, 5.0 / M};
  EstimateDrawing.SetDataScales(3, "CamberR", TicksInsideBox(ride, width, canvas), camber, scrub, "ScrubR", camber, "ErrorR", 1, "", width, height,
                                canvas);
  const tEstimateSeries e = MovementEstimates();
  const tEstimateView v{EstimateDrawing, canvas, e, ViewErrorMultiple};
  const double mult = ViewErrorMultiple;
  v.Curve(1, e.Camber, colours::kBlack, 3);
  v.Curve(1, e.Est1, colours::kBlue, 1);
  v.Curve(1, e.Est2, colours::kGreen, 1);
  v.Curve(1, e.Est3, colours::kRed, 1);
  v.Curve(2, e.Scrub, colours::kBlack, 3);
  v.Curve(2, e.Scrub1, colours::kBlue, 1);
  v.Curve(2, e.Scrub2, colours::kGreen, 1);
  // The error panel uses the camber scale, so the errors are magnified to be visible: at a factor
  // of 5, an error of 0.1 is drawn at 0.5.
  v.Curve(3, e.Err1, colours::kBlue, 1, mult);
  v.Curve(3, e.Err2, colours::kGreen, 1, mult);
  v.Curve(3, e.Err3, colours::kRed, 1, mult);
  v.Curve(3, e.Differ, colours::kFuchsia, 1, mult);
  const int x0 = width - canvas.TextWidth("1234567890"), th2 = canvas.TextHeight("X") + 2;
  v.ErrorText(3, "D1 Err*", e.Err1[kRangeLast], colours::kRed, x0, th2, {e.RmsAll[1]});
  v.ErrorText(3, "D2 Err*", e.Err2[kRangeLast], colours::kBlue, x0, th2, {e.RmsAll[2], e.RmsAll[3]});
  // The legend, and each curve's rms over every position and near zero ride.
  const int x1 = width / 2 - canvas.TextWidth("123");
  const auto legend = [&](int line, const std::string& text, platform::Color colour, int top = 0) {
    SetPen(canvas, colour);
    canvas.font.color = colour;
    canvas.TextOut(x1, top + line * th2, text);
  };
  legend(2, "Actual", colours::kBlack);
  legend(3, "Deriv1", colours::kBlue);
  legend(4, "InsCen" + ResultText10(InsCenLength), colours::kGreen);
  legend(5, "Deriv2", colours::kRed);
  const auto scale = [](double value) { return FixedPointText(value, 9, 6); };
  // Moves the second legend down to the last third of the height, beside the error curves; a
  // height of 600 gives 400.
  const int third = height * 2 / 3;
  const struct {
    int line;
    const char* name;
    platform::Color colour;
    std::size_t series;
  } rows[] = {{2, "Actual", colours::kBlack, 0}, {3, "Deriv1", colours::kBlue, 1}, {4, "InsCen", colours::kGreen, 2},
              {5, "Deriv2", colours::kRed, 3},   {7, "Differ", colours::kFuchsia, 4}};
  // Each row shows the rms over the whole range first, then the one near zero ride.
  for (const auto& row : rows)
    legend(row.line, row.name + scale(e.RmsAll[row.series]) + scale(e.RmsNear[row.series]), row.colour, third);
  // The legend leaves its last colour in the font and pen, so both are set back to black for
  // whatever is drawn next.
  canvas.font.color = colours::kBlack;
  SetPen(canvas, colours::kBlack);
}

void tRcAnalysis::DrawMovementView(int width, int height, platform::Canvas& canvas, bool printing) {
  // The detail view takes precedence: DrawOption is not looked at while it is on.
  if (ShowDetail) {
    DrawDesiredRearView(width, height, canvas);
    return;
  }
  if (DrawOption >= 0 && DrawOption <= 3) {
    DrawRCMovement(width, height, canvas, printing);
  } else if (DrawOption >= 4 && DrawOption <= 7) {
    // Options 4 to 7 become theories 0 to 3, so option 6 draws FourBars[2].
    const int project = DrawOption - 4;
    const tFourBarViewResult result = DrawFourBarView(tRcForm::Movement, project,
                                                      FourBars[static_cast<std::size_t>(project)],
                                                      FourBarInputs(printing), canvas, width, height);
    if (result.HaveIncline) ICheightRate = result.InclineRate;
  } else if (DrawOption == 8) {
    DrawCamberEstimate(width, height, canvas);
  } else if (DrawOption == 9) {
    DrawMovementEstimates(width, height, canvas);
  } else {
    // An unknown option draws nothing and is reported; printing only changes the routine named in
    // the message.
    platform::ShowMessage("DrawOption " + std::to_string(DrawOption) + " is not defined in " +
                          (printing ? "DrawPrinter" : "DrawPlot"));
  }
}
