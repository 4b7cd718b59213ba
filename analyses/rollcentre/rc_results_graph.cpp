// The ride range's results against ride: each shown side's roll-centre height under the
// centre of gravity, the altered range's heights of the roll centre and of the force
// application point with their straight-line summaries, the right camber beside its
// first-order estimate, a cursor on one step with its values; and the numeric method's
// choice between that graph and its four-bar views.

#include <cmath>
#include <string>

#include "analyses/rollcentre/four_bar_values.h"
#include "analyses/rollcentre/rc_analysis.h"
#include "core/formatting.h"
#include "jigs/jig_drawing_style.h"
#include "platform/messages.h"
#include "views/graph_axes.h"

using namespace four_bar_values;
namespace colours = jig_drawing;
using jig_drawing::SetPen;

namespace {

constexpr double kStepShare = 0.05;
constexpr double kAtRide = 0.001;
constexpr double kNotFound = 999.0;

}  // namespace

double tRcAnalysis::StepRide(int step) const {
  // The numeric method plots the rides it ran; the movement form those of its range.
  if (Form == tRcForm::Numeric) return RangeRide[static_cast<std::size_t>(step)];
  return RideMin + step * (RideMax - RideMin) * kStepShare;
}

void tRcAnalysis::DrawResults(int width, int height, platform::Canvas& canvas) {
  const bool numeric = Form == tRcForm::Numeric;
  const double M = numeric ? DrawMultiple : ResultsMultiple;
  canvas.pen = {colours::kBlack};
  canvas.brush = {colours::kAqua};
  canvas.Rectangle({0, 0, width, height});
  const bool right = ShowRight(), left = ShowLeft();
  const int panels = right && left ? 3 : 1;
  const int leftPanel = panels == 3 ? 2 : 1;
  const std::string rightTitle = "Right " + RealToTrimmedText10(Right.DesiredUpperLength);
  const std::string leftTitle = "Left " + RealToTrimmedText10(Left.DesiredUpperLength);
  const tDataAxis x{RideMin, RideMax, RideMin, RideMax, 1.0};
  const tDataAxis heights{-100.0 / M, 100.0 / M, -100.0 / M, 100.0 / M, 20.0 / M};
  const tDataAxis camber{-100.0 / M, 100.0 / M, -100.0 / M, 100.0 / M, 0.5};
  ResultsDrawing.SetDataScales(panels, right ? rightTitle : leftTitle, TicksInsideBox(x, width, canvas), heights, heights, leftTitle, camber, "Camber",
                               1, "Right", width, height, canvas);
  // The values at the cursor's step (the right side's only).
  double atCursor[3] = {kNotFound, kNotFound, kNotFound};
  // A polyline over the steps, left open at a step that was not computed.
  const auto series = [&](int panel, const tRangeValues& values, int slot) {
    for (int i = kRangeFirst; i <= kRangeLast; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      if (slot >= 0 && std::fabs(StepRide(i) - CursorRide) < kAtRide && !NoValue(values[k])) atCursor[slot] = values[k];
      if (i == kRangeFirst || NoValue(values[k - 1]) || NoValue(values[k])) continue;
      ResultsDrawing.DrawPanelLine(panel, canvas, StepRide(i - 1), values[k - 1], StepRide(i), values[k]);
    }
  };
  double lastAtMax = 0.0, lastAtMin = 0.0;
  const auto straight = [&](int panel, double zero, double slope) {
    lastAtMin = zero + RideMin * slope;
    lastAtMax = zero + RideMax * slope;
    ResultsDrawing.DrawPanelLine(panel, canvas, RideMin, lastAtMin, RideMax, lastAtMax);
  };
  const auto side = [&](const tRcSide& s, int panel, bool isRight) {
    SetPen(canvas, colours::kBlack, 5);
    series(panel, s.RangeUCGheight, isRight ? 0 : -1);
    if (!HaveAlterResults) return;
    SetPen(canvas, colours::kRed, 3);
    series(panel, s.AlterUCGheight, isRight ? 1 : -1);
    SetPen(canvas, colours::kLime, 3);
    series(panel, s.AlterFAPheight, isRight ? 2 : -1);
    if (numeric && isRight)
      for (int i = kRangeFirst; i <= kRangeLast; ++i)
        if (std::fabs(StepRide(i) - 1.0) < kAtRide) {
          SetPen(canvas, colours::kBlack);
          canvas.TextOut(20, 20,
                         ResultText10(StepRide(i)) + ResultText10(s.AlterFAPheight[static_cast<std::size_t>(i)]));
        }
    SetPen(canvas, colours::kFuchsia);
    straight(panel, s.AlterUCGhghtZero, s.AlterHghtUCGmin);
    SetPen(canvas, colours::kGreen);
    straight(panel, s.AlterFAPhghtZero, s.AlterHghtFAPmin);
  };
  if (right) {
    if (panels == 3) {
      SetPen(canvas, colours::kBlack);
      series(3, Right.RangeCamber, -1);
      SetPen(canvas, colours::kRed);
      ResultsDrawing.DrawPanelLine(3, canvas, RideMin, Right.StaticCamber + RideMin * Right.CamberDeriv, RideMax,
                                   Right.StaticCamber + RideMax * Right.CamberDeriv);
    }
    side(Right, 1, true);
  }
  if (left) side(Left, leftPanel, false);
  // The cursor across the first panel, and the values beside the graph.
  SetPen(canvas, colours::kMaroon);
  const int column = ResultsDrawing.GetDataXpixel(CursorRide);
  canvas.MoveTo(column, ResultsDrawing.Panel1.Top);
  canvas.LineTo(column, ResultsDrawing.Panel1.Top + ResultsDrawing.Panel1.Height);
  const auto text = [&](int y, const std::string& t, platform::Color colour) {
    SetPen(canvas, colour);
    canvas.TextOut(width - 10 - canvas.TextWidth(t), y, t);
  };
  text(10, ResultText10(CursorRide), colours::kBlack);
  const platform::Color cursorColours[3] = {colours::kBlack, colours::kRed, colours::kLime};
  for (int k = 0; k < 3; ++k)
    if (atCursor[k] < kNotFound - 1.0) text(30 + 20 * k, ResultText10(atCursor[k]), cursorColours[k]);
  // The smallest slopes stay unknown until an altered range has run: N/A, not the mark.
  const auto slope = [](double v) { return v >= kNotFound - 1.0 ? std::string(12, ' ') + "N/A" : ResultText15(v); };
  text(90, slope(Right.AlterHghtUCGmin), colours::kBlue);
  text(110, slope(Right.AlterHghtFAPmin), colours::kBlue);
  text(height / 2 + 20, slope(Left.AlterHghtUCGmin), colours::kBlue);
  text(height / 2 + 40, slope(Left.AlterHghtFAPmin), colours::kBlue);
  text(height / 2 + 80, ResultText15(lastAtMax), colours::kBlue);
  text(height / 2 + 100, ResultText15(lastAtMin), colours::kBlue);
  SetPen(canvas, colours::kBlack);
}

