#pragma once
// How far an independent corner can travel: one corner of the record (a double A-arm, or
// approximately a strut) built on its jigs, its lower arm turned through whole degrees,
// every angle solved with its springs, shock, data pot, swaybar and bell crank, and the
// range of angles in which the corner solves and the chosen limit variable stays inside
// its bounds handed to the sweep state (limits_travel.h). The two tyre heights at the
// ends of that range become the wheel-travel limits on Accept. Every result shown is in
// vehicle coordinates: the left corner is solved in the record's mirror-image form and
// its Y, camber and toe turned back. The record is a copy and is never changed.

#include <string>

#include "analyses/bars/limits_travel.h"
#include "analyses/bars/wheel_travel_limits.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_aarm_suspension.h"

namespace bars {

class tIndepLimits {
public:
  tIndepLimits() = default;
  tIndepLimits(const tIndepLimits&) = delete;
  tIndepLimits& operator=(const tIndepLimits&) = delete;
  ~tIndepLimits() { Release(); }

  // The opening: the dialog's defaults in the sweep state, the right side, the model built
  // and swept. The steering-box option is the program's.
  void Open(const TSuspensionGeometryRecord& record, bool steeringWheelDegrees);
  // (Re)builds the model for the side chosen, resets the angle and steering, and sweeps.
  void BuildJigSuspension();
  // Solves the corner at LimitsTravelState.LowerAngle into the sweep state.
  void ProcessOneAngle();
  // 0 up to the upper bound, then -1 down to the lower one; the ranges, statistics, roll
  // angles and accept slots; the current angle solved again afterwards.
  void ProcessAllAngles();
  // Moves to the lower-arm angle that puts the tyre contact at `height`; a failure is said
  // once and the angle found is taken all the same. Returns the solve's code.
  int SolveTireHeight(double height);
  void Release();
  // The line of the analysed part's turn on the lower-arm angle over the angles of -10 to
  // 10 solved since the model was built: the lower arm is the line itself, the upper arm,
  // upright, swaybar and bell crank their regression. False, with the line off, for any
  // other part. Kept in the sweep state as its second line.
  struct tShortRange {
    std::string Name;
    bool Regressed = false;  // false for the lower arm, which needs none
    double Corr = 0.0, Fact = 0.0, Coef = 0.0;
  };
  bool ShortRange(int part, tShortRange& line);
  // The lower arm's matrices, then the regression of the upper arm, the upright and the
  // swaybar, one message each.
  void CorrelationMessages();

  const TSuspensionGeometryRecord& Record() const { return record_; }
  const tJigAarmSuspension& Corner() const { return corner_; }
  // The jig part the Euler dialog opens on, by the analysed part's code (0 lower arm,
  // 1 upper arm, 2 upright, 6 swaybar, 7 bell crank, 8 pitman arm, 9 idler arm, 10 cross
  // tie); any other code says so in `refusal` and gives the lower arm.
  const tJigPart& AnalysisPart(int code, std::string& refusal) const;
  bool Built() const { return built_; }
  bool Asymmetric() const { return record_.Want_Asymmetric; }

  // Settings.
  bool RightSide = true;
  bool SteeringWheelDegrees = false;
  double SteerInput = 0.0;
  double SteeringRange = 1.0;  // of the steering slider's full travel
  double SweepMin = -60.0, SweepMax = 60.0;

  // Results of the latest solve and sweep.
  std::string AuxiliaryText;
  double MinRoll = 0.0, MaxRoll = 0.0;  // degrees, at the ends of the valid range
  tWheelTravel AcceptRight, AcceptLeft;
  int TireSolveCode = 0;
  std::string TireSolveMessage;
  int Sweeps = 0;

private:
  void LoadCopies();
  void ProcessAuxiliaries(int& code);
  t3Dpoint Model(const t3Dpoint& vehicle) const;  // a vehicle point in the model's frame

  TSuspensionGeometryRecord record_;
  tJigAarmSuspension corner_;
  bool built_ = false;
};

}  // namespace bars
