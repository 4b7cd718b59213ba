#include "suspension/position_completion.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "body/values_store.h"
#include "core/data_array.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "geometry/geo_point.h"
#include "geometry/geometry_record.h"
#include "suspension/corner_reporting.h"
#include "suspension/corner_results.h"
#include "suspension/current_points.h"
#include "suspension/dependent_placement.h"
#include "suspension/problem_list.h"
#include "suspension/solved_values.h"
#include "suspension/solver_hooks.h"
#include "suspension/solver_model.h"

namespace {

constexpr int kFirstUnknownIndex = 28;  // results "Right1" to "Right6"
constexpr std::size_t kNameField = 16;

// A rigid part checked after each position, when it exists and its condition holds.
struct tCheckedPart {
  const tPartSlot tKinematicModel::* slot;
  bool checked;
  const char* line;
};

void CheckParts(TSuspensionGeometryRecord& g, tKinematicModel& model, bool& Problem, tProblemLog& log) {
  const bool axle = g.RearAxle_Type;
  const bool panhard = axle && !g.WattsPivot_Type && !g.NoLateral_Type;
  const tCheckedPart parts[] = {
      {&tKinematicModel::pChassisR, !g.PartPositionRight.Flag,
       "O_RivUze  Error on ProcessCheckSums for pChassisR after processing"},
      {&tKinematicModel::pChassisL, !g.PartPositionLeft.Flag,
       "O_RivUze  Error on ProcessCheckSums for pChassisL after processing"},
      {&tKinematicModel::pRearaxleR, axle, "O_RIVUZE  Error on ProcessCheckSums for pRearaxleR after processing"},
      {&tKinematicModel::pRearaxleL, axle, "O_RIVUZE  Error on ProcessCheckSums for pRearaxleL after processing"},
      {&tKinematicModel::pPanhard, panhard, "O_RIVUZE  Error on ProcessCheckSums for pPanhard after processing"},
      {&tKinematicModel::pPanBend, panhard && g.BendAxle_Type,
       "O_RIVUZE  Error on ProcessCheckSums for pPanBend after processing"},
      {&tKinematicModel::pUprightR, !axle, "O_RIVUZE  Error on ProcessCheckSums for pUprightR after processing"},
      {&tKinematicModel::pUprightL, !axle, "O_RIVUZE  Error on ProcessCheckSums for pUprightL after processing"},
      {&tKinematicModel::pDraglink, !axle && g.DragLink_Type,
       "O_RIVUZE  Error on ProcessCheckSums for pDraglink after processing"},
      {&tKinematicModel::pUpperR, !axle, "O_RIVUZE  Error on ProcessCheckSums for pUpperR after processing"},
      {&tKinematicModel::pUpperL, !axle, "O_RIVUZE  Error on ProcessCheckSums for pUpperL after processing"},
      {&tKinematicModel::pLowerR, !axle, "O_RIVUZE  Error on ProcessCheckSums for pLowerR after processing"},
      {&tKinematicModel::pLowerL, !axle, "O_RIVUZE  Error on ProcessCheckSums for pLowerL after processing"},
      {&tKinematicModel::pPivotR, g.Want_Shock_Pivot, "O_RIVUZE  Error on ProcessCheckSums for pPivotR after processing"},
      {&tKinematicModel::pPivotL, g.Want_Shock_Pivot, "O_RIVUZE  Error on ProcessCheckSums for pPivotL after processing"},
      {&tKinematicModel::pAntirollR, g.Want_Swaybar && g.Want_Ubar,
       "O_RIVUZE  Error on ProcessCheckSums for pAntirollR after processing"},
      {&tKinematicModel::pAntirollL, g.Want_Swaybar && g.Want_Ubar,
       "O_RIVUZE  Error on ProcessCheckSums for pAntirollL after processing"},
      {&tKinematicModel::pMonoshock, g.Want_Swaybar && g.Want_Monoshock,
       "O_RIVUZE  Error on ProcessCheckSums for pMonoshock after processing"},
      {&tKinematicModel::pTbar, g.Want_Swaybar && g.Want_Tbar,
       "O_RIVUZE  Error on ProcessCheckSums for pTbar after processing"},
  };
  for (const tCheckedPart& entry : parts) {
    t3Dpart* part = (model.*entry.slot).get();
    // A part whose points its unit has not defined has nothing to check.
    // Nor has a member that was not placed: it stands nowhere.
    if (!entry.checked || !part || part->nCheck < 0 || !PointsAreNumbers(*part)) continue;
    if (part->ProcessCheckSums()) {
      Problem = true;
      log.AddProblem(entry.line);
    }
  }
}

// The results the whole car delivers through its left corner: they need both corners.
constexpr tCornerSlot kWholeCarSlots[] = {tCornerSlot::NetSteer,        tCornerSlot::Ackermann,
                                          tCornerSlot::NetScrub,        tCornerSlot::RollCenterHeight,
                                          tCornerSlot::RollCenterWidth, tCornerSlot::RollCenterMomentArm,
                                          tCornerSlot::BarTwist};

// Every result a corner delivers is no value, but the position it was asked for.
void MarkCornerOpen(std::vector<double>& results, const tVehicleSuspension& corner) {
  for (int slot = 0; slot < kCornerResultSlots; ++slot) {
    const auto s = static_cast<tCornerSlot>(slot);
    if (s == tCornerSlot::Ride || s == tCornerSlot::Roll || s == tCornerSlot::Steer) continue;
    const std::int32_t index = ResultIndex(corner, s);
    if (index >= 0 && static_cast<std::size_t>(index) < results.size())
      results[static_cast<std::size_t>(index)] = kNoValue;
  }
}

void MarkWhatDidNotClose(TSuspensionGeometryRecord& g, const tCompletion& completion) {
  auto& results = g.Results_Vector;
  if (completion.Unsolved) {
    // Only the ride asked for stands, when it is a number.
    std::fill(results.begin(), results.end(), kNoValue);
    if (std::isfinite(g.Current_Ride)) results[0] = g.Current_Ride;
    return;
  }
  if (completion.RightOpen) {
    MarkCornerOpen(results, g.tSuspenRight);
    for (int i = 0; i < 6; ++i) results[static_cast<std::size_t>(kFirstUnknownIndex + i)] = kNoValue;
  }
  if (completion.LeftOpen) MarkCornerOpen(results, g.tSuspenLeft);
  if (completion.RightOpen || completion.LeftOpen)
    for (const tCornerSlot slot : kWholeCarSlots)
      if (const std::int32_t index = ResultIndex(g.tSuspenLeft, slot); index >= 0)
        results[static_cast<std::size_t>(index)] = kNoValue;
  for (double& value : results)
    if (!std::isfinite(value)) value = kNoValue;
}

// The labels that give the position itself (what was asked for, not what was solved).
bool IsPositionInput(const std::string& label) {
  static const std::string roll = DegreeLabel("Roll");
  return label == "Ride" || label == roll || label == "Steering" || label == "Travel";
}

// Values shown beside a side of the car stand further out than this; nearer the middle
// stand the values of the whole car.
constexpr double kSideOfCar = 10.0;
constexpr std::int32_t kNotApplicable = 99;

// The values store shows no number of a corner that did not close: its values, and
// those of the whole car (which need both corners), are not applicable; the position's
// own inputs stay.
void MarkValuesThatDidNotClose(t3Dvalues& values, const tCompletion& completion) {
  if (!completion.RightOpen && !completion.LeftOpen) return;
  for (std::int32_t k = 0; k <= values.NumberValues; ++k) {
    t3Dvalue& v = values.Values[static_cast<std::size_t>(k)];
    if (IsPositionInput(v.Label)) continue;
    // The bar's twist is shown on the right but needs both corners.
    const bool wholeCar = std::fabs(v.LocateY) <= kSideOfCar || v.Label.starts_with("Twist");
    const bool open = wholeCar ? true : v.LocateY > 0.0 ? completion.RightOpen : completion.LeftOpen;
    if (!open) continue;
    v.Value1 = v.Value2 = v.Value3 = kNoValue;
    v.Arrows = kNotApplicable;
  }
}

// The solved places of a corner that did not close are its solver's last trials: its
// current points (all but the chassis') and its centres are no value, and so is the roll
// centre between the corners.
void MarkPointsThatDidNotClose(TSuspensionGeometryRecord& g, const tKinematicModel& model,
                               const tCompletion& completion) {
  const bool open[2] = {completion.Unsolved || completion.RightOpen, completion.Unsolved || completion.LeftOpen};
  if (!open[0] && !open[1]) return;
  const tGeoPoint noPoint{kNoValue, kNoValue, kNoValue};
  for (int n = 1; n < 2 * kLeftTwinOffset; ++n)
    if (open[n < kLeftTwinOffset ? 0 : 1] && !ChassisCarries(model, n))
      g.CurrentPoints[static_cast<std::size_t>(n)] = noPoint;
  const t3Dpoint noCentre{kNoValue, kNoValue, kNoValue, 0};
  if (open[0]) g.SpecialPoints400[1] = g.SpecialPoints400[2] = noCentre;
  if (open[1]) g.SpecialPoints500[0] = g.SpecialPoints500[1] = noCentre;
  g.SpecialPoints400[0] = noCentre;
}

void ListResultsVector(TSuspensionGeometryRecord& g) {
  g.tListResults.push_back("O_RivUze  store pResultsVector");
  for (int i = 0; i <= g.nResultsVector; ++i) {
    std::string name = g.tResults ? g.tResults->GetVariableName(i) : std::string();
    if (name.size() < kNameField) name.resize(kNameField, ' ');
    g.tListResults.push_back("Var " + IntegerText(i, 2) + " " + name + "  " +
                             ResultText10(g.Results_Vector[static_cast<std::size_t>(i)]));
  }
}

}  // namespace

