#pragma once
// The computed-points report of a solved position: the header with the position and the
// steering rule, the position text, and the stores that turn the solved points of the
// model parts back into the record's numbered current points, one listing line each.
// A store first sets a number's current point; later unforced stores of the same number
// only measure how far they disagree with it (the twin comparison of shared points).

#include <string>

#include "core/point3d.h"

struct TSuspensionGeometryRecord;
struct t3Dpart;
struct t3Dbody;

// The solved model as the report reads it: the parts by their role (null where the car
// has no such part), the moving assembly and the tire contact points of the position.
struct tComputedPointsModel {
  const t3Dpart *ChassisR = nullptr, *ChassisL = nullptr;
  const t3Dpart *UprightR = nullptr, *UprightL = nullptr;
  const t3Dpart *UpperR = nullptr, *UpperL = nullptr, *LowerR = nullptr, *LowerL = nullptr;
  const t3Dpart *SteeringRackR = nullptr, *SteeringRackL = nullptr, *SteerR = nullptr, *SteerL = nullptr;
  const t3Dpart* Draglink = nullptr;
  const t3Dpart *RearaxleR = nullptr, *RearaxleL = nullptr, *Watts = nullptr;
  const t3Dpart *Panhard = nullptr, *PanBend = nullptr;
  const t3Dpart *SolidUprightR = nullptr, *SolidUprightL = nullptr;
  const t3Dpart *SpringR = nullptr, *SpringL = nullptr, *ShockR = nullptr, *ShockL = nullptr;
  const t3Dpart *PotenR = nullptr, *PotenL = nullptr;
  const t3Dpart *AntirollR = nullptr, *AntirollL = nullptr, *Tbar = nullptr;
  const t3Dpart *ThirdR = nullptr, *ThirdT = nullptr, *Monoshock = nullptr;
  const t3Dpart *PivotR = nullptr, *PivotL = nullptr;
  t3Dbody* Vehicle = nullptr;
  t3Dpoint RightContact, LeftContact;
};

// The whole report of a solved position: header, the single stores of each side, the
// assembly's named points, the part stores and the check listings. The current points
// must have been reset before (their counts start at 0).
void StoreComputedPoints(TSuspensionGeometryRecord& record, const tComputedPointsModel& model);

// "Dynamic:" followed by " Ride=", " Roll=", " Pitch=", " Steer=" and the value for every
// value of magnitude 0.001 or more, or " Zero" when there is none.
std::string DynamicPositionText(double ride, double roll, double pitch, double steer);

// An 8-character label and X, Y, Z each 12 wide with 5 decimals; with bigZ a Z beyond
// 10000 in magnitude reads "    Very Big".
std::string CheckPointLine(const std::string& label, double x, double y, double z, bool bigZ = false);

// Writes the report's lines into the record's solved-points listing and its current points.
class tComputedPointsReport {
public:
  explicit tComputedPointsReport(TSuspensionGeometryRecord& record) : record_(record) {}

  // Clears the listing and writes the header and steering lines; sets Dynamic_Text.
  void WriteHeader();
  // Ignored outside 0 to 200. The listing line shows the values passed.
  void StoreCurrentPoint(int number, bool force, const std::string& name, double x, double y, double z);
  // Every local point of the part that carries a design number, in index order.
  void StorePartPoints(const t3Dpart& part, bool force, const std::string& name);
  void StorePartPointsExcept(const t3Dpart& part, int skipped, bool force, const std::string& name);
  // While on, a part contributes only the anti-roll bar blade points 35 and 135; while
  // off, everything else.
  void SetBarFilter(bool on) { barFilter_ = on; }

private:
  TSuspensionGeometryRecord& record_;
  bool barFilter_ = false;
};
