/*
 * Keeps the points of a pivot force problem in step with the solver object Pivot, whether they are
 * typed, set up from a bearing model or shifted by a drag. Typed values go from Points into Pivot;
 * DefineSpecialLinks works the other way and copies Pivot's points back. A drag turns mouse
 * distance into QOffset, sets up, solves, and gathers the messages until the release.
 * DrawSolverBox records the box size that the mouse handlers test against, so it has to run before
 * a drag.
 */
#include "analyses/bellcrank/force_workbench.h"

#include <algorithm>

#include "core/formatting.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tForceSpecialState ForceSpecialState;
namespace {
// The initialiser registers the reset at program start; nothing reads the constant itself, hence
// maybe_unused.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { ForceSpecialState.Reset(); });

// A small problem that solves as it stands: three links at P, two at Q, a spring-like
// sixth and the rod's force.
const std::array<t3Dpoint, 15> kDefaultPoints = {{{-1.375, 8.9, 14.125, 0},
                                                  {-1.375, 8.9, 14.125, 0},
                                                  {-0.375, 8.9, 14.125, 0},
                                                  {-1.375, 8.9, 14.125, 0},
                                                  {-1.375, 9.9, 14.125, 0},
                                                  {-1.375, 8.9, 14.125, 0},
                                                  {-1.375, 8.9, 15.125, 0},
                                                  {-1.25, 8.9, 14.125, 0},
                                                  {-1.375, 9.85, 18.65, 0},
                                                  {-1.25, 8.9, 14.125, 0},
                                                  {-0.251, 8.927, 14.147, 0},
                                                  {-1.375, 9.85, 18.65, 0},
                                                  {-1.375, 0.625, 19.0, 0},
                                                  {-1.375, 20.0, 6.0, 0},
                                                  {-1.375, 10.6, 15.3, 0}}};
// Name i belongs to points 2i + 1 and 2i + 2 of the table above, so V-U at index 5 goes with
// points 11 and 12.
const std::array<std::string, 6> kDefaultNames = {"P-X", "P-Y", "P-Z", "Q-1", "Q-2**", "V-U"};

}  // namespace

void tForceSpecial::Activate() {
  Points = kDefaultPoints;
  InputForce = 1000.0;
  Names = kDefaultNames;
  RightSide = true;
  SolverScale = 1.0;
  QOffset = {};
  Dragging = DragShown = false;
  SpringLinkForce = AxialLinkForce = 0.0;
  dragSaid_.clear();
  // A fresh object drops the links and forces of an earlier opening. It has to come before the
  // calls below, which would otherwise be undone.
  Pivot = t3DpivotForces{};
  Pivot.Init("Special forces");
  Pivot.SetPivotPoints(Points);
  Pivot.SetLinkNames(Names);
}

void tForceSpecial::SetCoordinate(int n, int axis, double value) {
  // n must lie in 0 to 14, as the index is not range-checked. An axis other than 0 or 1 means Z.
  t3Dpoint& p = Points[static_cast<std::size_t>(n)];
  (axis == 0 ? p.X : axis == 1 ? p.Y : p.Z) = value;
  // Pivot has to be told of the change, because ComputeSpecialForces solves from Pivot and does
  // not hand Points over.
  Pivot.SetPivotPoints(Points);
}

void tForceSpecial::DefineSpecialLinks(bool staticPoints, int method) {
  const double offset = Pivot.DefinePivotLinks(Record, RightSide, staticPoints, QOffset, method);
  // Other methods and unusable links leave the last good offset standing, and ComputeSpecialForces
  // goes on listing it.
  if (method == 2 && Pivot.LinksUsable) ForceSpecialState.PivotOffset = offset;
  FromPivot();
}

void tForceSpecial::FromPivot() { Points = Pivot.GetPivotPoints(); }

std::vector<std::string> tForceSpecial::ComputeSpecialForces() {
  std::vector<std::string> list;
  Pivot.ComputePivotForces(true, list, InputForce);
  // The caption takes 21 characters, so the cut at 31 leaves ten for the number.
  list.push_back(("Pivot Offset distance" + RealToText10(ForceSpecialState.PivotOffset)).substr(0, 31));
  SpringLinkForce = Pivot.LinkForce[5];
  AxialLinkForce = Pivot.LinkForce[0];
  return list;
}

