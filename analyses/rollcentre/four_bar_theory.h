#pragma once
// One planar four-bar linkage of a double A-arm corner seen in the front view (Y across,
// Z up; X is carried along but enters no length or angle unless said): its static
// position, an altered position reached after an input movement (a ride movement for the
// roll-centre dialogs), the instant and inverse centres of both, and first-order estimates
// of how far each link turns for the movement. The roll-centre dialogs keep four or five
// of them, built from the corner's points:
//   - the base link BaseOne-BaseTwo stands still; link one turns about BaseOne carrying
//     MoveOne, link two about BaseTwo carrying MoveTwo; the coupler joins the two;
//   - BaseAdd and Bas2Add are added points fixed to the base, MoveAdd one moving with it;
//   - every point has an altered twin ending in A; Extra and Perp are auxiliary lines.
// Nothing fails the caller: a routine that meets bad geometry says so (platform
// messages) and carries on. A value that cannot be formed (a zero divisor, an inverse
// sine beyond 1, a part built from such a value) is the no-value mark -99, never NaN;
// an angle of lines that do not meet is -999.

#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "platform/canvas.h"

// The no-value mark of a length, ratio or interpolation, and of an angle of lines that
// do not meet.
inline constexpr double kNoFourBarValue = -99.0;
inline constexpr double kNoFourBarAngle = -999.0;

// Which centre the estimates are taken about.
enum tInsCenOption : int {
  kAboutInstantCentre = 0,  // the coupler turns about the instant centre
  kAboutInverseCentre = 1,  // the linkage seen with the coupler held still
  kAboutNeither = 2,        // only the option-free values
};

struct tFourBarTheory {
  // ---- identity ----
  std::string Name;         // shown in every message and atop the drawings
  std::string Description;  // the geometry's description, in the report title
  bool Metric = false;
  double Movement = 1.0;  // signed input movement from the static to the altered position
  int InsCenOption = kAboutInstantCentre;

  // ---- points, static and altered ----
  t3Dpoint BaseOne, BaseTwo, MoveOne, MoveTwo, BaseAdd, MoveAdd, Bas2Add;
  bool HaveAlter = true;
  t3Dpoint BaseOneA, BaseTwoA, MoveOneA, MoveTwoA, BaseAddA, MoveAddA, Bas2AddA;
  t3Dpoint ExtraOne, ExtraOneA, ExtraTwo, ExtraTwoA;
  bool HaveBaseAdd = false, HaveBas2Add = false;
  int Bas2AddOption = 0;  // Bas2Add drawn joined to BaseAdd (0) or to MoveOne (1)
  bool HaveMoveAdd = false;
  bool MoveAddOnBaseTwo = false;  // MoveAdd drawn joined to BaseTwo, else to MoveOne
  bool HaveExtra = false, HaveExtraA = false;
  bool CheckMoveLength = false;  // the last SetMoveAlter asked for the coupler check
  t3Dpoint PerpOne, PerpOneA, PerpTwo, PerpTwoA;
  bool HavePerp = false, HavePerpA = false;
  double DistPerp = 0.0, DistPerpA = 0.0;
  t3Dpoint WorkOne, WorkTwo;  // MoveOneA and MoveTwoA carried back by the value drawing

  // ---- centres ----
  t3Dpoint InsCen, InsCenA;
  double InsCenAngle = 0.0, InsCenAngleA = 0.0;  // degrees
  double IC_to_Base1 = 0.0, ICA_to_Base1A = 0.0, IC_to_Base2 = 0.0, IC_to_MoveAdd = 0.0;
  t3Dpoint InvCen, InvCenA;
  double InvCenAngle = 0.0, InvCenAngleA = 0.0;  // radians
  double RCheight = 0.0, RCheightA = 0.0;
  double CouplerBaseAngleA = 0.0;  // radians

  // ---- lengths ----
  double DistBase = 0.0, DistMove = 0.0, DistOne = 0.0, DistTwo = 0.0;
  double DistExtra = 0.0, DistExtraA = 0.0;

