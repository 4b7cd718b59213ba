// The value panels written beside a four-bar drawing: a left column from the top, a
// bottom column from the bottom and a value column at the right (ValueColumn). Nothing
// is written below layout 1; layout 3 adds the unit suffixes and the long labels. Ratios
// by the ride step or by the movement are skipped when it is (near) zero.

#include <cmath>

#include "analyses/rollcentre/four_bar_theory.h"
#include "analyses/rollcentre/four_bar_values.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_drawing_style.h"
#include "platform/messages.h"

using namespace four_bar_values;
using jig_drawing::SetPen;
namespace colours = jig_drawing;

namespace {

// The smallest ride step or movement, in either sign, for which the rows tested against it are
// written. The tests use greater-than, so exactly 0.001 is still refused. Other rows test Movement
// against exact zero and are still written for a movement of 0.0005.
constexpr double kSmallStep = 0.001;
constexpr int kLeftColumn = 10;

// The rows of one drawing's text columns.
struct tRows {
  // Both members are references, so a tRows is made on the stack by each panel method and must not
  // outlive the drawing or the canvas.
  const tFourBarTheory& f;
  platform::Canvas& canvas;
  bool debug() const { return f.DrawLayout == 3; }
  std::string Suffix(const std::string& text) const { return debug() ? text : ""; }
  void Left(int row, const std::string& text) { canvas.TextOut(kLeftColumn, row * f.LineHeight, text); }
  // Rows count upward from the lower edge here: with a BoxHeight of 480 and a LineHeight of 20,
  // row 4 lands at 400 and row 1 at 460. Rows from the top share this column, so a lower box
  // brings the two blocks closer together.
  void Bottom(int row, const std::string& text) { canvas.TextOut(kLeftColumn, f.BoxHeight - row * f.LineHeight, text); }
  void Value(int row, const std::string& text) { canvas.TextOut(f.ValueColumn, row * f.LineHeight, text); }
  void ValueBottom(int row, const std::string& text) {
    canvas.TextOut(f.ValueColumn, f.BoxHeight - row * f.LineHeight, text);
  }
};

// The base line and the line through two other points crossed in the front view, the
// crossing taken at BaseOne's X; false when they do not meet.
bool CrossBaseLine(const tFourBarTheory& f, const t3Dpoint& one, const t3Dpoint& two, const char* caller,
                   t3Dpoint& crossing) {
  double y = 0.0, z = 0.0;
  if (!GeoMath::IntersectTwoLines(GeoMath::kJig, f.BaseOne.Y, f.BaseOne.Z, f.BaseTwo.Y, f.BaseTwo.Z, one.Y, one.Z,
                                  two.Y, two.Z, true, caller, y, z))
    return false;
  // The crossing is written only on success; after a false return the caller's point is as it was.
  // Taking BaseOne's X means that a distance from BaseOne to the crossing has no part along X, so
  // it is a pure front-view length.
  crossing = {f.BaseOne.X, y, z, 0};
  return true;
}

// The line P-Q drawn at twice its length about its middle.
void DrawDoubled(const tFourBarTheory& f, const t3Dpoint& P, const t3Dpoint& Q, platform::Canvas& canvas) {
  // Half the line is added at both ends. With P.Y at 10 and Q.Y at 14 the half is 2, and the line
  // runs from 8 to 16: length 8 in place of 4, with the middle still at 12.
  const t3Dpoint half{(Q.X - P.X) / 2.0, (Q.Y - P.Y) / 2.0, (Q.Z - P.Z) / 2.0, 0};
  f.DrawLink({P.X - half.X, P.Y - half.Y, P.Z - half.Z, 0}, {Q.X + half.X, Q.Y + half.Y, Q.Z + half.Z, 0}, canvas);
}

}  // namespace

