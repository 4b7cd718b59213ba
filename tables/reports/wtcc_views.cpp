// The H-beam analysis' picture: four views of both sides' links, static in black and
// solved in red, with both tires at their design contacts, and the table of the solved
// uprights once the height search has converged.

#include "core/formatting.h"
#include "tables/reports/paint_messages.h"
#include "tables/reports/report_drawing.h"
#include "tables/reports/report_reading.h"
#include "tables/reports/wtcc_analysis.h"

namespace {

constexpr int kLeft = 100, kC = 3;

// Draws six segments: A-B, A-E, C-B, C-E, T-S and A-C. C comes as its own argument because the
// caller may pass one point shared by both sides instead of the side's own.
void DrawLinks(const tDrawingUnit& unit, platform::Canvas& canvas, const tWtccSide& s, const t3Dpoint& C) {
  for (const auto& [a, b] : {std::pair{&s.A, &s.B}, {&s.A, &s.E}, {&C, &s.B}, {&C, &s.E}, {&s.T, &s.S}, {&s.A, &C}})
    unit.DrawLine3D(*a, *b, canvas);
}

}  // namespace

void DrawWTCCViews(const tWtccAnalysis& analysis, tDrawingUnit& unit, platform::Canvas& canvas, int W, int H) {
  tPaintMessages quiet;
  canvas.pen = {};
  canvas.brush = {platform::colors::White};
  canvas.FillRect({0, 0, W, H});
  canvas.MoveTo(0, H / 2);
  canvas.LineTo(W, H / 2);
  // The vertical rule at 70 percent of the width must agree with LeftPercent below, or the frame
  // and the views part.
  canvas.MoveTo(W * 70 / 100, 0);
  canvas.LineTo(W * 70 / 100, H);
  const auto& st = analysis.Static;
  const auto& dy = analysis.Dynamic;
  const double D = analysis.TireDiameter;
  tViewLayout layout;
  layout.n = 1;
  layout.Caption = "H=Beam";
  layout.Area = {0, 0, W, H};
  layout.LeftPercent = 70;
  layout.ScalePercent = analysis.ScalePercent;
  // The distance between the two N points plus one rim width, half a rim for each side. With N.Y
  // at 30 and -30 and a rim of 10 the span is 70. It counts on side 0 having the larger Y.
  layout.SpanWidth = st[0].N.Y - st[1].N.Y + analysis.RimWidth;
  layout.SpanHeight = D;
  layout.X0 = st[0].A.X / 2.0;
  layout.Y0 = 0.0;
  layout.Z0 = D / 2.0;
  unit.DefineFourViews(layout, canvas);
  for (int k = 0; k < 2; ++k) {
    tTire3D tire;
    tire.Contact = st[static_cast<std::size_t>(k)].N;
    tire.RightSide = k == 0;
    tire.Diameter = D, tire.Width = analysis.RimWidth;
    unit.DrawTire3D(tire, canvas);
  }
  const TSuspensionGeometryRecord& g = analysis.Record();
  canvas.pen = {platform::colors::Black, 1};
  // In the solid case both sides hang on the single Cmid, otherwise each on its own design C.
  for (const tWtccSide& s : st) DrawLinks(unit, canvas, s, analysis.Solid() ? analysis.Cmid : s.C);
  canvas.pen.color = report_colors::Red();
  for (int k = 0; k < 2; ++k) {
    // A corner that did not close stands on the solvers' last trials: not drawn.
    if (!analysis.Closed[static_cast<std::size_t>(k)]) continue;
    // The solved C of an independent side is read from the record, where the left points lie kLeft
    // higher: point 3 for k = 0, point 103 for k = 1.
    const t3Dpoint C = analysis.Solid() ? analysis.DynamicC : SolvedPoint(g, kC + k * kLeft);
    DrawLinks(unit, canvas, dy[static_cast<std::size_t>(k)], C);
  }
  canvas.pen = {};
  // Converged needs both uprights solved and a settled height, so the table below never shows the
  // values of an unfinished search.
  if (!analysis.Converged) return;
  int left = 0, top = 0, width = 0, height = 0;
  unit.GetMagBox(left, top, width, height);
  canvas.font.color = platform::colors::Black;
  const int th = canvas.TextHeight("X");
  const auto& r = analysis.Uprights[0];
  const auto& l = analysis.Uprights[1];
  const std::string rows[] = {"Dynamic       Left     Right",
                              "Camber  " + ResultText10(l.Camber) + ResultText10(r.Camber),
                              "ToeSteer" + ResultText10(l.ToeSteer) + ResultText10(r.ToeSteer),
                              "Fore-Aft" + ResultText10(l.Contact.X) + ResultText10(r.Contact.X)};
  // Rows start at k = 1, which leaves one line free at the top of the box: with a text height of
  // 14 they fall 18, 34, 50 and 66 below top.
  for (int k = 1; k <= 4; ++k) canvas.TextOut(left + 2, top + k * (th + 2) + 2, rows[k - 1]);
}
