// The camber analysis drawn: the front view of the corner moved to the estimated position,
// and the camber plots over ride and roll with the solved sweep, the scrub or the range.

#include <algorithm>
#include <cmath>

#include "analyses/front/camber_analysis.h"
#include "body/values_store.h"
#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "platform/canvas.h"
#include "views/graph_axes.h"

namespace {

using platform::Canvas;
constexpr platform::Color kRed{255, 0, 0}, kFuchsia{255, 0, 255}, kLime{0, 255, 0};

// Same test as the helper in camber_analysis.cpp; each file has its own in an unnamed namespace,
// so a change to one must be made in the other.
bool Known(double v) { return v != kNoValue && std::isfinite(v); }
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Runs before the Available test in each drawing method, so an analysis without data leaves a
// blank canvas and not the previous picture.
void Clear(Canvas& canvas) {
  canvas.pen = {platform::colors::Black, 1};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, canvas.Width(), canvas.Height()});
}

void Pen(Canvas& canvas, platform::Color colour, int width) { canvas.pen = {colour, width}; }

// The panel spans the outer limits, 1.2 times the range's ends, so that a line drawn to an
// end of the range stays inside it whatever the rounding of the panel's pixels.
tDataAxis Axis(double min, double max, double step) {
  // Scaling by 1.2 widens the range only when the end lies on its own side of zero. For 1 to 5 the
  // low end would move inward to 1.2, so a fifth of the span is taken off instead: 1 - 0.8 = 0.2,
  // while the high end becomes 6.
  const double low = min < 0.0 ? 1.2 * min : min - 0.2 * std::fabs(max - min);
  const double high = max > 0.0 ? 1.2 * max : max + 0.2 * std::fabs(max - min);
  return {low, high, low, high, step};
}

// One panel: the horizontal range and the camber (or scrub) scale.
tDrawingUnit Panel(Canvas& canvas, bool metric, const std::string& title, const tDataAxis& x, const tDataAxis& y) {
  tDrawingUnit d;
  d.Init(metric);
  d.TextHeight = canvas.TextHeight("X");
  d.SetDataScales(1, title, TicksInsideBox(x, canvas.Width(), canvas), y, y, "Plot2", y, "Plot3", 1, title, canvas.Width(), canvas.Height(), canvas);
  return d;
}

}  // namespace

// Covers the ends of both centres' ride and roll lines together, so the ride, roll and range
// panels share one camber scale and can be compared by eye.
void tCamberAnalysis::CamberScale(double& lower, double& upper, double& step) const {
  double m = Camber, n = Camber;
  for (const tCamberGains* gains : {&Gains, &Compare}) {
    if (!Known(gains->RideCamber)) continue;
    for (const double end : {Camber + (RideMax - Ride0) * gains->RideCamber, Camber + (RideMin - Ride0) * gains->RideCamber,
                             Camber + (RollMax - Roll0) * gains->RollCamber, Camber + (RollMin - Roll0) * gains->RollCamber})
      m = std::max(m, end), n = std::min(n, end);
  }
  // Adding 0.9 before rounding leaves at least 0.4 degrees of room and keeps upper above lower
  // even when no gain is known. Ends of 2.125 and -4.125 become 3 and -5; that span of 8 keeps a
  // step of 1.
  upper = RoundHalfEven(m + 0.9), lower = RoundHalfEven(n - 0.9);
  step = upper - lower > 10.0 ? 2.0 : 1.0;
}

