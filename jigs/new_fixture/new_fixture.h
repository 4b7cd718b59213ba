#pragma once
// A new position of one front upright designed for target alignment: the designer states
// the hub track, camber, toe and lower-ball-joint angle or caster, chooses what the design
// holds (the hub's track and contact fore-aft, the lower ball joint on its arm, or a lower
// arm of new lengths), may raise the hub, and reads the designed upright with its fixture
// points and rigidity checks. Compute writes it into the design's copy of the car; the
// opener copies that back only when the user accepted. The upright is placed by the
// six-variable solve the fixture tool uses (jigs/fixture_tool/fixture_upright_solve.h).
// No Qt here: the form shows what this model holds and speaks through platform/messages.h.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "body/rigid_part.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "jigs/fixture_tool/fixture_upright_solve.h"

// The class name the form is installed under in the main window's opener registry.
inline constexpr const char* kNewFixtureFormClass = "TGeoSolveFixForm";

// The form's window state and bounds, kept from one opening to the next.
struct tNewFixtureState {
  std::string StateString;
  void Reset() { *this = tNewFixtureState{}; }
};
extern tNewFixtureState NewFixtureState;

// The design modes, in the order of the form's combo box.
inline constexpr const char* kNewFixtureModeNames[6] = {
    "Original Hub: use LBJ",           "Original Hub; use Caster",
    "Lower Ball Joint: LBJ",           "Lower Ball Joint: Caster",
    "Designed Lower BJ with LBJ angle", "Designed Lower BL with Caster"};

// The seven targets, in the order of their edits.
enum class tNewFixtureTarget { HubTrack, Offset, Spacer, Camber, Toe, Lbj, Caster, Count };
inline constexpr int kNewFixtureTargetCount = static_cast<int>(tNewFixtureTarget::Count);
// The target's edit ("FixtureHubTrackEdit" ...).
const char* NewFixtureTargetEdit(tNewFixtureTarget target);

// The corner's points: the left side's in the vehicle frame (Y negated from the stored,
// outboard-positive Y), so that both sides solve alike.
struct tNewFixturePoints {
  t3Dpoint A, B, C, D, E, F, S, T, H, K, N, J, Contact;
};

// The lower A-arm of the design: legs from A (front) and C (rear) to the ball joint over
// the base A-C; offset the foot of the perpendicular from the base's middle, toward A.
struct tNewFixtureArm {
  double Front = 0.0, Rear = 0.0, Perpendicular = 0.0, Offset = 0.0, Base = 0.0;
};

class tNewFixtureDesign {
public:
  // ---- handed over by the opener ----
  TSuspensionGeometryRecord Geometry;
  bool Accepted = false;

  // ---- working state ----
  int Side = 0;  // 0 right, 1 left
  bool Ready = false;
  bool Rebuild = false;
  tNewFixturePoints Existing;
  double TireDiameter = 0.0, WheelOffset = 0.0, WheelSpacer = 0.0;
  double HubAxisLength = 0.0;  // |HK| of the existing upright
  double Camber = 0.0, Toe = 0.0, Caster = 0.0, LbjAngle = 0.0;  // existing, degrees (-99 not formed)
  std::array<double, kNewFixtureTargetCount> Targets{};
  double Step = 0.1;
  double HeightAdjustment = 0.0;
  double AdjustValue = 0.0;
  int DesignMode = 0;
  tNewFixtureArm Arm;
  std::array<double, 9> FixturePoints{};  // E, B, S: X, Y, Z each
  t3Dpart Chassis, Upright;
  bool PartsPresent = false;
  // The designed upright (vehicle frame): the existing one until a Redo places another.
  tNewFixturePoints Designed;
  bool SolveFailed = false;

  // ---- what the form shows ----
  std::map<std::string, std::string, std::less<>> Labels;  // by control name
  std::map<std::string, std::string> EditTexts;  // by control name
  std::map<std::string, bool> EditRed;           // by control name; absent is white

  double Target(tNewFixtureTarget t) const { return Targets[static_cast<std::size_t>(t)]; }
  double& Target(tNewFixtureTarget t) { return Targets[static_cast<std::size_t>(t)]; }

  // ---- the form's handlers ----
  // Every activation starts over from the copy of the car: right side, mode 0, the
  // existing values in the targets.
  void Activate();
  void Deactivate();
  void SetSide(int side);
  void SetDesignMode(int mode);
  // A change of an edit's text (by control name); only while ready.
  void EditChange(const std::string& edit, const std::string& text);
  // The up/down buttons of the seven targets.
  void StepTarget(tNewFixtureTarget target, bool up);
  void Zero();
  void DoFixture();
  // Redo: the design solve and its listing; false when it was refused or failed, which
  // leaves the design and its listing as they were.
  bool Redo();
  // Compute: writes the design into Geometry; false (one message, nothing written) when
  // there is no sound design to write.
  bool Implement();

  // ---- the computations ----
  void PerformAnalysis();
  // Places the upright at the six values and returns its six design values; h raises the
  // tire bottom height measure.
  tSixValues EvalAArack(const tSixValues& values, bool first, double h);
  bool SolveFixtureDesign();
  void PostProcess();
  void ArmLengthsToPerpendicular();
  void PerpendicularToArmLengths();
  void ShowArmDesign();

  // The fixture coordinates of a designed point: Y outboard on both sides, from the
  // existing hub's Y plus the adjust value; Z from the wheel's centre height.
  t3Dpoint FixtureCoordinates(const t3Dpoint& p) const;

private:
  t3Dpoint SidePoint(int n) const;
  void BuildParts();
  void ShowEdit(const std::string& edit, const std::string& text);
  void SetLabel(std::string_view name, std::string text);
  bool said_[3] = {};  // range, hub axis: once per Redo
};
