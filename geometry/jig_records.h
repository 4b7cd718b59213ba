#pragma once
// The jig records that the geometry record embeds: parts held on jigs, the jigs of
// two-pivot link parts (A-arms, rods, bell cranks, drag links, rear-axle links) and
// of the uprights. Declared here as plain data, with what the geometry document reads
// of them, so that a record can be built, copied and compared; the jig model adds
// their frames, the rest of their points and their operations.

#include <array>
#include <string>
#include <vector>

#include "geometry/geo_point.h"

// A point of a jig record that has not been set holds -99 in all three coordinates.
inline constexpr tGeoPoint kJigPointNotSet{-99.0, -99.0, -99.0};

// A rigid part held in a jig frame of its own.
struct tJigPart {
  std::string Title;
  std::string Name_of_Part;
  friend bool operator==(const tJigPart&, const tJigPart&) = default;
};

// The jig of one two-pivot link part.
struct tJigAarmData {
  std::string AarmDescrip;   // the part's name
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
  tGeoPoint BodyP = kJigPointNotSet, BodyQ = kJigPointNotSet;
  std::array<tGeoPoint, 6> BodyAux{kJigPointNotSet, kJigPointNotSet, kJigPointNotSet,
                                   kJigPointNotSet, kJigPointNotSet, kJigPointNotSet};
  tGeoPoint MoveA{}, MoveB{}, MoveC{};
  std::vector<std::string> Notes;  // free note lines of the jig file
  tJigPart Part;
  friend bool operator==(const tJigAarmData&, const tJigAarmData&) = default;
};

// The jig of one upright.
struct tJigUprightData {
  std::string Description;  // the part's name
  bool FixChanged = false;  // its jig points were changed
  // Jig points in the upright's jig frame.
  tGeoPoint JigP = kJigPointNotSet, JigE = kJigPointNotSet, JigB = kJigPointNotSet, JigS = kJigPointNotSet;
  // The further jig points that the loaded file reads and edits by number.
  tGeoPoint JigE2 = kJigPointNotSet, JigB2 = kJigPointNotSet, JigG = kJigPointNotSet, JigJ = kJigPointNotSet;
  std::array<tGeoPoint, 6> JigAux{kJigPointNotSet, kJigPointNotSet, kJigPointNotSet,
                                  kJigPointNotSet, kJigPointNotSet, kJigPointNotSet};
  tGeoPoint JigMoveE{}, JigMoveB{}, JigMoveS{};
  // The wheel dimensions that place the jig on the spindle axis.
  double WheelOffset = -99.0, WheelSpacer = -99.0, TireDiameter = -99.0, RimWidth = -99.0;
  std::vector<std::string> Notes;
  tJigPart Part;
  friend bool operator==(const tJigUprightData&, const tJigUprightData&) = default;
};
