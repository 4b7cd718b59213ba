#pragma once
// The jig part: a rigid part held in a jig frame of its own (the tJigPart record of
// geometry/jig_records.h). This unit builds the static frame, where the geometry puts
// the part, and carries points between the body and the jig. No operation throws: a
// problem is shown in a message box naming the unit and routine. An operation given
// points that define no frame (coincident, collinear, not a number) reports it and
// leaves the part as it was; a transform given a point that is not a number returns
// the not-set point (-99, -99, -99).
//
// Calling order: Init, then SetTitle / SetTrace when wanted, RotateToJig with the three
// body points (again whenever they change), SetOffsetY when wanted, then the transforms.

#include <string>

#include "core/point3d.h"
#include "geometry/jig_records.h"

// The three points that define a jig frame, in one frame (body, moved body or jig).
struct tJigTriangle {
  t3Dpoint Attach, Direct, Target;
};

// Major and minor jig axes (1 X, 2 Y, 3 Z); a major axis 0 lets the part choose both.
struct tJigAxes {
  int Major = 0;
  int Minor = 0;
};

struct tJigAngles {
  double Angle1 = 0.0, Angle2 = 0.0, Angle3 = 0.0;  // degrees
};

// Which body a point belongs to: where the geometry puts the part, or where it has moved.
enum class tJigBody { Static, Moved };
// Whether an operation lists its work or its problems.
enum class tJigShow { Quiet, Show };

// Names the part, clears the title and both frames (identity matrices, no frame) and
// the special point. Angles, axes, points and offsets keep what the record held.
void Init(tJigPart& part, const std::string& name);
void Done(tJigPart& part);
void SetTitle(tJigPart& part, const std::string& text);
void SetTrace(tJigPart& part, bool flag);

// Builds the static frame from three body points. XoffsetMode: 0 no offset; 1 the
// direct point, 2 the target point at jig X 0; 3 the target at jig X 0 (major X) or
// jig Z 0 (major Z). Clears the offsets. False, with the part unchanged, when the
// points or axes define no frame.
bool RotateToJig(tJigPart& part, const tJigTriangle& body, tJigAxes axes = {}, int XoffsetMode = 0);

tJigAxes GetAxisNumbers(const tJigPart& part);
tJigAngles GetAngles(const tJigPart& part);
// Shifts every jig Y until the next RotateToJig.
void SetOffsetY(tJigPart& part, double value);

// Whether the static frame's transforms have a frame to go by: the matrices, or the
// angles of an axis pair that has none (13). A fresh part has neither.
bool HasStaticFrame(const tJigPart& part);
// Body to jig and jig to body in the static frame (jig coordinates include the offsets).
t3Dpoint PointOnJig(const tJigPart& part, const t3Dpoint& bodyPoint);
t3Dpoint MountOnBody(const tJigPart& part, const t3Dpoint& jigPoint);
// A jig direction as a body direction, by the three static angles.
t3Dpoint VectorToBody(const tJigPart& part, const t3Dpoint& jigVector);
// A jig point carried to the body by the given angles, origin and X offset. With major
// axis 3 the stored sines and cosines are used (and a difference is reported).
t3Dpoint AttachToBody(const tJigPart& part, const t3Dpoint& jigPoint, const t3Dpoint& origin,
                      const tJigAngles& angles, double Xoffset);
// Resets Angle3 (and PassAngle3) when the part sits on its jig turned half a revolution
// about its major axis; always lists what it compared.
void AlignJigMatch(tJigPart& part, const tJigTriangle& jig, const tJigTriangle& dynamic, const tJigTriangle& body,
                   double& PassAngle3);
