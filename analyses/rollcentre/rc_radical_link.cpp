// The distance between the two bell cranks' N points, solved against design.

#include "analyses/rollcentre/rc_radical_link.h"

#include <cmath>

#include "analyses/rollcentre/rc_vector.h"
#include "body/rigid_part.h"
#include "core/drawing_unit.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/label_places.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"
#include "tables/reports/report_reading.h"

namespace {

// Compares the solved position of each side's pivot, rod and spring with the design points and
// draws both in rear view. Load must succeed before Draw has figures to show: it fills one record
// per side, right first, then works out the N to N distances from the two records. Draw reads
// those records and changes none of them. A side that does not close keeps its design points only,
// and the value -99.0 stands for a distance that could not be worked out.
constexpr double kR2D = 57.29577951308232;

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// The rear-view direction from a to b, degrees from upright.
double RearAngle(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::AngleOfVector(b.Y - a.Y, b.Z - a.Z) * kR2D; }

struct tParts {
  const t3Dpart *Pivot = nullptr, *Rod = nullptr, *Spring = nullptr;
};

// The pointers are borrowed from the model, so they hold only as long as it does. With no model
// all three are null, which Readable turns into a plain false.
tParts PartsOf(const TSuspensionGeometryRecord& g, bool right) {
  if (!g.Model) return {};
  const tKinematicModel& m = *g.Model;
  return {(right ? m.pPivotR : m.pPivotL).get(), (right ? m.pRodR : m.pRodL).get(),
          (right ? m.pSpringR : m.pSpringL).get()};
}

bool Readable(const t3Dpart* part) { return part && part->HaveLocalPoints; }

}  // namespace

// True means the analysis must not go on. It returns at the first unreadable pivot or rod, so the
// user sees one message even when both sides fail. The spring is not tested, because the analysis
// can run without it.
bool tRadicalLink::RefuseUnsolved(const TSuspensionGeometryRecord& g) {
  for (const bool right : {true, false}) {
    const tParts parts = PartsOf(g, right);
    if (!Readable(parts.Pivot) || !Readable(parts.Rod)) {
      platform::ShowMessage("The suspension has not been computed: compute it before the Radical Link analysis.");
      return true;
    }
  }
  return false;
}

bool tRadicalLink::Load(const TSuspensionGeometryRecord& g) {
  FileName = g.Suspension_File_Name;
  // N exists only with the pot wanted and attached in mode 4; every angle, PN length and N
  // distance below depends on this flag.
  HaveN = g.Want_Data_Pot && g.Attach_Poten == 4;
  NotClosed.clear();
  const tSolvedPosition solved(g);
  for (int k = 0; k < 2; ++k) {
    const bool right = k == 0;
    const int twin = right ? 0 : 100;
    tRadicalSide& s = Sides[static_cast<std::size_t>(k)];
    // Starting from a fresh record keeps values of an earlier load from showing on a side that now
    // has no spring or does not close.
    s = tRadicalSide{};
    const tParts parts = PartsOf(g, right);
    if (!Readable(parts.Pivot) || !Readable(parts.Rod)) return false;
    tRadicalPoints& d = s.Design;
    // Left-hand points are numbered 100 above the right-hand ones: P is 29 on the right and 129 on
    // the left.
    const auto design = [&](int n) { return TrueDesignPoint(g, n + twin); };
    d.P = design(29), d.Q = design(30), d.M = design(31), d.W = design(32);
    d.U = design(27), d.V = design(28), d.N = design(64);
    if (HaveN) s.DesignAngle = RearAngle(d.P, d.N), s.DesignPN = Distance(d.P, d.N);
    s.Closed = solved.Closed(right);
    if (!s.Closed) {
      // Only the first failing side is reported, so the right one wins when both fail.
      if (NotClosed.empty()) NotClosed = solved.NotClosedLine(right);
      continue;
    }
    tRadicalPoints& p = s.Present;
    // Local point numbers differ from the design numbers: on the pivot 0 is P, 1 is Q and 5 is N;
    // on the rod 0 is M and 1 is W.
    PartPointAt(parts.Pivot, 0, p.P);
    PartPointAt(parts.Pivot, 1, p.Q);
    PartPointAt(parts.Rod, 0, p.M);
    PartPointAt(parts.Rod, 1, p.W);
    if (HaveN) PartPointAt(parts.Pivot, 5, p.N);
    // The spring counts only when both of its ends were read, so U and V are never used singly.
    s.HaveSpring = Readable(parts.Spring) && PartPointAt(parts.Spring, 0, p.U) && PartPointAt(parts.Spring, 1, p.V);
    if (HaveN) s.PresentAngle = RearAngle(p.P, p.N);
    if (s.HaveSpring) {
      s.DesignSpring = Distance(d.U, d.V);
      s.PresentSpring = Distance(p.U, p.V);
    }
  }
  // Present and Difference need both sides closed, while Design needs only N. With N points 410
  // apart by design and 412 when solved, Difference is 2, positive when they have moved apart.
  Present = Design = Difference = -99.0;
  if (HaveN) {
    Design = Distance(Sides[0].Design.N, Sides[1].Design.N);
    if (Sides[0].Closed && Sides[1].Closed) {
      Present = Distance(Sides[0].Present.N, Sides[1].Present.N);
      Difference = Present - Design;
    }
  }
  return true;
}

