// The track map's life, accessors and questions.

#include "dataanalysis/track_map.h"

#include <algorithm>

#include "core/formatting.h"
#include "core/trace.h"
#include "platform/messages.h"

void TDrawMap::Init(std::int32_t layout) {
  Trace("OOP_MAPS TDrawMap.Init");
  // SaveCoefs stay as they were: a file whose count line ends before them keeps them.
  const std::array<double, 6> coefs = SaveCoefs;
  *this = TDrawMap();
  // The assignment of a fresh map has just overwritten the coefficients, so they are put back from
  // the local copy.
  SaveCoefs = coefs;
  // VectorLast is the number of the last channel, not a count; code that sizes a span by it adds
  // 1.
  VectorLast = layout < 1 ? map_channel::ShortLast : map_channel::FullLast;
}

// With Map_Points at -1 and NumberTurns at 0, the accessors refuse every point and turn until the
// map is filled again. The turns themselves and VectorLast are left as they are.
void TDrawMap::Done() {
  Trace("OOP_MAPS TDrawMap.Done");
  if (VectorAllocated) {
    Vector.clear();
    // Only this map's references go: a copy handed to the analysis window keeps its points.
    MapData.Done2();
    VectorAllocated = false;
  }
  MapText.clear();
  Map_Points = -1;
  NumberTurns = 0;
  HasDistance = false;
  Trace("OOP_MAPS TDrawMap.Done complete");
}

// The one way to a point's channels for the accessors below. Points run from 0 to Map_Points
// inclusive.
bool TDrawMap::PointChannels(std::int32_t point, std::array<double, map_channel::FullLast + 1>& values) const {
  if (!VectorAllocated || point < 0 || point > Map_Points) return false;
  // Only the channels up to VectorLast are read, so a channel beyond a short layout comes out as 0
  // instead of an undefined value.
  values.fill(0.0);
  return MapData.GetVector(point, std::span<double>(values.data(), static_cast<std::size_t>(VectorLast + 1)));
}

// On a refusal the outputs keep what the caller had in them, so the result must be tested before
// they are used. The same holds for GetMapXY, GetVehicleState and GetTurn.
bool TDrawMap::GetSuspensionTravel(std::int32_t point, double& LF, double& LR, double& RF, double& RR,
                                   double& steer) const {
  std::array<double, map_channel::FullLast + 1> v;
  if (!PointChannels(point, v)) return false;
  LF = v[map_channel::LFTravel];
  LR = v[map_channel::LRTravel];
  RF = v[map_channel::RFTravel];
  RR = v[map_channel::RRTravel];
  steer = v[map_channel::Steering];
  return true;
}

bool TDrawMap::GetMapXY(std::int32_t point, double& x, double& y) const {
  std::array<double, map_channel::FullLast + 1> v;
  if (!PointChannels(point, v)) return false;
  x = v[map_channel::X];
  y = v[map_channel::Y];
  return true;
}

// Gives the mean of each channel over the points around `point`, or the point's own values when
// halfWindow is 0 or less.
bool TDrawMap::GetVehicleState(std::int32_t point, std::int32_t halfWindow, double& longG, double& latG,
                               double& vertG, double& speed, double& steer) const {
  if (!VectorAllocated || point < 0 || point > Map_Points) return false;
  const std::int32_t first = halfWindow <= 0 ? point : std::max(0, point - halfWindow);
  // The window is cut at the ends of the map: point 2 with a half window of 5 on a long map takes
  // points 0 to 7, and the sums are divided by those 8, not by 11.
  const std::int32_t last = halfWindow <= 0 ? point : std::min(Map_Points, point + halfWindow);
  constexpr std::array<std::int32_t, 5> kChannels{map_channel::LongG, map_channel::LateralG, map_channel::VertG,
                                                  map_channel::Speed, map_channel::Steering};
  std::array<double, 5> sums{};
  std::int32_t count = 0;
  std::array<double, map_channel::FullLast + 1> v;
  for (std::int32_t p = first; p <= last; ++p) {
    // A point that cannot be read is left out of the sums and the count alike, so it does not pull
    // the mean towards 0.
    if (!PointChannels(p, v)) continue;
    for (std::size_t k = 0; k < kChannels.size(); ++k) sums[k] += v[static_cast<std::size_t>(kChannels[k])];
    ++count;
  }
  // Guards the divisions below when no point of the window could be read.
  if (count == 0) return false;
  longG = sums[0] / count;
  latG = sums[1] / count;
  vertG = sums[2] / count;
  speed = sums[3] / count;
  steer = sums[4] / count;
  return true;
}

