// The commands that move the pivot axis P-Q in the view, the two aims, the self-check of
// the view, the rotation report and the pivot forces. Every change is offered first.

#include <cmath>

#include "analyses/bellcrank/bell_crank_axis.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/small_dialogs.h"
#include "platform/messages.h"

namespace {

std::string P3(const t3Dpoint& p) { return VectorToText10(p); }
// Returns a + c * b, with b used as a direction rather than a place; the result's ID is 0.
t3Dpoint Along(const t3Dpoint& a, double c, const t3Dpoint& b) {
  return {a.X + c * b.X, a.Y + c * b.Y, a.Z + c * b.Z, 0};
}
t3Dpoint Minus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 0}; }
t3Dpoint Plus(const t3Dpoint& a, const t3Dpoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, 0}; }
// The tolerance applies to each coordinate separately and includes 0.001 itself, so two points can
// be slightly further apart than that and still count as near.
bool Near(const t3Dpoint& a, const t3Dpoint& b) {
  return std::fabs(a.X - b.X) <= 0.001 && std::fabs(a.Y - b.Y) <= 0.001 && std::fabs(a.Z - b.Z) <= 0.001;
}
std::string ViewText(const tViewPlace& v) { return BoxText(v.X) + " " + BoxText(v.Y) + " " + BoxText(v.Z); }

}  // namespace

double tBellCrankAxis::AxisLength() const { return GeoMath::PointDistance(Static.P, Static.Q); }

t3Dpoint tBellCrankAxis::PivotOf(tAxisPivot pivot) const {
  return pivot == tAxisPivot::P ? Static.P : pivot == tAxisPivot::Q ? Static.Q : Midpoint();
}

t3Dpoint tBellCrankAxis::TargetOf(tAxisTarget target) const {
  switch (target) {
    case tAxisTarget::M: return Static.M;
    case tAxisTarget::W: return Static.W;
    case tAxisTarget::V: return Static.V;
    default: return Static.U;
  }
}

// Compares A and B on the coordinate where they lie furthest apart, and gives 1 when A has the
// smaller or equal value there, -1 otherwise. For A (0, 0, 0) and B (1, -5, 2) that is Y, and 0 >
// -5 gives -1. On a tie for the largest difference X goes before Y and Y before Z, and coincident
// points give 1.
int tBellCrankAxis::DirectionSign(const t3Dpoint& A, const t3Dpoint& B) {
  const double dx = std::fabs(A.X - B.X), dy = std::fabs(A.Y - B.Y), dz = std::fabs(A.Z - B.Z);
  const int axis = dx >= dy && dx >= dz ? 0 : dy > dx && dy >= dz ? 1 : 2;
  const double a = axis == 0 ? A.X : axis == 1 ? A.Y : A.Z, b = axis == 0 ? B.X : axis == 1 ? B.Y : B.Z;
  return a <= b ? 1 : -1;
}

// Turns the axis about the chosen pivot until it runs along the view's X direction, keeping its
// length. The direction is found by stepping one unit in view X from the pivot and converting that
// place back to model coordinates.
bool tBellCrankAxis::AlignAxisWithView(tAxisPivot pivot) {
  const t3Dpoint P = Static.P, Q = Static.Q;
  const double len = AxisLength();
  const t3Dpoint A = PivotOf(pivot);
  const tViewPlace a = View.GetPixelLocation(A);
  const t3Dpoint D = View.GetReversal(a.X + 1.0, a.Y, a.Z);
  // Dividing by this distance makes the step a unit vector, so the new axis has length len even if
  // the step did not come back exactly one unit long.
  const double o = GeoMath::PointDistance(D, A);
  const t3Dpoint toD = Minus(D, A);
  // The sign chooses which of the two senses along the view direction leads from P to Q, judged
  // from the axis as it stands before the change.
  const double sign = DirectionSign(P, Q);
  t3Dpoint newP = P, newQ = Q;
  if (pivot == tAxisPivot::P) newQ = Along(A, sign * len / o, toD);
  // The minus sign keeps the sense from P to Q the same as when P is the pivot: here P is placed
  // backwards from the fixed Q.
  if (pivot == tAxisPivot::Q) newP = Along(A, -sign * len / o, toD);
  if (pivot == tAxisPivot::Midpoint) {
    // Each end goes half the length from the midpoint. With len 4, o 1 and sign 1, P lands 2 units
    // behind the midpoint and Q 2 units ahead.
    newP = Along(A, -sign * len / (2.0 * o), toD);
    newQ = Along(A, sign * len / (2.0 * o), toD);
  }
  const double newLength = GeoMath::PointDistance(newP, newQ);
  // Sends a point to view coordinates and back. The old P and Q should return unchanged; if either
  // is off by more than the tolerance, the message below shows the figures, and the command still
  // goes on to its question.
  const auto back = [this](const t3Dpoint& p) {
    const tViewPlace v = View.GetPixelLocation(p);
    return View.GetReversal(v.X, v.Y, v.Z);
  };
  const t3Dpoint Pback = back(P), Qback = back(Q);
  if (!Near(P, Pback) || !Near(Q, Qback))
    platform::ShowMessage(platform::Lines({"Align P-Q axis with AlignPoint " + std::to_string(static_cast<int>(pivot)),
                                           "Porig" + P3(P), "Prev " + P3(Pback), "Qorig" + P3(Q), "Qrev " + P3(Qback),
                                           "Q-new" + P3(newQ), "DistNew" + R10(newLength) + R10(len)}));
  if (!platform::AskYesNo(platform::Lines({"Do you want to change Point Q?", "Point P is " + P3(P),
                                            "will become" + P3(newP), "Point Q was" + P3(Q), "will become" + P3(newQ),
                                            "New Dist" + R10(newLength) + R10(len) + R10(o)})))
    return false;
  // P and Q are written together and only after a yes, so a refusal leaves the design axis
  // untouched. The crank's other points are not moved here.
  Static.P = newP, Static.Q = newQ;
  return true;
}

