#pragma once
// Picking in the shaded 3-D window and the solid-model point dialog: the geometry point
// whose current position lies nearest a place in the plane of a view, and the two picked
// points the dialog shows, snapped to a point's static or current coordinates, with their
// differences and distance. Plain values; messages go to the message handler.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/canvas.h"
#include "views/surface_store.h"

struct TSuspensionGeometryRecord;

// The views of a pick: the pair of coordinates each takes (rear Y and Z, side X and Z,
// plan X and Y).
inline constexpr std::int32_t kPickRear = 1, kPickSide = 2, kPickPlan = 3, kPickNone = -1;

// The point from 0 to the highest point number whose current position is nearest (a, b)
// in the view's plane (the lower number on ties), or -1 for an unknown view; shown in
// one message ("Closest point is ...") when found and say is set.
std::int32_t FindClosestPoint(const TSuspensionGeometryRecord& g, std::int32_t view, double a, double b,
                              bool say = true);

// A pick names the point drawn under the mouse: the solved point (one the file's type
// uses, or its centre of gravity) drawn nearest the pixel, when it is drawn within this
// many pixels of it; a pick in empty space names none. Of points drawn equally near, the
// lower number. `drawnAt` says where the picture puts a model point, or none where it
// cannot place it.
inline constexpr double kPickReach = 10.0;
using tDrawnAt = std::function<std::optional<tScreenPoint>(const t3Dpoint&)>;
bool IsPickablePoint(const TSuspensionGeometryRecord& g, std::int32_t n);
std::int32_t NearestDrawnPoint(const TSuspensionGeometryRecord& g, platform::CanvasPoint pixel,
                               const tDrawnAt& drawnAt);
// "Closest point is " with the point's number, description and solved X, Y and Z.
std::string ClosestPointText(const TSuspensionGeometryRecord& g, std::int32_t n);

// The six coordinates X1, Y1, Z1, X2, Y2, Z2 of the point dialog, each known or not.
struct tPickedPair {
  std::array<double, 6> Value{};
  std::array<bool, 6> Known{};

  // The four reals of a view (Mode 1 Y1, Z1, Y2, Z2; 2 X1, Z1, X2, Z2; 3 X1, Y1, X2, Y2);
  // any other mode knows nothing.
  void Fill(std::int32_t mode, const std::array<double, 4>& reals);
  // Point one (which 0) or two (1) on the point's static coordinates (a left twin's
  // stored Y is mirrored, so it is negated) or its current position. False, and nothing
  // changed, for a point outside the record.
  bool Snap(const TSuspensionGeometryRecord& g, std::size_t which, std::int32_t point, bool current);

  // What the analysis labels show: each coordinate or "unknown"; "X=" and the difference
  // or "X unknown" for each axis; "Dist=" and the distance when all three are known.
  std::string CoordinateText(std::size_t k) const;
  std::string DifferenceText(std::size_t axis) const;
  std::optional<std::string> DistanceText() const;
};

// The help topic of a value by how its label begins; none for a label it does not know.
std::optional<int> ValueHelpTopic(std::string_view label);
// Every value's topic, with the beginning of its label.
std::span<const std::pair<const char*, int>> ValueHelpTopics();
