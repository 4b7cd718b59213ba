/*
 * Keeps the parts, the global points and the plot settings of one vehicle. Init sizes both tables;
 * their bounds are inclusive indexes, so -1 stands for an empty table. AddPart appends after
 * NumberParts, the bound ValidPart checks for ListPart and View3dPart, while DefinePoint and
 * Define3point both write through SetGlobal. A refused call shows an error message and returns;
 * Set3DviewPlot instead stores even the settings it reports.
 */
#include "body/vehicle_assembly.h"

#include <algorithm>
#include <cmath>

#include "body/rigid_part.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

constexpr std::size_t kBodyNameLength = 15;
constexpr std::size_t kGlobalNameLength = 15;
constexpr double kViewAngleLimit = 1000.0;

void ShowError(const std::string& text) { platform::ShowMessage(text, platform::MessageKind::Error); }

}  // namespace

void t3Dbody::Init(std::string_view name, std::int32_t maximumParts, std::int32_t maximumGlobal) {
  Name = std::string(name.substr(0, kBodyNameLength));
  // Limits below -1 are raised to -1, so that the table sizes come to 0 and not to a negative
  // number cast to a huge std::size_t. A limit of 5 gives six slots, 0 to 5.
  MaximumParts = std::max(maximumParts, -1);
  MaximumGlobal = std::max(maximumGlobal, -1);
  NumberParts = -1;
  NumberGlobal = -1;
  LowestGlobal = MaximumGlobal;
  HighestGlobal = 0;
  Parts.assign(static_cast<std::size_t>(MaximumParts + 1), nullptr);
  GlobalPoints.assign(static_cast<std::size_t>(MaximumGlobal + 1), t3Dpoint{});
  GlobalNames.resize(GlobalPoints.size());
  for (std::size_t n = 0; n < GlobalNames.size(); ++n) GlobalNames[n] = "Point " + CutText(std::to_string(n), 4);
  View = {};
  PrimeExtra = -999;
  XAxisView = YAxisView = ZAxisView = {};
  DepthDirection = HorizontalDirection = VerticalDirection = {};
  HaveViewDirections = false;
}

void t3Dbody::Done() {
  // Back to the empty assembly, capacities included: one that let its tables go must
  // refuse every part and global point instead of writing past them.
  *this = t3Dbody{};
}

void t3Dbody::AddPart(t3Dpart* part) {
  if (!part) {
    ShowError("O_3body  Body=" + Quoted(Name) + " AddPart was given no part.");
    return;
  }
  if (NumberParts >= MaximumParts) {
    ShowError("O_3body  Body=" + Quoted(Name) + " has too many parts with MaximumParts=" +
              std::to_string(MaximumParts) + "  Name_of_Part is " + Quoted(part->Name) + ".");
    return;
  }
  bool duplicate = false;
  // Names are read through the stored pointers, so the parts added earlier must still be alive
  // here. A duplicate offered to a full assembly never gets this far: it is reported as one part
  // too many.
  for (std::int32_t k = 0; k <= NumberParts; ++k) {
    if (Parts[k]->Name != part->Name) continue;
    duplicate = true;
    ShowError(platform::Lines({"O_3body  Duplicate part assignment for vehicle " + Quoted(Name),
                               "Name_of_Part is " + Quoted(part->Name) + "  kPart is " + std::to_string(k) +
                                   " NumberParts is " + std::to_string(NumberParts)}));
  }
  if (duplicate) return;
  // NumberParts is the index of the last part, not a count: the first part takes it from -1 to 0.
  Parts[++NumberParts] = part;
}

void t3Dbody::CheckGlobal(std::string_view callerText) const {
  // Only reports; what blocks a write is the range test in SetGlobal. NumberGlobal is the highest
  // index defined, so with MaximumGlobal 9, defining point 9 alone brings the message, even with 0
  // to 8 unused.
  if (NumberGlobal < MaximumGlobal) return;
  ShowError(platform::Lines({"O_3body  CheckGlobal  TOO many points", "NumberGlobal= " + std::to_string(NumberGlobal),
                             "MaximumGlobal " + std::to_string(MaximumGlobal),
                             "PrimeNplot =  " + std::to_string(View.PassNplot),
                             "PrimeExtra    " + std::to_string(PrimeExtra), "strCheck=" + std::string(callerText),
                             "Name_of_Body=" + Name}));
}

