// The drawing of one four-bar in a front view filling its box: the static linkage in
// black with its centre lines, the altered one in red where it stands (mode 1) or carried
// back onto the static base (mode 2), the auxiliary lines, and the first values.

#include <algorithm>
#include <cmath>
#include <utility>

#include "analyses/rollcentre/four_bar_theory.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "jigs/jig_drawing_style.h"

using jig_drawing::SetPen;
namespace colours = jig_drawing;

namespace {

// Line widths for one drawing, picked once from the font choice so that heavy, medium and light
// strokes keep their order. The static links take the heaviest, the static centre lines and the
// altered links the middle one, and the markers and altered centre lines the lightest.
struct tPens {
  int link, centre, thin;
};

}  // namespace

// Draws through the scales held in Drawing, so SetRearScales has to have run for the present box
// before the first call.
void tFourBarTheory::DrawLink(const t3Dpoint& P, const t3Dpoint& Q, platform::Canvas& canvas) const {
  Drawing.DrawLine3D(P, Q, canvas);
}

void tFourBarTheory::DrawMarker(const t3Dpoint& P, int size, platform::Canvas& canvas) const {
  Drawing.DrawPointLabel(P, size, "", canvas);
}

// Widens the box per axis and never shrinks it: with DrawMin.Y at 2 and DrawMax.Y at 9, a point at
// Y = -3 moves the minimum to -3 and leaves the maximum. It needs limits already seeded with a
// real point.
void tFourBarTheory::ExtendDrawLimits(const t3Dpoint& P) {
  DrawMin = {std::min(DrawMin.X, P.X), std::min(DrawMin.Y, P.Y), std::min(DrawMin.Z, P.Z), 0};
  DrawMax = {std::max(DrawMax.X, P.X), std::max(DrawMax.Y, P.Y), std::max(DrawMax.Z, P.Z), 0};
}

void tFourBarTheory::ComputeDrawLimits(bool pivotsOnly) {
  // Seeding both limits with a point of the linkage, not with zero, keeps the origin from being
  // pulled into the view. With pivotsOnly the moving points do not count, so they may land outside
  // the fitted span.
  DrawMin = DrawMax = BaseOne;
  ExtendDrawLimits(BaseTwo);
  if (!pivotsOnly) {
    ExtendDrawLimits(MoveOne);
    ExtendDrawLimits(MoveTwo);
  }
  // The centre counts even with pivotsOnly. When the two arms are nearly parallel it lies far off,
  // and the linkage itself then comes out small.
  ExtendDrawLimits(InsCen);
  // The altered points bound the view only when there are any.
  if (!pivotsOnly && HaveAlter) ExtendDrawLimits(InsCenA);
  if (HaveBaseAdd) {
    ExtendDrawLimits(BaseAdd);
    ExtendDrawLimits(Bas2Add);
  }
  if (HaveMoveAdd) {
    ExtendDrawLimits(MoveAdd);
    if (!pivotsOnly && HaveAlter) ExtendDrawLimits(MoveAddA);
  }
}

