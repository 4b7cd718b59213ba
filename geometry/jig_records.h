#pragma once
// The jig records that the geometry record embeds: parts held on jigs, the jigs of
// two-pivot link parts (A-arms, rods, bell cranks, drag links, rear-axle links) and
// of the uprights. Declared here as plain data, so that a record can be built, copied
// and compared; the jig model (jigs/) owns every operation on them. None of these
// fields is carried by a file of the geometry document.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/transform_matrix.h"
#include "geometry/geo_point.h"

// A point of a jig record that has not been set holds -99 in all three coordinates.
inline constexpr tGeoPoint kJigPointNotSet{-99.0, -99.0, -99.0};

// What the last two-family rotate-to-point solve of a jig part found, kept for listings.
// Family 1 holds the candidates turned by +J and -J, family 3 those turned by +K and -K.
struct tJigDualSolve {
  tGeoPoint JigPlusJ, JigMinusJ, JigPlusK, JigMinusK;      // candidates on the jig
  tGeoPoint JigRefer;                                       // the reference on the jig
  tGeoPoint BodyPlusJ, BodyMinusJ, BodyPlusK, BodyMinusK;  // candidates on the moved body
  double AnglePlusJ = 0.0, AngleMinusJ = 0.0, AnglePlusK = 0.0, AngleMinusK = 0.0;  // radians
  // Each family's kept candidate on the moved body and its direction; the listing's
  // texts of them (at most 80 characters) are made when asked for (GetDualSolveDetails).
  tGeoPoint Body1, Body3;
  double Direction1 = 0.0, Direction3 = 0.0;
  std::string Text1, Text3;
  bool Solved = false;
  tGeoPoint ChosenBody, ChosenJig;
  std::int32_t PickCode = 0;  // 0 +J, 1 -J, 2 +K, 3 -K
  std::string PickText;       // "Pick Dual" (family 1) or "Pick Third" (family 3)
  friend bool operator==(const tJigDualSolve&, const tJigDualSolve&) = default;
};

// A rigid part held in a jig frame of its own. Three body points (attach, direct,
// target) define the frame: attach at the jig origin, direct on the major jig axis,
// target in the plane of the major and minor axes. Axes are numbered 1 X, 2 Y, 3 Z;
// angles are in degrees, each beside its sine and cosine. A fresh part has no frame.
struct tJigPart {
  std::string Title;
  // Static jig angles: the turns that carry body directions onto the jig axes.
  double Angle1 = 0.0, SinAngle1 = 0.0, CosAngle1 = 0.0;
  double Angle2 = 0.0, SinAngle2 = 0.0, CosAngle2 = 0.0;
  double Angle3 = 0.0, SinAngle3 = 0.0, CosAngle3 = 0.0;
  double OffsetXaxis = 0.0, OffsetY = 0.0, OffsetZ = 0.0;  // added to every jig coordinate
  bool JigTrace = false;                                   // the angle kernels list their work
  tTransformMatrix StaticBody;                             // body to jig (transpose of StaticJig)
  bool HaveStaticCoords = false;
  bool HaveDynamicCoords = false;
  std::int32_t PreviousError = -9;  // caller's code of the last alignment, for listings
  // Left by the last side-of-plane test.
  tGeoPoint DirectionPerp, DirectionCross, DirectionFoot;
  double DirectionDifference = 0.0;
  // Dynamic (moved-body) jig angles.
  double DynAngle1 = 0.0, DynSin1 = 0.0, DynCos1 = 0.0;
  double DynAngle2 = 0.0, DynSin2 = 0.0, DynCos2 = 0.0;
  double DynAngle3 = 0.0, DynSin3 = 0.0, DynCos3 = 0.0;
  tTransformMatrix DynamicBody;  // moved body to jig (transpose of DynamicJig)
  tTransformMatrix MatrixB;      // cross-check of the last turn about jig X
  tJigDualSolve Dual;
  tGeoPoint RotatedTargetJig;    // jig target after the last turn by an angle
  tGeoPoint ReferPt, JigRefer;   // reference of the last rotate-to-point, body and jig
  bool ListDynamic = false;      // the dynamic kernel and mount list their work
  std::string Name_of_Part;
  std::int32_t NumberAxis1 = 0;  // major jig axis
  std::int32_t NumberAxis2 = 0;  // minor jig axis
  tGeoPoint AttachPoint, DirectPoint, TargetPoint;           // body
  tGeoPoint AttachJig, DirectJig, TargetJig;                 // jig, without offsets
  tGeoPoint AttachDynPoint, DirectDynPoint, TargetDynPoint;  // moved body
  // Work points of the frame builder (body or moved body) and their jig counterparts.
  tGeoPoint TempTarget;    // attach moved by the target's perpendicular to the major axis
  tGeoPoint AttachCross;   // attach plus the unit normal of the part's plane
  tGeoPoint AttachCrossT;  // attach plus the normal scaled by the target's minor jig coordinate
  tGeoPoint AttachCross2;
  tGeoPoint TargP_Jig;      // only the minor component set
  tGeoPoint TargetFootJig;  // only the major component set
  tGeoPoint Cross_Jig;      // unit vector of the third jig axis
  tTransformMatrix StaticJig;   // jig to body: columns are the body directions of jig X, Y, Z
  tTransformMatrix DynamicJig;  // jig to moved body
  double RotateDist = 0.0, RotateHeight = 0.0;  // distance asked of, in-plane distance found
  tGeoPoint SpecialPoint;                       // decides between two rotate-to-point solutions
  double SpecialDirection = -9.0;               // -9: undefined
  tGeoPoint TempDirect, TempTarget2;            // moved points of the last major-3 alignment
  tGeoPoint AttachCrossPerp, AttachCrossTPerp;
  friend bool operator==(const tJigPart&, const tJigPart&) = default;
};