// Gives P the view Z of rod point M while its view X and Y stay the same.
bool tBellCrankAxis::CenterPatRod() {
  const tViewPlace p = View.GetPixelLocation(Static.P);
  const t3Dpoint newP = View.GetReversal(p.X, p.Y, View.GetPixelLocation(Static.M).Z);
  // Q is carried along by the same displacement as P, so the axis keeps its length and direction.
  const t3Dpoint newQ = Plus(Minus(Static.Q, Static.P), newP);
  if (!platform::AskYesNo(platform::Lines({"Do you want to center P about the Pivot Rod and Q?", "New P" + P3(newP),
                                            "Check" + ViewText(View.GetPixelLocation(newP)), "New Q" + P3(newQ)})))
    return false;
  Static.P = newP, Static.Q = newQ;
  return true;
}

// The counterpart for Q: Q takes M's view Z and P follows by the same displacement. It is const
// and just reports the places, without changing the axis.
void tBellCrankAxis::CenterQatRod() const {
  const tViewPlace q = View.GetPixelLocation(Static.Q);
  const t3Dpoint newQ = View.GetReversal(q.X, q.Y, View.GetPixelLocation(Static.M).Z);
  const t3Dpoint newP = Plus(Minus(Static.P, Static.Q), newQ);
  const tViewPlace n = View.GetPixelLocation(newQ);
  platform::ShowMessage(platform::Lines({"Center point Q about Pivot Rod", "New P" + P3(newP), "Check" + ViewText(n),
                                         "New Q" + P3(newQ),
                                         "Pixel " + std::to_string(n.PixA) + " " + std::to_string(n.PixB) + " " +
                                             std::to_string(n.PixC)}));
}

// Moves the pivot to the target's view Z and stretches or shrinks the axis about it to the given
// length. From a current length of 2 to a new one of 3 the factor is 1.5, so with the midpoint as
// pivot each end goes from 1 to 1.5 units away.
bool tBellCrankAxis::CenterAxisAtPoint(tAxisPivot pivot, tAxisTarget target, double length) {
  const double current = AxisLength();
  const t3Dpoint A = PivotOf(pivot);
  const tViewPlace a = View.GetPixelLocation(A);
  const t3Dpoint newA = View.GetReversal(a.X, a.Y, View.GetPixelLocation(TargetOf(target)).Z);
  // An axis of zero length has no direction to scale, so the factor is 0 and both ends fall on the
  // new pivot place; the test also avoids dividing by zero.
  const double s = current > 0.0 ? length / current : 0.0;
  // When the pivot is P or Q, that end's offset from A is zero and it lands exactly on newA.
  const t3Dpoint newP = Along(newA, s, Minus(Static.P, A)), newQ = Along(newA, s, Minus(Static.Q, A));
  if (!platform::AskYesNo(platform::Lines({"Do you want to center P about the Pivot Rod and Q?",
                                            "OrigP" + P3(Static.P), "New P" + P3(newP), "OrigQ" + P3(Static.Q),
                                            "New Q" + P3(newQ)})))
    return false;
  Static.P = newP, Static.Q = newQ;
  return true;
}

bool tBellCrankAxis::GetPivotLength() {
  double value = AxisLength();
  if (!InputRealDialog("Get P-Q Pivot length", "Current P-Q Pivot length is " + R10(value), value)) return false;
  // The length is kept in the shared options, where CenterWithNewLength picks it up; a cancelled
  // dialog returns before this and leaves the earlier value.
  BellCrankAxisOptions.NewAxisLength = value;
  return true;
}

bool tBellCrankAxis::CenterWithNewLength(tAxisPivot pivot, tAxisTarget target) {
  // A cancelled length ends the command: going on with an older length (0 before the
  // first) would offer an axis collapsed into one point.
  if (!GetPivotLength()) return false;
  return CenterAxisAtPoint(pivot, target, BellCrankAxisOptions.NewAxisLength);
}