// Besides drawing the static coupler in black and the altered one in red, this leaves the aligned
// altered ends in WorkOne and WorkTwo. DrawValues crosses that pair with the base line later, so
// it has to call this first.
void tFourBarTheory::DrawExtendedCoupler(platform::Canvas& canvas) {
  SetPen(canvas, colours::kBlack);
  DrawDoubled(*this, MoveOne, MoveTwo, canvas);
  WorkOne = AlignPoint(MoveOneA);
  WorkTwo = AlignPoint(MoveTwoA);
  if (!HaveAlter) return;
  SetPen(canvas, colours::kRed);
  DrawDoubled(*this, WorkOne, WorkTwo, canvas);
}

void tFourBarTheory::DrawRotationRows(platform::Canvas& canvas, double rideStep) const {
  tRows rows{*this, canvas};
  SetPen(canvas, colours::kRed);
  // How far the line from BaseOne to BaseTwo has turned between the static and the altered
  // position. The angles are subtracted in radians and converted once. A turn of 0.5 degrees over
  // a ride step of 2 gives 0.25 on the lowest row.
  const double dAngle = Deg(YAngle(BaseTwoA.Y - BaseOneA.Y, BaseTwoA.Z - BaseOneA.Z) -
                            YAngle(BaseTwo.Y - BaseOne.Y, BaseTwo.Z - BaseOne.Z));
  rows.Bottom(4, "Rotate   " + ResultText10(Deg(AlignTurn)) + " deg");
  rows.Bottom(3, "dAngle   " + ResultText10(dAngle));
  rows.Bottom(2, "dRide    " + ResultText10(rideStep));
  if (std::fabs(rideStep) > kSmallStep) rows.Bottom(1, "dAng/dX  " + ResultText10(dAngle / rideStep));
}

