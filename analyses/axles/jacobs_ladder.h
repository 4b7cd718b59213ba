#pragma once
// The Jacob's ladder of a solid rear axle: a rocker on the pivot axis P-Q (points 29 and
// 30) whose arm ends M (31) and N (75) carry rod one to W (32) and rod two to V (76).
// For the computed position the rocker turns about its pivot axis moved by Move, with
// rod one held to its length, and rod two's length change is found; a secant search
// finds the Move at which rod two fits too. The Mumford option adds a second rocker
// (the left points 129 ... 176) driven by the first one's N. No Qt: problems are said
// through platform::ShowMessage and the views are drawn on a platform::Canvas.

#include <string>
#include <vector>

#include "analyses/axles/linkage_rotation.h"
#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

namespace axles {

// The six points of one rocker, in the order the dialog lists them.
struct tRockerPoints {
  t3Dpoint P, Q, M, W, N, V;
};

struct tRockerState {
  t3Dpoint Pmoved, Qmoved;  // the moved pivot axis
  tRotationResult Result;
};

struct tJacobsLadder {
  double TireDiameter = 0.0, RimWidth = 0.0;
  tRockerPoints Static, Dynamic;                // the main set
  tRockerPoints MumfordStatic, MumfordDynamic;  // the second rocker's set
  t3Dpoint ContactRight, ContactLeft, ContactRightDynamic, ContactLeftDynamic;
  bool Mumford = false;
  double Move = 0.0;  // the pivot axis movement
  double Multiple = 100.0;
  tRockerState Main, Second;
  // Whether the axle closed at the solved position; else its solved points are the mark
  // and NotClosed says so.
  bool Closed = true;
  std::string NotClosed;
};

// Loads the main set (without the option) or the second rocker's set (with it) from the
// record, sets Move to 0 and shows the main rocker unmoved.
void LoadJacobsPoints(const TSuspensionGeometryRecord& record, tJacobsLadder& j);
// The set the dialog lists: the second rocker's with the option on.
const tRockerPoints& ListedStatic(const tJacobsLadder& j);
const tRockerPoints& ListedDynamic(const tJacobsLadder& j);

// Turns the rocker (and with the option the second one) about the axis moved by Move.
void ComputeJacobs(tJacobsLadder& j, tRotationListing* listing = nullptr);

// The search for the Move at which rod two keeps its length: what it shows at its end
// (its log, or the flat-secant text) and the problems its evaluations met, gathered.
struct tJacobsSearch {
  std::string Text;
  std::vector<std::string> Problems;
  int Evaluations = 0;
};
tJacobsSearch SearchJacobsMove(tJacobsLadder& j);

enum class tJacobsView { Rear, Plan };
// Draws one view over the whole box; the texts stand at a fifth of the dialog's width.
void DrawJacobsView(const tJacobsLadder& j, tJacobsView view, tDrawingUnit& unit, platform::Canvas& canvas,
                    int width, int height, int dialogWidth);
// The three text lines of a view.
std::vector<std::string> JacobsViewTexts(const tJacobsLadder& j, tJacobsView view);

}  // namespace axles