// Turns are numbered from 1 to NumberTurns; element 0 is not given out.
bool TDrawMap::GetTurn(std::int32_t turn, double& startDistance, double& endDistance, std::string& name) const {
  if (turn < 1 || turn > NumberTurns) return false;
  startDistance = Turns[turn].StartDistance;
  endDistance = Turns[turn].EndDistance;
  name = Turns[turn].Name;
  return true;
}

// The result is the user's answer to the question, not whether suspension travel was found; that
// only changes the first line of the text.
bool TDrawMap::AnalyzeSuspensionChannels() {
  Trace("OOP_MAPS TDrawMap.AnalyzeSuspensionChannels");
  // Both lists start at 0, so a channel the layout does not have, or a map without points, shows
  // no difference and does not count as travel.
  std::vector<double> minimum(static_cast<std::size_t>(map_channel::FullLast + 1), 0.0);
  std::vector<double> maximum(minimum);
  // A map without points has no range: its statistics hold only the "no value" mark.
  const bool hasPoints = VectorAllocated && Map_Points >= 0;
  if (hasPoints) {
    MapData.GetMinimumValues(std::span<double>(minimum.data(), static_cast<std::size_t>(VectorLast + 1)));
    MapData.GetMaximumValues(std::span<double>(maximum.data(), static_cast<std::size_t>(VectorLast + 1)));
  }
  auto range = [&](std::int32_t channel) {
    if (!hasPoints) return std::string("no points");
    const auto k = static_cast<std::size_t>(channel);
    return RealToText10(minimum[k]) + " to " + RealToText10(maximum[k]);
  };
  // One travel channel whose largest value exceeds its smallest is enough; a constant channel does
  // not count. The loop relies on the travel channels being numbered in one run from LFTravel to
  // RRTravel. Steering is listed in the message but does not count here.
  bool travels = false;
  for (std::int32_t channel = map_channel::LFTravel; channel <= map_channel::RRTravel; ++channel)
    travels = travels || maximum[static_cast<std::size_t>(channel)] > minimum[static_cast<std::size_t>(channel)];
  return platform::AskYesNo(platform::Lines(
      {"Map File suspension channel analysis: " + std::string(travels ? "Data exists" : "NO SUSPENSION TRAVEL"),
       "Left front  " + range(map_channel::LFTravel), "Right front " + range(map_channel::RFTravel),
       "Left rear   " + range(map_channel::LRTravel), "Right rear  " + range(map_channel::RRTravel),
       "Steering    " + range(map_channel::Steering), "Do you want to prepare Map Animation?"}));
}

// The metric question is asked only after a no to the standard one. Two refusals give a default
// tMapUnits, so a caller has to allow for units that were not confirmed.
tMapUnits TDrawMap::ConfirmMapUnits() {
  if (platform::AskYesNo(platform::Lines({"STANDARD units use feet for map distances", "MPH or Miles-per-Hour for speed",
                                          "Inches for suspension travel",
                                          "Are these map values in STANDARD units?"})))
    return {112, 414, 111};
  if (platform::AskYesNo(platform::Lines({"METRIC units use meters for map distances",
                                          "KPH or Kilometers-per-Hour for speed", "Millimeters for suspension travel",
                                          "Are these map values in METRIC units?"})))
    return {102, 403, 101};
  return {};
}

void TDrawMap::SaveDataFile(const std::string& fileName, std::vector<std::string>& listBox) const {
  Trace("OOP_MAPS TDrawMap.SaveDataFile");
  // Without allocated points no file is written and listBox gets no line, so the caller is not
  // told.
  if (VectorAllocated) MapData.SaveVemofile(fileName, listBox);
}