// The centre option picks the set of rows, and DrawLayout picks how much of it is written: 0 only
// the coupler, 1 the main results, 2 the ratios and terms behind them, 3 the suffixes too. The
// numbers come from members filled beforehand, so Calculate4barEstimates has to run first for the
// two centre options.
void tFourBarTheory::DrawValues(platform::Canvas& canvas, double rideStep) {
  DrawExtendedCoupler(canvas);
  tRows rows{*this, canvas};
  const bool write = DrawLayout >= 1, more = DrawLayout >= 2;
  if (InsCenOption == kAboutInstantCentre || InsCenOption == kAboutInverseCentre) {
    if (write) {
      SetPen(canvas, colours::kBlack);
      rows.Left(2, "dLng/dRid " + ResultText10(EstDeriv) + rows.Suffix(" " + UnitText + "/" + UnitText));
      // First-order change of length: the rate times the movement. A rate of -0.4 and a movement
      // of 2 show -0.8.
      if (std::fabs(Movement) > kSmallStep)
        rows.Left(3, "dIC_Lngth " + ResultText10(Prod(EstDeriv, Movement)) + rows.Suffix(" " + UnitText));
      rows.Left(5, "Est dAng  " + ResultText10(EstimatedRotation) + rows.Suffix(" degree"));
      if (std::fabs(Movement) > kSmallStep)
        rows.Left(6, "dAng/dRid " + ResultText10(Quot(EstimatedRotation, Movement)) + rows.Suffix(" deg/" + UnitText));
    }
    if (more) {
      rows.Left(8, "Ratio1 =  " + ResultText10(RatioOne) +
                       rows.Suffix(" = " + ResultText10(GeoMath::PointDistance(InvCen, BaseTwo)) + " / " +
                                   ResultText10(GeoMath::PointDistance(InvCen, MoveAdd))));
      rows.Left(9, "DistBase  " + ResultText10(DistBase));
      rows.Left(10, "Ratio2rad " + ResultText10(BaseRatio) + rows.Suffix(" = 1/DistBase " + ResultText10(DistBase)));
      rows.Left(12, "InverseIC " + ResultText10(InsCen.Y) + " " + ResultText10(InsCen.Z));
      rows.Left(13, "DistOne   " + ResultText10(DistOne));
      rows.Left(14, "IC-Move1  " + ResultText10(IC_to_Base2));
      rows.Left(15, "Ratio3rad " + ResultText10(CentreRatio) + rows.Suffix(" = DistOne/Inv-M1"));
      rows.Left(17, "kRatio rad " + ResultText10(EstDerivRate) + ResultText10(Deg(EstDerivRate)) + " degrees");
      rows.Left(18,
                "dLng/dRide " + ResultText10(EstDeriv) + " " + ResultText10(GeoMath::PointDistance(InvCen, BaseOne)));
      // Rows 19 to 22 are the four terms that Calculate4barEstimates adds to make EstDeriv on row
      // 23, so a surprising total can be traced to the term that causes it.
      rows.Left(19, "EstDeriv1  " + ResultText10(EstDeriv1));
      rows.Left(20, "EstDeriv2  " + ResultText10(EstDeriv2));
      rows.Left(21, "EstDeriv3  " + ResultText10(EstDeriv3));
      rows.Left(22, "EstDeriv4  " + ResultText10(EstDeriv4));
      rows.Left(23, "EstDeriv   " + ResultText10(EstDeriv));
    }
    if (write) {
      SetPen(canvas, colours::kRed);
      // The bottom block is laid out by fixed row numbers: angles on 13 to 11, distances on 9 to
      // 6, and DrawRotationRows on 4 to 1. A new row has to fit one of the gaps or move its
      // neighbours.
      rows.Bottom(13, "Static   " + ResultText10(Deg(LinkAngle)) + " deg");
      rows.Bottom(12, "Dynamic  " + ResultText10(Deg(LinkAngleA)) + " deg");
      rows.Bottom(11, "Dyn-Stat " + ResultText10(Deg(LinkAngleA - LinkAngle)) + " deg");
      rows.Bottom(9, "Static   " + ResultText10(CenToSecond) + ResultText10(DistPerp) + " in");
      rows.Bottom(8, "Dynamic  " + ResultText10(CenAToSecondA) + ResultText10(DistPerpA) + " in");
      const double change = CenAToSecondA - CenToSecond;
      rows.Bottom(7, "Dyn-Stat " + ResultText10(change) + " in");
      if (Movement != 0.0) rows.Bottom(6, "dLength  " + ResultText10(Quot(change, Movement)));
      DrawRotationRows(canvas, rideStep);
    }
    // Only the crossing service's own word on parallel lines comes of this.
    t3Dpoint crossing;
    CrossBaseLine(*this, MoveOne, MoveTwo, "Inverse Instant Center  O_4barTheoryUnit", crossing);
  } else if (InsCenOption == kAboutNeither) {
    const double toBaseTwo = GeoMath::PointDistance(InvCen, BaseTwo), toMoveTwo = GeoMath::PointDistance(InvCen, MoveTwo);
    // This overwrites the member RatioOne, so drawing with this option changes what later readers
    // of the ratio see. It is set before the layout tests, and therefore at layout 0 as well.
    RatioOne = Quot(toBaseTwo, toMoveTwo);
    if (write) {
      SetPen(canvas, colours::kBlack);
      rows.Left(2, "Est dAng  " + ResultText10(EstimatedRotation) + rows.Suffix(" degree"));
    }
    if (more) {
      rows.Left(3, "Ratio1 =  " + ResultText10(RatioOne) +
                       rows.Suffix(" = " + ResultText10(toBaseTwo) + " / " + ResultText10(toMoveTwo)));
      rows.Left(4, "DistBase  " + ResultText10(DistBase));
      rows.Left(5, "Ratio2rad " + ResultText10(BaseRatio) + rows.Suffix(" = 1/DistBase"));
      rows.Left(6, "DistOne   " + ResultText10(DistOne));
      rows.Left(7, "IC-Move1  " + ResultText10(IC_to_Base2));
      rows.Left(8, "Ratio3rad " + ResultText10(CentreRatio) + rows.Suffix(" = DistOne/Inv-M1"));
    }
    if (write) {
      DrawRotationRows(canvas, rideStep);
      SetPen(canvas, colours::kRed);
      t3Dpoint crossing, crossingA;
      if (CrossBaseLine(*this, MoveOne, MoveTwo, "Inverse Instant Center  O_4barTheoryUnit", crossing)) {
        const double d1 = GeoMath::PointDistance(crossing, BaseOne);
        rows.Value(4, ResultText10(d1));
        // The altered coupler is crossed with the unaltered base line. Both crossings thus lie on
        // one line and both distances start at the same BaseOne, which makes their difference a
        // shift along that line.
        if (CrossBaseLine(*this, WorkOne, WorkTwo, "Inverse Instant Center Alter  O_4barTheoryUnit", crossingA)) {
          const double d2 = GeoMath::PointDistance(crossingA, BaseOne);
          rows.Value(4, ResultText10(d2));
          rows.Value(3, ResultText10(d2 - d1));
          if (std::fabs(rideStep) > kSmallStep) {
            rows.Value(2, ResultText10((d2 - d1) / rideStep));
            // The shift as a percentage of the static distance per unit of ride. With d1 50, d2 51
            // and a ride step of 2, row 2 shows 0.5 and this row 100 / (50 * 2) = 1 %.
            rows.Value(1, ResultText10(Quot(100.0 * (d2 - d1), d1 * rideStep)) + " %");
          }
        }
      }
    }
  } else {
    // The coupler is already on the canvas when an unknown option is reported; the return then
    // skips the travel and height panels.
    platform::ShowMessage("DrawValues InsCenOption " + std::to_string(InsCenOption) + " is not defined",
                          platform::MessageKind::Error);
    return;
  }
  if (write) {
    // LineHeight is tested first because it divides. A box of 480 with lines of 20 holds 24 rows
    // and gets the travel panel; one of 470 does not. The height panel has no such test.
    if (LineHeight > 0 && BoxHeight / LineHeight >= 24) DrawTravelPanel(canvas);
    DrawHeightPanel(canvas);
  }
  SetPen(canvas, colours::kBlack);
}

