/*
 * Steps four linkages through a ride range and draws one linkage with its panels. RedrawFourBar
 * has SetFourBarRangeStep load a step's altered points and rotation estimates into the four
 * linkages, then hands the picked one to DrawFourBarView, which frames the box, draws the linkage
 * and adds panels by form. SetUpDesiredFourBar stands apart and prepares a linkage with static
 * positions. State lives in the caller's linkages and step record, and a step that
 * SetFourBarRangeStep refuses leaves both as they were.
 */
#include "analyses/rollcentre/four_bar_views.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_drawing_style.h"
#include "platform/messages.h"

namespace colours = jig_drawing;

namespace {

// 21 positions make 20 intervals, so kRangeStep is 1/20 and index 20 lands on RideMax; the two
// constants must change together.
constexpr int kRangeSteps = 21;
constexpr double kRangeStep = 0.05;
constexpr double kSmallMovement = 0.001;
constexpr double kZeroMovement = -0.01;

// A polyline through the points with a marker of size 5 at each.
void DrawCentres(const tFourBarTheory& f, std::span<const t3Dpoint> centres, platform::Color colour,
                 platform::Canvas& canvas) {
  jig_drawing::SetPen(canvas, colour);
  for (std::size_t i = 0; i < centres.size(); ++i) {
    if (i > 0) f.DrawLink(centres[i - 1], centres[i], canvas);
    f.DrawMarker(centres[i], 5, canvas);
  }
}

}  // namespace

tFourBarViewResult DrawFourBarView(tRcForm form, int project, tFourBarTheory& f, const tFourBarViewInputs& in,
                                   platform::Canvas& canvas, int width, int height) {
  tFourBarViewResult result;
  const bool chassis = project == kChassisFourBar;
  canvas.pen = {colours::kBlack};
  canvas.brush = {project == kLowerAarmContact ? colours::kSilver : colours::kWhite};
  canvas.Rectangle({0, 0, width, height});
  canvas.brush = {colours::kWhite};
  const int mode = chassis ? 1 : 2;
  f.DrawFourBar(mode, in.DebugLevel, in.Scale, in.PivotsOnly, in.LargeFont, 0, 0, width, height, canvas);
  switch (form) {
    case tRcForm::Geometry:
      if (chassis) f.DrawInstantValues(canvas, 0.0);
      else f.DrawValues(canvas, project == kLowerAarmFourBar ? in.CurrRide : 0.0);
      break;
    case tRcForm::Numeric:
      f.DrawValues(canvas, 0.0);
      if (chassis) {
        DrawCentres(f, in.RangeKinematic, colours::kBlue, canvas);
        DrawCentres(f, in.AlterWantKinematic, colours::kRed, canvas);
      }
      break;
    case tRcForm::Movement:
      f.DrawValues(canvas, in.FourBarMovement);
      if (chassis) {
        DrawCentres(f, in.RangeKinematic, colours::kBlue, canvas);
        // How fast the centre rises about zero ride, from the steps either side of it.
        if (in.RangeKinematic.size() >= 12) {
          // Index 11 is the highest read, hence the 12 centres asked for. With dY 0.5 and dZ 0.04,
          // Incline1 shows 0.08 and Incline2 0.2; a dY of 0 puts the no-value mark in Incline1
          // instead of dividing.
          const double dY = in.RangeKinematic[11].Y - in.RangeKinematic[9].Y;
          const double dZ = in.RangeKinematic[11].Z - in.RangeKinematic[9].Z;
          result.InclineRate = 5.0 * dZ;
          result.HaveIncline = true;
          jig_drawing::SetPen(canvas, colours::kBlue);
          canvas.TextOut(width / 3, 2, "Incline1 " + ResultText10(dY == 0.0 ? kNoFourBarValue : dZ / dY));
          canvas.TextOut(width / 3, canvas.TextHeight("X") + 4, "Incline2 " + ResultText10(5.0 * dZ));
        }
        DrawCentres(f, in.AlterWantKinematic, colours::kRed, canvas);
      } else if (project > 0 && project < 4) {
        // ChangeValues has four entries and project is the index, so the bound of 4 keeps
        // kDesiredFourBar from reading past its end.
        f.DrawMovementValue(canvas, in.FourBarMovement, in.ChangeValues[static_cast<std::size_t>(project)]);
      }
      break;
    default:
      f.DrawValues(canvas, 0.0);
      break;
  }
  // The cases leave the switch by break, not return, so that the pens are ended for each form.
  jig_drawing::EndPens(canvas);
  return result;
}

double FourBarReportGoal(tRcForm form, double wantRate) { return form == tRcForm::Geometry ? wantRate : 0.0; }

void SetUpDesiredFourBar(tFourBarTheory& f, const tDesiredFourBarPoints& p) {
  f.SetBase(p.LowerInner, p.LowerBJ);
  f.SetMove(p.DesiredUpperInner, p.UpperBJ);
  f.SetMoveAdd(p.Contact, true);
  f.SetBaseAdd(p.KineUCG);
  f.SetBas2Add(p.CenterGravity, 0);
  f.SetExtra(p.ExtraOne, p.ExtraTwo);
  f.Determine4barInstantCenter();
  f.Determine4barInverseCenter();
  f.SetStaticOnly(true);
  // The change of a unit movement: the lower ball joint's share of the contact's travel.
  const double toContact = GeoMath::PointDistance(p.InsCen, p.Contact);
  const double change =
      toContact == 0.0 ? kNoFourBarValue : GeoMath::PointDistance(p.InsCen, p.LowerBJ) / toContact;
  f.EstimateBaseTwoRotation("LowerAarmFourBar: Upper A-arm change", change);
  f.Calculate4barEstimates();
}

