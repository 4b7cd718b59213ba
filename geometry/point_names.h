#pragma once
// Names of the point numbers: the 29-character description of every point and the
// option a point needs to be used.

#include <string>

struct TSuspensionGeometryRecord;

// The type flags of the current file that the point wording follows. Owner: the
// loaded-file object that becomes current (it copies its RearAxle_Type, Truckarm_Type,
// MacPherson_Type and FiveLink_Type here). All false at start. The wording options of
// the main window's settings (StockCarNames, SecondShockNames) are program options.
struct tPointNameOptions {
  bool PointNamesRearaxle = false;
  bool PointNamesTruckarm = false;
  bool PointNamesMacPherson = false;
  bool PointNamesFiveLink = false;  // the wording of a five-link suspension

  void Reset() { *this = tPointNameOptions{}; }
};

extern tPointNameOptions PointNameOptions;

// 29 characters, most ending in the point's letter; left twins take the wording of
// their right point except where they have their own.
std::string GetPointDescription(int n);

// Whether some suspension type uses the number: it has a description, its own or its
// right twin's (0 to 13, 15 to 22, 27 to 44, ... and their left twins; not 14, 90 or 200).
bool PointNumberOfAnyType(int n);

// The option that must be on for the point to be used, or empty.
std::string GetPointUsage(int n, const TSuspensionGeometryRecord& record);
