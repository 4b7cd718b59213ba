#pragma once
// The straight line through two points (a pivot axis of the car, two of its points or
// two typed points): given one coordinate of a third point on it, the other two and the
// slopes, the distance between the two points, and the frame of a sketch of it seen
// along the chosen view. Works on its own copies; the file is never written. Each
// computation message is said once while its cause lasts.

#include <array>
#include <span>
#include <string>

#include "analyses/front/said_once.h"
#include "core/point3d.h"
#include "platform/canvas.h"

struct TSuspensionGeometryRecord;

// The known (given) coordinate of point 3 and the view the sketch takes.
enum class tKnownAxis { X = 0, Y = 1, Z = 2, YPlan = 3 };

enum class tAxisSide { Unchanged, Right, Left };
struct tAxisItem {
  const char* Item;
  const char* Highlight;  // nullptr: unchanged
  tAxisSide Side;
  int One, Two;
};
// The known axes of the axis list, in list order.
std::span<const tAxisItem> AxisItems();
// Why item `index` does not suit the car (empty when it does); an index beyond the list
// names itself.
std::string AxisRefusal(int index, const TSuspensionGeometryRecord& record);

// Pixel = middle of the box + sign * (model - centre) * scale, vertical upward.
struct tAxisSketchFrame {
  double MiddleH = 0.0, MiddleV = 0.0, Scale = 1.0, SignH = -1.0, SignV = 1.0;
};

class tAxisCalculator {
public:
  // Kept between openings (the point lists show them again).
  int PointOne = 0, PointTwo = 0;
  t3Dpoint P1, P2, P3;
  std::array<t3Dpoint, 2> Static{}, Dynamic{};  // of point one and point two
  tKnownAxis Mode = tKnownAxis::Z;
  bool MirrorLeft = false, DynamicPoints = false, StaticAndDynamic = false;
  std::string Highlight;
  bool HighlightLeft = false;
  // Point one or two has no solved place (its corner did not close); cleared by a typed
  // end point.
  std::array<bool, 2> Open{};

  // The results of the last interpolation.
  bool Valid = false;     // the two points differ along the known axis
  t3Dpoint Slope;         // of the two interpolated coordinates over the known one
  bool Drawable = false;  // the sketch frame stands
  tAxisSketchFrame Frame;

  // The dialog's start: the known axis Z on the line (0,0,0)-(1,1,1), point 3 at 0.5,
  // every option off.
  void Start();
  // Point one (which 0) or point two (1) from the record's point of its number.
  void DefinePoint(int which, const TSuspensionGeometryRecord& record);
  // An axis item: its refusal said (false, nothing changed), or its points defined.
  bool ChooseAxis(int index, const TSuspensionGeometryRecord& record);
  // The other two coordinates of point 3 on the line, and the sketch frame for a box of
  // the given size.
  void Interpolate(int width, int height);
  // Interpolate and say when point 3 lies far beyond the two points.
  void Recompute(int width, int height);
  double Distance() const;
  // End `which` is taken from the solved points and has none there: shown N/A.
  bool EndOpen(int which) const;

  // The coordinate point 3 is given along the known axis.
  double Given() const;
  void SetGiven(double value);
  // The given coordinate under a click at pixel (x, y) of a box of the given size.
  double GivenAtPixel(int x, int y, int width, int height) const;

  // The model's (horizontal, vertical) for a point in the sketch's view, and its pixel.
  std::array<double, 2> ViewOf(const t3Dpoint& p) const;
  platform::CanvasPoint PixelOf(const t3Dpoint& p, int width, int height) const;

  // The sketch without the solid model: titles, axes, circles, projection and cross.
  void DrawSketch(platform::Canvas& canvas, const std::string& fileName, const std::string& position,
                  bool overModel) const;

private:
  std::array<tSaidOnce, 3> identical_;
  tSaidOnce beyond_;
  tSaidOnce open_;
  std::string openLine_;
};