  // ---- estimates (Calculate4barEstimates); radians unless the name ends in Deg ----
  double LinkOneYZ = 0.0, LinkTwoYZ = 0.0;
  double CenToMoveAdd = 0.0, MoveAddSlope = 0.0, MoveAddArc = 0.0;
  double MoveAddTravel = 0.0, CentreTurn = 0.0;
  double LinkOneTravel = 0.0, LinkOneTurn = 0.0, LinkOneTurnDeg = 0.0;
  t3Dpoint FootOnLinkOne, FootOnLinkOneA;
  double PerpToLinkOne = 0.0, PerpToLinkOneA = 0.0;
  double CenToLinkOne = 0.0, CenToBaseOne = 0.0, CenToExtraTwo = 0.0;
  double RatioOne = 0.0, EstLinkOneTravel = 0.0, EstLinkOneTurnDeg = 0.0;
  double CenToMoveTwo = 0.0, CenToSecond = 0.0;
  double LinkRatio = 0.0, LinkAngle = 0.0, LinkAngleA = 0.0;
  double RatioLength = 0.0, RatioCentreDist = 0.0, CentreRatio = 0.0, BaseRatio = 0.0;
  double RatioProduct = 0.0, AngleProduct = 0.0;
  double RatioTwo = 0.0, EstLinkTwoTravel = 0.0, LinkTwoTravel = 0.0, LinkTwoTurn = 0.0;
  t3Dpoint TurnedBaseTwo, TurnedMoveOne, EstPerpPoint;
  double EstChord = 0.0, EstArc = 0.0;
  double CrossAngle = 0.0, CrossSin = 0.0, CrossCos = 1.0;
  double CenAToMoveAddA = 0.0, CenAToLinkOneA = 0.0, CenAToBaseOneA = 0.0, CenAToMoveTwoA = 0.0,
         CenAToSecondA = 0.0;
  double dCenToMoveAdd = 0.0, dCenToLinkOne = 0.0, dCenToBaseOne = 0.0, dCenToMoveTwo = 0.0, dCenToSecond = 0.0;
  double RateCenToMoveAdd = 0.0, RateCenToLinkOne = 0.0, RateCenToBaseOne = 0.0, RateCenToMoveTwo = 0.0,
         RateCenToSecond = 0.0;
  double CentreShift = 0.0;
  double EstDerivRate = 0.0, EstDeriv1 = 0.0, EstDeriv2 = 0.0, EstDeriv3 = 0.0, EstDeriv4 = 0.0, EstDeriv = 0.0;
  double EstimatedRotation = 0.0;  // degrees, of the last rotation estimate

  // ---- drawing ----
  tDrawingUnit Drawing;
  int DrawMode = 0;
  int DrawLayout = 0;  // 0 to 3: panels from 1, long unit texts at 3
  int LineHeight = 0, TextWidth12 = 0, ValueColumn = 0;
  int BoxWidth = 0, BoxHeight = 0;
  t3Dpoint DrawMin, DrawMax;
  std::string UnitText = "in";
  std::string RadiansText = " radians", DegreesText = " degrees";

  // ---- alignment of the altered base onto the static one ----
  t3Dpoint AlignShift;
  double AlignTurn = 0.0, AlignSin = 0.0, AlignCos = 1.0;

  // ---- set-up (four_bar_theory.cpp) ----
  void Init(int insCenOption, bool metric, const std::string& description, const std::string& name);
  void Done() { Drawing.Done(); }
  void SetBase(const t3Dpoint& baseOne, const t3Dpoint& baseTwo);
  void SetMove(const t3Dpoint& moveOne, const t3Dpoint& moveTwo);
  void SetBaseAdd(const t3Dpoint& point);
  void SetBas2Add(const t3Dpoint& point, int option);
  void SetMoveAdd(const t3Dpoint& point, bool onBaseTwo);
  // The auxiliary line: a pivot (one) and its foot on the other arm's line (two); the
  // estimates measure the offsets along that arm from the foot.
  void SetExtra(const t3Dpoint& one, const t3Dpoint& two);
  void SetExtraA(const t3Dpoint& one, const t3Dpoint& two);
  void SetPerp(const t3Dpoint& one, const t3Dpoint& two);
  void SetPerpA(const t3Dpoint& one, const t3Dpoint& two);
  void SetStaticOnly(bool staticOnly) { HaveAlter = !staticOnly; }
  void SetBaseAlter(const t3Dpoint& baseOneA, const t3Dpoint& baseTwoA, double movement);
  void SetMoveAlter(const t3Dpoint& moveOneA, const t3Dpoint& moveTwoA, bool checkMoveLength);
  void SetBaseAddA(const t3Dpoint& point);
  void SetBas2AddA(const t3Dpoint& point);
  void SetMoveAddA(const t3Dpoint& point);