void t3Dbody::SetGlobal(std::string_view routine, std::int32_t n, std::string_view name, double x, double y,
                        double z) {
  if (n < 0 || n > MaximumGlobal) {
    ShowError("O_3body  " + std::string(routine) + " has invalud PassN=" + std::to_string(n));
    return;
  }
  // Tested before the first write, so a refused point keeps its old coordinates and name.
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
    ShowError("O_3body  " + std::string(routine) + " point " + std::to_string(n) + " is not a finite point");
    return;
  }
  GlobalPoints[n].X = x;
  GlobalPoints[n].Y = y;
  GlobalPoints[n].Z = z;
  if (!name.empty()) GlobalNames[n] = std::string(name.substr(0, kGlobalNameLength));
  // With MaximumGlobal 9, defining point 4 and then point 2 leaves NumberGlobal 4, LowestGlobal 2
  // and HighestGlobal 4. Point 3 keeps its values from Init.
  NumberGlobal = std::max(NumberGlobal, n);
  LowestGlobal = std::min(LowestGlobal, n);
  HighestGlobal = std::max(HighestGlobal, n);
}

void t3Dbody::DefinePoint(std::int32_t n, std::string_view name, double x, double y, double z) {
  SetGlobal("DefinePoint", n, name, x, y, z);
}

void t3Dbody::Define3point(std::int32_t n, const t3Dpoint& point, std::string_view name) {
  SetGlobal("Define3point", n, name, point.X, point.Y, point.Z);
}

void t3Dbody::Set3DviewPlot(const t3DviewPlotSettings& settings) {
  const auto checkAngle = [](double value, const char* name) {
    // Written as a pass test so that not-a-number, which fails the comparison, is reported as
    // well.
    if (std::fabs(value) <= kViewAngleLimit) return;
    ShowError(platform::Lines({std::string("O_3body  Set3DviewPlot  ERROR in ") + name,
                               std::string(name) + " " + RealToText10(value)}));
  };
  checkAngle(settings.RotPass, "RotPass");
  checkAngle(settings.ElevPass, "ElevPass");
  checkAngle(settings.SpinPass, "SpinPass");
  View = settings;
  if (View.PassNplot != 1 && View.PassNplot != 2)
    ShowError(platform::Lines(
        {"O_3body Set3DviewPlot has PassNplot=" + std::to_string(View.PassNplot), "Should be 1 or 2"}));
}

void t3Dbody::ListBodyParts(std::vector<std::string>& fullList, std::vector<std::string>& shortList) const {
  fullList.clear();
  shortList.clear();
  fullList.push_back("O_3body  ListBodyParts  Name_of_Body is " + Quoted(Name));
  fullList.push_back("NumberParts is " + std::to_string(NumberParts) + "  MaximumParts is " +
                     std::to_string(MaximumParts));
  fullList.emplace_back();
  for (std::int32_t i = 0; i <= NumberParts; ++i) {
    // shortList holds nothing but these lines, so its entry i is part i; in fullList the three
    // heading lines shift part i to entry i + 3.
    const std::string line = "Part " + std::to_string(i) + "  " + Parts[i]->Name;
    fullList.push_back(line);
    shortList.push_back(line);
  }
}

bool t3Dbody::ValidPart(std::string_view routine, std::int32_t n) const {
  // Tested against NumberParts and not MaximumParts, because the slots past the last part hold
  // null pointers.
  if (n >= 0 && n <= NumberParts) return true;
  ShowError(platform::Lines({"O_3body  " + std::string(routine) + "( " + std::to_string(n) + " ) is invalid",
                             "NumberParts is " + std::to_string(NumberParts)}));
  return false;
}

void t3Dbody::ListPart(std::int32_t n, std::vector<std::string>& list) const {
  if (ValidPart("ListPart", n)) Parts[n]->ListPartDetails(list);
}

void t3Dbody::View3dPart(std::int32_t n) const {
  if (ValidPart("View3dPart", n)) Parts[n]->View3dParts();
}
