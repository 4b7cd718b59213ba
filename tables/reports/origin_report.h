#pragma once
// Measuring the solved car in a coordinate system of the user's own. The solid model of
// a copy of the file (its own surface sets, filled from the copy's solved model) is
// turned to one of six views and painted; a rectangle dragged over the picture gives the
// model coordinates of its two corners, absolute and offset by the chosen origin, their
// distance in the view's plane and the suspension point nearest the first corner; the
// same rectangle can become the view. A view shows two coordinates of a pixel: the third
// is "Not Avail". Without a made solid model the picture has only its notes and picking
// finds nothing.

#include <array>
#include <memory>
#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct t3DsurfaceDraw;

struct tOriginView {
  const char* Item;
  const char* Name;
  double Elevation, Rotation;
};
inline constexpr std::array<tOriginView, 6> kOriginViews{{
    {"&Rear", "Rear View", 0.0, 0.0},
    {"&Front", "Front View", 0.0, 180.0},
    {"&Right Side", "Right Side View", 0.0, 90.0},
    {"&Left side", "Left Side View", 0.0, -90.0},
    {"&Plan or Top", "Plan XY View", 90.0, 90.0},
    {"&Other Plan", "Plan YX View", 90.0, 0.0},
}};

// One row of the point panel: X, Y and Z absolute, then each plus the origin.
struct tOriginRow {
  std::array<std::string, 6> Values;
};

// The pixel of the picture where a drag started or finished.
struct tPickPixel {
  int X = 0, Y = 0;
};

class tOriginReport {
public:
  tOriginReport();
  ~tOriginReport();
  tOriginReport(const tOriginReport&) = delete;
  tOriginReport& operator=(const tOriginReport&) = delete;

  // Takes a copy of the file, makes its surface sets and starts afresh: the origin at
  // design point 0, the view centre (0, 0, 12), the rear view, the file's 3-D scale. Says
  // once when the picture will lack the solid model.
  void Activate(const TSuspensionGeometryRecord& record);

  // The view of the radio group's item; another index is said and changes nothing.
  void SetView(int item);
  // The drag from start to finish over a picture of W x H: both rows, and the distance
  // and the closest point when both corners lie inside.
  void MeasurePickedPoints(tPickPixel start, tPickPixel finish, int W, int H);
  // The view centred on the last drag's rectangle and scaled to fill the picture with it;
  // nothing before a drag has been measured.
  void ZoomToPickedBox(int W, int H);
  // The panel under a pixel of the given colour, as the message says it.
  void ShowPanelUnderMouse(int x, int y, platform::Color pixel, int W, int H);

  // The picture: the solid model turned to the view with the axes of the measuring
  // system, the notes and the view's name.
  void DrawOriginView(platform::Canvas& canvas, int W, int H);

  bool MembersMade() const { return members_ != nullptr; }
  int MemberPanels() const;
  const TSuspensionGeometryRecord& Record() const { return record_; }
  int View() const { return view_; }

  t3Dpoint Origin, Centre;
  double Scale = 0.0;
  t3Dpoint Start, Finish;  // the model coordinates of the last drag
  tOriginRow StartRow, FinishRow, ClosestRow;
  std::string Distance, ClosestName;

private:
  // The model point of a pixel by the view; false when it cannot be taken.
  bool PixelToModel(tPickPixel pixel, int W, int H, t3Dpoint& point) const;
  tOriginRow RowOf(const t3Dpoint& point, bool withMissing) const;
  void FindClosestPoint();

  TSuspensionGeometryRecord record_;
  std::unique_ptr<t3DsurfaceDraw> members_, tiresAndBody_;
  int view_ = 0;
  tPickPixel startPixel_, finishPixel_;
  bool picked_ = false;  // both corners of the last drag were measured
};

inline constexpr const char* kNotAvail = "Not Avail";
