/*
 * Holds the one shared set of assembly settings and turns it into the goals an assembly has to
 * meet. Setters only store; flags derived from the options stay as they were until
 * GetAssembleSettings (front) or GetRearAssembleSettings (rear) runs again. Both work by counting:
 * each part held as given uses up freedom, and targets such as camber, index angle or rear steer
 * are switched on for what remains. The rear path also passes through CountRearConstraints, which
 * may switch on one more goal, and LoadRearAssembleTargets overwrites the rear targets with values
 * measured from a record.
 */
#include "jigs/jig_assembly_settings.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "geometry/geometry_record.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tAssembleSettings AssembleSettings;
// Initializing this constant is what performs the registration; its value is not read. The reset
// puts every setting back to its default member initializer, derived flags included.
[[maybe_unused]] static const bool kAssembleSettingsRegistered =
    platform::RegisterProgramState([] { AssembleSettings.Reset(); });

namespace {

tAssembleSettings& S() { return AssembleSettings; }

// The point number is used directly as the index, so it must not be negative: the cast would turn
// it into a huge one.
const tGeoPoint& Point(const TSuspensionGeometryRecord& g, int n) { return g.Points[static_cast<std::size_t>(n)]; }

double Distance(const tGeoPoint& a, const tGeoPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

std::string TrueFalse(bool flag) { return flag ? "True" : "False"; }

// The flags' listing of the rear messages, "name" + True or False on each line.
struct tFlagLine {
  // Labels bring their own trailing blanks, 15 characters in all, so True and False line up under
  // each other.
  const char* name;
  bool value;
};
std::string FlagLines(std::string head, std::initializer_list<tFlagLine> flags) {
  for (const tFlagLine& f : flags) head += std::string(platform::kLineBreak) + f.name + TrueFalse(f.value);
  return head;
}

}  // namespace

void SetAssembleUpper(int item) { S().AssembleUpperOption = item; }
void SetAssembleLower(int item) { S().AssembleLowerOption = item; }
void SetAssembleTierod(int item) { S().AssembleTierodOption = item; }
void SetAssembleMac(int item) { S().AssembleMacOption = item; }
// The three values are stored together whatever the kind. GetAssembleSettings looks at the kind
// alone and does not pass on the shim or the slug.
void SetAssembleUpperConstraint(int kind, double camberShim, double casterSlug) {
  S().AssembleUpperConstraint = kind;
  S().AssembleCamberShim = camberShim;
  S().AssembleCasterSlug = casterSlug;
}
void SetAssembleCamber(double value) { S().AssembleCamber = value; }
void SetAssembleCaster(double value) { S().AssembleCaster = value; }
void SetAssembleToesteer(double value) { S().AssembleToesteer = value; }
void SetAssembleHalftrack(double value) { S().AssembleHalftrack = value; }
void SetAssembleForeaft(double value) { S().AssembleForeaft = value; }
// Holds only until the next GetAssembleSettings, which replaces both strut top coordinates with
// those of the record.
void SetAssembleMacX(double value) { S().AssembleMacX = value; }
void SetAssembleMacY(double value) { S().AssembleMacY = value; }

void SetAssembleUpperLeft(int item) { S().AssembleUpperLeftOption = item; }
void SetAssembleLowerLeft(int item) { S().AssembleLowerLeftOption = item; }
void SetAssembleUpperRight(int item) { S().AssembleUpperRightOption = item; }
void SetAssembleLowerRight(int item) { S().AssembleLowerRightOption = item; }
void SetAssemblePanhard(int item) { S().AssemblePanhardOption = item; }
void SetAssembleRearSteer(int item) { S().AssembleRearSteerOption = item; }
void SetAssembleUpperRightLength(double value) { S().AssembleUpperRightLength = value; }
void SetAssembleLowerRightLength(double value) { S().AssembleLowerRightLength = value; }
void SetAssembleUpperLeftLength(double value) { S().AssembleUpperLeftLength = value; }
void SetAssembleLowerLeftLength(double value) { S().AssembleLowerLeftLength = value; }
void SetAssembleRightForeAft(double value) { S().AssembleRightForeAft = value; }
void SetAssembleLeftForeAft(double value) { S().AssembleLeftForeAft = value; }
void SetAssembleRightIndex(double value) { S().AssembleRightIndex = value; }
void SetAssembleLeftIndex(double value) { S().AssembleLeftIndex = value; }
void SetAssembleLeftLateral(double value) { S().AssembleLeftLateral = value; }
void SetAssembleRearSteerValue(double value) { S().AssembleRearSteer = value; }
void SetAssemblePanhardLength(double value) { S().AssemblePanhardLength = value; }

// The held or solved choice comes from the items argument, not from the options stored by the
// front setters; the upper constraint kind and the target values come from the shared settings.
tFrontAssembleTargets GetAssembleSettings(const TSuspensionGeometryRecord& g, const tFrontAssembleItems& items) {
  tAssembleSettings& s = S();
  // Each pair of pivots held as given fixes two of the upright's freedoms, a given tie
  // rod one more; the targets fill what is left free.
  int constraints = 0;
  // On a strut file the Mac item takes the place of the Upper item, so the upper end is counted
  // once.
  if (g.MacPherson_Type ? items.Mac == 0 : items.Upper == 0) constraints += 2;
  if (items.Lower == 0) constraints += 2;
  if (items.Tierod == 0) constraints += 1;
  s.AssembleLowerConstrained = items.Lower == 0;
  s.AssembleUpperConstrained = items.Upper == 0;
  s.AssembleTierodConstrained = items.Tierod == 0;
  const int kind = s.AssembleUpperConstraint;
  // With upper and lower both given the count is at least 4 and neither angle is a goal. Lower and
  // tie rod given make 3: camber and caster can be goals, as far as the kind admits them (0 both,
  // 1 camber, 2 caster, any other neither), but track cannot. Track needs a count of 0 or 1, so no
  // pivot pair may be given.
  s.AssembleUseCamber = constraints < 4 && (kind == 0 || kind == 1);
  s.AssembleUseCaster = constraints < 4 && (kind == 0 || kind == 2);
  s.AssembleUseTrack = constraints < 2;
  const tGeoPoint& strutTop = Point(g, 5);
  s.AssembleMacX = strutTop.X;
  s.AssembleMacY = strutTop.Y;
  tFrontAssembleTargets t;
  t.UseCamber = s.AssembleUseCamber;
  t.UseCaster = s.AssembleUseCaster;
  t.UseToesteer = items.Tierod != 0;
  t.UseTrack = s.AssembleUseTrack;
  t.UseStrut = items.Mac == 0;
  t.Camber = s.AssembleCamber;
  t.Caster = s.AssembleCaster;
  t.Toesteer = s.AssembleToesteer;
  t.Halftrack = s.AssembleHalftrack;
  t.Foreaft = s.AssembleForeaft;
  t.MacX = s.AssembleMacX;
  t.MacY = s.AssembleMacY;
  return t;
}

// Works on the flags as they stand in the shared settings, so they must have been derived first.
// The flag it sets stays set there, and the caller has to carry it over to its own targets.
int CountRearConstraints(bool& added) {
  tAssembleSettings& s = S();
  // Captures the settings by reference, so the second call sees a flag set in between.
  const auto count = [&s] {
    int n = 0;
    for (const bool flag : {s.ConLeftUpper, s.ConLeftLower, s.ConLeftIndex, s.ConRightUpper, s.ConRightLower,
                            s.ConRightIndex, s.ConLeftX, s.ConRightX, s.ConRearSteer, s.ConLeftLateral, s.ConPanhard})
      n += flag ? 1 : 0;
    return n;
  };
  int n = count();
  added = false;
  if (n == 4) {
    // Pointers, because the chosen flag itself must change. The order decides which goal is added:
    // right X, unless it is already set, then left X, then rear steer.
    for (bool* flag : {&s.ConRightX, &s.ConLeftX, &s.ConRearSteer})
      if (!*flag) {
        *flag = true;
        added = true;
        break;
      }
    n = count();
  }
  if (n != 5)
    platform::ShowMessage(FlagLines("Assemble Rearaxle Constrain = " + std::to_string(n) + " NOT 5",
                                    {{"ConLeftUpper   ", s.ConLeftUpper},
                                     {"ConLeftLower   ", s.ConLeftLower},
                                     {"ConLeftIndex   ", s.ConLeftIndex},
                                     {"ConRightUpper  ", s.ConRightUpper},
                                     {"ConRightLower  ", s.ConRightLower},
                                     {"ConRightIndex  ", s.ConRightIndex},
                                     {"ConLeftX is    ", s.ConLeftX},
                                     {"ConRightX is   ", s.ConRightX},
                                     {"ConRearSteer   ", s.ConRearSteer},
                                     {"ConLeftLateral ", s.ConLeftLateral},
                                     {"ConPanhard is  ", s.ConPanhard}}));
  return n;
}

tRearAssembleTargets GetRearAssembleSettings(const TSuspensionGeometryRecord& g) {
  tAssembleSettings& s = S();
  const int UL = s.AssembleUpperLeftOption, LL = s.AssembleLowerLeftOption, UR = s.AssembleUpperRightOption,
            LR = s.AssembleLowerRightOption, PH = s.AssemblePanhardOption, RS = s.AssembleRearSteerOption;
  const bool TA = g.Truckarm_Type;
  // Copies of the options used here, so a later setter call does not change what the flags below
  // were derived from.
  s.RearTruckarm = TA;
  s.RearUpperRightOption = UR;
  s.RearLowerRightOption = LR;
  s.RearUpperLeftOption = UL;
  s.RearLowerLeftOption = LL;
  s.RearPanhardOption = PH;
  tRearAssembleTargets t;
  // A side's fore-aft position can be a goal only if at least one of its links is not given. The
  // rear steer option admits at most one of left X, right X and rear steer at this stage.
  t.UseLeftX = (UL > 0 || LL > 0) && RS == 1;
  t.UseRightX = (UR > 0 || LR > 0) && RS == 2;
  // Freeing both links of a side takes two flags away; the index angle gives one back and the
  // fore-aft or steer goal the other. With UL and LL at 1 and the rest 0, the flags are left
  // index, both right links, rear steer and Panhard: five.
  t.UseLeftIndex = (UL > 0 && LL > 0) || TA;
  t.UseRightIndex = (UR > 0 && LR > 0) || TA;
  t.UseLateral = PH > 0;
  t.UseRearSteer = RS == 0 && (TA ? (UL > 0 || UR > 0) : (UL > 0 || LL > 0 || UR > 0 || LR > 0));
  s.ConLeftUpper = UL == 0;
  s.ConLeftLower = LL == 0;
  s.ConRightUpper = UR == 0;
  s.ConRightLower = LR == 0;
  s.ConLeftIndex = t.UseLeftIndex;
  s.ConRightIndex = t.UseRightIndex;
  s.ConLeftX = t.UseLeftX;
  s.ConRightX = t.UseRightX;
  s.ConRearSteer = t.UseRearSteer;
  s.ConLeftLateral = t.UseLateral;
  // The opposite of the lateral flag, so the two together always add exactly one to the count.
  s.ConPanhard = !t.UseLateral;
  // The count's and the mix's complaints of one refresh are said together.
  platform::InOneBox([&] {
    bool added = false;
    CountRearConstraints(added);
    // With UL and UR at 1 and the rest 0 on a file without truck arms, four flags are set and
    // right X is added. Without this copy the returned targets would lack that goal.
    if (added) {
      t.UseRightX = s.ConRightX;
      t.UseLeftX = s.ConLeftX;
      t.UseRearSteer = s.ConRearSteer;
    }
    // The count alone does not catch this mix. With UL at 1, the other links given and rear steer
    // option 2, four flags are set, right X makes them five, yet both right links are already
    // given.
    const bool rightGiven = UR == 0 && LR == 0, leftGiven = UL == 0 && LL == 0;
    if ((rightGiven && (UL != 0 || LL != 0) && RS == 2) || (leftGiven && (UR != 0 || LR != 0) && RS == 1))
      platform::ShowMessage(FlagLines("Invalid Constraints" + std::string(platform::kLineBreak) +
                                          "RearSteerIndex " + std::to_string(RS),
                                      {{"ConLeftUpper   ", s.ConLeftUpper},
                                       {"ConLeftLower   ", s.ConLeftLower},
                                       {"ConLeftIndex   ", s.ConLeftIndex},
                                       {"ConRightUpper  ", s.ConRightUpper},
                                       {"ConRightLower  ", s.ConRightLower},
                                       {"ConRightIndex  ", s.ConRightIndex},
                                       {"ConLeftX is    ", s.ConLeftX},
                                       {"ConRightX is   ", s.ConRightX},
                                       {"ConRearSteer   ", s.ConRearSteer}}));
  });
  t.LeftForeAft = s.AssembleLeftForeAft;
  t.LeftIndex = s.AssembleLeftIndex;
  t.UpperLeftLength = s.AssembleUpperLeftLength;
  t.LowerLeftLength = s.AssembleLowerLeftLength;
  t.RightForeAft = s.AssembleRightForeAft;
  t.RightIndex = s.AssembleRightIndex;
  t.UpperRightLength = s.AssembleUpperRightLength;
  t.LowerRightLength = s.AssembleLowerRightLength;
  t.LeftLateral = s.AssembleLeftLateral;
  t.RearSteer = s.AssembleRearSteer;
  t.PanhardLength = s.AssemblePanhardLength;
  return t;
}

double SideViewIndexAngle(const tGeoPoint& e, const tGeoPoint& s) {
  const double dX = s.X - e.X, dZ = s.Z - e.Z;
  // A level line has no quotient to take, so the sign of dX picks the angle.
  if (dZ == 0.0) return dX > 0.0 ? 90.0 : (dX < 0.0 ? 270.0 : 0.0);
  const double angle = std::atan(dX / dZ) * 180.0 / std::numbers::pi;
  // The arctangent cannot tell a line from its reverse, so lines pointing down get half a turn
  // more: dX 1, dZ -1 gives -45 + 180 = 135, while dX -1, dZ 1 stays at -45.
  return dZ < 0.0 ? angle + 180.0 : angle;
}

// Overwrites whatever the rear target setters stored; options and constraint flags are left alone.
void LoadRearAssembleTargets(const TSuspensionGeometryRecord& g) {
  tAssembleSettings& s = S();
  constexpr int A = 1, E = 5, S8 = 8, T = 9, N = 12, J = 71, I = 72;
  s.AssembleRightForeAft = Point(g, N).X;
  s.AssembleLeftForeAft = Point(g, LeftTwin(N)).X;
  s.AssembleRightIndex = SideViewIndexAngle(Point(g, E), Point(g, S8));
  s.AssembleLeftIndex = SideViewIndexAngle(Point(g, LeftTwin(E)), Point(g, LeftTwin(S8)));
  s.AssembleUpperRightLength = Distance(Point(g, T), Point(g, S8));
  s.AssembleLowerRightLength = Distance(Point(g, A), Point(g, E));
  s.AssembleUpperLeftLength = Distance(Point(g, LeftTwin(T)), Point(g, LeftTwin(S8)));
  s.AssembleLowerLeftLength = Distance(Point(g, LeftTwin(A)), Point(g, LeftTwin(E)));
  // Left points are stored with the right side's sign of Y.
  s.AssembleLeftLateral = -Point(g, LeftTwin(N)).Y;
  // Needs both fore-aft values loaded above. Left at 101 and right at 100 give 1, positive when
  // the left X is the larger.
  s.AssembleRearSteer = s.AssembleLeftForeAft - s.AssembleRightForeAft;
  s.AssemblePanhardLength = Distance(Point(g, I), Point(g, J));
}
