// The stable roll-centre calculator's listing.

#include "analyses/rollcentre/rc_stable_calculator.h"

#include <cmath>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"

namespace {

// Builds the listing from top to bottom, each block reading what earlier ones worked out. The
// desired roll-centre height comes first, then the inclines from the contact, then both arms'
// design and current slopes. The last block finds the instant centre that would give the desired
// height and turns the upper arm's slopes into two suggested lengths. Design points come from the
// record and current ones from the model's right front-view sketch, so the model has to be solved
// beforehand. A figure that cannot be formed is carried as -99, and later steps test for that
// exact value before calculating with it.
constexpr double kListNoValue = -99.0;
// The right front-view sketch's points: the ball joints, the arms' axes at X = 0, the
// instant centre and the contact.
constexpr int kLowerJoint = 2, kUpperJoint = 5, kUpperAxis = 6, kLowerAxis = 7, kInstantCentre = 8, kContact = 9;

double Quotient(double a, double b) {
  if (b == 0.0) return kListNoValue;
  // A very small divisor can still overflow to infinity, so the result is tested as well as the
  // divisor.
  const double q = a / b;
  return std::isfinite(q) ? q : kListNoValue;
}

struct tYZ {
  double Y = 0.0, Z = 0.0;
};

tYZ Sketch(const TSuspensionGeometryRecord& g, int n) {
  t3Dpoint p;
  // Without a model or a right sketch the point keeps its default coordinates, and the listing is
  // still produced.
  if (g.Model && g.Model->pICright) g.Model->pICright->GetPointLocation3(n, p);
  return {p.Y, p.Z};
}
tYZ Design(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
  return {p.Y, p.Z};
}

}  // namespace