// Converts a click in the upper view into proposed places for P and Q. The design points stay as
// they are until ApplyMousePoints is accepted.
void tBellCrankAxis::MouseUp(int x, int y) {
  MouseSet = true;
  MouseX = x, MouseY = y;
  const double k = View.PixelsPerUnit();
  // Written as a negated test so that a NaN scale is turned away as well as zero or a negative
  // one, before the divisions below.
  if (!(k > 0.0)) return;
  const t3Dpoint& c = View.Center;
  // Columns run along view Y and rows along view X. At 20 pixels per unit, a click 40 pixels right
  // of the centre column is 2 units beyond the centre's Y.
  const double viewY = c.Y + (x - View.Cx()) / k, viewX = c.X + (y - View.CyUpper()) / k;
  // A click gives two view coordinates, so the third is taken from each point's present view Z.
  // The proposed P and Q therefore share view X and Y and differ only in Z.
  MouseP = View.GetReversal(viewX, viewY, View.GetPixelLocation(Static.P).Z);
  MouseQ = View.GetReversal(viewX, viewY, View.GetPixelLocation(Static.Q).Z);
}

bool tBellCrankAxis::ApplyMousePoints() {
  if (!MouseSet) {
    platform::ShowMessage("No point has been selected with the mouse.");
    return false;
  }
  if (!platform::AskYesNo(platform::Lines({"New point P" + P3(MouseP), "new point Q" + P3(MouseQ),
                                            "Do you want these new P and Q points?"})))
    return false;
  Static.P = MouseP, Static.Q = MouseQ;
  // Cleared only once the points are taken: after a refusal the click remains available, and
  // DrawAxisView goes on marking it.
  MouseSet = false;
  return true;
}

namespace {

// A point projected onto the plane of three others, said with the member it would align.
std::optional<t3Dpoint> AimAt(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, const t3Dpoint& point,
                              const std::string& title, const char* name) {
  double x = 0.0, y = 0.0, z = 0.0;
  // If the projection fails there is no aim point, and the caller gets an empty result without a
  // message.
  if (!GeoMath::ProjectPointOntoPlane(a, b, c, point, x, y, z)) return std::nullopt;
  const t3Dpoint aim = VectorToPoint(x, y, z);
  platform::ShowMessage(platform::Lines({title, std::string("Point ") + name + " " + P3(point),
                                         std::string("Aim ") + name + " is" + P3(aim),
                                         std::string("To move point ") + name +
                                             " you must copy these values to the main editing screen."}));
  return aim;
}

}  // namespace

// Projects V onto the plane through the rod M-W and the spring's other end U, so that a spring
// from U to the aim point would lie in one plane with the rod.
std::optional<t3Dpoint> tBellCrankAxis::AimSpringAtRod() const {
  return AimAt(Static.M, Static.W, Static.U, Static.V, "Align the U-V spring with the Push/Pull rod", "V");
}

// The same aim with the roles exchanged: M is projected onto the plane through the spring U-V and
// the rod end W.
std::optional<t3Dpoint> tBellCrankAxis::AimRodAtSpring() const {
  return AimAt(Static.U, Static.V, Static.W, Static.M, "Align the M-W push/pull rod with the spring", "M");
}

// Converts fixed view places to model coordinates and back. As long as the two conversions are
// inverses of each other, the verify messages repeat the numbers in their headings.
void tBellCrankAxis::VerifyComputations() const {
  const t3Dpoint T1 = View.GetReversal(10, 11, 12);
  platform::ShowMessage(platform::Lines({"GetReversal  10, 11, 12", BoxText(T1.X) + " " + BoxText(T1.Y) + " " +
                                                                        BoxText(T1.Z)}));
  platform::ShowMessage(platform::Lines({"verify  10, 11, 12", ViewText(View.GetPixelLocation(T1))}));
  const t3Dpoint T2 = View.GetReversal(-3, -4, -5);
  platform::ShowMessage(platform::Lines({"verify  -3, -4, -5", ViewText(View.GetPixelLocation(T2))}));
}

// Shows the figures already held in TurnM and TurnV and computes nothing, so they must have been
// filled beforehand.
void tBellCrankAxis::ReportRotation() const {
  platform::ShowMessage(platform::Lines({"Rotation of the Bell Crank", "Rod M" + ResultText10(TurnM.Rotation),
                                         "MoveM" + ResultText10(TurnM.Movement) + "  Radius" + R10(TurnM.Radius),
                                         "Spring V" + ResultText10(TurnV.Rotation),
                                         "MoveV" + ResultText10(TurnV.Movement) + "  Radius" + R10(TurnV.Radius)}));
}

// The links must be defined before the forces are computed, and LinksUsable is read between the
// two steps. When it is false the returned list is empty.
std::vector<std::string> tBellCrankAxis::ComputeForces(bool staticPoints) {
  std::vector<std::string> list;
  const double offset = PivotForces.DefinePivotLinks(Record, RightSide, staticPoints, {}, 2);
  if (!PivotForces.LinksUsable) return list;
  PivotForces.ComputePivotForces(ShowMatrix, list, 1000.0);
  // The line is cut to 31 characters: the caption takes 21, which leaves ten for the number.
  list.push_back(("Pivot Offset distance" + R10(offset)).substr(0, 31));
  return list;
}