// The jig of one two-pivot link part: its points in car (body) coordinates, the same
// points in the part's jig frame, moves made on the jig, and copies of the initial
// points so that changes can be listed and accepted.
struct tJigAarmData {
  bool OldFormat = false;    // the jig file read last was of an older version
  bool Metric = false;       // the geometry's unit flag at creation
  bool LeftSide = false;     // a jig of the left side
  std::string FileName;      // the jig file last read or written
  std::string AarmDescrip;   // the part's name, at most 80 characters
  double CreatedTime = 0.0;  // days since 30 December 1899, time as fraction
  double PointsTime = 0.0;   // when the body points A, B and C were last set
  bool AarmChanged = false;  // its jig points were changed
  // Jig points in the part's jig frame; Jig1 is the first auxiliary point (the spring).
  tGeoPoint JigA = kJigPointNotSet, JigB = kJigPointNotSet, JigC = kJigPointNotSet;
  tGeoPoint JigP = kJigPointNotSet, JigQ = kJigPointNotSet, Jig1 = kJigPointNotSet;
  // The further jig points that the loaded file reads and edits by number: the second
  // outer point, the jig moves of A, B and C (vectors) and the auxiliary points 2 to 6.
  tGeoPoint JigB2 = kJigPointNotSet;
  tGeoPoint JigMoveA{}, JigMoveB{}, JigMoveC{};
  tGeoPoint Jig2 = kJigPointNotSet, Jig3 = kJigPointNotSet, Jig4 = kJigPointNotSet;
  tGeoPoint Jig5 = kJigPointNotSet, Jig6 = kJigPointNotSet;
  // Body (car) points set from the jig points, and the moves as body vectors.
  tGeoPoint BodyA = kJigPointNotSet, BodyB = kJigPointNotSet, BodyC = kJigPointNotSet;
  tGeoPoint BodyB2 = kJigPointNotSet;
  tGeoPoint BodyP = kJigPointNotSet, BodyQ = kJigPointNotSet;
  tGeoPoint Special = kJigPointNotSet;  // decides between two solutions of the part's turns
  std::array<tGeoPoint, 6> BodyAux{kJigPointNotSet, kJigPointNotSet, kJigPointNotSet,
                                   kJigPointNotSet, kJigPointNotSet, kJigPointNotSet};
  tGeoPoint MoveA{}, MoveB{}, MoveC{};
  // Names of A, B, C, P, Q (at most 4 characters) and of the auxiliary points (15).
  std::array<std::string, 5> PointNames{"A", "B", "C", "P", "Q"};
  std::array<std::string, 6> AuxNames{"1 Spring", "2 Shock", "3 Poten", "4 ARB", "5 3rd", "6 Push-Pull"};
  bool HaveB2 = false, HaveP = false, HaveQ = false;
  std::array<bool, 6> AuxAttached{};
  std::int32_t AarmMajor = -1, AarmMinor = -1;  // jig axes, 1 X, 2 Y, 3 Z
  std::int32_t XoffsetMode = 0;
  std::string PlotTitle;  // at most 60 characters
  // Initial body and jig points, in the order A, B, C, B2, P, Q, MoveA, MoveB, MoveC,
  // Aux1 to Aux6 (the moves of the jig points are jig vectors).
  std::array<tGeoPoint, 15> InitialBody{};
  std::array<tGeoPoint, 15> InitialJig{};
  std::vector<std::string> Notes;  // free note lines of the jig file
  tJigPart Part;
  friend bool operator==(const tJigAarmData&, const tJigAarmData&) = default;
};