void tForceSpecial::DrawSolverBox(platform::Canvas& canvas) {
  using platform::PenStyle;
  BoxWidth = canvas.Width();
  BoxHeight = canvas.Height();
  canvas.pen = {};
  canvas.pen.width = 0;
  canvas.brush = {};
  canvas.Rectangle({0, 0, BoxWidth, BoxHeight});
  const int H = BoxWidth / 2, V = BoxHeight / 2;
  const auto line = [&canvas](int x0, int y0, int x1, int y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
  };
  const auto vertical = [&](int x) { line(x, 0, x, BoxHeight); };
  vertical(H);
  line(0, V, BoxWidth, V);
  // A drag of 100 pixels counts 1.0 at scale 1, so the dashed lines stand one unit from the centre
  // and the dotted ones at halves.
  canvas.pen.style = PenStyle::Dash;
  vertical(H - 100), vertical(H + 100);
  canvas.pen.style = PenStyle::Dot;
  for (const int dx : {-50, 50, -150, 150}) vertical(H + dx);
  for (const int dy : {-50, 50}) line(0, V + dy, BoxWidth, V + dy);
  if (!DragShown) return;
  canvas.pen.style = PenStyle::Solid;
  line(X0, Y0, X1, Y1);
  canvas.TextOut(2, 2, RealToText10(QOffset.Y));
  canvas.TextOut(2, 22, RealToText10(QOffset.Z));
  canvas.TextOut(2, 42, RealToText10(SpringLinkForce) + "  ");
  canvas.TextOut(2, 62, RealToText10(AxialLinkForce) + "  ");
}

void tForceSpecial::MouseDown(int x, int y) {
  // The press is the zero of the drag: offsets are measured from here, not from the centre of the
  // box.
  X0 = X1 = x;
  Y0 = Y1 = y;
  Dragging = true;
  dragSaid_.clear();
}

void tForceSpecial::DragTo(int x, int y, std::vector<std::string>* listing) {
  X1 = x, Y1 = y;
  QOffset.X = 0.0;
  // At scale 1 a drag from (200, 150) to (250, 120) gives Y = 0.5 and Z = 0.3.
  QOffset.Y = (x - X0) * SolverScale * 0.01;
  QOffset.Z = (Y0 - y) * SolverScale * 0.01;  // up the screen is up the car
  DragShown = true;
  platform::GatheredMessages said;
  {
    // Without the route a warning could put up a box at each mouse move. The inner block ends the
    // route before the gathered texts are read.
    platform::ScopedMessageRoute route(said);
    DefineSpecialLinks(true, 2);
    std::vector<std::string> list = ComputeSpecialForces();
    if (listing) *listing = std::move(list);
  }
  // Texts stay in the order they were first said, and a warning repeated over many moves takes one
  // line.
  for (const std::string& text : said.Texts())
    if (std::find(dragSaid_.begin(), dragSaid_.end(), text) == dragSaid_.end()) dragSaid_.push_back(text);
}

bool tForceSpecial::MouseMove(int x, int y) {
  // Outside the box nothing is solved but the drag stays on, so it goes on when the mouse comes
  // back.
  if (!Dragging || x < 0 || y < 0 || x > BoxWidth || y > BoxHeight) return false;
  DragTo(x, y, nullptr);
  return true;
}

bool tForceSpecial::MouseUp(int x, int y, std::vector<std::string>& listing) {
  if (!Dragging || x < 0 || y < 0 || x > BoxWidth || y > BoxHeight) return false;
  Dragging = false;
  // Solves at the release point too, so the listing agrees with the last line drawn.
  DragTo(x, y, &listing);
  // A drag is one action: what its moves said comes once, each text once.
  if (!dragSaid_.empty()) platform::ShowMessage(platform::Lines(dragSaid_));
  dragSaid_.clear();
  return true;
}