void CompletePosition(TSuspensionGeometryRecord& Geo, tKinematicModel& model, const tCompletion& completion,
                      bool& Problem, tProblemLog& log) {
  auto& g = Geo;
  if (completion.Listing) {
    StoreComputedPoints(g, model);
    ListCurrentPoints(g);
  }
  CheckParts(g, model, Problem, log);

  auto& results = g.Results_Vector;
  results[0] = g.Current_Ride;
  const tDifferenceMatrix& solver = g.RearAxle_Type ? g.tSolverRearaxle : g.tSolverRight;
  for (int i = 0; i < 6 && i < solver.NumberOfVariables(); ++i)
    results[static_cast<std::size_t>(kFirstUnknownIndex + i)] = solver.Values[i];
  MarkWhatDidNotClose(g, completion);
  MarkPointsThatDidNotClose(g, model, completion);
  if (model.pValues) MarkValuesThatDidNotClose(*model.pValues, completion);

  if (completion.StoreResults && completion.Solve_Case < 1 && g.tResults &&
      g.tResults->GetNumberPoints() < g.tResults->GetPointCapacity() - 1)
    g.tResults->StoreNextVector(results);

  model.CornerOpen = {completion.Unsolved || completion.RightOpen, completion.Unsolved || completion.LeftOpen};
  if (const auto& follow = SolidModelHooks().FollowPosition) follow(g);
  if (completion.Listing) ListResultsVector(g);
}
