// Drawing one element of a data array against its X axis, and the pixel positions
// of points for the cursors. A value stored as "no value" is never drawn: the line
// breaks there.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/data_array.h"
#include "core/data_array_plotting.h"
#include "core/formatting.h"
#include "core/trace.h"
#include "platform/canvas.h"
#include "platform/messages.h"

using data_array_plotting::PixelOf;

namespace {

// Pixels left between a plotted point and the label beside it, on whichever side the label goes.
constexpr int kLabelGap = 4;
constexpr double kSameRideRoll = 0.001;  // two ride or roll values this close are the same
constexpr double kCursorLimit = 32000.0;
constexpr tColorValue kClampColor = 1;
constexpr tColorValue kRed = 255, kGreen = 32768, kBlack = 0;

// Range for the scaling: an empty or reversed range becomes 0.02 wide about its midpoint.
void Widen(double& minimum, double& maximum) {
  // For example, 5 and 5 become 4.99 and 5.01, and a reversed 10 and 2 become 5.99 and 6.01.
  // SetZepPlot divides by the difference, so it must never be zero.
  if (maximum > minimum) return;
  const double middle = (minimum + maximum) / 2.0;
  minimum = middle - 0.01;
  maximum = middle + 0.01;
}

bool Same(double a, double b) { return std::fabs(a - b) <= kSameRideRoll; }

// The label of the step that matches the static value is starred, so a static ride of 2.5 gives
// "*** Ride=2.5 ***" while other rides stay plain.
std::string StepLabel(const char* what, double value, double staticValue) {
  const std::string text = what + RealToTrimmedText10(value);
  return Same(value, staticValue) ? "*** " + text + " ***" : text;
}

}  // namespace

// When the X axis is an element, this reads pCurrentVector, so the vector of the point must
// already be loaded, as DrawPoint and ZepCursorLocation do. The point argument then serves only as
// the fallback.
double tRealDataArray::PlotXValue(std::int32_t point) const {
  const tZepPlotInfo& info = *pZepPlotInfo;
  if (info.XaxisVariable >= 0)
    return ElementInRange(info.XaxisVariable) && pCurrentVector
               ? pCurrentVector->values[static_cast<std::size_t>(info.XaxisVariable)]
               : point;
  // Time counted from the lap start: point 10 at an interval of 0.5, with a lap start of 102 and a
  // reference of 100, gives 5 - 2 = 3.
  if (info.XaxisVariable == -1) return point * info.TimeInterval - (LapStartTime - Reference_Time);
  return point;
}

