#pragma once
// The links that hold the members of an independent corner, shared by its member forces,
// its spring runs and the force-based roll centre.
//
// The upright: the lower pair to the ball joint (or, on a five-link or multi-link strut,
// to the second lower joint), then either the strut top of a MacPherson strut (a force
// along X and one square to the strut, none along it) or the upper pair. An A-arm: a ball
// joint at its front pivot, and at its rear pivot the link to its ball joint and one
// square to the arm. The sixth link (and the upright's tie rod) is each caller's own.

#include "core/point3d.h"

struct t3Dforces;

struct tUprightLinkPoints {
  t3Dpoint A, B, C;        // lower front pivot, lower ball joint, lower rear pivot
  t3Dpoint D, E, F;        // upper front pivot, upper ball joint (strut top), upper rear pivot
  t3Dpoint StrutAxis;      // MacPherson: a second point of the strut axis
  t3Dpoint SecondLower;    // five-link or multi-link strut: outer end of the second lower link
  t3Dpoint SecondUpper;    // five-link: outer end of the second upper link
  bool MacPherson = false;
  bool FiveLink = false;
  bool MultiLinkStrut = false;
};

// Links 1 to 4: "A to B", "C to B" or "C to P", then "E-Xaxis" and "E-Yaxis" or "D to E"
// and "F to E" or "F to Q".
void DefineUprightPivotLinks(t3Dforces& forces, const tUprightLinkPoints& p);

// An A-arm's pivots and ball joint with their letters, which name the links.
struct tArmLinkPoints {
  t3Dpoint Front, Rear, Joint;
  char FrontLetter, RearLetter, JointLetter;
};
// The centre at the ball joint, then links 1 to 5: "D-X", "D-Y", "D-Z", "F to E", "F-E Perp"
// (with the arm's own letters).
void DefineArmLinks(t3Dforces& forces, const tArmLinkPoints& arm);
