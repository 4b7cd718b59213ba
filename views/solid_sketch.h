#pragma once
// The open file's solid model drawn faded under a calculator's own sketch, seen from the
// calculator's view. The file's seven 3-D view values and the renderer's dim, side and
// tire-fill options are put back after every drawing, so the main window's picture and
// the file's record are as they were whatever the calculator drew.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/point3d.h"

class tGeometryUnit;
namespace platform {
class Canvas;
}

struct tSolidSketchView {
  double Elevation = 0.0, Rotation = 0.0, Spin = 0.0;  // degrees
  t3Dpoint Centre;
  double Scale = 0.01;
  int Side = 0;  // panels shown: 0 both sides, 1 Y >= 0 only, 2 Y <= 0 only
  std::string Keep;  // the part left unfaded ("LOWER", "UPPER", "STEER"); empty fades all
};

// How the solid model is drawn: the parts left in full (the others faded; with none given
// every panel is faded), the sides whose panels show and whether the tires are filled, each as the
// model has it when not given. The model's own settings are put back after the drawing.
struct tSolidModelLook {
  std::array<std::string, 3> Unfaded;
  std::optional<std::int32_t> Side;
  std::optional<bool> FillTires;
};
// Draws the file's solved model in the view with that look; nothing for a file without one.
void DrawSolidModelLooking(tGeometryUnit& file, const tSolidSketchView& view, const tSolidModelLook& look,
                           platform::Canvas& canvas);

// Whether the file has a solved model to draw; the model's own refusal is said otherwise.
bool SolidModelReady(const tGeometryUnit& file, bool say);
// Draws nothing for a file without a solved model.
void DrawFadedSolidModel(tGeometryUnit& file, const tSolidSketchView& view, platform::Canvas& canvas);
// The pixel of a vehicle point in the last solid-model drawing; false when the file has
// no drawn vehicle.
bool SolidModelPixel(const tGeometryUnit& file, const t3Dpoint& p, int& x, int& y);