void tRealDataArray::SetZepPlot(const tZepPlotRequest& r, platform::Canvas& canvas) {
  Trace("OOP_DATA tRealDataArray.SetZepPlot");
  if (!bZepPlotInfo || !pZepPlotInfo) return;
  tZepPlotInfo& info = *pZepPlotInfo;
  StartPoint = r.StartPoint;
  FinishPoint = r.FinishPoint;
  // The window is kept in unshifted X values, because DrawShownPoint compares raw x with it. With
  // XMin 100 and XOffset 20, a raw x of 80 is the left edge and maps to X1.
  info.MinXValue = r.XMin - r.XOffset;
  info.MaxXValue = r.XMax - r.XOffset;
  info.MinPlotValue = r.MinPlotValue;
  info.MaxPlotValue = r.MaxPlotValue;
  info.YaxisVariable = r.YaxisVariable;
  info.SwapAxes = r.SwapAxes;
  info.ClampMode = r.ClampMode;
  info.WidthMode = r.WidthMode;
  // Both end pixels count, so X1 = 50 and X2 = 250 give 201 columns.
  info.PlotColumns = std::abs(r.SwapAxes ? r.Y2 - r.Y1 : r.X2 - r.X1) + 1;
  info.PlotColor = r.PlotColor;
  info.ConnectDotsOpt = r.ConnectDotsOpt;
  info.FilterFactor = r.FilterFactor;
  info.XaxisVariable = r.XaxisVariable;
  info.SieveVariable = r.SieveVariable;
  info.SieveSign = r.SieveSign;
  info.SieveValue = r.SieveValue;

  // Only these copies are widened, for the scaling. The limits in info stay as requested, and
  // clamping and the range tests use those.
  double low = r.MinPlotValue, high = r.MaxPlotValue;
  Widen(low, high);
  double xLow = r.XMin, xHigh = r.XMax;
  Widen(xLow, xHigh);
  if (r.SwapAxes) {
    info.YpixelMultiple = (r.X2 - r.X1) / (high - low);
    info.YpixelAdditive = r.X1 - low * info.YpixelMultiple;
    info.XpixelMultiple = (r.Y2 - r.Y1) / (xHigh - xLow);
    info.XpixelAdditive = r.Y1 - (xLow - r.XOffset) * info.XpixelMultiple;
  } else {
    // Values run from Y2 at the low end to Y1 at the high end. With Y1 = 10, Y2 = 210 and a range
    // of 0 to 100, the multiple is -2 and the additive 210, so 25 lands on pixel 160.
    info.YpixelMultiple = (r.Y1 - r.Y2) / (high - low);
    info.YpixelAdditive = r.Y2 - low * info.YpixelMultiple;
    info.XpixelMultiple = (r.X2 - r.X1) / (xHigh - xLow);
    info.XpixelAdditive = r.X1 - (xLow - r.XOffset) * info.XpixelMultiple;
  }

  if (r.ClearBrush) {
    canvas.brush.color = platform::colors::White;
    canvas.brush.style = platform::BrushStyle::Solid;
  }
  // The reference line is drawn only when its value lies inside the widened range. Code 1 gives a
  // thin line, 2 and above a thick one.
  if (r.LineWidthCode >= 1 && r.RefValue >= low && r.RefValue <= high) {
    canvas.pen.color = platform::ColorFromValue(r.PlotColor);
    canvas.pen.width = r.LineWidthCode >= 2 ? 3 : 1;
    const int pixel = PixelOf(r.RefValue * info.YpixelMultiple + info.YpixelAdditive);
    if (r.SwapAxes) {
      canvas.MoveTo(pixel, r.Y1);
      canvas.LineTo(pixel, r.Y2);
    } else {
      canvas.MoveTo(r.X1, pixel);
      canvas.LineTo(r.X2, pixel);
    }
    canvas.pen.width = 1;
  }
}

// One DrawZepPlot: the main pass over the points with its filter, clamping, sieve and
// colour rules, then the ride and roll labels of a ride x roll grid.
class tZepPlotDrawer {
public:
  tZepPlotDrawer(tRealDataArray& array, platform::Canvas& canvas)
      : array_(array), info_(*array.pZepPlotInfo), canvas_(canvas) {
    const int height = canvas.TextHeight("X");
    halfLine_ = height / 2;
    lineStep_ = height + 2;
  }

  // Points go either through the column sweep or one by one through DrawPoint. Only DrawPoint
  // starts run_, so the ride and roll labels follow only the second way.
  void Draw(std::int32_t element) {
    SetPenColor(info_.PlotColor);
    if (info_.WidthMode == 1) canvas_.pen.width = 3;
    // The filter reaches F points beyond the window on each side.
    const std::int64_t f = std::max(info_.FilterFactor, 0);
    // The sums are made in 64 bits because a start or finish near the 32-bit limit would overflow
    // once the filter reach is added. Points 100 to 200 with a factor of 5 give 95 to 205, cut to
    // the points that exist.
    const auto first = static_cast<std::int32_t>(
        std::max<std::int64_t>(std::int64_t{array_.StartPoint} - f, array_.FirstPoint));
    const auto last = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{array_.FinishPoint} + f, array_.NumberPoints));
    if (array_.FirstPoint >= 0 && data_array_plotting::CanDrawByColumns(array_, info_, std::int64_t{last} - first + 1)) {
      const data_array_plotting::tColumnCurve curve{info_, element, first, last};
      tZepColumnSweep::Draw(array_, {&curve, 1}, canvas_);
    } else if (array_.FirstPoint >= 0) {
      for (std::int32_t p = first; p <= last; ++p) DrawPoint(p, element);
    }
    if (array_.RideRollLabels && run_.started) {
      // The last run has no following ride to close it, so it is closed here, and its label is
      // never skipped as crowded. This must precede DrawRollLines: with a single ride step,
      // rollSteps_ is only set by this call.
      FinishRun(false);
      DrawRollLines(first, last, element);
    }
    canvas_.pen.width = 1;
  }

