#pragma once
// Checks a part's jig frame on the current geometry: the part (a lower or upper A-arm,
// the upright, the anti-roll bar or the bell crank) is placed on its jig from three body
// points, every working point of the placement is listed, the part is turned about the
// jig's major axis by an angle and the round trips between body and jig are verified.
// Drawn in body and jig coordinates, four views each. Reads a copy of the record and
// changes nothing in it. No Qt.

#include <map>
#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "geometry/jig_records.h"
#include "platform/canvas.h"

namespace bars {

// The analysed parts, by the codes of the travel-limits analysis.
enum tJigCheckPart : int { kCheckLowerAarm = 0, kCheckUpperAarm = 1, kCheckUpright = 2, kCheckSwaybar = 6,
                           kCheckBellCrank = 7 };

struct tJigRotationCheck {
  int Analysis = kCheckLowerAarm;
  tJigPart TestPart;
  // Body points of the part: its three frame points, its second point and the spring's lower point V.
  t3Dpoint Attach, Direct, Target, Second, V;
  t3Dpoint JigAttach, JigDirect, JigTarget, JigV, CrossCheck;
  t3Dpoint RotatedTarget, RotatedJigTarget, RotatedV, MountedTarget;
  double RotationAngle = 0.0;  // degrees
  double Multiple = 100.0;     // percent
  std::map<std::string, std::string> Labels;
  // Whether the part stands on its jig; when not, `Missing` says in a user's words why
  // there is nothing to test, the labels show N/A and the views show that sentence.
  bool Placed = false;
  std::string Missing;
};

// Why the car has no part of the analysis to place on a jig, in a user's words; empty
// when it has one.
std::string MissingJigPart(const TSuspensionGeometryRecord& record, int analysis);
// Places the part of the analysis on its jig anew and fills the labels. A part the car
// does not have, or whose three points make no frame, is not placed: that is said once.
void PrepareJigPart(const TSuspensionGeometryRecord& record, tJigRotationCheck& check);
// Turns the target about the major axis by the angle, mounts the part on that moved body
// and verifies both round trips (a failed one is said once).
void RotateJig(tJigRotationCheck& check);
// The analysis a choice's text names ("LOWER", "UPPER", "UPRIGHT", "SWAY", "BELL" by its
// beginning, any case); false, with the analysis kept, for an unknown text or a part the
// car does not have (said once). The part is placed again either way.
bool ChooseJigPart(const TSuspensionGeometryRecord& record, tJigRotationCheck& check, const std::string& text);

// The two boxes of the verify button: the cross point against the direct point, then
// against the target.
std::vector<std::string> VerifyCrossTexts(const tJigRotationCheck& check);
// Lists the part's matrices, verifies its quadrants and says the outcome.
std::string QuadrantsText(const tJigRotationCheck& check);

void DrawJigCheckBody(const tJigRotationCheck& check, tDrawingUnit& unit, platform::Canvas& canvas);
void DrawJigCheckJig(const tJigRotationCheck& check, tDrawingUnit& unit, platform::Canvas& canvas);

}  // namespace bars