void tFourBarTheory::DrawTravelPanel(platform::Canvas& canvas) const {
  tRows rows{*this, canvas};
  SetPen(canvas, colours::kRed);
  const std::string unit = " " + UnitText;
  rows.Value(6, ResultText10(MoveAddTravel) + unit + " Tire");
  rows.Value(7, ResultText10(LinkOneTravel) + unit + " LBJ");
  rows.Value(8, ResultText10(LinkTwoTravel) + unit + " UBJ");
  rows.Value(9, ResultText10(EstChord) + unit + " Uin");
  rows.Value(11, ResultText10(LinkRatio) + " deg Low");
  rows.Value(12, ResultText10(RatioProduct) + " deg Inv");
  rows.Value(13, ResultText10(AngleProduct) + " deg Ins");
}

void tFourBarTheory::DrawHeightPanel(platform::Canvas& canvas) const {
  tRows rows{*this, canvas};
  const bool debug = rows.debug();
  // Layout 3 switches the whole panel to the longer number format with the unit. The other layouts
  // get the short number alone.
  const auto number = [&](double v) { return debug ? ResultText15(v) + " " + UnitText : ResultText10(v); };
  if (DrawLayout >= 2) {
    SetPen(canvas, colours::kBlack);
    rows.ValueBottom(5, debug ? "Under CG height" : "Under CG");
    rows.ValueBottom(4, number(RCheight));
    SetPen(canvas, colours::kRed);
    rows.ValueBottom(3, number(RCheightA));
    rows.ValueBottom(2, number(RCheightA - RCheight) + (debug ? " dMoment" : ""));
  }
  // The starting row depends on how many rows follow. With an altered position the block fills
  // rows 11 down to 7, without one rows 8 and 7, so it stays above the "Under CG" rows 5 to 2
  // either way.
  const int h = HaveAlter ? 11 : 8;
  SetPen(canvas, colours::kBlack);
  rows.ValueBottom(h, debug ? "InsCen-LowerInn" : "IC-LowIn");
  rows.ValueBottom(h - 1, number(CenToBaseOne));
  if (!HaveAlter) return;
  SetPen(canvas, colours::kRed);
  const double change = CenAToBaseOneA - CenToBaseOne;
  rows.ValueBottom(h - 2, number(CenAToBaseOneA));
  rows.ValueBottom(h - 3, number(change));
  if (Movement != 0.0) rows.ValueBottom(h - 4, number(Quot(change, Movement)));
}

