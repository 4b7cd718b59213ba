#pragma once
// What the picture of a solved file draws over its parts: the marked roll centre as a
// labelled value, the traces of the roll centre, the instant centre and the traced point
// (the record's three display marks), and the letters of the points the user asked to
// see. The traces are the record's: each display adds the marked point's new place when
// it has moved more than 0.001, keeping the last 21 places.

#include <cstdint>
#include <string_view>

#include "views/sketch_vehicle.h"

struct TSuspensionGeometryRecord;
struct t3Dbody;
struct t3Dvalues;
class tViewPointNames;
namespace platform {
class Canvas;
}

// The record's roll-centre mark as the sketch draws it: where the roll centre was
// marked and the ride it was marked at; not set while the roll centre is not marked.
tRollCentreMark RollCentreMarkOf(const TSuspensionGeometryRecord& g);

// The mark's "Dudi RC" value (the marked roll centre's lateral place and height, -99 for
// one that is not a number), once in the store, when the roll centre is marked.
void StoreRollCentreMark(const TSuspensionGeometryRecord& g, t3Dvalues& values);

// The roll-centre construction over the assembly's view, when the roll-centre sketch
// level asks for it: each contact point's line through its instant centre to the roll
// centre, or for a solid axle the line from the axle's centre, and the roll centre's
// moment arm to the centre of gravity (point 199).
void SketchRollCentre(const TSuspensionGeometryRecord& g, const t3Dbody& body, std::int32_t colour,
                      platform::Canvas& canvas);

// Adds the present place of each marked point to its trace and draws every trace in
// the assembly's view, in the colour number given, lines RCwide wide; with the vehicle
// frame of reference the traces ride up and down with the body.
void DrawTraces(TSuspensionGeometryRecord& g, const t3Dbody& body, std::int32_t colour, platform::Canvas& canvas);

// Writes beside each solved point whose letter is among `letters` that letter, through
// `names`: clear of what they keep clear of and of the names they wrote.
void LabelPointLetters(const TSuspensionGeometryRecord& g, const t3Dbody& body, std::string_view letters,
                       platform::Canvas& canvas, tViewPointNames& names);
