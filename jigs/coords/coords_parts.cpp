/*
 * Fills the six slots of a tCoordsState from numbered points of the car and sets up the frame
 * suggested for the chosen part. Fixed tables pair each slot with a point number and a name, and
 * FillSlots turns them into coordinates, from the design or from the solved positions, for the
 * right or left side. LoadPartPoints comes first and clears the angles; SuggestPartFrame then
 * solves a rotation and an origin for whatever the slots hold. Solved positions are used only
 * after the state's Corners say that the corner closed.
 */
#include "jigs/coords/coords_parts.h"

#include <string>

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_names.h"
#include "platform/messages.h"

namespace {

constexpr const char* kBreak = platform::kLineBreak;

// A design point: the left twins are kept with their right point's Y sign, so a left
// design point is mirrored here. Solved positions are true coordinates.
t3Dpoint DesignPoint(const tGeometryUnit& file, int n) {
  const tGeoPoint& p = file.Geometry().Points[static_cast<std::size_t>(n)];
  return VectorToPoint(p.X, n >= kLeftTwinOffset ? -p.Y : p.Y, p.Z);
}

t3Dpoint SolvedPoint(const tGeometryUnit& file, int n) {
  const tGeoPoint& p = file.Geometry().CurrentPoints[static_cast<std::size_t>(n)];
  return VectorToPoint(p.X, p.Y, p.Z);
}

struct tSlotChoice {
  int point;
  const char* name;
};

// Reads state.ReferenceOpen, so that must be set before the call. While it holds text the
// reference points keep their earlier values, and PerformJig does not read them then. Taking the
// table as a reference to an array of six makes a table of another length a compile error.
void FillSlots(tCoordsState& state, const tGeometryUnit& file, const tSlotChoice (&slots)[6], bool left, bool dynamic,
               bool references) {
  for (std::size_t k = 0; k < 6; ++k) {
    const int n = slots[k].point + (left ? kLeftTwinOffset : 0);
    state.Slots[k].Global = dynamic ? SolvedPoint(file, n) : DesignPoint(file, n);
    state.Slots[k].Name = slots[k].name;
    if (references && state.ReferenceOpen.empty()) state.ReferencePoint[k] = SolvedPoint(file, n);
  }
}

// The three upright tables hold the same six points in different orders. The order matters because
// the first slots define the jig frame: slot 1 is attached and slot 2 gives the direction.
constexpr tSlotChoice kHubSlots[6] = {{10, "H is hub center"}, {11, "K is hub extend"}, {2, "B is lower BJ"},
                                      {5, "E is upper BJ"},    {8, "S is steering"},    {12, "N is tire contact"}};
constexpr tSlotChoice kBallJointSlots[6] = {{2, "B is lower BJ"}, {5, "E is upper BJ"},    {12, "N is tire contact"},
                                            {8, "S is steering"}, {10, "H is hub center"}, {11, "K is hub extend"}};
constexpr tSlotChoice kTireSlots[6] = {{10, "H is hub center"}, {11, "K is hub extend"}, {12, "N is tire contact"},
                                       {2, "B is lower BJ"},    {5, "E is upper BJ"},    {8, "S is steering"}};
// The ball joint must stay third in both arm tables, as SuggestPartFrame takes its X from slot
// index 2.
constexpr tSlotChoice kLowerSlots[6] = {{1, "A is Lower Forward"}, {3, "C is Lower rearward"},
                                        {2, "B is Lower BJ"},      {28, "V1 is Lower Spring"},
                                        {62, "V2 is Lower Shock"}, {36, "V3 is Lower ARB"}};
constexpr tSlotChoice kUpperSlots[6] = {{4, "D is Upper Forward"}, {6, "F is Upper rearward"},
                                        {5, "E is Upper BJ"},      {28, "V1 is Upper Spring"},
                                        {62, "V2 is Upper Shock"}, {36, "V3 is Upper ARB"}};
// The rod and spring tables differ only in which pair comes first, the rod's ends or the spring's,
// and so in which line the frame follows.
constexpr tSlotChoice kRodSlots[6] = {{31, "M is Inner Push/Pull rod"},
                                      {32, "W is Outer Push/Pull rod"},
                                      {27, "U is Spring chassis"},
                                      {28, "V is Spring bell/crank"},
                                      {29, "P is Pivot 1"},
                                      {30, "Q is Pivot 2"}};
constexpr tSlotChoice kSpringSlots[6] = {
    {27, "U is Spring chassis"},      {28, "V is Spring bell/crank"}, {31, "M is Inner Push/Pull rod"},
    {32, "W is Outer Push/Pull rod"}, {29, "P is Pivot 1"},           {30, "Q is Pivot 2"}};

void AddExtraPoint(tCoordsState& state, const t3Dpoint& p, int number, const std::string& name) {
  // A point beyond the limit is dropped without a message, so the size can never pass
  // kCoordsExtraLimit.
  if (static_cast<int>(state.Extras.size()) >= kCoordsExtraLimit) return;
  tCoordsExtraPoint e;
  e.Point = p;
  e.PointNumber = number;
  e.Name = name;
  state.Extras.push_back(e);
}

}  // namespace

