// Tubes, boxes and coils along the lines of the solid model's members.

#include "views/solid_line_surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/messages.h"
#include "views/solid_vectors.h"

using namespace solid_vectors;
using platform::kLineBreak;

namespace {

// Points closer than this are one point (the program's coordinate tolerance).
constexpr double kCoincident = 5e-4;
constexpr const char* kRoutine = "O_3surface  GenerateSurfaceFromLine";
constexpr int kCoilTurns = 7;

std::int32_t Level(std::int32_t DetailLevel) { return std::clamp(DetailLevel, 0, kMaximumDetailLevel); }

// The range test relies on the surface codes running without a gap from the tube to the second
// half.
bool KnownSurfaceType(std::int32_t type) { return type >= kSurfaceTube && type <= kSurfaceSecondHalf; }
bool IsBox(std::int32_t type) { return type == kSurfaceBox || type == kSurfaceTaperedBox; }

// The axis of the largest component of d: X before Y before Z on ties.
int MajorAxis(const t3Dpoint& d) {
  int major = 1;
  if (std::fabs(d.Y) > std::fabs(d.X)) major = 2;
  // The comparison is with the winner so far, not with X. The strict signs settle ties: (1, 1, 1)
  // gives X, and (1, 2, 2) gives Y.
  if (std::fabs(d.Z) > std::fabs(Coord(d, major))) major = 3;
  return major;
}

// A line's direction and the two cross axes square to it.
struct tLineFrame {
  t3Dpoint Along, First, Second;
};

// The two points must be apart, because the direction is divided by its length; UsableLine ensures
// this before a builder is run. A line along Z gets X and Y as its cross axes, one along X gets Y
// and Z.
tLineFrame FrameOf(const t3Dpoint& P1, const t3Dpoint& P2) {
  const t3Dpoint d = P2 - P1;
  const int major = MajorAxis(d);
  const t3Dpoint c1 = AxisVector(major == 1 ? 2 : 1), c2 = AxisVector(major == 3 ? 2 : 3);
  tLineFrame f;
  f.Along = Unit(d);
  // Neither cross axis can lie along the line, whose major component is its largest.
  f.First = Unit(c1 - Dot(c1, f.Along) * f.Along);
  // The second axis must lose its share of both earlier directions. Without the last term a
  // slanting line would get a skewed section.
  f.Second = Unit(c2 - Dot(c2, f.Along) * f.Along - Dot(c2, f.First) * f.First);
  return f;
}

std::string LineText(const tLineSurface& s, const t3Dpoint& P1, const t3Dpoint& P2) {
  return std::string("ERROR  ") + kRoutine + " " + s.Label + kLineBreak + "X1" + VectorToText10(P1) + kLineBreak +
         "X2" + VectorToText10(P2) + kLineBreak + "The line has no length and is left out.";
}

// Whether the sizes make a shape; says why not.
bool UsableSurface(const tLineSurface& s, tShapeProblems& problems) {
  // The type is tested first, because whether EndSize counts depends on it. One fault ends the
  // check, so a surface never gives both messages.
  if (!KnownSurfaceType(s.SurfaceType)) {
    problems.Add("type", "Unknown SurfaceType=" + std::to_string(s.SurfaceType) + kLineBreak + kRoutine);
    return false;
  }
  // An end size of zero is accepted and brings the tube to a point. Other shapes ignore EndSize,
  // so whatever it holds there does no harm.
  const bool endOk = s.SurfaceType != kSurfaceTaperedTube || (std::isfinite(s.EndSize) && s.EndSize >= 0.0);
  if (s.D1 > 0.0 && s.D2 > 0.0 && std::isfinite(s.D1) && std::isfinite(s.D2) && std::isfinite(s.Extension) &&
      std::isfinite(s.CapStart) && std::isfinite(s.CapEnd) && endOk)
    return true;
  problems.Add("size", std::string("ERROR  ") + kRoutine + " " + s.Label + kLineBreak + "Sizes" + RealToText10(s.D1) +
                           RealToText10(s.D2) + RealToText10(s.EndSize) + RealToText10(s.Extension) + kLineBreak +
                           "A member needs section sizes above zero: it is left out.");
  return false;
}

// Builds the panels of one line; the surface has been checked.
class tLineBuilder {
 public:
  // The builder keeps references to the surface and the store, so both must outlive it. The sines
  // and cosines are worked out once here, which lets one builder serve all the lines of a part.
  tLineBuilder(const tLineSurface& s, std::string_view ID, t3DsurfaceDraw& store)
      : s_(s), store_(store), level_(Level(s.DetailLevel)), n_(SectionStations(s.DetailLevel)) {
    panel_.IDsurface = std::string(ID);
    panel_.Color1 = s.Color1;
    panel_.Color2 = s.Color2;
    panel_.DrawOption = kDrawAlways;
    panel_.ComputePlanePoint = true;
    // All three conditions must hold: a tapered tube, the link kind and an ID that begins with
    // "Axle". The same section under another name is drawn without the limit applied in Band.
    axleRule_ = s.SurfaceType == kSurfaceTaperedTube && s.PartKind == kPartKindLink && ID.starts_with("Axle");
    angles_.resize(static_cast<std::size_t>(n_));
    for (std::int32_t i = 0; i < n_; ++i) {
      const double a = 2.0 * std::numbers::pi * i / n_;
      angles_[static_cast<std::size_t>(i)] = {std::sin(a), std::cos(a)};
    }
  }

