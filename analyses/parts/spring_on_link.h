#pragma once
// A coil spring that sits on the lower link, between the design and the solved position:
// for one side the spring's length from its chassis point U to its link point V, and the
// "extend" length from U to the point of the link axis A-E nearest V (where the spring's
// line of action meets the link), each static, solved and as a change; with the detail
// texts and the four-view drawing (static red, solved black, with the tire). Reads the
// record copy only; nothing is written back.

#include <array>
#include <string>

#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tSpringLinkPoints {
  t3Dpoint A, E, U, V;  // link on chassis, link on axle, spring on chassis, spring on link
  t3Dpoint OnLink;      // the foot of V on the line A-E (their midpoint when A = E)
  double Spring = 0.0, Extend = 0.0;
};

struct tSpringOnLink {
  bool RightSide = true;
  tSpringLinkPoints Static, Current;
  double ChangeSpring = 0.0, ChangeExtend = 0.0;
  // The side's tire at the solved position.
  t3Dpoint Contact;
  double Camber = 0.0, ToeSteer = 0.0, TireDiameter = 0.0, RimWidth = 0.0;
  double Ride = 0.0;
  // What the dialog says once of a side that did not close (its solved figures are the
  // mark); empty when it closed.
  std::string NotClosed;
};

// The side's values. The left side's static points enter with Y negated (the record keeps
// them mirrored onto the right), its solved points as they stand.
tSpringOnLink ComputeSpringOnLink(const TSuspensionGeometryRecord& g, bool rightSide);

// The two detail messages: the static points, then the solved ones.
std::array<std::string, 2> SpringOnLinkDetails(const TSuspensionGeometryRecord& g, const tSpringOnLink& s);

// Plan, rear, side and magnified views at `multiple` per cent of the fit to the track.
void DrawSpringOnLink(const TSuspensionGeometryRecord& g, const tSpringOnLink& s, double multiple,
                      platform::Canvas& canvas);
