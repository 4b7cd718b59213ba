#pragma once
// The live rear axle as one rigid member on its links: two lower links, a third (upper)
// link, a lateral locator (a Panhard rod, or a Watt's link's pivot as a purely lateral
// link; a second upper link without a locator) and a vertical jacking force at each tire
// contact. A unit force of 1000 on the axle gives the six link forces by statics, and the
// geometry gives the lower instant centre, the roll axis, the roll centre and the moment
// arm of the centre of gravity.
//
// A centre that cannot be built is not available: the values made from it are the
// program's no-value mark (-99) and show as "NotAvail" or "N/A". Nothing here changes the
// record; messages go to the message sink in force (the dialog gathers each action's).

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;

struct tLiveAxleOptions {
  bool Pitch = false;     // the force along X rather than Y
  bool ICOption = false;  // the lower centre where the links cross in plan, not between their chassis ends
  bool SAEUnits = false, SAESwap = false;
  int ThirdLink = 0;  // Right, Left, Middle, Right-High, Left-High, Right-Under, Left-Under
  int Locale = 3;     // where the force acts: Middle, Right, Left, Original
};

enum class tLateralLocator { WattsLink, None, PanhardRod };

struct tLiveAxleGeometry {
  tLateralLocator Lateral = tLateralLocator::PanhardRod;
  t3Dpoint LeftArmChassis, LeftArmAxle, RightArmChassis, RightArmAxle;
  t3Dpoint LateralChassis, LateralAxle;
  t3Dpoint RightUpperChassis, RightUpperAxle, LeftUpperChassis, LeftUpperAxle;
  t3Dpoint ThirdLinkChassis, ThirdLinkAxle;
  t3Dpoint CenterGravity, LeftJackTop, RightJackTop, LeftContact, RightContact;
  double ContactMidX = 0.0;
  bool CentreAvailable = false;
  t3Dpoint LowerInstantCenter, UpperInstantCenter, LateralPoint, RollAxisCenter;
  double CGMomentArm = -99.0, Slope = -99.0;
  std::array<double, 3> InputForce{};
  std::map<std::string, std::string> Labels;  // the data panel's texts by label name
};
tLiveAxleGeometry DefineAxleGeometry(const TSuspensionGeometryRecord& g, const tLiveAxleOptions& options);

struct tLiveAxleSolution {
  bool Solved = false;
  std::array<std::array<double, 6>, 6> Columns{};  // the system's columns in link order
  std::array<double, 6> RightSide{};
  std::array<double, 6> Forces{};  // Left, Right, Panhard (Alter), Other, L-Jack, R-Jack
  std::array<double, 6> ChassisTotals{}, JackingTotals{};
  t3Dpoint ForceLocalePoint;
  std::string ChassisLateralText, RollCentreText;  // the two force-based labels
  std::vector<std::string> Listing;
};
tLiveAxleSolution SolveAxleForces(const tLiveAxleGeometry& geometry, const tLiveAxleOptions& options);