std::vector<std::string> ListStableRC(const TSuspensionGeometryRecord& g, double W0, double H0) {
  std::vector<std::string> lines;
  // Values are joined with no separator, so the columns line up only through the equal caption
  // lengths and the fixed width of the formatted numbers.
  const auto add = [&lines](const std::string& caption, std::initializer_list<std::string> values = {}) {
    std::string line = caption;
    for (const std::string& v : values) line += v;
    lines.push_back(line);
  };
  const double ride = g.Current_Ride;
  add("Stable Roll Center of " + g.Suspension_File_Name);
  add("Ride height ", {ResultText10(ride)});
  add("Roll angle  ", {ResultText10(g.Current_Roll)});
  add("");
  const double Hd = H0 + ride;
  add("Static RC width   ", {ResultText10(W0)});
  add("Static RC height  ", {ResultText10(H0)});
  add("Desired RC height ", {ResultText10(Hd)});
  add("");
  // The roll centre needs both corners closed and their lines to meet.
  const std::optional<t3Dpoint> rc = tSolvedPosition(g).RollCentre();
  add("Roll Center width ", {rc ? ResultText10(rc->Y) : ResultText10(kListNoValue)});
  add("Roll Center height", {rc ? ResultText10(rc->Z) : ResultText10(kListNoValue)});
  add("");

  const tYZ ic = Sketch(g, kInstantCentre), contact = Sketch(g, kContact);
  add("Contact point to RC or FAP");
  add("Static RC width   ", {ResultText10(W0), ResultText10(H0)});
  add("Static half-track ", {ResultText10(g.Track_Loaded / 2.0)});
  add("Instant center    ", {ResultText10(ic.Y), ResultText10(ic.Z)});
  add("Contact point     ", {ResultText10(contact.Y)});
  const double L = g.Track_Loaded / 2.0 - W0;
  add("Y-axis length     ", {ResultText10(L)});
  // The static incline runs over the design half-track and the desired one over the current
  // contact, both measured from W0. With W0 = 0, H0 = 60, a track of 1500 and the contact at Y =
  // 750, a ride of 15 gives Hd = 75, inclines 0.08 and 0.10, and a change of 0.02 * 750 = 15,
  // which is a height and not a slope.
  const double i0 = Quotient(H0, L), id = Quotient(Hd, contact.Y - W0);
  const double inclineChange = i0 == kListNoValue || id == kListNoValue ? kListNoValue : (id - i0) * L;
  add("Inclines          ", {ResultText15(i0), ResultText15(id), ResultText15(inclineChange)});
  add("");

  // An arm's design and current lines, their slopes and the change of slope over its width.
  struct tArmLines {
    // Slope0 is from the design points and Slope1 from the sketch. Change is their difference
    // times the design width, so it is a height, comparable with the ride.
    double Slope0, Slope1, Change;
  };
  const auto arm = [&](const char* title, const char* inner, const char* outer, const char* axisCaption,
                       const char* jointCaption, int innerPoint, int outerPoint, int axis, int joint,
                       const char* lengthCaption, const char* slopesCaption, bool upper) {
    const tYZ a = Design(g, innerPoint), b = Design(g, outerPoint), x0 = Sketch(g, axis), j = Sketch(g, joint);
    add(title);
    add(inner, {ResultText10(a.Y), ResultText10(a.Z)});
    add(outer, {ResultText10(b.Y), ResultText10(b.Z)});
    add(axisCaption, {ResultText10(x0.Y), ResultText10(x0.Z)});
    add(jointCaption, {ResultText10(j.Y), ResultText10(j.Z)});
    const double width = b.Y - a.Y;
    if (upper) add(lengthCaption, {ResultText10(width), ResultText10(std::hypot(b.Y - a.Y, b.Z - a.Z))});
    else add(lengthCaption, {ResultText10(width)});
    // Change stays at -99 unless both slopes exist; otherwise the mark would enter the subtraction
    // as if it were a slope.
    tArmLines s{Quotient(b.Z - a.Z, width), Quotient(j.Z - x0.Z, j.Y - x0.Y), kListNoValue};
    if (s.Slope0 != kListNoValue && s.Slope1 != kListNoValue) s.Change = (s.Slope1 - s.Slope0) * width;
    add(slopesCaption, {ResultText15(s.Slope0), ResultText15(s.Slope1), ResultText15(s.Change)});
    add("");
    return s;
  };
  arm("Lower A-arm", "Point A           ", "Point B ball joint", "Lower A-arm  X=0  ", "Lower Ball Joint  ", 1, 2,
      kLowerAxis, kLowerJoint, "Lower y-axis lng. ", "Lower slopes      ", false);
  // Only the upper arm's slopes are kept, because the lower arm is taken as it stands and the
  // upper one is adjusted to suit.
  const tArmLines u =
      arm("Upper A-arm", "Point D           ", "Point E ball joint", "Upper A-arm  X=0  ", "Upper Ball Joint  ", 4, 5,
          kUpperAxis, kUpperJoint, "Upper y-axis lng. ", "Upper slopes      ", true);
  const tYZ D = Design(g, 4), E = Design(g, 5);
  // Front-view length only: the fore-aft distance between D and E is left out.
  const double Ru = std::hypot(E.Y - D.Y, E.Z - D.Z);

  // The instant centre that puts the roll centre at the desired place: on the current
  // lower arm's line and on the line from the contact through the desired roll centre.
  const tYZ lowerAxis = Sketch(g, kLowerAxis), lowerJoint = Sketch(g, kLowerJoint), upperAxis = Sketch(g, kUpperAxis);
  double y = 0.0, z = 0.0;
  // The contact line starts at ground height, Z = 0. If no intersection is reported, the listing
  // ends after the upper arm's block.
  if (GeoMath::IntersectTwoLines(contact.Y, 0.0, W0, Hd, lowerJoint.Y, lowerJoint.Z, lowerAxis.Y, lowerAxis.Z, false,
                                 "", y, z)) {
    add("Desired IC        ", {ResultText10(y), ResultText10(z)});
    // The upper arm's line must pass through its current axis point and the desired centre, which
    // fixes its slope.
    const double sd = Quotient(upperAxis.Z - z, upperAxis.Y - y);
    add("Desired slope     ", {ResultText15(sd)});
    const bool formed = sd != kListNoValue && u.Slope0 != kListNoValue && u.Slope1 != kListNoValue;
    // The share of the arm's actual slope change that is wanted. Slopes of 0.10 at design and 0.06
    // now with 0.08 desired give q = 0.5, printed as 50 %; q = 1 means the current slope is
    // already right. An arm whose slope has not changed gives -99.
    const double q = formed ? Quotient(sd - u.Slope0, u.Slope1 - u.Slope0) : kListNoValue;
    add("Correct upper lng.",
        {ResultText15(formed ? sd - u.Slope1 : kListNoValue), ResultText10(q == kListNoValue ? kListNoValue : q * 100.0), "%"});
    add("Guess based on    ",
        {ResultText15(formed ? sd - u.Slope0 : kListNoValue), ResultText15(formed ? u.Slope1 - u.Slope0 : kListNoValue)});
    // The slope change is taken as inversely proportional to length, so q = 0.5 doubles the arm.
    const double first = q == kListNoValue ? kListNoValue : Quotient(Ru, q);
    const bool moved = std::fabs(ride) > 0.001 && q != kListNoValue && u.Change != kListNoValue;
    // A second estimate that scales the correction by the arm's height change per unit of ride,
    // hence the guard against a ride near zero. With q = 0.5, Change = -12 and ride = 24 the
    // divisor is 1 - (-0.5)(-0.5) = 0.75, so a 300 arm becomes 400. At q = 1 both estimates return
    // Ru.
    const double second = moved ? Quotient(Ru, 1.0 - (q - 1.0) * u.Change / ride) : kListNoValue;
    add("Upper length      ", {ResultText10(first), ResultText10(second)});
  }
  return lines;
}