  void Build(const t3Dpoint& P1, const t3Dpoint& P2) {
    // The ends and the frame must be set before any shape is built, since Offset, Band and Seat
    // read them from the members.
    P1_ = P1;
    P2_ = P2;
    frame_ = FrameOf(P1, P2);
    if (IsBox(s_.SurfaceType)) {
      Box();
    } else if (s_.SurfaceType == kSurfaceCoil) {
      Coil();
      // Each seat takes as its centre a point one line length back from itself, in the direction
      // from P2 to P1. For the first seat that is P2 mirrored through P1; for the second it is P1.
      if (s_.CapStart > 0.001) Seat(P1_, s_.CapStart, 2.0 * P1_ - P2_);
      if (s_.CapEnd > 0.001) Seat(P2_, s_.CapEnd, P1_);
    } else {
      Tube();
    }
  }

 private:
  // Offset of station i of a section of sizes a x b (full sizes) from the line.
  t3Dpoint Offset(std::int32_t i, double a, double b) const {
    // The remainder lets callers count past one turn. Station n_ is exactly station 0, so tubes
    // close without a rounding gap and a coil can go round seven times. The sizes are full widths,
    // hence the halves.
    const auto [s, c] = angles_[static_cast<std::size_t>(i % n_)];
    return (s * a / 2) * frame_.First + (c * b / 2) * frame_.Second;
  }

  // One tube or coil panel, cut along its line above the basic level.
  void Band(t3Dpoint a, t3Dpoint b, t3Dpoint c, t3Dpoint d) {
    panel_.Centre = Midpoint(a, b);
    if (axleRule_) {
      const double limit = std::fabs(s_.D1) > 60.0 ? 76.2 : 3.0;
      // Only X is held back, measured from the first end of the line. With D1 = 5 and P1 at X =
      // 100, corners stay between 97 and 103 whatever their Y and Z.
      for (t3Dpoint* p : {&a, &b, &c, &d}) p->X = std::clamp(p->X, P1_.X - limit, P1_.X + limit);
    }
    panel_.Corners = {a, b, c, d};
    panel_.Inner = P1_;
    // This return also guards the table below, whose index is level_ - 1. Levels 1, 2 and 3 cut a
    // panel into 1, 2 and 4 pieces.
    if (level_ == 0) {
      store_.DefineElement(panel_);
      return;
    }
    static constexpr std::array<std::int32_t, 3> kAlongLine{1, 2, 4};
    store_.DefineMultiElement(panel_, 1, kAlongLine[static_cast<std::size_t>(level_ - 1)]);
  }

  void Tube() {
    // One ratio scales both section sizes, so the far end keeps the proportions of the near one:
    // D1 = 2 with EndSize = 1 halves D2 as well. D1 is above zero by the earlier check.
    const double ratio = s_.SurfaceType == kSurfaceTaperedTube && s_.D2 > 0.001 ? s_.EndSize / s_.D1 : 1.0;
    const t3Dpoint middle = Midpoint(P1_, P2_);
    const t3Dpoint start = s_.SurfaceType == kSurfaceSecondHalf ? middle : P1_;
    const t3Dpoint end = s_.SurfaceType == kSurfaceFirstHalf ? middle : P2_;
    t3Dpoint lastA, lastB;
    // The loop visits n_ + 1 stations to make n_ panels. The first pass only records the starting
    // edge, and the last returns to station 0.
    for (std::int32_t i = 0; i <= n_; ++i) {
      const t3Dpoint o = Offset(i, s_.D1, s_.D2);
      const t3Dpoint A = start + o, B = end + ratio * o;
      if (i >= 1) Band(A, B, lastB, lastA);
      lastA = A;
      lastB = B;
    }
  }