// Left points are listed under their own numbers here (112 beside 12 for the tire contacts), so no
// offset is added and DesignPoint does the mirroring.
void LoadDefaultCoordsPoints(tCoordsState& state, const tGeometryUnit& file) {
  const tSlotChoice slots[5] = {{97, "Rotation point"},
                                {12, "Right tire contact"},
                                {112, "Left tire contact"},
                                {10, "Right Hub center"},
                                {110, "Left Hub center"}};
  for (std::size_t k = 0; k < 5; ++k) {
    state.Slots[k].Global = DesignPoint(file, slots[k].point);
    state.Slots[k].Name = slots[k].name;
  }
}

bool LoadPartPoints(tCoordsState& state, const tGeometryUnit& file, const tPartChoice& choice) {
  // A part taken from its solved place needs a corner that closed; one measured from the
  // design only loses its solved reference.
  const bool right = !choice.Left;
  // Bell crank choices count as solved even without Dynamic, because their slots are filled from
  // solved positions below. The test stands before any change to the state, so a refusal leaves it
  // as it was.
  const bool solvedSlots =
      choice.Dynamic || choice.Part == tCoordsPart::BellCrankRod || choice.Part == tCoordsPart::BellCrankSpring;
  if (solvedSlots && !state.Corners.Closed(right)) {
    platform::ShowMessage(state.Corners.Line(right));
    return false;
  }
  // An empty line means that the corner closed; FillSlots and PerformJig both test it that way.
  state.ReferenceOpen = state.Corners.Line(right);
  switch (choice.Part) {
    case tCoordsPart::Upright: {
      if (choice.Kind == tUprightKind::LowerBallJoint)
        platform::ShowMessage("Attach to Lower BJ; Direct to Upper BJ; Target is N lock");
      // All three tables have the same type, so the choice yields a reference to the array itself
      // and FillSlots still sees its length.
      const auto& slots = choice.Kind == tUprightKind::HubCenter        ? kHubSlots
                          : choice.Kind == tUprightKind::LowerBallJoint ? kBallJointSlots
                                                                        : kTireSlots;
      // References are taken only for design slots; slots filled from the solved place would
      // merely be compared with themselves.
      FillSlots(state, file, slots, choice.Left, choice.Dynamic, !choice.Dynamic);
      state.Extras.clear();
      state.TruckLines = false;
      if (file.Geometry().FiveLink_Type) {
        // This right is a point number and hides the corner flag of the same name inside the loop.
        for (const int right : {73, 74}) {
          const int n = right + (choice.Left ? kLeftTwinOffset : 0);
          AddExtraPoint(state, choice.Dynamic ? SolvedPoint(file, n) : DesignPoint(file, n), n, GetPointDescription(n));
        }
      }
      break;
    }
    case tCoordsPart::LowerArm: FillSlots(state, file, kLowerSlots, choice.Left, false, true); break;
    case tCoordsPart::UpperArm: FillSlots(state, file, kUpperSlots, choice.Left, false, true); break;
    case tCoordsPart::BellCrankRod: FillSlots(state, file, kRodSlots, choice.Left, true, false); break;
    case tCoordsPart::BellCrankSpring: FillSlots(state, file, kSpringSlots, choice.Left, true, false); break;
  }
  // The old rotation belonged to the part loaded before. Move is left alone here and is zeroed
  // when a suggestion is accepted.
  state.Angles = {};
  return true;
}

