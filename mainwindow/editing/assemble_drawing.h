#pragma once
// The jig pictures of the edit panel: the assemble panel's upright in its fixture and
// the arm, fixture and rear-link drawings of the two jig paint boxes (box 1 the main
// picture, box 2 the second one). They read the current file's record and draw only.

#include "geometry/jig_records.h"
#include "jigs/jig_drawing_fixture.h"

struct TSuspensionGeometryRecord;
namespace platform {
class Canvas;
}

// The fixture's legend as the assembly settings stand: red what the assembly holds.
tFixtureConstraints AssemblyLegend();
// Clears the box; with a current file, draws the fixture of the edited side (right for
// both sides) when the file has it.
void DrawAssemblePaintBox(platform::Canvas& canvas, int width, int height);

// An A-arm jig: box 1 the arm on its jig (the upper arm with its mount moves), box 2 the
// arm's original and revised points.
void DrawArmJigBox(int box, const tJigAarmData& jig, bool upper, bool left, int width, int height,
                   platform::Canvas& canvas);
// A steering link held on a three-point jig (its two jig axes add up to 3) is drawn as
// an upper arm without moves; false, drawing nothing, for any other jig.
bool DrawThreePointLinkBox(const tJigAarmData& jig, bool left, int width, int height, platform::Canvas& canvas);
// The upright jig of the side: box 1 its side view, box 2 its rear view; from its body
// points when "Draw body" is checked.
void DrawFixtureJigBox(int box, const TSuspensionGeometryRecord& record, bool left, int width, int height,
                       platform::Canvas& canvas);