  // ---- centres and estimates (four_bar_theory.cpp, four_bar_estimates.cpp) ----
  t3Dpoint Determine4barInstantCenter();
  t3Dpoint Determine4barInverseCenter();
  double GetInsCenAngle() const { return InsCenAngle; }
  t3Dpoint Determine4barInstantCenterAlter();
  t3Dpoint Determine4barInverseCenterAlter();
  double GetInsCenAngleAlter() const { return InsCenAngleA; }
  double GetBaseOneRatio(bool showValues) const;
  // Change (degrees) of one link turned into the matching turn of link one about the
  // instant centre, degrees; the label is the caller's name for it.
  double EstimateMoveOneRotation(const std::string& label, double change, double unused1 = 0.0,
                                 double unused2 = 0.0);
  // A movement scaled by the caller's ratio of distances turned into a turn, degrees.
  double EstimateBaseTwoRotation(const std::string& label, double change);
  void Calculate4barEstimates();

  // ---- front-view helpers ----
  static double DistanceYZ(const t3Dpoint& P, const t3Dpoint& Q);
  // Point turned about Centre in the front view to the given distance, by Turn radians
  // from its Z-angle; X kept.
  static t3Dpoint RotatePointYZ(const t3Dpoint& point, const t3Dpoint& centre, double distance, double turn);
  void VerifyLinks(const t3Dpoint& baseOneT, const t3Dpoint& baseTwoT, const t3Dpoint& moveOneT,
                   const t3Dpoint& moveTwoT, const std::string& caller) const;
  void ComputeAlignment();
  t3Dpoint AlignPoint(const t3Dpoint& point) const;

  // ---- report (four_bar_report.cpp) ----
  // The detail report, with the goal iteration when Goal > 0 (the wanted rate of the
  // instant centre's distance to MoveAdd per unit movement).
  void Show4barDetails(std::vector<std::string>& lines, double goal);
  // The estimated change of the instant centre's distance to MoveAdd for a trial upper
  // inner point, listed into lines when asked.
  double ComputeInsCenChange(const t3Dpoint& upperInner, bool list, std::vector<std::string>& lines) const;

  // ---- drawing (four_bar_drawing.cpp, four_bar_panels.cpp) ----
  // Mode 0 the static linkage, 1 with the altered one where it stands, 2 with the altered
  // one carried back onto the static base. Left, Top, Width and Height bound the box
  // (Width and Height its right and bottom edges).
  void DrawFourBar(int mode, int drawLayout, double scale, bool pivotsOnly, bool largeFont, int left, int top,
                   int width, int height, platform::Canvas& canvas);
  void DrawValues(platform::Canvas& canvas, double rideStep);
  void DrawInstantValues(platform::Canvas& canvas, double rideStep);
  void DrawMovementValue(platform::Canvas& canvas, double movement, double value) const;
  void DrawLink(const t3Dpoint& P, const t3Dpoint& Q, platform::Canvas& canvas) const;
  void DrawMarker(const t3Dpoint& P, int size, platform::Canvas& canvas) const;
  void ComputeDrawLimits(bool pivotsOnly);
  void ExtendDrawLimits(const t3Dpoint& P);

  // The point checks of the setters, also run by the drawing.
  void CheckZeroPoint(const t3Dpoint& point, const std::string& label) const;
  void CheckAlterPoint(const t3Dpoint& point, const std::string& label) const;

private:
  enum class tPairSlot { Base, Move, Extra, ExtraA, Perp, PerpA };
  void StorePair(tPairSlot slot, const t3Dpoint& one, const t3Dpoint& two);
  void StoreAddedAlter(t3Dpoint& target, const t3Dpoint& point, bool haveStatic, const char* label,
                       const char* staticLabel);
  void DrawHeightPanel(platform::Canvas& canvas) const;
  void DrawTravelPanel(platform::Canvas& canvas) const;
  void DrawAnglePanel(platform::Canvas& canvas) const;
  void DrawExtendedCoupler(platform::Canvas& canvas);
  void DrawRotationRows(platform::Canvas& canvas, double rideStep) const;
};

// Y-angle (from +Y toward +Z) and Z-angle (from +Z toward +Y) of a front-view vector, radians.
double YAngle(double dy, double dz);
double ZAngle(double dy, double dz);
