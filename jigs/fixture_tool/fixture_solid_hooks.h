#pragma once
// What the fixture tool asks of the solid model (the shaded tire, upright and A-arms laid
// over its drawings): the surface store, its renderers and the shape builders live in
// views/, above jigs/, and fill this hook at start-up (InstallSolidModel, views/solid_model_install.h).
// Without it the tool's "Solid Model" waits.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "body/rigid_part.h"
#include "platform/canvas.h"

struct TSuspensionGeometryRecord;

// The corner the model is built from: the side's wheel values and the arms' points in true
// car coordinates (a left point's Y negative).
struct tFixtureSolidCorner {
  const TSuspensionGeometryRecord* Geometry = nullptr;
  int Side = 1;
  double HalfTrack = 0.0, TireDiameter = 0.0, RimWidth = 0.0, AspectRatio = 0.0, Offset = 0.0, Spacer = 0.0;
  double LoadedRadius = 0.0;  // from the hub-centre extension K to the static contact N
  t3Dpoint A, B, C, D, E, F;  // lower A-arm A, B, C; upper D, E, F
};

// Where the model is placed: the solved wheel's hub centre, hub extension and ground point,
// and the arms' pivots and ball joints, all in true car coordinates.
struct tFixtureSolidPlace {
  t3Dpoint Hub, Axis, Ground;
  t3Dpoint A, B, C, D, E, F;
};

// Where the model is drawn: the drawing's centre point and scale, and the pixel boxes of
// the rear, plan and side views.
struct tFixtureSolidView {
  t3Dpoint Centre;
  double Scale = 0.0;
  struct tBox {
    int XFrom = 0, XTo = 0, YFrom = 0, YTo = 0;
  } Rear, Plan, Side;
};

enum class tFixtureSolidPart { Tire, Upright, LowerArm, UpperArm };

class tFixtureSolidModel {
public:
  virtual ~tFixtureSolidModel() = default;
  // Makes the tire and the arms anew and takes the upright's local points (its frame at the
  // hub centre); the surface store is kept from one build to the next.
  virtual void Build(const tFixtureSolidCorner& corner, const t3Dpart& upright) = 0;
  // Places the four parts and makes their surfaces.
  virtual void Align(const tFixtureSolidPlace& place) = 0;
  virtual void Draw(platform::Canvas& canvas, const tFixtureSolidView& view) = 0;
  // Point n of a part where it was placed; false when the part was not built.
  virtual bool PlacedPoint(tFixtureSolidPart part, int n, t3Dpoint& point) const = 0;
  // How many surface stores were made since this model was: one while it lives.
  virtual int StoresMade() const = 0;
};

using tFixtureSolidFactory = std::function<std::shared_ptr<tFixtureSolidModel>()>;
// Installs the maker of solid models (empty: none) and returns the one it replaces.
tFixtureSolidFactory InstallFixtureSolidModel(tFixtureSolidFactory factory);
bool FixtureSolidModelInstalled();
std::shared_ptr<tFixtureSolidModel> MakeFixtureSolidModel();