// The jig of one upright: its points in body coordinates and in the upright's jig
// frame (placed on the spindle axis by the wheel dimensions), moves made on the jig,
// initial copies, and the side's static camber and toe.
struct tJigUprightData {
  bool OldFormat = false;  // the jig file read last was of an older version
  bool Metric = false;
  bool LeftSide = false;
  std::string FileName;
  std::string Description;  // the part's name, at most 80 characters
  bool FixChanged = false;  // its jig points were changed
  // Body points: P, Q, N construct the jig; E, B upper and lower ball joint, S tie-rod
  // outer point; E2, B2, G second ball joints and strut point; J the half-shaft point.
  tGeoPoint BodyP = kJigPointNotSet, BodyQ = kJigPointNotSet, BodyN = kJigPointNotSet;
  tGeoPoint BodyE = kJigPointNotSet, BodyB = kJigPointNotSet, BodyS = kJigPointNotSet;
  tGeoPoint BodyE2 = kJigPointNotSet, BodyB2 = kJigPointNotSet, BodyG = kJigPointNotSet;
  std::array<tGeoPoint, 6> BodyAux{kJigPointNotSet, kJigPointNotSet, kJigPointNotSet,
                                   kJigPointNotSet, kJigPointNotSet, kJigPointNotSet};
  tGeoPoint BodyJ = kJigPointNotSet;
  tGeoPoint MoveE{}, MoveB{}, MoveS{};  // the jig moves as body vectors
  // Jig points in the upright's jig frame.
  tGeoPoint JigP = kJigPointNotSet, JigE = kJigPointNotSet, JigB = kJigPointNotSet, JigS = kJigPointNotSet;
  tGeoPoint JigQ = kJigPointNotSet, JigN = kJigPointNotSet;
  // The further jig points that the loaded file reads and edits by number.
  tGeoPoint JigE2 = kJigPointNotSet, JigB2 = kJigPointNotSet, JigG = kJigPointNotSet, JigJ = kJigPointNotSet;
  std::array<tGeoPoint, 6> JigAux{kJigPointNotSet, kJigPointNotSet, kJigPointNotSet,
                                  kJigPointNotSet, kJigPointNotSet, kJigPointNotSet};
  tGeoPoint JigMoveE{}, JigMoveB{}, JigMoveS{};
  // The wheel dimensions that place the jig on the spindle axis.
  double WheelOffset = -99.0, WheelSpacer = -99.0, TireDiameter = -99.0, RimWidth = -99.0;
  double Camber = 0.0, Toe = 0.0;  // the side's static settings, degrees
  bool Option1 = false, Strut = false;
  std::array<bool, 6> AuxAttached{};
  bool HalfShaftAttached = false;
  // Initial body and jig points, in the order P, E, B, S, E2, B2, G, Aux1 to Aux6, J.
  std::array<tGeoPoint, 15> InitialBody{};
  std::array<tGeoPoint, 15> InitialJig{};
  std::int32_t Major = -1, Minor = -1, XoffsetMode = -1;
  std::string PlotTitle = "Default";  // at most 60 characters
  std::vector<std::string> Notes;
  tJigPart Part;
  friend bool operator==(const tJigUprightData&, const tJigUprightData&) = default;
};