void tCamberAnalysis::DrawFrontView(Canvas& canvas, double scalePercent) const {
  Clear(canvas);
  if (!Available) return;
  // The view spans the contact to the farthest of the centre, the other wheel and the compare centre.
  const bool beyond = Left ? P2.Y > IC.Y : P2.Y < IC.Y;
  double far = beyond ? mP2.Y : IC.Y;
  // Farther from the contact means a larger Y for the left side and a smaller one for the right,
  // hence the two opposite tests.
  if (Left ? CompareY > far : CompareY < far) far = CompareY;
  tDrawingUnit d;
  d.Init(Metric);
  d.TextHeight = canvas.TextHeight("X");
  tViewLayout layout;
  layout.Caption = "Camber Analysis";
  layout.Area = {0, 0, canvas.Width(), canvas.Height()};
  layout.ScalePercent = scalePercent;
  // The floor of 1.0 here and on the height keeps the scale from being built on a zero span.
  layout.SpanWidth = std::max(std::fabs(mP.Y - far) + RimWidth, 1.0);
  layout.SpanHeight = std::max(1.5 * TireDiameter, 1.0);
  layout.Y0 = (mP.Y + far) / 2.0, layout.Z0 = H.Z;
  // The scales must be set before anything is drawn or mapped through d.
  d.SetRearScales(layout, canvas);
  d.DrawRearScaleY(false, canvas);
  const bool world = Reference == tCamberReference::World;
  d.DrawTire3D({mP, !Left, LineAngles[0], Toe, TireDiameter, RimWidth, world}, canvas);
  if (OtherClosed) d.DrawTire3D({mP2, Left, LineAngles[1], OtherToe, TireDiameter, RimWidth, world}, canvas);
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b) { d.DrawLine3D(a, b, canvas); };
  Pen(canvas, platform::colors::Black, 1);
  // Thin lines show the chassis at the solved position and the thicker ones below the moved
  // chassis; in the Chassis reference the two coincide.
  line(A, D);
  // Without a closed other corner, A2 and D2 are only mirror images of this side's points, so they
  // are not drawn as if solved.
  if (OtherClosed) line(A, A2), line(D, D2), line(A2, D2), line(Pouter, P2outer);
  Pen(canvas, platform::colors::Black, 2);
  line(mA, mD);
  if (OtherClosed) line(mA, mA2), line(mD, mD2), line(mA2, mD2);
  d.DrawPoint(canvas, mP.X, 0.0, mP.Z);
  Pen(canvas, platform::colors::Black, 1);
  line(mIC, mA), line(mIC, mD);
  Pen(canvas, platform::colors::Black, 3);
  line(mIC, mP), line(mP, EstimateTop);
  if (OtherClosed) line(mPouter, mP2outer);
  d.DrawPointLabel(mIC, 4, "C", canvas);
  Pen(canvas, kRed, 1);
  line(mCompare, mP), line(mP, CompareTop);
  // A compare centre on the instant centre's pixel is named once.
  if (d.MapPoint(tDrawingUnit::tView::Rear, mCompare).Pixel != d.MapPoint(tDrawingUnit::tView::Rear, mIC).Pixel)
    d.DrawPointLabel(mCompare, 4, "C", canvas);
  // The angle at the contact between this line to CurrentTop and the thick one to EstimateTop is
  // the estimated camber change.
  Pen(canvas, kFuchsia, 1);
  line(mP, mH), line(mP, CurrentTop);
  Pen(canvas, platform::colors::Black, 1);
  const int middle = canvas.Width() / 2;
  canvas.TextOut(middle, 2, "Camber change");
  canvas.TextOut(middle, 22, ResultText(Estimate, 8, 3) + " derivatives");
  // Stays zero in the Chassis reference, where the instant centre does not move.
  canvas.TextOut(middle, 42, FixedPointText(AngleChange, 8, 3) + " angles");
  canvas.font.color = kRed;
  canvas.TextOut(middle, 62, ResultText(CompareEstimate, 8, 3) + " Compare deriv");
  canvas.TextOut(middle, 82, FixedPointText(CompareAngleChange, 8, 3) + " Compare angles");
  // Clear resets the pen and brush but not the font, so red would carry over into later text.
  canvas.font.color = platform::colors::Black;
}

void tCamberAnalysis::DrawRidePlot(Canvas& canvas) const {
  Clear(canvas);
  if (!Available) return;
  double lower, upper, step;
  CamberScale(lower, upper, step);
  const tDrawingUnit d = Panel(canvas, Metric, "Ride Camber", Axis(RideMin, RideMax, RideStep), Axis(lower, upper, step));
  RideLines(canvas, d, Camber, Gains.RideCamber, Compare.RideCamber, upper, lower,
            [this](const tSweepEntry& e) { return Left ? e.CamberLeft : e.CamberRight; });
}

void tCamberAnalysis::DrawRollPlot(Canvas& canvas) const {
  Clear(canvas);
  if (!Available) return;
  double lower, upper, step;
  CamberScale(lower, upper, step);
  const tDrawingUnit d = Panel(canvas, Metric, "Roll Camber", Axis(RollMin, RollMax, RollStep), Axis(lower, upper, step));
  const auto gainLine = [&](double h) {
    // The line is anchored at Roll0, where the camber was solved, and not at Roll, which the user
    // moves. With Roll0 1 and a gain of 0.625, the end at -5 lies 3.75 degrees below Camber.
    d.DrawPanelLine(1, canvas, RollMin, Camber + (RollMin - Roll0) * h, RollMax, Camber + (RollMax - Roll0) * h);
  };
  const auto figure = [&](const std::array<double, 5>& v) {
    // Roll at each corner of Figure, in the order ComputeCamberRange fills it.
    const double x[] = {HighRollMin, HighRollMin, HighRollMax, HighRollMax, HighRollMin};
    for (int i = 1; i < 5; ++i) d.DrawPanelLine(1, canvas, x[i - 1], v[i - 1], x[i], v[i]);
  };
  Pen(canvas, platform::colors::Black, 3);
  if (Known(Gains.RollCamber)) gainLine(Gains.RollCamber);
  if (RangeOn) figure(Figure);
  Pen(canvas, kRed, 1);
  // Ride and roll camber depend on the centre only through the swing-arm length, so a compare
  // centre that differs just in height adds no red line here; it can still do so in the scrub
  // panel.
  if (Known(Compare.RollCamber) && Known(Gains.RollCamber) && std::fabs(Gains.RollCamber - Compare.RollCamber) >= 0.001) {
    gainLine(Compare.RollCamber);
    if (RangeOn) figure(CompareFigure);
  }
  Pen(canvas, platform::colors::Black, 1);
  d.DrawPanelLine(1, canvas, Roll, upper, Roll, lower);
}

