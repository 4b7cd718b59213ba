// The kinematic solver on hostile geometries: a test car read as the program reads it,
// edited by the input (points, options, attachment codes, values and ranges, including
// values that are not numbers or absurdly large) and computed by one compute case. The
// checks: nothing crashes, no position is stored as solved with a value that is not a
// number, and a last position stored without a problem has every checked part rigid.
//
// Input: byte 0 picks the car, byte 1 the compute case; then edits of four bytes each
// (kind, what, and a 16-bit value), until the input ends.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/data_array.h"
#include "core/program_options.h"
#include "fuzz/fuzz_reader_support.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "suspension/run_positions.h"
#include "suspension/solver_model.h"
#include "suspension/solver_state.h"
#include "suspension/unit_computation.h"

namespace {

const char* const kCars[] = {"double_aarm_front.gem", "pushrod_front.gem",      "macpherson_front.gem",
                             "four_link_panhard_rear.gem", "watts_link_rear.gem", "demo88.gem",
                             "demo89.gem"};
// Single positions, short sweeps, the rate positions and the solve-for cases.
const int kCases[] = {1, 1, 1, 2, 3, 4, 5, 9, 31, 11, 12, 14, 15, 17, 18, 20, 21, 41, 42};

using tOption = bool TSuspensionGeometryRecord::*;
const tOption kOptions[] = {
    &TSuspensionGeometryRecord::NoSteering_Type,   &TSuspensionGeometryRecord::MacPherson_Type,
    &TSuspensionGeometryRecord::DragLink_Type,     &TSuspensionGeometryRecord::PitmanArm_Type,
    &TSuspensionGeometryRecord::FiveLink_Type,     &TSuspensionGeometryRecord::MultiLinkStrut_Type,
    &TSuspensionGeometryRecord::TrailingArm_Type,  &TSuspensionGeometryRecord::RearAxle_Type,
    &TSuspensionGeometryRecord::SolidAxle_Steer,   &TSuspensionGeometryRecord::WattsPivot_Type,
    &TSuspensionGeometryRecord::TwistAxle_Type,    &TSuspensionGeometryRecord::NoLateral_Type,
    &TSuspensionGeometryRecord::TorqueArm_Type,    &TSuspensionGeometryRecord::Want_Spring,
    &TSuspensionGeometryRecord::Want_Shock,        &TSuspensionGeometryRecord::Want_Swaybar,
    &TSuspensionGeometryRecord::Want_Ubar,         &TSuspensionGeometryRecord::Want_Tbar,
    &TSuspensionGeometryRecord::Want_Third_Spring, &TSuspensionGeometryRecord::Want_Shock_Pivot,
    &TSuspensionGeometryRecord::Want_Monoshock,    &TSuspensionGeometryRecord::Want_Halfshaft,
    &TSuspensionGeometryRecord::Want_Clearance,    &TSuspensionGeometryRecord::Tire_Deflection_Option,
};

using tCode = int TSuspensionGeometryRecord::*;
const tCode kCodes[] = {&TSuspensionGeometryRecord::Attach_Tierod, &TSuspensionGeometryRecord::Attach_Spring,
                        &TSuspensionGeometryRecord::Attach_Shock, &TSuspensionGeometryRecord::Attach_Push_Pull,
                        &TSuspensionGeometryRecord::Attach_Swaybar, &TSuspensionGeometryRecord::SteerLink_Type};

using tValue = double TSuspensionGeometryRecord::*;
const tValue kValues[] = {
    &TSuspensionGeometryRecord::Current_Ride,         &TSuspensionGeometryRecord::Current_Roll,
    &TSuspensionGeometryRecord::Steer_Posit,          &TSuspensionGeometryRecord::Track_Loaded,
    &TSuspensionGeometryRecord::Tire_Diameter_Loaded, &TSuspensionGeometryRecord::Tire_Diameter_Unload,
    &TSuspensionGeometryRecord::TireBottom_Loaded,    &TSuspensionGeometryRecord::Tire_Stiffness_Right,
    &TSuspensionGeometryRecord::Tire_Stiffness_Left,  &TSuspensionGeometryRecord::SteerLink_Right,
    &TSuspensionGeometryRecord::Solve1,               &TSuspensionGeometryRecord::Solve2,
    &TSuspensionGeometryRecord::Solve3,               &TSuspensionGeometryRecord::Ride_Start,
    &TSuspensionGeometryRecord::Ride_Finish,          &TSuspensionGeometryRecord::Ride_Delta,
    &TSuspensionGeometryRecord::Roll_Delta,           &TSuspensionGeometryRecord::Steer_Delta,
};

// A value from 16 bits: mostly lengths and angles from -128 to 128 in 64ths, one in four
// a value no geometry has.
double ValueOf(std::uint16_t bits) {
  if (bits >> 14 == 0) {
    switch (bits & 3) {
      case 0: return std::numeric_limits<double>::quiet_NaN();
      case 1: return std::numeric_limits<double>::infinity();
      case 2: return -1e15;
      default: return 0.0;
    }
  }
  return (static_cast<int>(bits & 0x3fff) - 8192) / 64.0;
}

// The sweeps stay short: each range is a few steps of the car's own span.
void ShortRanges(TSuspensionGeometryRecord& g) {
  g.Ride_Start = -1.0, g.Ride_Finish = 1.0, g.Ride_Delta = 0.5;
  g.Roll_Start = -1.0, g.Roll_Finish = 1.0, g.Roll_Delta = 0.5;
  g.Steer_Start = -1.0, g.Steer_Finish = 1.0, g.Steer_Delta = 0.5;
  g.Ride_Value = g.Roll_Value = g.Steer_Value = 0.0;
}

// An edit may widen a sweep again (a ride range of -1 to 34 is 355 positions, and ten
// seconds of one input): after the edits each range that gives more positions than a
// short range does (seven, zero out and back) takes its short range back. Ranges that
// are not numbers stay, for the run to refuse.
constexpr std::int64_t kMostSweepPositions = 7;

void BoundRanges(TSuspensionGeometryRecord& g) {
  struct tRange {
    double TSuspensionGeometryRecord::*start, TSuspensionGeometryRecord::*finish, TSuspensionGeometryRecord::*delta;
  };
  const tRange ranges[] = {
      {&TSuspensionGeometryRecord::Ride_Start, &TSuspensionGeometryRecord::Ride_Finish,
       &TSuspensionGeometryRecord::Ride_Delta},
      {&TSuspensionGeometryRecord::Roll_Start, &TSuspensionGeometryRecord::Roll_Finish,
       &TSuspensionGeometryRecord::Roll_Delta},
      {&TSuspensionGeometryRecord::Steer_Start, &TSuspensionGeometryRecord::Steer_Finish,
       &TSuspensionGeometryRecord::Steer_Delta},
  };
  for (const tRange& r : ranges) {
    const double start = g.*r.start, finish = g.*r.finish, delta = g.*r.delta;
    if (!std::isfinite(start) || !std::isfinite(finish) || !std::isfinite(delta)) continue;
    // Every run mode counts its range one of these ways (the ride sweep with the delta's
    // sign turned to the sweep's): the largest count bounds them all.
    std::int64_t positions = 0;
    for (const double signedDelta : {delta, -delta}) {
      const tRunRange range{start, finish, signedDelta};
      positions = std::max(positions, GridCount(range));
      for (const int order : {kOrderLinear, kOrderZeroOut, kOrderRetrace})
        for (const bool absolute : {false, true})
          positions = std::max(positions, PlanSweep(range, absolute, order).Count);
    }
    if (positions > kMostSweepPositions) g.*r.start = -1.0, g.*r.finish = 1.0, g.*r.delta = 0.5;
  }
}

// The kind byte: the edit (its value modulo 5) and, for a point, the coordinate (its
// eighths modulo 3).
void ApplyEdit(TSuspensionGeometryRecord& g, std::uint8_t kind, std::uint8_t what, std::uint16_t bits) {
  switch (kind % 5) {
    case 0:
    case 1: {
      tGeoPoint& p = g.Points[what % kPointCount];
      const int coordinate = kind / 8 % 3;
      (coordinate == 0 ? p.X : coordinate == 1 ? p.Y : p.Z) = ValueOf(bits);
      break;
    }
    case 2: g.*kOptions[what % std::size(kOptions)] = (bits & 1) != 0; break;
    case 3: g.*kCodes[what % std::size(kCodes)] = static_cast<int>(bits % 11) - 1; break;
    default: g.*kValues[what % std::size(kValues)] = ValueOf(bits); break;
  }
}

// A run that ends without a problem has every part it checks rigid at its last position.
void CheckRigidParts(const TSuspensionGeometryRecord& g) {
  if (SolverState.ProblemFlag || !g.Model) return;
  const tKinematicModel& m = *g.Model;
  for (const tPartSlot* slot : {&m.pChassisR, &m.pChassisL, &m.pUprightR, &m.pUprightL, &m.pUpperR, &m.pUpperL,
                                &m.pLowerR, &m.pLowerL, &m.pRearaxleR, &m.pRearaxleL}) {
    t3Dpart* part = slot->get();
    if (part && part->nCheck >= 0 && part->ProcessCheckSums()) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallQuietMessages().answerYes = false;
  static const bool installed = [] {
    InstallSolver();
    // Hopeless solutions give up sooner, so that an input runs in a moment.
    ProgramOptions.MaxIterations = 20;
    return true;
  }();
  (void)installed;
  if (size < 2) return 0;

  tGeometryUnit unit;
  unit.Init(false);
  const std::string car = kCars[data[0] % std::size(kCars)];
  if (!unit.ReadGeometryFile(std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + car, false)) std::abort();
  TSuspensionGeometryRecord& g = unit.Geometry();
  ShortRanges(g);
  for (std::size_t at = 2; at + 4 <= size; at += 4)
    ApplyEdit(g, data[at], data[at + 1], static_cast<std::uint16_t>(data[at + 2] << 8 | data[at + 3]));
  BoundRanges(g);

  tComputeRequest request;
  request.nCompute = kCases[data[1] % std::size(kCases)];
  request.MotionRatio = data[1] & 0x80;
  SolverState.ProblemFlag = false;
  unit.ComputeSuspension(request);

  // What is stored is a number, or the mark of no value.
  if (g.tResults) {
    std::vector<double> vector(static_cast<std::size_t>(kResultsVectorLast + 1));
    for (int point = 0; point <= g.tResults->GetNumberPoints(); ++point) {
      if (!g.tResults->GetVector(point, vector)) std::abort();
      for (const double value : vector)
        if (!std::isfinite(value)) std::abort();
    }
  }
  CheckRigidParts(g);
  unit.Done();
  return 0;
}