tSuggestion SuggestPartFrame(tCoordsState& state, tCoordsPart part) {
  tSuggestion s;
  const bool upright = part == tCoordsPart::Upright;
  const bool arm = part == tCoordsPart::LowerArm || part == tCoordsPart::UpperArm;
  const std::string question = upright ? "Suggest Solve for Y-axis and X value" + std::string(kBreak) + "and Rear View"
                               : arm   ? "Suggest Solve for X-axis and Z value" + std::string(kBreak) + "and Plan View"
                                       : "Suggest Solve for Y-axis and Z value" + std::string(kBreak) + "and Plan View";
  // A No returns before the state is touched, with Accepted still false and no edits listed.
  if (!platform::AskYesNo(question + kBreak + "Do you accept this suggestion?")) return s;
  s.Accepted = true;
  s.View = upright ? tRotationAngles{} : tRotationAngles{90, 0, 0};
  SolveFrameRotation(state, upright ? 21 : arm ? 13 : 24);
  state.Move = {};
  // The points are placed with a zero move first, so that MoveOriginToPoint1 starts from the new
  // rotation alone and not from an earlier origin.
  ComputeCoords(state);
  MoveOriginToPoint1(state);
  // Each branch lists six fixed edits, as many as a rigid body has freedoms: three on one point,
  // two on a second and one on a third, or for a ball joint origin two on each.
  if (upright) {
    s.FixedJigEdits = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}};
  } else if (arm) {
    if (platform::AskYesNo(
            "Do you want the X-axis to be centered on the BALL JOINT rather than the forward inner point?")) {
      // Replaces only the X part of the move; Y and Z stay as point 1 set them. The fixed X edit
      // therefore passes from slot 0 to slot 2.
      state.Move.X = -state.PlacedPoint[2].X;
      s.FixedJigEdits.push_back({2, 0});
    } else {
      s.FixedJigEdits.push_back({0, 0});
    }
    for (const std::array<int, 2> e : {std::array<int, 2>{0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}})
      s.FixedJigEdits.push_back(e);
  } else {
    s.FixedJigEdits = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}};
  }
  // Needed again because the move has changed since the points were placed, and the jig points are
  // copied from the result.
  ComputeCoords(state);
  for (std::size_t k = 0; k < kCoordsSlots; ++k) state.Slots[k].Jig = state.PlacedPoint[k];
  return s;
}

bool LoadAllPoints(tCoordsState& state, const tGeometryUnit& file, bool dynamic) {
  if (dynamic && !state.Corners.Both()) {
    platform::ShowMessage(state.Corners.NotClosed());
    return false;
  }
  state.Extras.clear();
  for (int i = 0; i <= MaxPointNumber && static_cast<int>(state.Extras.size()) < kCoordsExtraLimit; ++i) {
    // Use is looked up under the right-hand number, so a left twin is taken whenever its right
    // point is used. The point itself is still read and stored under i.
    const int base = i >= kLeftTwinOffset ? i - kLeftTwinOffset : i;
    if (!file.IsPointUsed(base)) continue;
    AddExtraPoint(state, dynamic ? SolvedPoint(file, i) : DesignPoint(file, i), i, GetPointDescription(i));
  }
  platform::ShowMessage("numPoints is " + std::to_string(state.Extras.size()));
  return true;
}
