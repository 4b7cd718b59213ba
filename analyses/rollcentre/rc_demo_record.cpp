// The demonstration model defined from a solved record, and its .rcd file.

#include "analyses/rollcentre/rc_demo_record.h"

#include "core/file_header.h"
#include "core/file_path.h"
#include "core/formatting.h"
#include "core/save_file_steps.h"
#include "core/text_routines.h"
#include "suspension/solved_values.h"
#include "tables/reports/report_reading.h"

namespace {

// Left-side points sit 100 above their right-side twins, in the record as well as in the file: hub
// centre 10 on the right is 110 on the left.
constexpr int kLeftTwin = 100;
// The drag link's point has a left twin at 155; the centre of gravity belongs to neither side and
// is used without the offset.
constexpr int kDragLinkTieRod = 55, kCentreOfGravity = 199;

// The number is used as an index without a check, so n must be an existing point, with any twin
// offset already added.
t3Dpoint At(const TSuspensionGeometryRecord& g, int n) {
  const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(n)];
  return {p.X, p.Y, p.Z, 0};
}
t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

// The tie rod's inner point: the drag link's attach point when the file steers by one.
int TieRodInner(const TSuspensionGeometryRecord& g) { return g.DragLink_Type ? kDragLinkTieRod : 9; }

// A record whose results vector is too short yields kRcNoValue instead of a read past its end.
// Negative numbers are not tested.
double Result(const TSuspensionGeometryRecord& g, int n) {
  return n < static_cast<int>(g.Results_Vector.size()) ? g.Results_Vector[static_cast<std::size_t>(n)] : kRcNoValue;
}

// The solver's side-view centre of a side (X and Z) at the contact's Y; -99 when the
// solver did not find it (or the corner did not close).
t3Dpoint SideViewCentre(const TSuspensionGeometryRecord& g, bool right) {
  // Two things can be absent, the solved corner and its side-view centre, and both end in the same
  // no-value point.
  const auto corner = tSolvedPosition(g).Corner(right);
  const auto c = corner ? corner->SideViewCentre() : std::nullopt;
  if (!c) return {kRcNoValue, kRcNoValue, kRcNoValue, 0};
  return {c->X, corner->Contact().Y, c->Z, 0};
}

}  // namespace

// Fills the model in a fixed order: chassis, both sides, springs, and the kinematic roll centre
// last, once the geometry it describes is defined. The returned spring values come from a lookup
// in the solved model, and WriteRcdFile takes them from its caller.
tRcDemoInputs DefineDemoModel(tRollCenter& model, const TSuspensionGeometryRecord& g, double loadFactor) {
  tRcDemoInputs in;
  const bool solid = g.RearAxle_Type;
  model.DefineChassis(At(g, kCentreOfGravity), g.Metric_Units, g.Wheelbase, loadFactor, 0.8, solid);
  const tModelValue right = FindModelValue(g, "Spring", 1), left = FindModelValue(g, "Spring", 2);
  in.RightSpring1 = right.First, in.RightSpring2 = right.Second;
  in.LeftSpring1 = left.First, in.LeftSpring2 = left.Second;
  for (const bool isRight : {true, false}) {
    const int twin = isRight ? 0 : kLeftTwin;
    const t3Dpoint contact = Of(isRight ? g.RightContactPoint : g.LeftContactPoint);
    // The record's "Loaded" tyre and rim values belong to the right side here and the "Unload"
    // ones to the left; WriteRcdFile uses the same pairing.
    const double diameter = isRight ? g.Tire_Diameter_Loaded : g.Tire_Diameter_Unload;
    const double rim = isRight ? g.Rim_Width_Loaded : g.Rim_Width_Unload;
    // Camber and toe sit in pairs in the results vector: 3 and 5 for the right side, 4 and 6 for
    // the left.
    const double camber = Result(g, isRight ? 3 : 4), toe = Result(g, isRight ? 5 : 6);
    if (solid) {
      // An axle has no link points to derive a side-view centre from, so the solver's own centre
      // is passed in.
      const tRcAxleInput axle{contact, At(g, 10 + twin), SideViewCentre(g, isRight), diameter, rim, camber, toe};
      isRight ? model.DefineRightAxleSide(axle) : model.DefineLeftAxleSide(axle);
    } else {
      // The values are matched by position: contact, points 1 to 6, point 8, the tie rod's inner
      // point, then hub centre 10. Swapping two points would still compile.
      const tRcCornerInput corner{contact,         At(g, 1 + twin), At(g, 2 + twin), At(g, 3 + twin), At(g, 4 + twin),
                                  At(g, 5 + twin), At(g, 6 + twin), At(g, 8 + twin), At(g, TieRodInner(g) + twin),
                                  At(g, 10 + twin), g.MacPherson_Type, diameter, rim, camber, toe};
      isRight ? model.DefineRightSide(corner) : model.DefineLeftSide(corner);
    }
  }
  model.DefineSprings(g.Current_Roll, in.RightSpring1, in.RightSpring2, g.RightSpring.SimpleRate, in.LeftSpring1,
                      in.LeftSpring2, g.LeftSpring.SimpleRate);
  model.ComputeKinematicRC();
  return in;
}

