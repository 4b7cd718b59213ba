#pragma once
// The anti-dive, anti-lift and anti-squat report of the open files (file n is
// files[n - 1]): from each side's side-view instant centre, the incline of the line from
// where the braking or driving force acts (the contact point outboard, the hub at tire
// radius height inboard) and what share of the weight transfer it carries, against the
// centre of gravity and against the wheelbase; with two or more files a comparison table.
// A value that cannot be computed is written as -99 (its percentage too); a side whose
// corner did not close at the last solved position is said once and shows N/A.

#include <span>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"

// One side's anti figures. Xi, Zi: the side-view instant centre; Xc: the contact point's
// X; r: the tire radius; the CG values are the file's.
struct tAntiInputs {
  double Xi = 0.0, Zi = 0.0, Xc = 0.0, r = 0.0;
  double Xcg = 0.0, Zcg = 0.0, Wheelbase = 0.0;
  bool Left = false;  // the inboard table value is guarded only against an exact zero height
};
struct tAntiFigures {
  double f = 0.0, NO = 0.0, AP = 0.0, UnderCg = 0.0;  // outboard
  double fi = 0.0, vi = 0.0, NOi = 0.0, APi = 0.0;    // inboard
};
tAntiFigures AntiFigures(const tAntiInputs& in);

// True when file 1 holds a suspension the report cannot take (a five-link independent):
// the form then says this and writes no report.
bool AntiRefusesFile(const TSuspensionGeometryRecord& first);
inline constexpr const char* kAntiRefusal =
    "Anti- analysis only applies to Double A-arm and some solid rear-axle suspensions.";

std::vector<std::string> AntiAnalysis(std::span<const TSuspensionGeometryRecord> files);