void tFourBarTheory::DrawAnglePanel(platform::Canvas& canvas) const {
  tRows rows{*this, canvas};
  SetPen(canvas, colours::kRed);
  rows.Value(5, ResultText15(LinkAngleA) + rows.Suffix(RadiansText));
  rows.Value(6, ResultText15(Deg(LinkAngleA)) + rows.Suffix(DegreesText));
  SetPen(canvas, colours::kBlack);
  rows.Value(7, ResultText15(Deg(LinkAngle)) + rows.Suffix(DegreesText));
  SetPen(canvas, colours::kRed);
  rows.Value(8, ResultText15(Deg(LinkAngleA - LinkAngle)) + rows.Suffix(DegreesText));
  rows.Value(10, ResultText15(DistanceYZ(BaseOneA, ExtraTwoA)) + rows.Suffix(" Perp"));
  rows.Value(11, ResultText15(CenAToBaseOneA) + rows.Suffix(" IC-Lin"));
  // Altered minus static, so a positive value means the point has become farther from the centre.
  // The rates below divide by Movement and are left out when it is exactly zero.
  const double lowIn = CenAToBaseOneA - CenToBaseOne, contact = CenAToMoveAddA - CenToMoveAdd;
  rows.Value(13, ResultText15(lowIn) + rows.Suffix(" dIC-Lin"));
  if (Movement != 0.0) rows.Value(14, ResultText15(Quot(lowIn, Movement)) + rows.Suffix(" rate"));
  rows.Value(16, ResultText15(contact) + rows.Suffix(" dIC-CP"));
  if (Movement != 0.0) rows.Value(17, ResultText15(Quot(contact, Movement)) + rows.Suffix(" rate"));
}