std::string RcdFileName(const std::string& chosen) {
  // Only the file's own name counts (a folder of the path may have a dot in its name), and
  // in it what the name helpers take for its extension: ".hidden" is a name, "CAR." an
  // empty extension that ".rcd" completes.
  const std::size_t extension = chosen.size() - FileExtension(chosen).size();
  std::string name = chosen;
  // The search runs on an upper-case copy, so "car.gem" and "car.GEM" both become "car.rcd". Its
  // position is valid in name because the copy has the same length. Starting at the extension
  // leaves a ".gem" inside a folder name alone.
  const std::size_t gem = UpperCaseText(name).find(".GEM", extension);
  if (gem != std::string::npos) name.erase(gem);
  return WithDefaultExtension(name, ".rcd");
}

// Too wide a number loses characters at its right end, which keeps the columns aligned:
// 12345678.901 is written as "12345678.9".
std::string RcdReal(double value) { return FixedPointText(value, 10, 3).substr(0, 10); }

namespace {

// Nine characters and a space. Unlike RcdReal it does not cut, so a wider coordinate shifts the
// rest of its line.
std::string Coordinate(double value) { return FixedPointText(value, 9, 3) + " "; }

std::string PointLine(int number, const t3Dpoint& p) {
  std::string n = std::to_string(number);
  // Number right-aligned in 5 characters and a space, then three coordinates of 10, making 36
  // characters when every field fits.
  if (n.size() < 5) n.insert(0, 5 - n.size(), ' ');
  return n + " " + Coordinate(p.X) + Coordinate(p.Y) + Coordinate(p.Z);
}

std::string SideValues(double a, double b, double c, double d, double e, double f, double rate) {
  std::string line;
  // Seven fields of 10 characters with nothing between them, so they can be told apart by column
  // alone.
  for (double v : {a, b, c, d, e, f, rate}) line += RcdReal(v);
  return line;
}

}  // namespace

// The order of the lines is the layout of the file: flags, side values, wheelbase, then right
// points, left points and the centre of gravity. The fetched values should come from
// DefineDemoModel run on the same record.
bool WriteRcdFile(const std::string& chosen, const TSuspensionGeometryRecord& g, const tRcDemoInputs& fetched) {
  const std::string name = RcdFileName(chosen);
  if (!ConfirmSaveName(name, "The Pelmark filename ", "Save As", "the Pelmark file", "UNTITLED.RCD")) return false;
  tCheckedTextFile file(name);
  if (!file.Created()) return false;
  file.Line(FileHeaderLine("RCD_FILE", 3, g.Description), "Description");
  std::string flags = std::string("    ") + (g.Metric_Units ? "1" : "0") + "    " + (g.RearAxle_Type ? "1" : "0");
  // Fills the line up to twelve flags of 5 characters each; the first two carry units and axle
  // type.
  for (int i = 3; i <= 12; ++i) flags += "   -1";
  file.Line(flags, "Boo");
  file.Line(SideValues(g.Tire_Diameter_Loaded, g.Rim_Width_Loaded, Result(g, 3), Result(g, 5), fetched.RightSpring1,
                       fetched.RightSpring2, g.RightSpring.SimpleRate),
            "Value1");
  file.Line(SideValues(g.Tire_Diameter_Unload, g.Rim_Width_Unload, Result(g, 4), Result(g, 6), fetched.LeftSpring1,
                       fetched.LeftSpring2, g.LeftSpring.SimpleRate),
            "Value2");
  std::string chassis = RcdReal(g.Wheelbase);
  for (int i = 2; i <= 7; ++i) chassis += "      -1.0";
  file.Line(chassis, "Value3");
  file.Line("VEMO_POINT1", "VEMO_POINT1");
  for (const bool right : {true, false}) {
    const int twin = right ? 0 : kLeftTwin;
    const std::string side = right ? "R" : "L";
    const t3Dpoint contact = Of(right ? g.RightContactPoint : g.LeftContactPoint);
    if (g.RearAxle_Type) {
      file.Line(PointLine(33 + twin, SideViewCentre(g, right)), "SVSA");
      file.Line(PointLine(10 + twin, At(g, 10 + twin)), side + "hubCenH");
      file.Line(PointLine(12 + twin, contact), side + "contactN");
      continue;
    }
    const std::pair<int, char> points[] = {{1, 'A'}, {2, 'B'}, {3, 'C'}, {4, 'D'}, {5, 'E'}, {6, 'F'}, {8, 'S'}, {9, 'T'}};
    for (const auto& [n, letter] : points) {
      // The drag link's point is stored under the ordinary number: the file has 9 and 109 even
      // when the positions came from 55 and 155.
      const int source = n == 9 ? TieRodInner(g) : n;
      file.Line(PointLine(n + twin, At(g, source + twin)), side + "point" + letter);
    }
    file.Line(PointLine(10 + twin, At(g, 10 + twin)), side + "hubCenH");
    file.Line(PointLine(12 + twin, contact), side + "contactN");
  }
  file.Line(PointLine(kCentreOfGravity, At(g, kCentreOfGravity)), "CGpoint");
  return file.Close();
}
