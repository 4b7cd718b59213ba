#pragma once
// The roll-centre demonstration model: one axle reduced to a chassis with its centre of
// gravity and two double A-arm corners (or a solid axle's two side-view centres). It
// carries a lateral or a longitudinal tyre force through the links of each side, in the
// front or side view (2-D) and in space (3-D, with the tie rod), and finds the instant
// centres, the force application points, the kinematic and force-based roll centres and
// the pitch centre. The explanation steps through numbered items that draw it with force
// arrows (`DisplayRollCenterPlot`).
//
// A plain value object: its client calls Init, then the definitions, and draws. A value
// that cannot be formed is the no-value mark -99 (or a flag: RCvalid, FrontViewOK,
// SideViewOK, DistanceOK); each problem is said once per definition.

#include <array>
#include <set>
#include <string>

#include "analyses/rollcentre/rc_vector.h"
#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "platform/canvas.h"

inline constexpr double kRcNoValue = -99.0;

// One corner of the demonstration axle.
struct tRcDemoSide {
  bool IsMacPherson = false;
  t3Dpoint Contact, Hub, Below;
  t3Dpoint A, B, C, D, E, F, S, T;
  double TireDiameter = 0.0, RimWidth = 0.0, Camber = 0.0, ToeSteer = 0.0;
  // ---- front view, in the lateral plane through the contact ----
  t3Dpoint LowerPivot, LowerBJ, LowerExt, UpperPivot, UpperBJ, UpperExt;
  bool FrontViewOK = false;
  t3Dpoint FrontIC, FAP2d;
  double ICLength = 0.0;
  t3Dpoint SteerAim;
  // ---- the tie rod against the instant axis ----
  t3Dpoint AxisNear, TieRodNear;
  double TieRodDistance = 0.0, DistanceUnderCG = 0.0, DistanceAdjustment = 0.0;
  bool DistanceOK = false;
  // ---- side view, in the fore-aft plane through the contact ----
  bool SideViewOK = false;  // the four projections and their crossing were found
  t3Dpoint SVSA, SideFAP;
  t3Dpoint ProjA, ProjC, ProjD, ProjF;
  // ---- lateral balance ----
  double LateralForce = 0.0;
  double UpperForce2d = 0.0, LowerForce2d = 0.0, JackingForce2d = 0.0, FAP2dHeight = 0.0;
  double ForceUpperD = 0.0, ForceUpperF = 0.0, ForceLowerA = 0.0, ForceLowerC = 0.0, ForceSteer = 0.0,
         ForceJacking = 0.0;
  double FAP3dHeight = 0.0;
  // ---- longitudinal balance ----
  bool Inboard = false;
  double LongForce = 0.0;
  double UpperForceSide = 0.0, LowerForceSide = 0.0, JackingForceSide = 0.0, SideFAPHeight = 0.0;
  double Anti3dHeight = 0.0;
  std::array<double, 6> LongForces3d{};

  double Yc() const { return Contact.Y; }
  double Xc() const { return Contact.X; }
  // Where a longitudinal force acts: the hub for inboard brakes or drive, else the ground.
  const t3Dpoint& LongPoint() const { return Inboard ? Hub : Contact; }
};

// The points and values that define a double A-arm corner (G, a strut point, is not used).
struct tRcCornerInput {
  t3Dpoint Contact, A, B, C, D, E, F, S, T, H;
  bool IsMacPherson = false;
  double TireDiameter = 0.0, RimWidth = 0.0, Camber = 0.0, ToeSteer = 0.0;
};
// A solid axle's side: its side-view instant centre is the solver's.
struct tRcAxleInput {
  t3Dpoint Contact, H, SVSA;
  double TireDiameter = 0.0, RimWidth = 0.0, Camber = 0.0, ToeSteer = 0.0;
};

// The explanation's lessons; each steps through a range of items.
struct tRcOption {
  int Start = 0, Last = 0;
  bool SideView = false, Inboard = false, Cycles = false, RefusedForSolidAxle = false;
};
// The option's row, or nullptr for an unknown option.
const tRcOption* RcOption(int option);
// Whether an item can be drawn at all (item 20 and the gaps between the lessons cannot).
bool IsRcItem(int item);

class tRollCenter {
public:
  std::string FileName, Name;
  bool Metric = false, SolidAxle = false;
  t3Dpoint CG, ForceBasedRC, PitchCenter;
  double Wheelbase = 0.0, LoadFactor = 80.0, SecondFactor = 0.0;
  tRcDemoSide Right, Left;
  double Roll = 0.0;
  double RightSpring1 = 0.0, RightSpring2 = 0.0, RightSpringRate = 0.0;
  double LeftSpring1 = 0.0, LeftSpring2 = 0.0, LeftSpringRate = 0.0;
  t3Dpoint KinematicRC;
  bool RCvalid = true;
  // ---- the plot set-up of the last call ----
  double PlotOriginX = 0.0, PlotOriginY = 0.0, PlotOriginZ = 0.0;
  double PlotElevation = 0.0, PlotRotation = 0.0, PlotSpin = 0.0, PlotScale = 0.0, PlotVectorScale = 0.0;
  bool PlotSideView = false;
  int PlotWidth = 0, PlotHeight = 0, PlotLineHeight = 0;
  tDrawVector Vector;
  tDrawingUnit Drawing;  // the four views of the 3-D items

