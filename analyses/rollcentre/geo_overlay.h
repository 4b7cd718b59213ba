#pragma once
// The solid-model overlay of the force-based roll centre: the solved car's shaded solid
// model in a chosen view, and over a picture of it the roll-centre demonstration's
// forces, one explanation step at a time (the lateral force at the centre of gravity, its
// split between the tyres, the link and jacking forces, their way to the chassis and the
// roll centre). The overlay changes nothing in the file: the view it draws with and the
// fading of the shared solid model are given back after each drawing.

#include <array>
#include <string>

#include "analyses/rollcentre/rc_demo.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

class tGeometryUnit;

// What the demonstration can be made of: the front view of a double A-arm or strut
// corner, a solid axle (its lower arms only), or a multi-link strut (nothing).
enum class tOverlayMode { MultiLinkStrut = 0, Independent = 1, SolidAxle = 2 };
tOverlayMode OverlayModeOf(const TSuspensionGeometryRecord& g);

// The view the overlay draws with: angles in degrees, the scale of the view (the solid
// model draws with a hundredth of it) and the point at the picture's centre.
struct tOverlayView {
  double Elevation = 0.0, Rotation = 0.0, Scale = 0.8, Xc = 0.0, Yc = 0.0, Zc = 12.0;
};
// The standard scale and centre of the units; the angles stay.
void ResetOverlayScale(tOverlayView& view, bool metric);
// A choice of the view list by the first four letters of its text in capitals; false,
// having said so, for a text the list does not have (the view then stays).
bool ApplyOverlayPreset(tOverlayView& view, const std::string& text, bool metric);

inline constexpr int kOverlayLastStep = 18;
// The explanation of a step: 0 the invitation, 1 to 18 the steps, then the way back.
std::string OverlayExplanation(int step);

// Up to three part names (8 characters each): panels of other parts are faded.
using tOverlayHighlights = std::array<std::string, 3>;
inline std::string OverlayHighlightName(const std::string& text) { return text.substr(0, 8); }

// The demonstration model made from the solved car for the lateral load: the right
// tyre's share of the demonstration's lateral force in per cent. Only the independent
// corner's front view has one: false for the other modes (a multi-link strut says so), and
// false, having said which, when a corner did not close or the car was not computed.
bool DefineOverlayModel(tRollCenter& model, const TSuspensionGeometryRecord& g, tOverlayMode mode,
                        double lateralLoad);

// The solved car's solid model in the view, on white, the highlighted parts in full and
// the rest faded; a solid axle also gets its lower arms in red. Nothing is drawn for a
// file without a solved model.
void DrawOverlaySolidModel(tGeometryUnit& file, const tOverlayView& view, const tOverlayHighlights& highlights,
                           tOverlayMode mode, platform::Canvas& canvas);
// The forces of the step over a picture of the solid model drawn in the view at the
// picture's size (width by height pixels, at the canvas's top left), so that each force
// stands where the picture shows its point. The fraction of the step's moving arrow is
// kept at most 1.
void DrawOverlayStep(tRollCenter& model, const tOverlayView& view, int step, double& fraction, int width, int height,
                     platform::Canvas& canvas);
