#pragma once
// A two-pivot link part held in its own jig frame and drawn in the manner of an A-arm:
// the inner pivots A and C, the outer point B, up to six auxiliary points and three
// extra points. The jig points come from a jig part placed on A, C and B; the part can
// be mounted back on the body about a pivot axis at a given roll and drawn in one of
// four plane views. The bell crank uses it with its pivot axis as A-C.
//
// The drawing frame (limits, centre, scale) belongs to the last drawing, whichever
// instance made it. A span too small to scale by is said once per instance and never
// from a paint: a drawing made inside a paint keeps it until SayScaleMessages.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/jig_records.h"
#include "platform/canvas.h"

// The drawing frame of the last drawing.
struct tAArmDrawingFrame {
  double MinX = 0.0, MaxX = 0.0, MinY = 0.0, MaxY = 0.0, MinZ = 0.0, MaxZ = 0.0;
  double CentreX = 0.0, CentreY = 0.0, CentreZ = 0.0;
  double ViewScale = 1.0;  // pixels per length unit
  int HalfWidth = 0, HalfHeight = 0;
  int ViewNumber = 0;  // 0 plan, 1 rear, 2 side, 3 side across X
  std::string DrawTitle;
  void Reset() { *this = {}; }
};
extern tAArmDrawingFrame AArmDrawingFrame;

struct tPixel {
  int x = 0, y = 0;
  friend bool operator==(const tPixel&, const tPixel&) = default;
};

class tAArmData {
public:
  static constexpr int kAux = 6;
  static constexpr int kExtra = 3;

  bool Metric = false;
  std::string Description;
  int ArmNumber = 0;  // 0 lower arm (A, B, C), 1 upper arm (D, E, F)
  t3Dpoint PointA, PointB, PointC;
  std::array<t3Dpoint, kAux> AuxPoint{};
  std::array<t3Dpoint, kExtra> ExtraPoint{};
  t3Dpoint JigPointA, JigPointB, JigPointC, JigPointAA, JigPointCC;
  std::array<t3Dpoint, kAux> JigAuxPoint{};
  std::array<t3Dpoint, kExtra> JigExtraPoint{};
  t3Dpoint OrigPointA, OrigPointB, OrigPointC;  // the starting triangle
  std::array<bool, kAux> AuxShown{};
  std::array<char, kAux> AuxLetter{' ', ' ', ' ', ' ', ' ', ' '};
  // The point an auxiliary point is joined to: 1 to 6 an auxiliary point, -1 A, -2 C,
  // -3 B, anything else no line.
  std::array<int, kAux> AuxLink{};
  tJigPart JigPart;

  void Init(bool metric);
  void Done();

  // Stores the body points and places the jig on A, C, B (jig X along A-C, B in X-Y);
  // with setOriginal the jig triangle also becomes the starting triangle.
  void SetPoints(const t3Dpoint& A, const t3Dpoint& B, const t3Dpoint& C, const std::array<t3Dpoint, kAux>& aux,
                 const std::array<t3Dpoint, kExtra>& extra, const std::string& description, bool setOriginal);
  // Option 1 puts B at jig X 0 (A, B, C and the triangles shifted, not the other points).
  void CalculateJigPoints(int major, int minor, int option, bool show);
  struct tJigPoints {
    t3Dpoint A, B, C;
    std::array<t3Dpoint, kAux> Aux;
  };
  tJigPoints GetJigPoints(int major, int minor, int option);
  // n from 1 to 6; other numbers change nothing.
  void SetAuxiliary(int n, bool shown, char letter, int link);
  void SetJigAA(double x);
  void SetJigCC(double x);
  static void SetDrawTitle(const std::string& text);

  // The roll of a point about the axis, in degrees, -90 to 270 (straight down is 270).
  static double AngleAboutAxis(const t3Dpoint& axisStart, const t3Dpoint& axisEnd, const t3Dpoint& point);
  struct tMounted {
    t3Dpoint A, C, B;
    std::array<t3Dpoint, kAux> Aux;
  };
  // The jig points on the body about the axis, B rolled to where the third point lies.
  tMounted MountOnAxis(const t3Dpoint& axisStart, const t3Dpoint& axisEnd, const t3Dpoint& thirdPoint,
                       double xOffset) const;
  // The jig points on the body about the axis, B at the given roll (degrees).
  tMounted RotateOnAxis(const t3Dpoint& axisStart, const t3Dpoint& axisEnd, double roll, double xOffset) const;

  // The drawing: the jig triangle (and the starting one) with AA and CC at the given X,
  // in view 0 plan, 1 rear, 2 side or 3 side across X, on a Width by Height canvas.
  void DrawAArm(bool showRevised, bool showOriginal, double aaX, double ccX, int view, int width, int height,
                platform::Canvas& canvas);
  // A span of 0.001 or less: the axis tested and its message.
  struct tScaleProblem {
    char Axis;
    std::string Text;
  };
  // Fits the frame's limits into the canvas; a span too small scales by 1000 per pixel
  // of the canvas and is handed back.
  static std::vector<tScaleProblem> SetPlanViewScale(int width, int height);
  static void UpdateLimits(const t3Dpoint& point, bool reset);
  static tPixel ToPixel(const t3Dpoint& point);
  // Says in one box the scale messages this instance has not said yet.
  void SayScaleMessages();
  bool ScaleMessagesPending() const { return !pendingScale_.empty(); }

private:
  void DrawTriangle(const t3Dpoint& a, const t3Dpoint& b, const t3Dpoint& c, const std::string& aaLabel,
                    const std::string& ccLabel, platform::Color color, platform::Canvas& canvas) const;
  std::vector<tScaleProblem> pendingScale_;
  std::set<char> scaleAxesSaid_;
};

// The drawing primitives on the frame of the last drawing.
void DrawOriginCross(const t3Dpoint& point, int width, int height, platform::Canvas& canvas);
void DrawAArmLine(const t3Dpoint& p1, const t3Dpoint& p2, platform::Canvas& canvas);
void DrawMarkedPoint(const t3Dpoint& point, int radius, char letter, platform::Canvas& canvas);
// Placement 1 right, 2 above right, 3 below right, 4 above, -1 left; 1 and below also
// ring the point; 0 and other values write nothing.
void DrawPlacedLabel(const t3Dpoint& point, const std::string& text, platform::Canvas& canvas, int placement);
