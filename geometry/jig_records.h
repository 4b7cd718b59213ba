#pragma once
// The jig records that the geometry record embeds: parts held on jigs, the jigs of
// two-pivot link parts (A-arms, rods, bell cranks, drag links, rear-axle links) and
// of the uprights. Declared here as plain data so that a geometry record can be
// built, copied and compared; the jig model adds their frames and operations.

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
  bool OldFormat = false;
  bool Spare = false;
  // TJigAarmDataRecord
  bool Metric = false;
  bool SpareRecordFlag = false;
  bool LeftSide = false;
  std::string FileName;
  std::string AarmDescrip;   // at most 80 characters
  double CreatedTime = 0.0;  // days since 30 December 1899, time as fraction
  double PointsTime = 0.0;
  tGeoPoint BodyA = kJigPointNotSet, BodyB = kJigPointNotSet, BodyC = kJigPointNotSet;
  tGeoPoint BodyB2 = kJigPointNotSet, BodyP = kJigPointNotSet, BodyQ = kJigPointNotSet;
  tGeoPoint Special = kJigPointNotSet;
  tGeoPoint MoveA, MoveB, MoveC;
  std::array<tGeoPoint, 6> BodyAux{kJigPointNotSet, kJigPointNotSet, kJigPointNotSet,
                                   kJigPointNotSet, kJigPointNotSet, kJigPointNotSet};
  std::string NameA = "A", NameB = "B", NameC = "C", NameP = "P", NameQ = "Q";
  std::array<std::string, 6> AuxNames{"1 Spring", "2 Shock", "3 Poten", "4 ARB", "5 3rd", "6 Push-Pull"};
  bool HaveB2 = false, HaveP = false, HaveQ = false;
  std::array<bool, 6> AuxAttached{};
  bool AarmChanged = false;
  int AarmMajor = -1, AarmMinor = -1;
  int XoffsetMode = 0;
  std::string PlotTitle;  // at most 60 characters
  // Jig points in the part's jig frame; Jig1 is the first auxiliary point (the spring).
  tGeoPoint JigA = kJigPointNotSet, JigB = kJigPointNotSet, JigC = kJigPointNotSet;
  tGeoPoint JigB2 = kJigPointNotSet, JigP = kJigPointNotSet, JigQ = kJigPointNotSet;
  tGeoPoint JigMoveA, JigMoveB, JigMoveC;
  tGeoPoint Jig1 = kJigPointNotSet, Jig2 = kJigPointNotSet, Jig3 = kJigPointNotSet;
  tGeoPoint Jig4 = kJigPointNotSet, Jig5 = kJigPointNotSet, Jig6 = kJigPointNotSet;
  // Notes of the jig file and the jig part.
  std::vector<std::string> Notes;
  tJigPart Part;
  friend bool operator==(const tJigAarmData&, const tJigAarmData&) = default;
};

// The jig of one upright.
struct tJigUprightData {
  bool OldFormat = false;
  bool Spare = false;
  // TJigUprightDataRecord
  bool Metric = false;
  bool SpareRecordFlag = false;
  bool LeftSide = false;
  std::string FileName;
  std::string Description;  // at most 80 characters
  double WheelOffset = -99.0, WheelSpacer = -99.0, TireDiameter = -99.0, RimWidth = -99.0;
  double Camber = 0.0, Toe = 0.0;
  // Jig points in the upright's jig frame.
  tGeoPoint JigP = kJigPointNotSet, JigQ = kJigPointNotSet, JigN = kJigPointNotSet;
  tGeoPoint JigE = kJigPointNotSet, JigB = kJigPointNotSet, JigS = kJigPointNotSet;
  int Major = -1, Minor = -1, XoffsetMode = -1;
  bool FixChanged = false;
  std::string PlotTitle = "Default";  // at most 60 characters
  std::vector<std::string> Notes;
  tJigPart Part;
  friend bool operator==(const tJigUprightData&, const tJigUprightData&) = default;
};