// Mode 0 draws the static linkage without the altered links, mode 1 adds them where they stand,
// and mode 2 adds them carried onto the static base. Limits, alignment, text metrics and scales
// are all stored in members, and each must be ready before the drawing steps that read it.
void tFourBarTheory::DrawFourBar(int mode, int drawLayout, double scale, bool pivotsOnly, bool largeFont, int left,
                                 int top, int width, int height, platform::Canvas& canvas) {
  // 1. The box and the bounds.
  DrawMode = mode;
  DrawLayout = drawLayout;
  BoxWidth = width - left;
  BoxHeight = height - top;
  ComputeDrawLimits(pivotsOnly);
  // 2. The altered points carried back onto the static base.
  t3Dpoint baseOneT = BaseOneA, moveTwoT = MoveTwoA, perpOneT = PerpOneA, perpTwoT = PerpTwoA;
  // ComputeAlignment comes first because AlignPoint uses the shift and turn it sets. In other
  // modes the local copies simply keep the altered points as they are.
  if (mode == 2) {
    ComputeAlignment();
    if (HaveAlter) {
      baseOneT = AlignPoint(BaseOneA);
      TurnedBaseTwo = AlignPoint(BaseTwoA);
      TurnedMoveOne = AlignPoint(MoveOneA);
      moveTwoT = AlignPoint(MoveTwoA);
      // The same four altered points go in before and after the carry. A shift and a turn keep
      // lengths, so both sets should show the same links.
      if (CheckMoveLength) {
        VerifyLinks(BaseOneA, BaseTwoA, MoveOneA, MoveTwoA, "Alter");
        VerifyLinks(baseOneT, TurnedBaseTwo, TurnedMoveOne, moveTwoT, "Align");
      }
      if (HavePerpA) {
        perpOneT = AlignPoint(PerpOneA);
        perpTwoT = AlignPoint(PerpTwoA);
      }
    }
  } else {
    // A zero shift with sine 0 and cosine 1 is the move that changes nothing. It clears what an
    // earlier mode 2 drawing left, and the altered added points further down rely on it, since
    // they pass through AlignPoint in mode 1 too.
    AlignShift = {};
    AlignTurn = AlignSin = 0.0;
    AlignCos = 1.0;
  }
  // 3. The point checks.
  for (const auto& [p, label] : {std::pair{&BaseOne, "BaseOne"}, {&BaseTwo, "BaseTwo"}, {&MoveOne, "MoveOne"},
                                 {&MoveTwo, "MoveTwo"}})
    CheckZeroPoint(*p, label);
  // Pairs each optional point with its flag, so that a point that was never set is not reported as
  // a zero point.
  const struct {
    bool have;
    const t3Dpoint* point;
    const char* label;
  } added[] = {{HaveExtra, &ExtraOne, "ExtraOne"}, {HaveExtra, &ExtraTwo, "ExtraTwo"},
               {HaveExtraA, &ExtraOneA, "ExtraOneA"}, {HaveExtraA, &ExtraTwoA, "ExtraTwoA"},
               {HavePerp, &PerpOne, "PerpOne"}, {HavePerp, &PerpTwo, "PerpTwo"},
               {HavePerpA, &PerpOneA, "PerpOneA"}, {HavePerpA, &PerpTwoA, "PerpTwoA"},
               {HaveBaseAdd, &BaseAdd, "BaseAdd"}, {HaveMoveAdd, &MoveAdd, "MoveAdd"},
               {HaveBas2Add, &Bas2Add, "Bas2Add"}};
  for (const auto& a : added)
    if (a.have) CheckZeroPoint(*a.point, a.label);
  if (HaveAlter) {
    for (const auto& [p, label] : {std::pair{&BaseOneA, "BaseOneA"}, {&BaseTwoA, "BaseTwoA"},
                                   {&MoveOneA, "MoveOneA"}, {&MoveTwoA, "MoveTwoA"}})
      CheckZeroPoint(*p, label);
    // The altered added points have no flags of their own here; they follow those of the static
    // ones.
    if (HaveBaseAdd) CheckZeroPoint(BaseAddA, "BaseAddA");
    if (HaveBas2Add) CheckZeroPoint(Bas2AddA, "Bas2AddA");
    if (HaveMoveAdd) CheckZeroPoint(MoveAddA, "MoveAddA");
  }
  // 4. Pens, fonts and the text metrics of the panels.
  const tPens pens = largeFont ? tPens{9, 6, 3} : tPens{5, 3, 1};
  // The font size must be set before the measuring below, because row height and value column are
  // taken from it.
  if (largeFont) canvas.font.size = 14;
  LineHeight = canvas.TextHeight("X") + 2;
  TextWidth12 = canvas.TextWidth("123456789012");
  // Layout 3 has longer captions and gets a wider column: with a box of 400 and a twelve-digit
  // width of 80, values start at 240 there and at 280 otherwise.
  ValueColumn = DrawLayout == 3 ? BoxWidth - 2 * TextWidth12 : BoxWidth - (TextWidth12 + TextWidth12 / 2);
  // 5. The front view alone, fitted to the bounds.
  tViewLayout layout;
  layout.Caption = Name;
  // The view is centred on the middle of the limits: Y from -600 to 200 gives a centre of -200 and
  // a span of 800. X gets a centre but no span, as a front view shows only Y across and Z up.
  layout.X0 = (DrawMin.X + DrawMax.X) / 2.0;
  layout.Y0 = (DrawMin.Y + DrawMax.Y) / 2.0;
  layout.Z0 = (DrawMin.Z + DrawMax.Z) / 2.0;
  layout.SpanWidth = DrawMax.Y - DrawMin.Y;
  layout.SpanHeight = DrawMax.Z - DrawMin.Z;
  layout.ScalePercent = scale;
  layout.Area = {left, top, width, height};
  SetPen(canvas, colours::kBlack);
  Drawing.SetRearScales(layout, canvas);
  // 6. The file's description.
  SetPen(canvas, colours::kBlue);
  // Starts at a third of the box or after the name and four blanks, whichever is further right.
  // With left 0, width 300 and a name taking 130, that is 130, leaving 168 for the description.
  const int descriptionLeft = std::max(left + width / 3, canvas.TextWidth(Name + "    "));
  const std::string description = FileNameThatFits(canvas, Description, left + width - descriptionLeft - 2, 0);
  if (!description.empty()) canvas.TextOut(descriptionLeft, 2, description);
  // 7. The static linkage.
  SetPen(canvas, colours::kBlack, pens.link);
  DrawLink(BaseOne, BaseTwo, canvas);
  DrawLink(BaseOne, MoveOne, canvas);
  DrawLink(BaseTwo, MoveTwo, canvas);
  DrawLink(MoveOne, MoveTwo, canvas);
  SetPen(canvas, colours::kBlack, pens.centre);
  DrawLink(BaseOne, InsCen, canvas);
  DrawLink(BaseTwo, InsCen, canvas);
  SetPen(canvas, colours::kBlack, pens.thin);
  DrawMarker(BaseOne, 7, canvas);
  if (HaveBaseAdd) {
    DrawLink(BaseOne, BaseAdd, canvas);
    DrawMarker(BaseAdd, 5, canvas);
    SetPen(canvas, colours::kBlack, pens.thin, platform::PenStyle::Dot);
    DrawLink(BaseAdd, InsCen, canvas);
    // The pen stays as last set, so the solid one has to come back after the dotted line or the
    // next links would be dotted as well.
    SetPen(canvas, colours::kBlack, pens.thin);
    if (HaveBas2Add) {
      // Option 0 hangs the second added point from BaseAdd, any other value from MoveOne. The
      // altered linkage repeats this choice and must stay in step.
      DrawLink(Bas2AddOption == 0 ? BaseAdd : MoveOne, Bas2Add, canvas);
      DrawMarker(Bas2Add, 5, canvas);
    }
  }
  if (HaveMoveAdd) {
    DrawLink(MoveAddOnBaseTwo ? BaseTwo : MoveOne, MoveAdd, canvas);
    DrawMarker(MoveAdd, 5, canvas);
  }
  if (HaveBaseAdd && HaveMoveAdd) DrawLink(BaseAdd, MoveAdd, canvas);
  // 8. The altered linkage (never the points of a static-only analysis).
  if (mode >= 1 && HaveAlter) {
    SetPen(canvas, colours::kRed, pens.centre);
    if (mode == 2) {
      DrawLink(baseOneT, TurnedBaseTwo, canvas);
      DrawLink(baseOneT, TurnedMoveOne, canvas);
      DrawLink(TurnedBaseTwo, moveTwoT, canvas);
      DrawLink(TurnedMoveOne, moveTwoT, canvas);
      SetPen(canvas, colours::kRed, pens.thin);
      // The altered centre is carried here, with the same move as the four pivots, so its lines
      // still meet the turned links.
      const t3Dpoint centreT = AlignPoint(InsCenA);
      DrawLink(baseOneT, centreT, canvas);
      DrawLink(TurnedBaseTwo, centreT, canvas);
    } else {
      DrawLink(BaseOneA, BaseTwoA, canvas);
      DrawLink(BaseOneA, MoveOneA, canvas);
      DrawLink(BaseTwoA, MoveTwoA, canvas);
      DrawLink(MoveOneA, MoveTwoA, canvas);
      SetPen(canvas, colours::kRed, pens.thin);
      DrawLink(BaseOneA, InsCenA, canvas);
      DrawLink(BaseTwoA, InsCenA, canvas);
      DrawLink(MoveOneA, MoveAddA, canvas);
      DrawMarker(MoveAddA, 5, canvas);
      SetPen(canvas, colours::kRed, pens.thin, platform::PenStyle::Dot);
      DrawLink(BaseAddA, MoveAddA, canvas);
      DrawLink(BaseAddA, InsCenA, canvas);
      SetPen(canvas, colours::kRed, pens.thin);
    }
    // One set of calls serves both modes: carried points in mode 2, unchanged ones in mode 1.
    const t3Dpoint oneT = AlignPoint(BaseOneA), twoT = AlignPoint(BaseTwoA), moveOneT = AlignPoint(MoveOneA);
    const t3Dpoint baseAddT = AlignPoint(BaseAddA), bas2AddT = AlignPoint(Bas2AddA), moveAddT = AlignPoint(MoveAddA);
    if (HaveBaseAdd && HaveBas2Add) {
      DrawLink(oneT, baseAddT, canvas);
      DrawLink(Bas2AddOption == 0 ? baseAddT : moveOneT, bas2AddT, canvas);
      DrawMarker(baseAddT, 5, canvas);
      DrawMarker(bas2AddT, 5, canvas);
    }
    if (HaveMoveAdd) {
      DrawLink(MoveAddOnBaseTwo ? twoT : moveOneT, moveAddT, canvas);
      DrawMarker(moveAddT, 5, canvas);
    }
    if (HaveBaseAdd && HaveMoveAdd) DrawLink(baseAddT, moveAddT, canvas);
  }
  // 9. The auxiliary line and its first values.
  if (HaveExtra) {
    SetPen(canvas, colours::kLime, pens.centre);
    DrawLink(ExtraOne, ExtraTwo, canvas);
    if (HaveExtraA) {
      SetPen(canvas, colours::kGreen, pens.thin);
      DrawLink(ExtraOneA, ExtraTwoA, canvas);
    }
    if (DrawLayout > 0) {
      // Direction of the altered coupler less that of the altered base: 75 against 90 gives -15.
      CouplerBaseAngleA = YAngle(MoveTwoA.Y - MoveOneA.Y, MoveTwoA.Z - MoveOneA.Z) -
                          YAngle(BaseTwoA.Y - BaseOneA.Y, BaseTwoA.Z - BaseOneA.Z);
      const bool debug = DrawLayout == 3;
      SetPen(canvas, colours::kBlack, pens.thin);
      // Without an altered position there is no movement to show, so row 2 becomes a heading and
      // row 4 takes the static angle. Row 3 is written in both cases.
      if (HaveAlter) {
        canvas.TextOut(ValueColumn, 2 * LineHeight, ResultText10(Movement) + (debug ? " Movement" : " Move"));
      } else {
        canvas.TextOut(ValueColumn, 2 * LineHeight, "           derivative");
        canvas.TextOut(ValueColumn, 4 * LineHeight, ResultText10(InvCenAngle) + " InvCenAngle");
      }
      SetPen(canvas, colours::kRed, pens.thin);
      canvas.TextOut(ValueColumn, 3 * LineHeight, ResultText10(EstDeriv) + (debug ? " dLng/dRide" : " dLng"));
      // The two angles are expected to be equal and opposite, so -15 and 15 print nothing, while
      // -15 and 15.2 differ by 0.2 and both values appear for comparison.
      if (std::fabs(CouplerBaseAngleA + InvCenAngleA) > 0.001) {
        SetPen(canvas, colours::kBlack, pens.thin);
        canvas.TextOut(ValueColumn, 17 * LineHeight, RealToTrimmedText15(CouplerBaseAngleA));
        canvas.TextOut(ValueColumn, 18 * LineHeight, RealToTrimmedText15(InvCenAngleA));
      }
    }
  }
  // 10. The auxiliary pair.
  if (HavePerp) {
    SetPen(canvas, colours::kFuchsia, pens.centre);
    DrawLink(PerpOne, PerpTwo, canvas);
    if (HavePerpA) {
      // Static and altered pair share one colour; only the thinner line tells the altered one
      // apart.
      SetPen(canvas, colours::kFuchsia, pens.thin);
      DrawLink(mode == 2 ? perpOneT : PerpOneA, mode == 2 ? perpTwoT : PerpTwoA, canvas);
    }
  }
  // Leaves a black pen on the canvas for whatever is drawn next.
  SetPen(canvas, colours::kBlack);
}
