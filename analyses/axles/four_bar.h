#pragma once
// One side of a live axle in side view as a four-bar linkage: the chassis is the ground
// link (A-T), the lower (A-E) and upper (T-S) links the rockers, the axle (E-S) the
// coupler. Its two instant centres in the static and the current position, and a
// simulation that turns one link about A and closes the linkage, keeping the instant
// centres of every whole degree visited. Points are X fore-aft and Z up, Y = 0. No Qt.

#include <array>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "platform/canvas.h"

namespace axles {

// An instant centre; links parallel in side view have none.
struct tCentre {
  t3Dpoint P;
  bool Valid = false;
};

struct tFourBarHistory {
  bool Visited = false;
  tCentre Horiz, Vert;
};

struct tFourBar {
  enum { A, E, T, S };
  std::array<t3Dpoint, 4> Static{}, Current{};  // A, E, T, S
  double Lower = 0, Chassis = 0, Upper = 0, Axle = 0;
  tCentre StaticHoriz, StaticVert, DynamicHoriz, DynamicVert;
  // Off: the analysis frame lies along the lower link and the chassis line turns; on: it
  // lies across the chassis line and the lower link turns.
  bool Base = false;
  std::array<t3Dpoint, 4> FrameStatic{}, FrameCurrent{};
  tCentre FrameStaticHoriz, FrameStaticVert, FrameDynamicHoriz, FrameDynamicVert;
  double StartAngle = 0;          // degrees, the angle shown at which the simulation is the static linkage
  double Theta = 0;               // radians
  std::array<t3Dpoint, 4> Sim{};  // Pa, Pe, Pt, Ps
  tCentre SimHoriz, SimVert;
  std::array<tFourBarHistory, 181> History{};  // whole degrees -90 to 90
  t3Dpoint OrigMin, OrigMax, AnalMin, AnalMax;
  double Multiple = 100;
};

// The sixteen inputs: X and Z of static A, E, T, S, then of current A, E, T, S.
void SetFourBarInputs(tFourBar& bar, const std::array<double, 16>& inputs);
// Lengths, instant centres, the analysis frame, the start angle and an empty history.
void RecomputeFourBar(tFourBar& bar);
// The linkage at the rotation angle, its instant centres, and the history.
void SimulateFourBar(tFourBar& bar);
// The rotation input v in degrees (the edit's and the scroll bar's value).
void SetFourBarRotation(tFourBar& bar, double degrees);
int VisitedDegrees(const tFourBar& bar);
// The distance from a point to a centre; -99 without one.
double CentreDistance(const t3Dpoint& from, const tCentre& centre);

enum class tFourBarView { Linkage, Analysis };
void DrawFourBarView(const tFourBar& bar, tFourBarView view, tDrawingUnit& unit, platform::Canvas& canvas, int width,
                     int height);

}  // namespace axles
