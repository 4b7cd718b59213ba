#pragma once
// The report of a solid rear axle at the file's last solved position beside its design
// position: the Panhard rod's length and inclination, the axle steer, the drive shaft,
// the side-view angles of each side's links with the index and drive angles, the
// vertical instant centre of the lower links in plan with the axle steer it gives per
// lateral shift, the stagger of unequal tires, and a check that the two axle halves of
// the solved model agree. It reads the copy's solved model and changes nothing; what the
// copy cannot give (no computation, a rod of no length, links that do not meet) reads
// -99 or is left out. An axle that did not close at the last solved position shows N/A for
// every dynamic figure and is not drawn. The drawing shows the axle in one of four views.

#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

enum class tRearaxleView { Rear = 0, Right = 1, Left = 2, Plan = 3 };

// What the drawing needs of the last report.
struct tRearaxleDrawing {
  bool Closed = true;  // the axle closed at the last solved position: its solved parts are drawn
  bool HaveVerticalIC = false;
  t3Dpoint VerticalIC;
  bool HaveStaticIC[2] = {false, false};  // right, left
  t3Dpoint StaticIC[2];
  bool Inboard[2] = {false, false};
};

// The report's lines; the drawing's figures go to `drawing`.
std::vector<std::string> ProduceRearaxleReport(const TSuspensionGeometryRecord& g, tRearaxleDrawing& drawing);

// The chosen view over W x H at the scale percent.
void DrawRearaxleView(const TSuspensionGeometryRecord& g, const tRearaxleDrawing& drawing, tRearaxleView view,
                      int percent, tDrawingUnit& unit, platform::Canvas& canvas, int W, int H);

// The scale steps of the up-down: half as much again up, two thirds of it down (never
// below 1), in whole percent.
int RearaxleScaleUp(int percent);
int RearaxleScaleDown(int percent);

// The Debug button's text.
std::string RearaxleDebugText(const TSuspensionGeometryRecord& g);

inline constexpr const char* kRearaxleNotSolid = "This is not a Solid rearaxle type suspension.";
