#pragma once
// A spring, damper or second spring as a force-displacement law: a simple rate, a
// compound spring of up to ten linear portions, or an extended spring whose up to
// 5,001 portions model bump rubbers. Displacement is positive in extension; the
// force has the sign of the displacement. The object also carries its spring file
// name and the points, ranges and cursor of its force graph.

#include <array>
#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "platform/canvas.h"

using tStringList = std::vector<std::string>;

// One linear portion: from ZeroDisplace to TargetDisplace (above 0 an extension
// portion, below 0 a compression portion) at Rate.
struct tSpringPortion {
  double ZeroDisplace = 0.0;
  double TargetDisplace = 0.0;
  double Rate = 0.0;
  std::string PortionName;  // at most 8 characters
  friend bool operator==(const tSpringPortion&, const tSpringPortion&) = default;
};

inline constexpr int kSpringPortionCount = 10;
inline constexpr int kBumpPortionCount = 5001;
inline constexpr int kSpringGraphPointCount = 121;
inline constexpr int kSpringNameLength = 8;

struct tSpringForces {
  int MaxPortions = kSpringPortionCount - 1;
  int MaxBumpPortions = kBumpPortionCount - 1;
  int LastPortion = -1;
  int LastBumpPortion = -1;
  std::string SpringFileName;
  int LastGraphPoint = -1;
  int MaxGraphPoints = kSpringGraphPointCount - 1;
  std::array<double, kSpringGraphPointCount> GraphDisplacement{}, GraphForce{}, GraphRate{};
  std::array<int, kSpringGraphPointCount> GraphPortion{};
  double RangeStart = 0.0, RangeEnd = 0.0;
  double GraphMin = 0.0, GraphMax = 0.0;
  double ForceMin = 0.0, ForceMax = 0.0, RateMin = 0.0, RateMax = 0.0;
  bool CursorShown = false;
  double CursorDisp = 0.0;
  double Value1 = 0.0, Value2 = 0.0;
  bool DrawingCreated = false;
  tDrawingUnit Drawing;
  bool UseCompound = false;
  bool UseBumpRubbers = false;
  std::string Name;
  double SimpleRate = 1000.0;
  double AdjustOffset = 0.0;
  std::array<tSpringPortion, kSpringPortionCount> Portions{};
  std::vector<tSpringPortion> BumpPortions;  // created on first use
  bool BumpArrayCreated = false;

  void Init(const std::string& name);
  void Done();

  void ClearSpringPortions() { LastPortion = -1; }
  void SetSimpleRate(double rate) { SimpleRate = rate; }
  double GetSimpleRate() const { return SimpleRate; }
  void SetAdjustOffset(double offset) { AdjustOffset = offset; }
  void StoreSpringPortion(const std::string& name, double zeroDisplace, double targetDisplace, double rate);
  // LastPortion becomes the index when larger (at most MaxPortions).
  void SetLastPortion(int index);
  // Zeros and an empty name outside 0 to LastPortion.
  void GetSpringPortion(int index, double& zeroDisplace, double& targetDisplace, double& rate,
                        std::string& name) const;
  // False only when no compound portions are in use and the simple rate is about 0.
  bool HasSpring() const;
  void CreateBumpSteer();
  void ClearBumpRubbers() { LastBumpPortion = -1; }
  void StoreBumpRubber(const std::string& name, double zeroDisplace, double targetDisplace, double rate);
  const std::string& GetSpringName() const { return Name; }
  // Divides rates and multiplies the compound displacements by a length factor.
  void ConvertUnits(double factor);

  // Force at a displacement; portion is the portion that holds it (-1 none) and
  // rate the rate in force there. show reports every step in a message.
  double GetSpringForce(bool show, double displacement, int& portion, double& rate) const;
  // The same law, but a compound portion ending exactly at 0 counts on both sides;
  // with listing the steps are written into list.
  double GetSpringForceListing(bool listing, bool show, tStringList* list, double displacement, int& portion,
                               double& rate) const;
  // Displacement at which the law reaches the force (its inverse, over the same portions
  // and offset); -99 when no displacement gives it.
  double GetSpringDisplacement(double force) const;
  void VerifyForce(double force, double displacement) const;

  void DescribeSpring(std::string& rangeText, std::string& kindText);
  void EditSpring(tStringList& memo) const;
  void CheckSpringPortions() const;

  // Spring file (.spr) and force graph.
  bool SaveSpringFile(std::string fileName);
  bool ReadSpringFile(const std::string& fileName);
  void PrepareSpringGraph(double start, double end, double step);
  void DrawSpringGraph(platform::Canvas& canvas, int width, int height, bool rateFlag);
  void SetCursorDisplacement(double displacement);
  double SetCursorPixel(int pixel);

private:
  // portionIncrement: the force the holding portion adds from where it begins.
  double ForceOfLaw(bool zeroTargetBothSides, bool show, double displacement, int& portion, double& rate,
                    double* portionIncrement = nullptr) const;
  void SetCursorValues(const std::string& caller);
};

// A spring initialised with its name, as the geometry record holds them.
tSpringForces NamedSpring(const std::string& name);