// An estimate built from the turns of the two links: the auxiliary line is turned, the centre's
// distance follows from it, and the moved centre is measured against MoveAdd. The second argument
// is not read; the rates here divide by Movement.
void tFourBarTheory::DrawInstantValues(platform::Canvas& canvas, double) {
  SetPen(canvas, colours::kBlack);
  DrawDoubled(*this, MoveOne, MoveTwo, canvas);
  if (DrawLayout < 1) return;
  tRows rows{*this, canvas};
  const bool debug = rows.debug();
  const auto withDegrees = [&](double radians) {
    return ResultText10(radians) + (debug ? ResultText10(Deg(radians)) : "");
  };
  // The front-view triangle of the auxiliary line and the estimate it gives.
  const double diag = DistanceYZ(BaseOne, BaseTwo), b = DistanceYZ(ExtraTwo, BaseOne);
  const double off = DistanceYZ(ExtraTwo, BaseTwo);
  // The angle at BaseOne between the diagonal to BaseTwo and the auxiliary line. With an offset of
  // 3 and a DistExtra of 4 the diagonal is 5, and 5 times the cosine gives the 4 back. Taking
  // LinkTwoTurn off the angle gives the line's length after the turn.
  const double ang = GeoMath::AngleOfVector(off, DistExtra);
  const double estPerp = Prod(diag, Cos(Diff(ang, LinkTwoTurn)));
  const double dT = Diff(LinkOneTurn, LinkTwoTurn);
  // In the right triangle of the centre, BaseOne and the auxiliary line, the distance from centre
  // to BaseOne is the perpendicular over the sine of the angle at the centre. A perpendicular of 4
  // at 30 degrees gives 8.
  const double estLength = Quot(estPerp, Sin(Sum(LinkAngle, dT)));
  const double dL = Diff(estLength, CenToBaseOne);
  const t3Dpoint estIC = RotatePointYZ(InsCen, BaseOne, Sum(CenToBaseOne, dL), Rad(LinkOneTurnDeg));
  // Without a usable estimated centre the no-value mark is passed on, instead of being measured as
  // if it were a coordinate.
  const double dCP = NoValue(estIC.Y) ? kNoFourBarValue : Diff(DistanceYZ(MoveAdd, estIC), CenToMoveAdd);
  // Row 2 is kept for the main result, which is written last because it needs dCP. The counter
  // runs on from 4 and each bare increment leaves an empty row, so the blue estimates start at row
  // 17, or at 20 in layout 3 after its three extra lines.
  int row = 4;
  const auto line = [&](const std::string& text) { rows.Left(row++, text); };
  SetPen(canvas, colours::kBlack);
  line("IC-Tire CP  " + ResultText10(CenToMoveAdd) + rows.Suffix(" " + UnitText));
  line("IC-Lower BJ " + ResultText10(CenToLinkOne) + rows.Suffix(" " + UnitText));
  line("Ratio1 LBJ/CP " + ResultText10(RatioOne));
  ++row;
  line("IC-LowerInn " + ResultText10(CenToBaseOne) + rows.Suffix(" " + UnitText));
  line("Lower A=arm  " + ResultText10(DistOne));
  line("LBJ_Radian " + withDegrees(LinkOneTurn));
  ++row;
  line("IC-Up Inner " + ResultText10(CenToSecond) + rows.Suffix(" " + UnitText));
  line("Upper A-arm  " + ResultText10(DistTwo));
  line("UBJ_Radian " + withDegrees(LinkTwoTurn));
  line("InsCen angle  " + withDegrees(LinkAngle));
  ++row;
  if (debug) {
    line("Large Triangle" + ResultText10(b) + ResultText10(CenToExtraTwo) + ResultText10(CenToBaseOne));
    line("Small Triangle" + ResultText10(b) + ResultText10(off) + ResultText10(diag));
    line("Ins. Center.  " + ResultVectorText10(InsCen));
  }
  SetPen(canvas, colours::kBlue);
  line("d InsCen angle" + withDegrees(dT));
  line("InsCenA angle " + withDegrees(Sum(LinkAngle, dT)));
  line("Estimate Perp " + ResultText10(estPerp));
  line("Est IC-LowerIn" + ResultText10(estLength));
  line("d InsCen-LowIn" + ResultText10(dL));
  line("d InsCen-LowIn" + ResultText10(Quot(dL, Movement)) + " rate");
  if (debug) line("Estimate I.C. " + ResultVectorText10(estIC));
  line("d InsCen-TireC" + ResultText10(dCP));
  line("d InsCen-TireC" + ResultText10(Quot(dCP, Movement)) + " rate");
  rows.Left(2, "dLng/dRide  " + ResultText10(Quot(dCP, Movement)) + rows.Suffix(" " + UnitText));
  if (LineHeight > 0 && BoxHeight / LineHeight >= 24) DrawAnglePanel(canvas);
  DrawHeightPanel(canvas);
  SetPen(canvas, colours::kBlack);
}

void tFourBarTheory::DrawMovementValue(platform::Canvas& canvas, double movement, double value) const {
  if (DrawLayout < 3) return;
  tRows rows{*this, canvas};
  rows.Value(14, ResultText10(movement) + " Movement");
  rows.Value(15, ResultText10(value) + " Whatever");
  // A plain division, so the threshold is what keeps a zero movement out of it.
  if (std::fabs(movement) > kSmallStep) rows.Value(16, ResultText10(value / movement) + " dWhat/dRide");
}
