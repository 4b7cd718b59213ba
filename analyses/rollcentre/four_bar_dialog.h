#pragma once
// What the "4-bar Theory" dialog works out for a computed double A-arm car: its design
// ("static") corner and the last solved ("dynamic") one seen in the front view as four
// four-bar linkages (chassis and upright, lower and upper A-arm, each A-arm against the
// line from the instant centre to the contact), with their centres, angle and length
// estimates and the kinematic roll centre under the centre of gravity; and the trial of
// another right upper A-arm length. The texts of the dialog's labels come out by control
// name. Reads its own copy of the record; writes nothing back.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "analyses/rollcentre/four_bar_theory.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// One corner of the front view: the record's points and what is built of them.
struct tFourBarCorner {
  t3Dpoint A, B, C, D, E, F, Contact;
  t3Dpoint LowerInner, UpperInner;  // the pivot axes at the fore-aft station of the ball joints
  t3Dpoint InsCen;                  // front-view instant centre at the contact's station
  t3Dpoint KineUCG;                 // the line contact-IC under the centre of gravity
  double UpperLength = 0.0;         // |E - UpperInner|
  double LowerAngle = 0.0, UpperAngle = 0.0;  // front-view directions of the arms, degrees
};

// The four linkages in the order of the dialog's paint boxes.
enum tFourBarBox : int { kChassisBox, kLowerUpperBox, kLowerContactBox, kUpperContactBox, kFourBarBoxes };

struct tFourBarDialogAnalysis {
  std::string FileName;
  bool Metric = false;

  tFourBarCorner StaticRight, StaticLeft, DynamicRight, DynamicLeft;
  bool HaveDynamic = false;  // the file holds a solved position
  t3Dpoint CenterGravity;
  double CamberStatic = 0.0, CamberDynamic = 0.0;  // right side, degrees
  double dRide = 0.0, Roll = 0.0, Steer = 0.0;     // the last solved position
  t3Dpoint FootUpperArm, FootLowerContact, FootUpperContact;  // perpendiculars F1, F2, F3
  double ThetaStatic = 0.0, ThetaDynamic = 0.0;  // angle at the instant centre, degrees
  double PerpStatic = 0.0, PerpDynamic = 0.0;    // lower inner from the upper-arm line
  double EstimateStatic = 0.0, EstimateDynamic = 0.0;
  double ChassisICtoLowerInner = 0.0;
  double ChassisRatio = 0.0;  // the lower/upper A-arm linkage's base-one ratio
  std::array<double, kFourBarBoxes> Offsets{};  // estimate offsets of boxes 1 to 3
  std::array<tFourBarTheory, kFourBarBoxes> FourBars;

  // The trial of a right upper A-arm length.
  t3Dpoint DesiredD, DesiredF, DesiredUpperInner;

  // Control name -> text, written by the analysis and the trial.
  std::map<std::string, std::string> Labels;

  // The four linkages made for the record (kinds, titles, the file's name and units).
  void Init(const TSuspensionGeometryRecord& record);
  void Done();
  // The whole analysis of the record and its label texts. A file without a solved
  // position is said once, and only the static corner is analysed.
  void PerformAnalysis(const TSuspensionGeometryRecord& record);
  void ShowStaticPoints(bool leftPanel, bool rightPanel);
  void ShowDynamicPoints(bool leftPanel, bool rightPanel);
  // The right upper A-arm pivots D and F moved along E-D and E-F to give the length.
  void DoAlteredUpperAarm(double length);
  // The four linkages set up again with the moved upper inner point, their reports said
  // in one window; the record's points come from the last analysis.
  void DesiredFourBarAnalysis();
  // Without a right upper A-arm (a strut, links, an axle, an arm of no length) there is
  // none to alter: that is said once an opening and nothing is tried.
  void SolveDesiredRight(double length);
  bool UpperArmNoteSaid = false;
  // One paint box of the dialog: the linkage, its values and, for the IC-to-contact
  // linkages, the estimate offset.
  void DrawBox(tFourBarBox box, int detailLevel, double scale, platform::Canvas& canvas, int width, int height);
};