  void Init(const std::string& name, const std::string& fileName);
  void SetSolidAxle(bool value) { SolidAxle = value; }
  void DefineChassis(const t3Dpoint& cg, bool metric, double wheelbase, double loadFactor, double secondFactor,
                     bool solidAxle);
  void DefineRightSide(const tRcCornerInput& corner) { DefineSide(Right, corner, true); }
  void DefineLeftSide(const tRcCornerInput& corner) { DefineSide(Left, corner, false); }
  void DefineRightAxleSide(const tRcAxleInput& axle) { DefineAxleSide(Right, axle); }
  void DefineLeftAxleSide(const tRcAxleInput& axle) { DefineAxleSide(Left, axle); }
  void DefineSprings(double roll, double rightSpring1, double rightSpring2, double rightSpringRate,
                     double leftSpring1, double leftSpring2, double leftSpringRate);
  void ComputeKinematicRC();
  void Done() { Vector.Done(); }

  // ---- the computations of one side ----
  void ComputeIC(tRcDemoSide& side);
  void ComputeSVSA_IC(tRcDemoSide& side);
  void Compute2dForces(tRcDemoSide& side, double lateralForce);
  void Compute3dForces(tRcDemoSide& side, bool longitudinal, double force);
  void ComputeSteeringDistance(tRcDemoSide& side);
  void ComputeSideView2dForces(tRcDemoSide& side);
  void ComputeSideViewFromSVSA(tRcDemoSide& side);
  void ComputeLongitudinal(bool accelerating, bool inboard);

  // ---- the explanation ----
  bool DeclareOption(int option, int& item, bool& inboard, bool& sideView);
  bool GetNextStep(int option, int& item);
  void SetRCdemoPlotItemScale(bool metric, bool sideView, int height, int width, double multiple, int item);
  void SetRCdemoPlotScale(bool metric, bool sideView, double originX, double originY, double originZ,
                          double elevation, double rotation, double spin, double scale, double vectorScale,
                          int width, int height);
  // Draws one item; moveFactor is the animation's place, advanced while an arrow moves.
  void DisplayRollCenterPlot(int item, int values, platform::Canvas& canvas, double& moveFactor, bool showText,
                             bool inboard);
  void WriteLateralText(int item, platform::Canvas& canvas);
  void WriteAntiText(int item, platform::Canvas& canvas);
  void WriteBroomText(int item, platform::Canvas& canvas);

  // ---- the displays ----
  void DisplayLateral(int item, int values, platform::Canvas& canvas, double& moveFactor);
  void DisplayRollResistance(int item, platform::Canvas& canvas);
  void DisplayLongitudinal(int step, bool accelerating, int values, platform::Canvas& canvas, double& moveFactor);
  void DisplayLongAnti(int step, int values, platform::Canvas& canvas);
  void DisplayLateralAnti(int step, int values, platform::Canvas& canvas);
  void DisplayLoadTransfer(int step, bool longitudinal, bool showText, platform::Canvas& canvas);
  void DisplayBroom(int step, platform::Canvas& canvas, double& moveFactor);
  // The axle in four views (plan, rear, side, magnified plan): view 1 the whole right
  // corner, views 2 to 4 closer to its instant centre; zoom in per cent of the fitted scale.
  void DisplayThreeDView(int view, double zoom, platform::Canvas& canvas);
  void DrawFrontTyres(platform::Canvas& canvas);
  void DrawLinks(platform::Canvas& canvas, bool sideMode);
  void DrawSideView(platform::Canvas& canvas);
  // Text on the value grid: columns from the right (< 0), centred (0) or from the left.
  void WriteValue(platform::Canvas& canvas, int column, int row, const std::string& text) const;
  void WriteNumber(platform::Canvas& canvas, int column, int row, double value) const;
  void WritePoint(platform::Canvas& canvas, int column, int row, const t3Dpoint& p) const;

  // Says a problem once per definition of the chassis.
  void ReportOnce(const std::string& key, const std::string& text);

private:
  void DefineSide(tRcDemoSide& side, const tRcCornerInput& corner, bool right);
  void DefineAxleSide(tRcDemoSide& side, const tRcAxleInput& axle);
  void WriteTextLines(platform::Canvas& canvas, const std::string& one, const std::string& two);
  int lastItem_ = -1;
  std::set<std::string> reported_;
};

// Colour of a shade: below 0 darker, above 0 lighter (components 0 to 255).
platform::Color ShadeColor(int blue, int green, int level, int red);
