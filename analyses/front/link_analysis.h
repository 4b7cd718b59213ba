#pragma once
// One link of one wheel with an element mounted on it: a spring, shock, data pot or
// anti-roll bar whose upper end sits on the chassis. The mount is the typed linkage point
// projected on the link's line; carried along with the link into the last solved
// position, it tells how far the element travelled between the design and that position.

#include <string>
#include <vector>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

// A link by its two points (the right side's numbers; the left side adds 100).
struct tLinkChoice {
  std::string Caption;
  int First = 0, Second = 0;
  char FirstLetter = ' ', SecondLetter = ' ';
};
// The links the file's suspension has: two for a solid rear axle, five otherwise (the
// second lower and upper joints of a five-link suspension in place of B and E).
std::vector<tLinkChoice> LinkChoices(const TSuspensionGeometryRecord& g);

enum class tLinkElement { Spring = 0, Shock = 1, DataPot = 2, Swaybar = 3 };
// The element's chassis point on the right side.
int ElementChassisPoint(tLinkElement element);

// The spring's lower point of the side, static, in the right side's frame.
t3Dpoint DefaultLinkagePoint(const TSuspensionGeometryRecord& g, bool left);

struct tLinkAnalysis {
  // Static points, the left side's mirrored to positive Y; the linkage point as given.
  t3Dpoint P1s, P2s, P3s, Ls;
  // The same in the last solved position, as solved.
  t3Dpoint P1d, P2d, P3d, N;
  t3Dpoint F;   // the foot of the linkage point on the static link's line
  t3Dpoint Pd;  // the mount carried along with the moved link
  double StaticDist = 0.0, StaticLength = 0.0;
  // Where the mount lies along the link, in per cent of its length from the first point:
  // negative before the first point, above 100 beyond the second; -99 for a link whose
  // points coincide.
  double Pct = 0.0;
  double DynLength = 0.0, Difference = 0.0;  // -99 when the corner did not close or Pct is -99
  bool Closed = true;                        // the side's corner closed at the last solve
  bool Carried = true;                       // Pd could be formed
  double TireDiameter = 0.0, TireWidth = 0.0, Camber = 0.0, Toe = 0.0;
};
tLinkAnalysis AnalyseLink(const TSuspensionGeometryRecord& g, const tLinkChoice& link, tLinkElement element, bool left,
                          const t3Dpoint& linkage);

enum class tLinkView { Rear = 0, Side = 1, Plan = 2, ThreeViews = 3 };
// The static link and element in black, the moved ones red and 3 wide, with the tyre, in
// the chosen view (or four views) centred on the points' box at the Multiple percentage.
void DrawLink(const tLinkAnalysis& a, tLinkView view, double multiple, bool left, bool metric,
              const std::string& fileName, const std::string& position, platform::Canvas& canvas);