private:
  // A stretch of points sharing one ride, or one roll in DrawRollLines, where the ride field holds
  // the roll. The pixels mean something only once shown is true, and are kept before any axis
  // swap.
  struct tRun {
    bool started = false;
    double ride = 0.0;
    std::int32_t points = 0;
    bool shown = false;
    platform::CanvasPoint firstPixel, lastPixel;
  };

  const std::vector<double>& Values() const { return array_.pCurrentVector->values; }
  // Reads the vector loaded last; an element out of range counts as 0.
  double ValueOf(std::int32_t element) const {
    return array_.ElementInRange(element) ? Values()[static_cast<std::size_t>(element)] : 0.0;
  }
  bool HasSieve() const { return array_.ElementInRange(info_.SieveVariable); }
  void SetPenColor(tColorValue color) { canvas_.pen.color = platform::ColorFromValue(color); }
  platform::CanvasPoint Screen(int x, int y) const {
    return info_.SwapAxes ? platform::CanvasPoint{y, x} : platform::CanvasPoint{x, y};
  }

  // The steps depend on their order: load the vector, note the ride, reject missing values,
  // filter, clamp, then draw. Each rejection clears joined_, so the next drawn point starts a new
  // line.
  void DrawPoint(std::int32_t point, std::int32_t element) {
    array_.LoadCurrentVector(point);
    double x = array_.PlotXValue(point);
    double y = ValueOf(element);
    SetPenColor(info_.PlotColor);
    if (info_.WidthMode == 2 && HasSieve()) {
      const double sieve = ValueOf(info_.SieveVariable);
      canvas_.pen.width = sieve >= 95 ? 5 : sieve >= 10 ? 3 : 1;
    }
    const double ride = ValueOf(0);
    // Noted before any rejection, so that hidden points still count in run_.points. The roll
    // stride is taken from that count and would be too short otherwise.
    if (array_.RideRollLabels) NoteRide(ride);
    // Tested ahead of the filter so that the marker for "no value" never enters the running mean.
    if (y == data_array_plotting::MissingValueOf(array_, element)) {
      joined_ = false;
      return;
    }
    if (!Filter(x, y)) {
      joined_ = false;
      return;
    }

    const tColorValue ownColor = info_.PlotColor;
    bool clamped = false;
    // A positive mode pulls the value to the limit and recolours it, a negative one pulls it
    // without recolouring, and zero leaves it to be rejected by DrawShownPoint. With a maximum of
    // 50, a value of 60 is drawn at 50.
    if (info_.ClampMode != 0) {
      if (y > info_.MaxPlotValue) {
        y = info_.MaxPlotValue;
        clamped = true;
      } else if (y < info_.MinPlotValue) {
        y = info_.MinPlotValue;
        clamped = true;
      }
      if (clamped && info_.ClampMode > 0) {
        info_.PlotColor = kClampColor;
        SetPenColor(kClampColor);
      }
    }
    DrawShownPoint(x, y, ride);
    // Without this the clamp colour would stay in the shared plot info and colour the following
    // points too.
    if (clamped && info_.ClampMode > 0) info_.PlotColor = ownColor;
  }

  void DrawShownPoint(double x, double y, double ride) {
    // Written as a negated test so that NaN is rejected along with values outside the range.
    if (!(y >= info_.MinPlotValue && y <= info_.MaxPlotValue)) {
      joined_ = false;
      return;
    }
    const int px = PixelOf(x * info_.XpixelMultiple + info_.XpixelAdditive);
    const int py = PixelOf(y * info_.YpixelMultiple + info_.YpixelAdditive);
    const bool inX = x >= info_.MinXValue && x <= info_.MaxXValue;
    // The sign picks the side that is kept, limit included: with a sieve value of 10, sign 1 keeps
    // 10 and above, sign -1 keeps 10 and below. A sieve element out of range means no sieve.
    const bool sieved = !HasSieve() || (ValueOf(info_.SieveVariable) - info_.SieveValue) * info_.SieveSign >= 0;
    if (!inX || !sieved) {
      joined_ = false;
      return;
    }
    if (info_.ColorByValue && array_.ElementInRange(info_.ColorVariable)) {
      info_.PlotColor = ValueOf(info_.ColorVariable) >= info_.ColorThreshold ? info_.HighColor : info_.LowColor;
      SetPenColor(info_.PlotColor);
      canvas_.brush.color = platform::colors::White;
    }
    // Coming after the colour by value, this wins for the pen, but leaves PlotColor as it was.
    if (info_.WidthMode == 3 && HasSieve()) {
      const double sieve = ValueOf(info_.SieveVariable);
      canvas_.pen.width = sieve >= 95 ? 5 : sieve >= 10 ? 3 : 1;
      SetPenColor(sieve >= 95 ? kRed : sieve >= 10 ? kGreen : kBlack);
    }
    // Compared with the last point drawn, even across a break, and in whole pixels, so points on
    // the same pixel do not start a new pass. The new colour is stored in PlotColor and so holds
    // for later points.
    if (array_.bDrawForward && havePrevious_ && px < previousX_) {
      // Each pass forward in X gets its own colour.
      joined_ = false;
      tRealDataArray::NextPlotColor(info_.PlotColor);
      SetPenColor(info_.PlotColor);
    }
    if (array_.RideRollLabels) {
      canvas_.pen.width = Same(ride, array_.StaticRide) ? 3 : 1;
      if (!run_.shown) run_.firstPixel = {px, py};
      run_.lastPixel = {px, py};
      run_.shown = true;
    }
    DrawMark(px, py, joined_);
    previousX_ = px;
    havePrevious_ = true;
    joined_ = true;
  }

  bool Filter(double& x, double& y) { return filter_.Take(x, y); }

  void DrawMark(int px, int py, bool joined) {
    const platform::CanvasPoint at = Screen(px, py);
    switch (info_.ConnectDotsOpt) {
      case 1:
        canvas_.MoveTo(at.x, at.y);
        canvas_.LineTo(at.x, at.y + 1);
        break;
      case 2:
        canvas_.MoveTo(at.x - 2, at.y);
        canvas_.LineTo(at.x + 2, at.y);
        canvas_.MoveTo(at.x, at.y - 2);
        canvas_.LineTo(at.x, at.y + 2);
        break;
      case 3:
        DrawCross(at);
        break;
      case 4:
        DrawLineTo(at, joined);
        DrawCross(at);
        // The cross leaves the pen at one of its corners; moving back to the centre lets the next
        // line start from the point.
        canvas_.MoveTo(at.x, at.y);
        break;
      default:
        DrawLineTo(at, joined);
        break;
    }
  }

  // The line starts from wherever the canvas pen was left, so joined may be true only if nothing
  // has moved it since the previous point. An unjoined point merely moves the pen.
  void DrawLineTo(platform::CanvasPoint at, bool joined) {
    if (joined) canvas_.LineTo(at.x, at.y);
    else canvas_.MoveTo(at.x, at.y);
  }

  void DrawCross(platform::CanvasPoint at) {
    canvas_.MoveTo(at.x - 3, at.y - 3);
    canvas_.LineTo(at.x + 3, at.y + 3);
    canvas_.MoveTo(at.x - 3, at.y + 3);
    canvas_.LineTo(at.x + 3, at.y - 3);
  }

  // ---- ride and roll labels ----

  void NoteRide(double ride) {
    // Compared with the ride that opened the run, not the previous point: after 10.0, 10.0008
    // still belongs, but 10.0016 opens a new run.
    if (run_.started && !Same(ride, run_.ride)) {
      FinishRun(true);
      run_ = tRun{};
      joined_ = false;  // a new run is never joined to the previous one
    }
    if (!run_.started) {
      run_.started = true;
      run_.ride = ride;
    }
    ++run_.points;
  }

  void FinishRun(bool skipCrowded) {
    // The number of points in the first ride run is taken as the number of roll steps for the
    // whole grid.
    if (firstRun_) rollSteps_ = run_.points;
    if (run_.shown) {
      const std::string text = StepLabel("Ride=", run_.ride, array_.StaticRide);
      const bool wentRight = run_.lastPixel.x >= run_.firstPixel.x;
      PlaceLabel(run_.lastPixel, text, wentRight, skipCrowded, endLabel_);
      // The first run is labelled only at its end, later runs at both ends, each label on the side
      // facing away from the line.
      if (!firstRun_) PlaceLabel(run_.firstPixel, text, !wentRight, skipCrowded, startLabel_);
    }
    firstRun_ = false;
  }

  struct tLastLabel {
    bool drawn = false;
    int y = 0;
  };

  // A label beside a point, vertically centred on it, to its right or its left.
  void PlaceLabel(platform::CanvasPoint pixel, const std::string& text, bool right, bool skipCrowded,
                  tLastLabel& last) {
    const platform::CanvasPoint at = Screen(pixel.x, pixel.y);
    const int y = at.y - halfLine_;
    // Only the last label drawn in the same series is compared, and a skipped one is not
    // remembered. With a line step of 16 and a label at 100, one at 110 is skipped and one at 118
    // is drawn.
    if (skipCrowded && last.drawn && std::abs(y - last.y) < lineStep_) return;
    const int x = right ? at.x + kLabelGap : at.x - kLabelGap - canvas_.TextWidth(text);
    canvas_.TextOut(x, y, text);
    last = {true, y};
  }

  // For each roll step, the points of that roll across the ride steps, joined while
  // the roll stays the same and labelled at both ends.
  void DrawRollLines(std::int32_t first, std::int32_t last, std::int32_t element) {
    // Relies on every ride step holding the same rolls in the same order. With 5 roll steps and
    // first = 10, step 2 visits points 12, 17, 22 and so on.
    if (rollSteps_ < 1 || !array_.ElementInRange(RollElement)) return;
    for (std::int32_t m = 0; m < rollSteps_; ++m) {
      tRun line;
      bool joined = false;
      for (std::int32_t p = first + m; p <= last; p += rollSteps_) {
        array_.LoadCurrentVector(p);
        const double roll = ValueOf(RollElement);
        // Unlike the ride runs, this compares with the previous point, since line.ride is updated
        // at each one.
        if (line.started && !Same(roll, line.ride)) {
          LabelRollLine(line);
          line = tRun{};
          joined = false;
        }
        line.started = true;
        line.ride = roll;
        const double y = ValueOf(element);
        if (!(y >= info_.MinPlotValue && y <= info_.MaxPlotValue)) {
          joined = false;
          continue;
        }
        const int px = PixelOf(array_.PlotXValue(p) * info_.XpixelMultiple + info_.XpixelAdditive);
        const int py = PixelOf(y * info_.YpixelMultiple + info_.YpixelAdditive);
        canvas_.pen.width = Same(roll, array_.StaticRoll) ? 3 : 1;
        if (!line.shown) line.firstPixel = {px, py};
        line.lastPixel = {px, py};
        line.shown = true;
        DrawMark(px, py, joined);
        joined = true;
      }
      if (line.started) LabelRollLine(line);
    }
  }

  void LabelRollLine(const tRun& line) {
    if (!line.shown) return;
    const std::string text = StepLabel("Roll=", line.ride, array_.StaticRoll);
    const bool wentRight = line.lastPixel.x >= line.firstPixel.x;
    // Crowding is not checked for roll labels, so this record is only there to satisfy PlaceLabel.
    tLastLabel unused;
    PlaceLabel(line.lastPixel, text, wentRight, false, unused);
    PlaceLabel(line.firstPixel, text, !wentRight, false, unused);
  }

  tRealDataArray& array_;
  // A reference, so colour changes made while drawing remain in the array's plot info afterwards.
  tZepPlotInfo& info_;
  platform::Canvas& canvas_;
  int halfLine_ = 0;
  int lineStep_ = 0;
  bool joined_ = false;
  bool havePrevious_ = false;
  int previousX_ = 0;
  // Must stay declared after info_, because members are initialised in declaration order and this
  // one reads it.
  data_array_plotting::tRunningMean filter_{info_.FilterFactor};
  tRun run_;
  bool firstRun_ = true;
  std::int32_t rollSteps_ = 0;
  tLastLabel startLabel_, endLabel_;
};