void tRadicalLink::Draw(platform::Canvas& canvas, int width, int height) const {
  canvas.pen = {};
  canvas.brush = {rc_colors::White};
  canvas.Rectangle({0, 0, width, height});
  const int th = canvas.TextHeight("X");
  canvas.brush = {rc_colors::Yellow};
  const std::string name = FileNameThatFits(canvas, FileName, width, 4);
  if (!name.empty()) {
    canvas.Rectangle({0, 0, canvas.TextWidth(name) + 8, th + 4});
    canvas.TextOut(2, 2, name);
  }
  canvas.brush = {rc_colors::White};
  canvas.MoveTo(0, height - 1), canvas.LineTo(width, height - 1);
  canvas.MoveTo(width / 2, 0), canvas.LineTo(width / 2, height);
  canvas.TextOut(2, th + 6, "Radical Link analysis");
  // The right rod end sets the scale, from its design place if that side did not close. Zero must
  // be caught here because the scale divides by it.
  const double across = std::fabs(Sides[0].Closed ? Sides[0].Present.W.Y : Sides[0].Design.W.Y);
  if (across == 0.0) {
    canvas.TextOut(2, 3 * th + 4, "No scale: the right rod end stands on the centre line.");
    return;
  }
  // This puts the right W at Scale/150 of the window height from the centre line, whatever the
  // car's size. With Scale 50, height 600 and W 200 out, the factor is 50 * 600 / (200 * 150) = 1,
  // so W lands 200 pixels out.
  const double scale = Scale * height / (across * 150.0);
  // Y runs from the middle of the window and Z up from its bottom edge, hence the subtraction from
  // height.
  const auto at = [&](const t3Dpoint& p) {
    return platform::CanvasPoint{width / 2 + RoundPixel(scale * p.Y), height - RoundPixel(scale * p.Z)};
  };
  const auto line = [&](const t3Dpoint& a, const t3Dpoint& b, platform::Color colour, int pen) {
    canvas.pen = {colour, pen};
    const platform::CanvasPoint from = at(a), to = at(b);
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
  };
  // Letters of points that fall on one place stand side by side.
  platform::LabelPlaces letterPlaces;
  for (const tRadicalSide& s : Sides) {
    const tRadicalPoints &d = s.Design, &p = s.Present;
    const std::pair<const char*, const t3Dpoint*> letters[] = {{"P", &p.P}, {"Q", &p.Q}, {"M", &p.M}, {"W", &p.W},
                                                               {"V", &p.V}, {"U", &p.U}, {"N", &p.N}};
    for (const auto& [letter, point] : letters) {
      if (!s.Closed) break;
      // The points are told apart by address, so the letters can be reordered freely.
      if ((point == &p.U || point == &p.V) && !s.HaveSpring) continue;
      if (point == &p.N && !HaveN) continue;
      const platform::CanvasPoint c = at(*point);
      letterPlaces.TextOut(canvas, c.x, c.y, letter);
    }
    const platform::Color black = rc_colors::Black;
    // Thin lines are the design position; the solved one follows in pen width 3 and so lies on
    // top.
    for (const auto& [a, b] : {std::pair{&d.P, &d.Q}, {&d.P, &d.M}, {&d.Q, &d.M}, {&d.M, &d.W}}) line(*a, *b, black, 1);
    if (s.HaveSpring) {
      for (const auto& [a, b] : {std::pair{&d.M, &d.V}, {&d.P, &d.V}, {&d.Q, &d.V}}) line(*a, *b, black, 1);
      line(d.V, d.U, rc_colors::Maroon, 1);
    }
    if (!s.Closed) continue;
    for (const auto& [a, b] : {std::pair{&p.P, &p.Q}, {&p.P, &p.M}, {&p.Q, &p.M}}) line(*a, *b, black, 3);
    if (s.HaveSpring) {
      line(p.M, p.V, black, 3);
      line(p.P, p.V, rc_colors::Red, 3), line(p.Q, p.V, rc_colors::Red, 3);
    }
    line(p.M, p.W, rc_colors::Lime, 3);
    if (s.HaveSpring) line(p.V, p.U, rc_colors::Maroon, 3);
  }
  if (HaveN) {
    // Present stays at -99.0 unless both sides closed, so this test also keeps unsolved N points
    // from being drawn.
    if (Present != -99.0) line(Sides[0].Present.N, Sides[1].Present.N, rc_colors::Maroon, 3);
    line(Sides[0].Design.N, Sides[1].Design.N, rc_colors::Maroon, 1);
  }
  canvas.pen = {};
  // The order matches Sides: the right side's figures go at the right edge, the left side's at the
  // left.
  const int columns[] = {width - canvas.TextWidth("XXXXXXXXXXX"), 2};
  for (int k = 0; k < 2; ++k) {
    const tRadicalSide& s = Sides[static_cast<std::size_t>(k)];
    // Change in spring length from design, negative when the spring is shorter than designed.
    const double spring = s.HaveSpring && s.Closed ? s.PresentSpring - s.DesignSpring : -99.0;
    const std::pair<int, double> rows[] = {{3 * th + 4, s.PresentAngle},   {4 * th + 6, s.DesignAngle},
                                           {5 * th + 8, s.DesignPN},       {7 * th + 12, s.DesignSpring},
                                           {8 * th + 14, s.PresentSpring}, {9 * th + 16, spring}};
    for (const auto& [row, value] : rows) canvas.TextOut(columns[k], row, ResultText10(value));
  }
  canvas.TextOut(width / 2 - canvas.TextWidth("XXXXXX"), th + 4, ResultText10(Difference));
}