  void Coil() {
    // The band is a third of a turn wide, and the pitch is added to the steps so that its leading
    // edge ends on P2. With 12 stations, pitchStations is 4, last is 84 and steps is 88: the final
    // B lies at 88/88 of the line. The station counts must stay multiples of 3 for the third to be
    // exact.
    const std::int32_t pitchStations = n_ / 3, last = kCoilTurns * n_;
    const double steps = last + pitchStations;
    const t3Dpoint d = P2_ - P1_;
    t3Dpoint lastA, lastB;
    for (std::int32_t i = 0; i <= last; ++i) {
      const t3Dpoint o = Offset(i, s_.D1, s_.D2);
      // A and B share one offset and differ only along the line, so the strip stays parallel to
      // the axis while i winds it around.
      const t3Dpoint A = P1_ + (i / steps) * d + o, B = P1_ + ((i + pitchStations) / steps) * d + o;
      if (i >= 1) Band(A, B, lastB, lastA);
      lastA = A;
      lastB = B;
    }
  }

  // A spring seat: a disc of the given diameter at one end, as a fan of triangles.
  void Seat(const t3Dpoint& at, double diameter, const t3Dpoint& centre) {
    // The seat is a copy, so its own inner point and centre do not disturb panel_. It inherits the
    // ID and colors of the coil.
    t3DpanelDefinition seat = panel_;
    seat.Inner = P1_;
    seat.Centre = centre;
    t3Dpoint last;
    for (std::int32_t i = 0; i <= n_; ++i) {
      const t3Dpoint R = at + Offset(i, diameter, diameter);
      if (i >= 1) {
        // The centre of the disc fills the first and last corner, which makes a triangle out of a
        // four-cornered panel.
        seat.Corners = {at, R, last, at};
        store_.DefineElement(seat);
      }
      last = R;
    }
  }

  void Box() {
    // A tapered box takes its ratio from its own two sizes and not from EndSize: D1 = 1 and D2 = 2
    // give a far end of 0.5 by 1.
    const double ratio = s_.SurfaceType == kSurfaceTaperedBox && s_.D2 > 0.001 ? s_.D1 / s_.D2 : 1.0;
    const t3Dpoint e = s_.Extension * frame_.Along;
    const t3Dpoint start = P1_ - e, end = P2_ + e;
    const auto corner = [&](double u, double v) {
      return (u * s_.D1 / 2) * frame_.First + (v * s_.D2 / 2) * frame_.Second;
    };
    // Each row holds the signs of two neighbouring corners, first U and then V. The rows give the
    // sides facing +First, -First, +Second and -Second; no row closes the ends.
    static constexpr std::array<std::array<double, 4>, 4> kFaces{
        {{+1, +1, +1, -1}, {-1, +1, -1, -1}, {+1, +1, -1, +1}, {+1, -1, -1, -1}}};
    for (const auto& [u1, u2, v1, v2] : kFaces) {
      const t3Dpoint U = corner(u1, u2), V = corner(v1, v2);
      panel_.Corners = {start + U, start + V, end + ratio * V, end + ratio * U};
      panel_.Inner = P1_;
      panel_.Centre = Midpoint(panel_.Corners[0], panel_.Corners[1]);
      if (level_ == 0)
        store_.DefineElement(panel_);
      else
        store_.DefineMultiElement(panel_, 2 * level_, 1);
    }
  }

  const tLineSurface& s_;
  t3DsurfaceDraw& store_;
  std::int32_t level_, n_;
  bool axleRule_ = false;
  std::vector<std::pair<double, double>> angles_;  // sine and cosine of each station
  t3DpanelDefinition panel_;
  t3Dpoint P1_, P2_;
  tLineFrame frame_;
};

// The line's ends when it has a length; says why not.
bool UsableLine(const t3Dpoint& P1, const t3Dpoint& P2, const tLineSurface& s, tShapeProblems& problems) {
  // The finite test comes first, so the distance is only taken between real points. Points exactly
  // at the tolerance still count as one.
  if (IsFinitePoint(P1) && IsFinitePoint(P2) && Distance(P1, P2) > kCoincident) return true;
  problems.Add("line", LineText(s, P1, P2));
  return false;
}

std::string PickText(const char* which, std::int32_t pick, const t3Dpart& part, std::int32_t maxLine) {
  return std::string("Invalid ") + which + " value of " + std::to_string(pick) + kLineBreak + "BodyPart is " +
         part.GetPartName() + kLineBreak + "MaxLine is " + std::to_string(maxLine) + kLineBreak + kRoutine;
}

}  // namespace

std::int32_t SectionStations(std::int32_t DetailLevel) {
  // A count must be a multiple of 3 for the coil, whose band is a third of a turn wide. A level
  // outside the range takes the nearest entry, so 7 gives 72.
  static constexpr std::array<std::int32_t, 4> kStations{12, 24, 36, 72};
  return kStations[static_cast<std::size_t>(Level(DetailLevel))];
}