void tCamberAnalysis::DrawFourthPlot(Canvas& canvas) const {
  Clear(canvas);
  if (!Available || !(RangeOn || ScrubOn)) return;
  const bool differ = Known(Gains.RideCamber) && Known(Compare.RideCamber);
  // Range wins when both switches are on.
  if (RangeOn) {
    double lower, upper, step;
    CamberScale(lower, upper, step);
    const tDrawingUnit d = Panel(canvas, Metric, "Camber", Axis(RideMin, RideMax, RideStep), Axis(lower, upper, step));
    // Ride at each corner of Figure, matching the order used by ComputeCamberRange.
    const double x[] = {HighRideMax, HighRideMin, HighRideMin, HighRideMax, HighRideMax};
    const auto draw = [&](double g, const std::array<double, 5>& v) {
      d.DrawPanelLine(1, canvas, RideMin, Camber + (RideMin - Ride0) * g, RideMax, Camber + (RideMax - Ride0) * g);
      for (int i = 1; i < 5; ++i) d.DrawPanelLine(1, canvas, x[i - 1], v[i - 1], x[i], v[i]);
    };
    Pen(canvas, platform::colors::Black, 3);
    if (Known(Gains.RideCamber)) draw(Gains.RideCamber, Figure);
    Pen(canvas, kRed, 3);
    if (differ && std::fabs(Gains.RideCamber - Compare.RideCamber) >= 0.001) draw(Compare.RideCamber, CompareFigure);
    Pen(canvas, platform::colors::Black, 1);
    d.DrawPanelLine(1, canvas, Ride, upper, Ride, lower);
    return;
  }
  const double step = Metric ? 2.0 : 0.1;
  // An unknown scrub counts as zero, so the panel can still show how scrub changes with ride.
  double m = Known(Scrub) ? Scrub : 0.0, n = m;
  // Taken before the loop widens m, because the gain lines must start from the solved scrub and
  // not from the highest end.
  const double base = m;
  for (const tCamberGains* gains : {&Gains, &Compare}) {
    if (!Known(gains->RideScrub)) continue;
    for (const double end : {base + (RideMax - Ride0) * gains->RideScrub, base + (RideMin - Ride0) * gains->RideScrub})
      m = std::max(m, end), n = std::min(n, end);
  }
  // Rounds outward to whole steps: in metric, ends of 5 and -5 are 2.5 steps, which become 3.4 and
  // then 3, giving limits of 6 and -6.
  const double upper = RoundHalfEven(m / step + 0.9) * step, lower = RoundHalfEven(n / step - 0.9) * step;
  const tDrawingUnit d = Panel(canvas, Metric, "Ride Scrub", Axis(RideMin, RideMax, RideStep), Axis(lower, upper, step));
  RideLines(canvas, d, base, Gains.RideScrub, Compare.RideScrub, upper, lower,
            [this](const tSweepEntry& e) { return Left ? e.ScrubLeft : e.ScrubRight; });
}

// Shared by the ride camber and ride scrub panels; `value` picks the sweep column for the chosen
// side, so the solved curve belongs to the same wheel as the gains.
void tCamberAnalysis::RideLines(Canvas& canvas, const tDrawingUnit& d, double base, double gain, double compare,
                                double upper, double lower,
                                const std::function<double(const tSweepEntry&)>& value) const {
  const auto gainLine = [&](double g) {
    d.DrawPanelLine(1, canvas, RideMin, base + (RideMin - Ride0) * g, RideMax, base + (RideMax - Ride0) * g);
  };
  Pen(canvas, platform::colors::Black, 3);
  if (Known(gain)) gainLine(gain);
  // A compare centre that is the instant centre adds no line; one without a swing arm has none.
  Pen(canvas, kRed, 1);
  // The threshold is per unit of ride: camber gains of 0.0286 and 0.0278 count as equal, although
  // over 100 units they part by 0.08 degrees.
  if (Known(gain) && Known(compare) && std::fabs(gain - compare) >= 0.001) gainLine(compare);
  Pen(canvas, kLime, 3);
  // Each segment joins an entry to the one before it, so an empty sweep or a single entry draws
  // nothing.
  for (std::size_t i = 1; i < Sweep.size(); ++i)
    d.DrawPanelLine(1, canvas, Sweep[i - 1].Ride, value(Sweep[i - 1]), Sweep[i].Ride, value(Sweep[i]));
  Pen(canvas, platform::colors::Black, 1);
  d.DrawPanelLine(1, canvas, Ride, upper, Ride, lower);
}
