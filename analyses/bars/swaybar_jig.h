#pragma once
// How the anti-roll bar twists between design and the solved position, each half of the
// bar held on a jig whose axis is the bar's: the opposite blade's turn about the bar as
// that half sees it (the jig twist), and the same twist from the chord between where a
// rigid bar would carry the opposite blade and where it is (the chord twist); the blade
// lengths and offsets, the drop link's lever about the bar's axis in the jig frame, a
// force check of the left half in its jig frame, and the body and jig views. It reads
// the solved points and solves nothing. No Qt: listings are texts for the window to show
// (one box each), the views draw on a platform::Canvas.

#include <array>
#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "geometry/jig_records.h"
#include "jigs/jig_part_rotations.h"
#include "platform/canvas.h"

namespace bars {

struct tJigBarPoints {
  t3Dpoint Bar, Mid, Blade, Attach;
};

struct tSwaybarJigSide {
  tJigBarPoints Static, Dynamic;  // true coordinates
  tJigAarmData Jig;               // this half on its jig, the bar along jig Y
  double StaticAngle = -99.0, DynamicAngle = -99.0, JigTwist = -99.0;  // of the opposite blade, degrees
  t3Dpoint Shadow;             // the opposite blade carried rigidly with this half
  t3Dpoint OppositeOnJig;      // the opposite blade, solved, in the moved jig frame
  tJigDirectionResults DirectionStatic, DirectionDynamic;
  double Direction = 0.0;  // of the dynamic direction test
  std::string Verify = "N/A";
  double DynamicBlade = 0.0;  // bar point to blade point, solved
  double StaticPerp = 0.0, DynamicPerp = 0.0;  // blade point from the bar's axis
  t3Dpoint StaticFoot, DynamicFoot;
  double StaticAxisToLink = 0.0, DynamicAxisToLink = 0.0;  // shortest distance bar axis to drop link
  double StaticFactor = 0.0, DynamicFactor = 0.0;  // drop-link levers about the bar's axis (jig frame)
  double Arm = 0.0, Chord = 0.0;
  double Twist = -99.0;  // from the chord, degrees; -99 for a blade on the axis or a chord past the arc
  bool CrossCheckPasses = false;
};

struct tSwaybarJig {
  bool Tbar = false, Ubar = false;
  // Whether both corners closed: without them the bar has no solved place, only the
  // design points are read and NotClosed says why.
  bool Solved = true;
  std::string NotClosed;
  tSwaybarJigSide Right, Left;
  double RecordRightTwist = -99.0, RecordLeftTwist = -99.0, RecordTotalTwist = -99.0;
  int Sign = 1;
  bool Match = false;
  double TotalError = -99.0;  // -99 when the two twists do not match
  double TwistValue = -99.0;  // the values store's "Twist"
  t3Dpoint BladeMid;
  bool HaveTbarPart = false;
  std::array<t3Dpoint, 9> TbarPoints{};
  // The T-bar's texts of each half, said together.
  std::vector<std::string> TbarTexts;
};

// "T-bar", "U-bar" or "Unknown".
std::string BarType(const tSwaybarJig& jig);
// The T-bar part's points 0 to 8, when the file has a T-bar and its model holds the part.
void LoadTbarPoints(const TSuspensionGeometryRecord& g, tSwaybarJig& jig);
// The whole computation; with `usePartPoints` the T-bar part's points stand in for the
// solved bar points and the length, offset and twist results keep their values.
void ComputeSwaybarJig(const TSuspensionGeometryRecord& g, bool usePartPoints, tSwaybarJig& jig);
// The chord twist of one half: sign x 2 asin(chord / 2 arm), degrees; -99 when it has none.
double ChordTwist(double chord, double arm, int sign);

// "&Verify": the two jigs' verification, then the left half's force check in its jig
// frame; each returned text is one box, the listings come back in `listing`.
std::vector<std::string> VerifySwaybarJig(tSwaybarJig& jig, std::vector<std::string>& listing);
// "Cross Prod": the six listings.
std::vector<std::string> CrossProductTexts(const tSwaybarJig& jig);
// "Right/Left = " with the ratio of the dynamic factors and its reciprocal, -99 for a zero factor.
std::string RightLeftText(const tSwaybarJig& jig);

// The body view: the U-bar or the T-bar drawing (side 0 both, 1 right, 2 left); false
// when there is nothing to draw.
void DrawSwaybarBodyView(const tSwaybarJig& jig, bool tbarDrawing, int side, double multiple, tDrawingUnit& unit,
                         platform::Canvas& canvas);
// The jig view: the left half on its jig.
void DrawSwaybarJigView(const tSwaybarJig& jig, double multiple, platform::Canvas& canvas);

}  // namespace bars