// Each call builds a new drawer, so the filter, line joins and label records start afresh.
void tRealDataArray::DrawZepPlot(std::int32_t element, platform::Canvas& canvas) {
  Trace("OOP_DATA tRealDataArray.DrawZepPlot");
  if (!bZepPlotInfo || !pZepPlotInfo || !pCurrentVector || !ElementInRange(element)) return;
  tZepPlotDrawer(*this, canvas).Draw(element);
}

// Both pixels are left untouched when there is no plot info. No vector is loaded here, so an X
// axis taken from an element uses the one already current.
void tRealDataArray::ZepPlotLocation(std::int32_t point, int& xPixel, double value, int& yPixel) const {
  if (!bZepPlotInfo || !pZepPlotInfo) return;
  const tZepPlotInfo& info = *pZepPlotInfo;
  xPixel = PixelOf(PlotXValue(point) * info.XpixelMultiple + info.XpixelAdditive);
  yPixel = PixelOf(value * info.YpixelMultiple + info.YpixelAdditive);
}

void tRealDataArray::ZepCursorLocation(std::int32_t point, std::int32_t element, int& xPixel, int& yPixel,
                                       bool& isYaxis) {
  if (!bZepPlotInfo || !pZepPlotInfo || !pCurrentVector || !ElementInRange(element)) return;
  const tZepPlotInfo& info = *pZepPlotInfo;
  LoadCurrentVector(point);
  const double x = PlotXValue(point) * info.XpixelMultiple + info.XpixelAdditive;
  xPixel = std::fabs(x) > kCursorLimit ? 0 : PixelOf(x);
  double value = pCurrentVector->values[static_cast<std::size_t>(element)];
  // The cursor is held at the plot limits whatever the clamp mode, so it stays on the plot when
  // the value is outside.
  if (value > info.MaxPlotValue) value = info.MaxPlotValue;
  if (value < info.MinPlotValue) value = info.MinPlotValue;
  const double y = value * info.YpixelMultiple + info.YpixelAdditive;
  // The negated test also catches NaN, which would pass a plain "greater than" check. The user is
  // warned and the cursor goes to 0.
  if (!(std::fabs(y) <= kCursorLimit)) {
    platform::ShowMessage(
        platform::Lines({"OOP_Data  ZepCursorLocation  VectorLength is " + std::to_string(VectorLength),
                         "YaxisVariable is " + std::to_string(info.YaxisVariable) + "  Value is " +
                             RealToText10(value),
                         "YpixelAdditive is " + RealToText10(info.YpixelAdditive) + "  YpixelMultiple is " +
                             RealToText10(info.YpixelMultiple),
                         "Ycursor is " + RealToText10(y)}),
        platform::MessageKind::Warning);
    yPixel = 0;
  } else {
    yPixel = PixelOf(y);
  }
  isYaxis = element == info.YaxisVariable;
  // Swapped last, because the limits and messages above work along the plot's own axes.
  if (info.SwapAxes) std::swap(xPixel, yPixel);
}
