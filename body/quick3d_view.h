#pragma once
// The quick 3-D view without its window: the view state that lasts from one showing to
// the next, the ranges and home scale of the data, the turned frame of the "Rotate"
// and "Special" options with its exact inverse, the lines of the coordinate listing,
// and the painter of the one or four views. The window (body/forms) owns the controls
// and calls these; the data is only read.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "body/quick3d_data.h"
#include "body/view_projection.h"
#include "core/transform_matrix.h"

namespace platform {
class Canvas;
}

inline constexpr std::int32_t kQuickOptionOriginal = 0;
inline constexpr std::int32_t kQuickOptionRotate = 1;
inline constexpr std::int32_t kQuickOptionSpecial = 2;
inline constexpr int kSelectedPoints = 4;

// Program-wide (one window at a time); Reset() gives the state before the first showing.
struct tQuick3dViewState {
  double Elevation = 0.0, Rotation = 0.0, Spin = 0.0;  // degrees
  double Scale = 0.0;      // pixels per length unit divided by the paint box width
  double HomeScale = 0.0;  // the scale computed at activation
  tCoordVector Center;     // drawn at each view's origin
  tCoordVector Lowest, Highest;  // ranges of the data points
  bool FourViews = false;
  std::int32_t OptionMode = kQuickOptionOriginal;
  bool SpecialOrder = false;  // the turned frame applies spin, rotation, elevation
  std::array<tCoordVector, kSelectedPoints> SelectedPoints{};

  void Reset() { *this = tQuick3dViewState{}; }
};

extern tQuick3dViewState Quick3dView;

// The ranges of the data points (kept when there are none).
void FindQuick3dRanges(const tQuick3dData& data, tQuick3dViewState& state);
// 0.4 times the smaller of (height / (Y range x width)) and (1 / largest range), each 1
// when its range (or the width) is too small to divide by.
double Quick3dHomeScale(const tQuick3dViewState& state, int width, int height);
tCoordVector Quick3dRangeMiddle(const tQuick3dViewState& state);

// The turned frame about the view centre: depth, horizontal, vertical.
tViewCoordinates RotateToView(const tQuick3dViewState& state, const tCoordVector& point);
tCoordVector RotateFromView(const tQuick3dViewState& state, const tViewCoordinates& view);

// A point as the listing shows it: X, Y, Z, its label in quotes and its name.
std::string Quick3dPointLine(const tQuickPoint& point);
// The combo box entry of data point i: the number, the label and the name.
std::string Quick3dPointEntry(std::int32_t i, const tQuickPoint& point);

// What the window lists: the data's text lines, then with "Original" every point's
// coordinates, else the turned coordinates of the labelled points and of the four
// selected points ("+0" to "+3"); and the selected points in the turned frame.
struct tQuick3dListing {
  std::vector<std::string> Lines;
  std::array<tViewCoordinates, kSelectedPoints> Trans{};
};
tQuick3dListing Quick3dListing(const tQuick3dData& data, const tQuick3dViewState& state,
                               const std::array<std::string, kSelectedPoints>& labels);

// Paints the views on a paint box of width x height. labels: the selected points'
// label texts (their first character is drawn).
void DrawQuick3dViews(const tQuick3dData& data, const tQuick3dViewState& state,
                      const std::array<std::string, kSelectedPoints>& labels, platform::Canvas& canvas, int width,
                      int height);