std::string tRcAnalysis::MoveCursor(int column) {
  const double x = ResultsDrawing.GetDataXvalue(column);
  // The nearest step, halves to the even one.
  const double n = RideStep != 0.0 ? std::nearbyint(x / RideStep) : 0.0;
  CursorRide = n * RideStep;
  return platform::Lines({"GetValueXpixel" + ResultText10(x), "nIter is " + std::to_string(static_cast<long>(n)),
                          "CurrentCursor " + ResultText10(CursorRide)});
}

tFourBarViewInputs tRcAnalysis::FourBarInputs(bool printing) const {
  tFourBarViewInputs in;
  in.DebugLevel = DebugLevel;
  in.Scale = DrawMultiple;
  in.LargeFont = printing;
  in.CurrRide = CurrRide;
  in.FourBarMovement = FourBarMovement;
  in.ChangeValues = {0.0, LowerAarmFourBarChange, LowerAarmContactChange, UpperAarmContactChange};
  if (HaveRangeResults) in.RangeKinematic = Right.RangeKinematic;
  if (HaveAlterResults) in.AlterWantKinematic = Right.AlterWantKinematic;
  return in;
}

void tRcAnalysis::SetUpDesired() {
  const tRcSide& r = Right;
  tDesiredFourBarPoints p;
  p.LowerInner = r.OrigLowerInner, p.LowerBJ = r.OrigBlowerBJ, p.DesiredUpperInner = r.DesiredUpperIN;
  p.UpperBJ = r.OrigEupperBJ, p.Contact = r.OrigContact, p.KineUCG = r.OrigKineUCG;
  p.CenterGravity = CenterGravity;
  p.ExtraOne = FourBars[kChassisFourBar].ExtraOne, p.ExtraTwo = FourBars[kChassisFourBar].ExtraTwo;
  p.InsCen = r.OrigKinematic;
  SetUpDesiredFourBar(FourBars[kDesiredFourBar], p);
}

void tRcAnalysis::DrawNumericView(int width, int height, platform::Canvas& canvas, bool printing) {
  // Results, then the four linkages, then the desired one.
  static constexpr int kProjects[] = {-1, kChassisFourBar, kLowerAarmFourBar, kLowerAarmContact, kUpperAarmContact,
                                      kDesiredFourBar};
  if (DrawOption == 0) {
    DrawResults(width, height, canvas);
    return;
  }
  if (DrawOption < 0 || DrawOption > 5) return;
  const int project = kProjects[DrawOption];
  if (project == kDesiredFourBar) SetUpDesired();
  DrawFourBarView(tRcForm::Numeric, project, FourBars[static_cast<std::size_t>(project)], FourBarInputs(printing),
                  canvas, width, height);
}

bool tRcAnalysis::DrawNumericDesiredView(int width, int height, platform::Canvas& canvas, bool memoShown) {
  // Beside the chassis and desired views the lower/upper linkage, beside it the desired one.
  int project = -1;
  if (DrawOption == 1 && !memoShown) project = kLowerAarmFourBar;
  if (DrawOption == 2 && !memoShown) project = kDesiredFourBar;
  if (DrawOption == 5) project = kLowerAarmFourBar;
  if (project < 0 || TraceResults) return false;
  if (project == kDesiredFourBar) SetUpDesired();
  DrawFourBarView(tRcForm::Numeric, project, FourBars[static_cast<std::size_t>(project)], FourBarInputs(false), canvas,
                  width, height);
  return true;
}

int tRcAnalysis::NumericReportProject() const {
  if (DrawOption == 1) return kChassisFourBar;
  if (DrawOption == 2) return kLowerAarmFourBar;
  return -1;
}
