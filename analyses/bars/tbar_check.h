#pragma once
// The T-bar anti-roll bar of a solved file checked against its design: the bar's
// triangulation and drop-link lengths at design and at the last solved position, the
// ten solved points of the model's T-bar part against the solved points, and the bar,
// axle, tyres and third springs drawn in plan, rear and side views. It reads what the
// last computation left in the record and solves nothing. No Qt: the length checks say
// their failures through platform::ShowMessage, the point checks come back as texts for
// the window to show, and the views draw on a platform::Canvas.

#include <array>
#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

namespace bars {

// The rows of both panels, top to bottom.
enum tTbarRow {
  kBaseMid,
  kBaseRight,
  kBaseLeft,
  kVerifyMid,
  kArmMid,
  kArmRight,
  kArmLeft,
  kAttachRight,
  kAttachLeft,
  kThirdOnBar,
  kThirdOnChassis,
  kTbarRows
};

// The four lengths a rigid bar keeps: triangulation right and left, drop link right and left.
enum tTbarLength { kTrigRight, kTrigLeft, kLinkRight, kLinkLeft, kTbarLengths };

struct tTbarAnalysis {
  bool ThirdSpring = false;   // the file wants a third spring: its rows and check are shown
  double Twist = -99.0;       // the solved step's bar twist (results vector "Rollbar Twist")
  double ThirdValue = -99.0;  // its "Third Spring Right"
  std::string Description;    // the solved position's name
  // The static panel as the record holds the points (left points mirrored), the dynamic
  // panel in true coordinates.
  std::array<t3Dpoint, kTbarRows> Static{}, Dynamic{};
  std::array<double, kTbarLengths> StaticLength{}, DynamicLength{};
  std::array<bool, kTbarLengths> LengthPasses{};
  double StaticThird = 0.0, DynamicThird = 0.0;
  double TrigLength = 0.0;  // the model's triangulation length, set when the model was built
  std::array<t3Dpoint, 10> Part{};  // the model's T-bar part points 0 to 9, solved
  // Whether both corners closed: without them the bar has no solved place, every solved
  // figure is -99, nothing is checked and NotClosed says why.
  bool Solved = true;
  std::string NotClosed;
};

// A T-bar file whose model holds its T-bar part: what the analysis needs.
bool HasTbarModel(const TSuspensionGeometryRecord& g);

// A panel's length check: passes within 0.001 (a difference of exactly 0.001 passes).
bool LengthCheckPasses(double staticValue, double dynamicValue);
// A point check: each coordinate, or the length, must differ by less than 0.001.
bool PointCheckPasses(double difference);

// Fills both panels' values and runs the four length checks in their order, each failure
// said once; needs HasTbarModel.
tTbarAnalysis AnalyseTbar(const TSuspensionGeometryRecord& g);

// One triangulation or point check: its number (1 to 12), whether it passed, whether
// only "&Verify" shows it, and its message.
struct tTbarCheck {
  int Number = 0;
  bool Passed = false;
  bool OnRequestOnly = false;
  std::string Text;
};
std::vector<tTbarCheck> TbarPointChecks(const tTbarAnalysis& a);
// The texts shown: every check, or those that failed and are not shown only on request.
std::vector<std::string> ShownTbarChecks(const tTbarAnalysis& a, bool every);

struct tTbarDrawing {
  int Multiple = 100;  // per cent
  bool NamePoints = true;
  bool Debug = false;
};
// Whether the views have a scale: a track of 0 leaves none, and nothing is drawn.
bool TbarViewsDrawable(const TSuspensionGeometryRecord& g);
// Plan (top left), rear (bottom left) and side (bottom right) views over the canvas.
void DrawTbarViews(const TSuspensionGeometryRecord& g, const tTbarAnalysis& a, const tTbarDrawing& how,
                   platform::Canvas& canvas);

// The debug plot's part: the number of the last listed part ("Part n  name") whose line
// holds "Tbar", -1 when none; each match found adds its message to `said`.
int TbarPartNumber(const std::vector<std::string>& items, std::vector<std::string>& said);

// The drawing scale's arrows: up by half again, down by a third, never below 1.
int StepTbarMultiple(int multiple, bool up);

}  // namespace bars
