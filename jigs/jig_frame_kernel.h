#pragma once
// What the static and the moved-body frames of a jig part share: the six axis pairs
// with their turn planes, the angle of one turn, the angle kernels that find a frame's
// three angles, the matrix builder, and the angle paths of the transforms. Used
// inside jigs/ only; the operations of jig_part*.h are built on it.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "core/formatting.h"
#include "geometry/jig_records.h"

// An axis pair, major then minor, with the third axis and the coordinate planes
// (p, q) turned by angles 1, 2 and 3: angle 1 and 2 bring the direct point onto the
// major axis, angle 3 the target into the major-minor plane.
struct tJigPairTurns {
  int Code;  // 12, 13, 21, 23, 31, 32
  int Major, Minor, Third;
  int Planes[3][2];
};

// The pair of the two axes (a minor -2 counts as 2 with major 3); nullptr for any other.
const tJigPairTurns* FindAxisPair(int axis1, int axis2);

struct tJigTurn {
  double Angle = 0.0;  // degrees
  double Sin = 0.0, Cos = 0.0;
};
using tJigTurns = std::array<tJigTurn, 3>;

// The turn that brings (P, Q) onto the P axis, never by more than a right angle, so
// the sign of P survives: arctan(Q / P), or 90 / 270 / 0 degrees when P is 0.
tJigTurn AngleSinCos(double P, double Q);
tJigTurn TurnOfAngle(double degrees);

// Which frame's angles: where the geometry puts the part, or where it has moved.
enum class tJigFrame { Static, Dynamic };
tJigTurns StoredTurns(const tJigPart& part, tJigFrame frame);
void StoreTurns(tJigPart& part, tJigFrame frame, const tJigTurns& turns);

// The three angles of a frame from its three defining points. A third angle that
// leaves the target off the major-minor plane by both candidates is reported (the
// second candidate is kept). Lists its angles when the part's JigTrace is on.
tJigTurns RunAngleKernel(const tJigPart& part, const tJigPairTurns& pair, tJigFrame frame, const tGeoPoint& attach,
                         const tGeoPoint& direct, const tGeoPoint& target);

// A body difference turned into the jig by the angles, and back.
tGeoPoint TurnToJig(const tJigPairTurns& pair, const tJigTurns& turns, tGeoPoint v);
tGeoPoint TurnToBody(const tJigPairTurns& pair, const tJigTurns& turns, tGeoPoint v);

// The jig-to-body matrix of the pair from three body (or moved-body) points and the
// part's static jig points; writes the part's work points (TempTarget, AttachCross...).
// True when the columns form a frame: the direct and target jig coordinates are
// defined and not within 0.001 of zero and the points span a plane.
bool BuildJigMatrix(tJigPart& part, const tJigPairTurns& pair, const tGeoPoint& attach, const tGeoPoint& direct,
                    const tGeoPoint& target, tTransformMatrix& matrix);

// Whether three points span a frame for the pairs that have no matrix builder (13, and
// 23 on the base alignment): the direct point off the attach point and the target off
// their line. When they do not, CrossProduct reports it under the label.
bool SpansFrame(const tGeoPoint& attach, const tGeoPoint& direct, const tGeoPoint& target, const std::string& label);

// Static body to jig and back without the offsets: the matrices once built, the
// angles before. Nothing for an axis pair outside the table and no matrix.
std::optional<tGeoPoint> StaticJigOf(const tJigPart& part, const tGeoPoint& body);
std::optional<tGeoPoint> StaticBodyOf(const tJigPart& part, const tGeoPoint& jig);

tGeoPoint Offsets(const tJigPart& part);

// Shows "OOP_Jig  <routine>  ERROR  a value is not a number for <part>" and returns
// true when any value is not finite.
bool RefuseNotANumber(const tJigPart& part, const std::string& routine, std::initializer_list<double> values);
bool RefuseNotANumber(const tJigPart& part, const std::string& routine, std::initializer_list<t3Dpoint> points);

// "<head>Invalid Case NumberAxis1=<n>" and "NumberAxis2=<m>" on the next line.
void ShowInvalidCase(const tJigPart& part, const std::string& head);

// Texts of listings: a point as three fields of 10 or 15 characters (R10 and R15 of
// core/formatting.h give one real).
std::string P10(const tGeoPoint& p);
std::string P15(const tGeoPoint& p);
