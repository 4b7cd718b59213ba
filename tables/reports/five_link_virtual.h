#pragma once
// The virtual ball joints of an independent suspension whose A-arms are two separate
// links, each with its own ball joint (the five-link and the multi-link MacPherson
// strut). For each arm the two link lines pass closest at two points P and Q; the virtual
// joint is their midpoint, P or Q as chosen. The lower and upper virtual joints make the
// virtual kingpin axis, with its kingpin angle, scrub radius, caster angle and caster
// trail at the tire contact. A strut also gets its front-view instant centre and the
// height where the line from the contact through it crosses the centreline. Static takes
// the design points of the side where they stand, dynamic the solved ones. An arm whose
// link lines run parallel has no joint: that is said once and the results of the last
// analysis that could be made stay. A dynamic side whose corner did not close is not
// analysed: its figures are N/A.

#include <string>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tFiveLinkSettings {
  bool RightSide = true;
  bool Dynamic = false;
  int Option = 0;  // the virtual joint: 0 the midpoint, 1 on the forward link (P), 2 on the rearward (Q)
  double ScalePercent = 100.0;
};

// The points and wheel values of the chosen side and status.
struct tFiveLinkCorner {
  t3Dpoint LowerFore, LowerForeBJ, LowerRear, LowerRearBJ;
  t3Dpoint UpperFore, UpperForeBJ, UpperRear, UpperRearBJ;
  t3Dpoint StrutAxis, Contact;
  double Camber = 0.0, Toe = 0.0, TireDiameter = 0.0, RimWidth = 0.0;
};

// One arm: whether its two ball joints are apart, the closest points of its link lines
// and the joint taken.
struct tVirtualJoint {
  bool Separate = false;
  t3Dpoint P, Q, Mid, Joint;
};

struct tFiveLinkResults {
  bool Made = false;  // an analysis was completed
  // The dynamic analysis of a side whose corner did not close at the last solved position
  // reads nothing: NotClosed says where, and every figure is N/A.
  bool Closed = true;
  std::string NotClosed;
  tVirtualJoint Lower, Upper;
  t3Dpoint G;  // where the virtual kingpin axis meets the ground plane of the contact
  double Kingpin = 0.0, Scrub = 0.0, Caster = 0.0, Trail = 0.0;
  // A strut's front-view construction: the lower joint moved along the pivot axis to the
  // contact's X ("B project"), the axis point there ("Lower Inner"), U on the upper
  // forward line ("Upper BJ***") and N, the strut axis point turned 90 degrees about U
  // ("E project"), the instant centre and the centreline height when the lines meet.
  t3Dpoint LowerProjected, LowerInner, U, N, IC;
  bool HaveIC = false;
  double CentrelineHeight = -99.0;
  t3Dpoint Min, Max;  // the picture's extents
};

class tFiveLinkAnalysis {
public:
  // Takes a copy of the file with the settings of an opening (right, static, midpoint,
  // 100 percent) and analyses it when the layout is one of the two.
  void Activate(const TSuspensionGeometryRecord& record);
  // The whole analysis of the present settings; false, with the last results kept, when
  // an arm's link lines are parallel.
  bool Analyse();

  bool Applicable() const { return record_.FiveLink_Type || record_.MultiLinkStrut_Type; }
  bool Strut() const { return record_.MultiLinkStrut_Type; }
  const TSuspensionGeometryRecord& Record() const { return record_; }

  tFiveLinkSettings Settings;
  tFiveLinkCorner Corner;
  tFiveLinkResults Results;

private:
  void LoadCorner();

  TSuspensionGeometryRecord record_;
};

// The corner in four views over W x H: the tire, the links, the lines to the closest
// points, the virtual kingpin axis and its ground line, and the results in the magnified
// box. Whatever the drawing has to say goes to the trace.
void DrawFiveLink(const tFiveLinkAnalysis& analysis, tDrawingUnit& unit, platform::Canvas& canvas, int W, int H);

inline constexpr const char* kFiveLinkNotApplicable =
    "Five-Link Virtual Instant Center Analysis can only be applied to Five-Link suspensions.";
