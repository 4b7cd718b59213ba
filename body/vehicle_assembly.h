#pragma once
// The vehicle assembly: the parts of one vehicle listed in the order they were added,
// a small table of named global points that belong to no part, and the settings of
// the assembly's 3-D plot.
//
// Ownership: the assembly holds pointers to parts that the caller creates, keeps in
// place and frees; it owns only its tables. Part names are unique within an
// assembly. A full table, a duplicate name or a bad index is reported and leaves the
// assembly as it was.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/point3d.h"
#include "core/transform_matrix.h"

struct t3Dpart;

// The assembly's 3-D plot: colours, view centre, angles (degrees) and scale, label
// colour, line style, switches and the plot box (1 or 2).
struct t3DviewPlotSettings {
  std::int32_t PartColor = 0;    // colour number
  std::int32_t SecondColor = 0;  // colour value
  double ViewCenterX = 0.0, ViewCenterY = 0.0, ViewCenterZ = 0.0;
  double RotPass = 0.0, ElevPass = 0.0, SpinPass = 0.0;
  double ViewScale = 1.0;
  std::int32_t LabelColor = 0;  // colour number
  std::int32_t LineStyle = 1;
  bool UsePartColor = false;
  bool ShowGlobalNames = false;
  std::int32_t PassNplot = 1;
};

struct t3Dbody {
  // ---- fields (read freely; change them only through the operations) ----
  std::string Name;  // at most 15 characters
  std::int32_t NumberParts = -1;
  std::int32_t MaximumParts = -1;
  std::int32_t NumberGlobal = -1;
  std::int32_t MaximumGlobal = -1;
  std::int32_t LowestGlobal = -1;   // starts at MaximumGlobal
  std::int32_t HighestGlobal = 0;
  std::vector<t3Dpart*> Parts;  // 0..MaximumParts, not owned
  t3DviewPlotSettings View;
  std::int32_t PrimeExtra = -999;
  tCoordVector XAxisView, YAxisView, ZAxisView;  // computed by the assembly's projection
  tCoordVector DepthDirection, HorizontalDirection, VerticalDirection;
  bool HaveViewDirections = false;
  std::vector<t3Dpoint> GlobalPoints;     // 0..MaximumGlobal
  std::vector<std::string> GlobalNames;  // "Point 0", "Point 1", ... until named

  void Init(std::string_view name, std::int32_t maximumParts, std::int32_t maximumGlobal);
  void Done();
  void AddPart(t3Dpart* part);
  std::int32_t GetNumberParts() const { return NumberParts; }
  // Reports a full global table; callers test before defining another global point.
  void CheckGlobal(std::string_view callerText) const;
  // An empty name keeps the point's old name.
  void DefinePoint(std::int32_t n, std::string_view name, double x, double y, double z);
  void Define3point(std::int32_t n, const t3Dpoint& point, std::string_view name);
  void Set3DviewPlot(const t3DviewPlotSettings& settings);
  void ListBodyParts(std::vector<std::string>& fullList, std::vector<std::string>& shortList) const;
  void ListPart(std::int32_t n, std::vector<std::string>& list) const;
  void View3dPart(std::int32_t n) const;

private:
  void SetGlobal(std::string_view routine, std::int32_t n, std::string_view name, double x, double y, double z);
  bool ValidPart(std::string_view routine, std::int32_t n) const;
};
