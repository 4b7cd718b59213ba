#pragma once
// The picture of a part in its local frame: the listed points and their lines seen
// through the view angles, the path 1-2-3-4 in red, green and blue, the car's axes, and
// a glyph in the lower left corner showing where the local axes point on the screen.

#include <array>
#include <string>

#include "body/view_projection.h"
#include "jigs/coords/coords_frame.h"
#include "platform/canvas.h"

struct tCoordsPicture {
  double Scale = 1.0;  // of the view box's largest side to 0.9 of the width
  // How the car's axes look in the picture: the direction angles of each axis's image.
  tAxisAngles AxisDirectionAngles;
  std::array<platform::CanvasPoint, 4> AxisPixels{};  // the car's origin and axis ends
  std::array<platform::CanvasPoint, kCoordsSlots> SlotPixels{};
  std::array<platform::CanvasPoint, 4> SolidModelPixels{};  // its origin, P, H and V
  // The derivative glyph of the solid model's view: its centre, where each car axis's
  // vector ended, their lengths, and whether all were too short to be scaled up.
  struct tDerivativeGlyph {
    bool Drawn = false, Unscaled = false;
    platform::CanvasPoint Centre{};
    std::array<platform::CanvasPoint, 3> Ends{};
    std::array<double, 3> Spans{};
  } Derivatives;
};

// What the solid model beside the frame adds to its picture: where the car directions it
// shows as depth ("P"), horizontal ("H") and vertical ("V") lie in the local frame, and a
// glyph of its view matrix (column by column: entry 3c + r is row r of car axis c).
struct tSolidModelMarks {
  std::array<t3Dpoint, 4> Points{};  // the origin, P, H and V in car coordinates
  std::array<double, 9> ViewCoefficients{};
};

// The fixed views of the View menu: the rear view, from the side, from above and offset.
struct tCoordsViewPreset {
  const char* MenuName;
  const char* Caption;
  tViewAngles Angles;
};
inline constexpr tCoordsViewPreset kCoordsViewPresets[] = {{"ViewRearMenu", "&Rear view", {0, 0, 0}},
                                                           {"ViewSideMenu", "&Side view", {90, 0, 0}},
                                                           {"ViewPlanMenu", "&Plan view", {0, 90, 0}},
                                                           {"ViewOffsetMenu", "&Offset view", {30, 20, 0}}};

// Draws the view of the last ComputeCoords on the whole canvas (white with a black frame),
// with the solid model's marks when given.
tCoordsPicture DrawCoordsView(platform::Canvas& canvas, const tCoordsState& state, const tViewAngles& view,
                              const tSolidModelMarks* solidModel = nullptr);

// When the solid model's view shows every car axis 0.1 or shorter across and up the
// screen, the derivative glyph draws them as they are: what it drew, for the user to
// judge ("BoxSize is 100", its centre, the axis ends, each span and the largest). Empty
// otherwise.
std::string DerivativeGlyphNote(const tCoordsPicture& picture);