bool SetFourBarRangeStep(std::span<tFourBarTheory, 4> fourBars, const tFourBarRange& r, int n,
                         tFourBarRangeStep& step) {
  if (!r.HaveRangeResults) {
    platform::ShowMessage("Must click Calculate Range to generate necessary data.");
    return false;
  }
  // The shortest of the four spans, capped at 21, sets the last usable index: full spans give 20,
  // one of 15 points gives 14, and an empty one gives -1, which refuses every n.
  const int last = static_cast<int>(std::min({r.LowerBJ.size(), r.UpperBJ.size(), r.Contact.size(),
                                              r.KineUCG.size(), std::size_t{kRangeSteps}})) - 1;
  if (n < 0 || n > last) {
    platform::ShowMessage("Position_Iter is " + std::to_string(n) + platform::kLineBreak + "Must be between 0 and " +
                          std::to_string(last) + platform::kLineBreak + "RedrawFourBar in GeoRCmovementIter");
    return false;
  }
  const std::size_t i = static_cast<std::size_t>(n);
  step.CurrentRangeIter = n;
  step.CurrentRangeRide = (r.RideMax - r.RideMin) * n * kRangeStep + r.RideMin;
  // The views get -0.01 for a ride within 0.001 of zero, while CurrentRangeRide keeps the computed
  // ride for the estimate below. For a range of -2 to 2, n = 10 gives 0 and so -0.01; n = 13 gives
  // 0.6 in both.
  step.FourBarMovement = std::fabs(step.CurrentRangeRide) < kSmallMovement ? kZeroMovement : step.CurrentRangeRide;
  // Row k belongs to fourBars[k], so the rows must keep the order of tRcFourBar. The same corner
  // points change roles from row to row: the lower ball joint moves in the first, ends the base in
  // the next two and is the added moving point in the last.
  const struct {
    t3Dpoint baseOne, baseTwo, moveOne, moveTwo, moveAdd, baseAdd;
    bool bas2Add;
  } rows[4] = {
      {r.OrigLowerInner, r.OrigUpperInner, r.LowerBJ[i], r.UpperBJ[i], r.Contact[i], r.KineUCG[i], false},
      {r.OrigLowerInner, r.LowerBJ[i], r.OrigUpperInner, r.UpperBJ[i], r.Contact[i], r.KineUCG[i], true},
      {r.OrigLowerInner, r.LowerBJ[i], r.KineUCG[i], r.Contact[i], r.UpperBJ[i], r.OrigUpperInner, true},
      {r.OrigUpperInner, r.UpperBJ[i], r.KineUCG[i], r.Contact[i], r.LowerBJ[i], r.OrigLowerInner, true},
  };
  for (int k = 0; k < 4; ++k) {
    tFourBarTheory& f = fourBars[static_cast<std::size_t>(k)];
    const auto& row = rows[k];
    f.SetBaseAlter(row.baseOne, row.baseTwo, r.RideMovement);
    f.SetMoveAlter(row.moveOne, row.moveTwo, false);
    f.SetMoveAddA(row.moveAdd);
    f.SetBaseAddA(row.baseAdd);
    if (row.bas2Add) f.SetBas2AddA(r.CenterGravity);
    f.Determine4barInstantCenterAlter();
    f.Determine4barInverseCenterAlter();
  }
  // Positive when the current angle is below the original one. Nothing here derives CurrLowerAngle
  // from n, so the turn follows the angle the caller put in the range.
  const double lowerTurn = r.OrigLowerAngle - r.CurrLowerAngle;
  fourBars[0].EstimateMoveOneRotation("Camber change", lowerTurn);
  const double toContact = GeoMath::PointDistance(r.OrigKinematic, r.OrigContact);
  const double g = toContact == 0.0 ? kNoFourBarValue : GeoMath::PointDistance(r.OrigKinematic, r.OrigLowerBJ) / toContact;
  // The ratio comes from the original positions and the ride scales it: distances 80 and 100 give
  // 0.8, and a ride of 0.6 makes 0.48. The mark is passed on unscaled, since -99 times 0.6 would
  // look like a real result.
  fourBars[1].EstimateBaseTwoRotation("Upper A-arm change", g == kNoFourBarValue ? g : step.CurrentRangeRide * g);
  fourBars[2].EstimateMoveOneRotation("Upper A-arm change", lowerTurn);
  fourBars[3].EstimateMoveOneRotation("Upper A-arm change", lowerTurn);
  return true;
}

tFourBarViewResult RedrawFourBar(std::span<tFourBarTheory, 4> fourBars, const tFourBarRange& range, int n,
                                 int drawOption, tFourBarViewInputs inputs, tFourBarRangeStep& step,
                                 platform::Canvas& canvas, int width, int height) {
  // The step is set before the option is checked, so an option outside 4 to 7 draws nothing yet
  // still moves the linkages and the step record.
  if (!SetFourBarRangeStep(fourBars, range, n, step)) return {};
  const int project = drawOption - 4;
  if (project < 0 || project > 3) return {};
  inputs.PivotsOnly = true;
  inputs.FourBarMovement = step.FourBarMovement;
  return DrawFourBarView(tRcForm::Movement, project, fourBars[static_cast<std::size_t>(project)], inputs, canvas,
                         width, height);
}