void GenerateSurfaceAlongLine(const t3Dpoint& P1, const t3Dpoint& P2, const tLineSurface& surface, std::string_view ID,
                              t3DsurfaceDraw& store, tShapeProblems& problems) {
  // The surface is checked before the line, so a member with both faults reports only the one in
  // its surface.
  if (!UsableSurface(surface, problems) || !UsableLine(P1, P2, surface, problems)) return;
  tLineBuilder(surface, ID.substr(0, kSurfaceIDLength), store).Build(P1, P2);
}

void GenerateSurfaceFromLine(const t3Dpart* part, std::int32_t Pick1, std::int32_t Pick2, const tLineSurface& surface,
                             t3DsurfaceDraw& store, tShapeProblems& problems) {
  if (!part) return;
  const std::int32_t maxLine = part->GetNumberLines();
  // Line numbers run from 0 to maxLine inclusive. A negative Pick1 matches neither branch below,
  // so this full range stands and Pick2 is not looked at.
  std::int32_t first = 0, last = maxLine;
  if (Pick1 >= 0 && Pick1 <= maxLine) {
    first = Pick1;
    if (Pick2 < Pick1) {
      problems.Add("pick2", PickText("Pick2", Pick2, *part, maxLine));
      last = Pick1;
    } else {
      last = std::min(Pick2, maxLine);
    }
  } else if (Pick1 > maxLine) {
    problems.Add("pick1", PickText("Pick1", Pick1, *part, maxLine));
    if (Pick2 < 0)
      problems.Add("pick2", PickText("Pick2", Pick2, *part, maxLine));
    else
      last = std::min(Pick2, maxLine);
  }
  // A part with a negative maxLine ends here with an empty range. Checking the surface once before
  // the loop also spares a test for each line.
  if (first > last || !UsableSurface(surface, problems)) return;
  const std::string ID = part->GetPartName().substr(0, kSurfaceIDLength);
  tLineBuilder builder(surface, ID, store);
  for (std::int32_t n = first; n <= last; ++n) {
    t3Dpoint P1, P2;
    part->GetLinePoints(n, P1.X, P1.Y, P1.Z, P2.X, P2.Y, P2.Z);
    // A line without length is skipped and reported, and the rest of the part is still drawn.
    if (UsableLine(P1, P2, surface, problems)) builder.Build(P1, P2);
  }
}

void GenerateSurfaceFromLine(const t3Dpart* part, std::int32_t Pick1, std::int32_t Pick2, const tLineSurface& surface,
                             t3DsurfaceDraw& store) {
  // The collector lives for this call only, so faults are gathered over all the lines of one part
  // but not across parts.
  tShapeProblems problems;
  GenerateSurfaceFromLine(part, Pick1, Pick2, surface, store, problems);
}

void GenerateSurfaceBetweenPoints(const t3Dpoint& P1, const t3Dpoint& P2, const tLineSurface& surface,
                                  t3DsurfaceDraw& store) {
  tLineSurface member = surface;
  // The caller's surface is copied so that its seats can be dropped even when it describes a coil.
  // The label is cut to 11 characters, which "***AxisPnts" fills exactly.
  member.CapStart = member.CapEnd = 0.0;
  member.Label = ("***" + surface.Label).substr(0, 11);
  tShapeProblems problems;
  GenerateSurfaceAlongLine(P1, P2, member, "Axis", store, problems);
}

void GenerateSurfaceFromPointToLine(const t3Dpoint& P, const t3Dpoint& L1, const t3Dpoint& L2,
                                    const tLineSurface& surface, t3DsurfaceDraw& store) {
  tLineSurface member = surface;
  member.Label = "AxisPnts";
  t3Dpoint foot;
  // When P already lies on the line, the foot falls on P, and the member is reported as having no
  // length instead of being drawn.
  GeoMath::PointToLineDistance(L1, L2, P, foot);
  GenerateSurfaceBetweenPoints(P, foot, member, store);
}

void GenerateSurfaceAlongNormal(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R, const tLineSurface& surface,
                                t3DsurfaceDraw& store) {
  t3Dpoint normal = Cross(Q - P, R - P);
  // A plane's normal in the model's units squared: points closer than the tolerance span none.
  if (!std::isfinite(Length(normal)) || Length(normal) <= kCoincident * kCoincident) return;
  normal = Unit(normal);
  // Mirror images of one arm give normals that point opposite ways; facing up, the
  // blocks of the two sides are mirror images too.
  if (normal.Z < 0.0) normal = -1.0 * normal;
  GenerateSurfaceBetweenPoints(P, P + normal, surface, store);
}
