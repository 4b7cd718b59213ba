/*
 * Reads a rig's displacement and force rows from a CSV file and turns a chosen range of them into
 * the bump rubber segments of a spring. Load fills the parallel arrays Disp, Force and Slope;
 * Process later walks Disp and Force and works out its own rates, because it skips points that lie
 * too close and may run backwards. BumpCount is the index of the last point rather than a count,
 * with -1 for none, and the range checks rely on that.
 */
#include "analyses/forces/bump_rubber_data.h"

#include <algorithm>
#include <cmath>

#include "core/checked_text_reader.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

// A rig's export of a few thousand points is far below this; a larger file is no such export.
constexpr tReadBound kBumpFileBound{32u << 20, 500000, "bump rubber CSV file"};
// Steps between points closer than this give no segment.
constexpr double kSameDisplacement = 0.0001;

// The number before a comma that ends it: "12.5," gives 12.5 and the rest after the comma.
bool FieldBeforeComma(std::string_view text, double& value, std::string_view& rest) {
  const std::size_t comma = text.find(',');
  // Both fields need a closing comma: "1.5,20," is accepted, while "1.5,20" fails on the second
  // field and Load puts the line in the memo.
  if (comma == std::string_view::npos || comma == 0) return false;
  if (!TextToReal(text.substr(0, comma), value) || !std::isfinite(value)) return false;
  rest = text.substr(comma + 1);
  return true;
}

}  // namespace

void tBumpRubberData::Load(const std::string& fileName, std::vector<std::string>& memo) {
  memo.clear();
  memo.push_back(fileName);
  Disp.clear(), Force.clear(), Slope.clear();
  BumpCount = -1;
  SlopeLow = SlopeHigh = 0.0;
  FirstLoadedPoint = LastLoadedPoint = MaxForcePoint = -1;
  IgnoredLines = 0;
  Loaded = true;
  double largest = 0.0, previousDisp = 0.0, previousForce = 0.0;
  int previousDistinct = 0;
  bool firstData = true;

  tCheckedTextReader file(fileName, kBumpFileBound, "Assign");
  std::string line;
  while (!file.AtEnd() && file.Line("Readln", line)) {
    double d = 0.0, f = 0.0;
    std::string_view rest;
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos || comma == 0) continue;  // no field at all: dropped unseen
    std::string_view afterForce;
    if (!FieldBeforeComma(line, d, rest) || !FieldBeforeComma(rest, f, afterForce)) {
      memo.push_back(line);
      continue;
    }
    if (firstData) {  // the rig's first line is its zero, not a measured point
      firstData = false;
      continue;
    }
    if (BumpCount >= kBumpPointCount - 1) {
      ++IgnoredLines;
      continue;
    }
    const int n = ++BumpCount;
    Disp.push_back(d), Force.push_back(f), Slope.push_back(0.0);
    double s = 0.0;
    if (n == 0) {
      previousDisp = d, previousForce = f, previousDistinct = 0;
      DispLow = DispHigh = d;
      ForceLow = ForceHigh = f;
    } else {
      if (d != previousDisp) {
        // The step is taken from the first point at the previous displacement. For points (0, 0),
        // (1, 100), (1, 110), (2, 300) the last slope is (300 - 100) / 1 = 200, and the loop below
        // gives the third point 200 as well.
        s = (f - previousForce) / (d - previousDisp);
        if (!std::isfinite(s)) s = 0.0;
        // Points that repeated a displacement take the slope of the step that leaves it.
        for (int k = previousDistinct + 1; k < n; ++k) Slope[static_cast<std::size_t>(k)] = s;
        previousDisp = d, previousForce = f, previousDistinct = n;
      }
      DispLow = std::min(DispLow, d), DispHigh = std::max(DispHigh, d);
      ForceLow = std::min(ForceLow, f), ForceHigh = std::max(ForceHigh, f);
    }
    Slope[static_cast<std::size_t>(n)] = s;
    SlopeLow = std::min(SlopeLow, s), SlopeHigh = std::max(SlopeHigh, s);
    if (f > kBumpLoadedForce) {
      LastLoadedPoint = n;
      if (FirstLoadedPoint < 0) {
        FirstLoadedPoint = n;
        platform::ShowMessage(platform::Lines({"The First Non-zero value of" + RealToText10(f),
                                               "is at point " + std::to_string(n), "ValueDisp is" + RealToText10(d),
                                               "Min Force is" + RealToText10(kBumpLoadedForce)}));
      }
    }
    // Needs a force above 0, so MaxForcePoint stays -1 without one; of equal maxima the first is
    // kept.
    if (f > largest) largest = f, MaxForcePoint = n;
  }
  for (int k = previousDistinct + 1; k < BumpCount; ++k)
    Slope[static_cast<std::size_t>(k)] = Slope[static_cast<std::size_t>(BumpCount)];
  // A failed close throws the points away, and BumpCount at -1 then makes Process answer NotLoaded
  // although Loaded is true.
  if (!file.Close("CloseFile")) {
    Disp.clear(), Force.clear(), Slope.clear();
    BumpCount = -1;
    FirstLoadedPoint = LastLoadedPoint = MaxForcePoint = -1;
  }
  if (IgnoredLines > 0)
    memo.push_back(std::to_string(IgnoredLines) + " data lines beyond " + std::to_string(kBumpPointCount) +
                   " points were ignored");
}

tBumpProcess tBumpRubberData::Process(tSpringForces& spring, bool reverseProcess, bool& extendedSet) const {
  extendedSet = false;
  if (!Loaded || BumpCount < 0) {
    platform::ShowMessage("No Bump Rubber values: open a CSV file, select range, and then Process");
    return tBumpProcess::NotLoaded;
  }
  const int start = std::clamp(RangeStart, 0, BumpCount), end = std::clamp(RangeEnd, 0, BumpCount);
  // Asks for at least three points and also turns away a start beyond the end. It comes before the
  // spring is touched, so a refusal leaves the spring as it was.
  if (end - start < 2) {
    platform::ShowMessage(platform::Lines({"Need more Bump Rubber values to process",
                                           "MinData START  " + std::to_string(start),
                                           "MaxData FINISH " + std::to_string(end)}));
    return tBumpProcess::TooFewPoints;
  }
  if (!spring.UseBumpRubbers) {
    spring.UseBumpRubbers = true;
    extendedSet = true;
    platform::ShowMessage("Extended Compound option is set TRUE");
  }
  if (!spring.BumpArrayCreated) spring.CreateBumpSteer();
  spring.ClearBumpRubbers();
  int k = 0, dropped = 0;
  double pd = 0.0, pf = 0.0;
  for (int j = start; j <= end; ++j) {
    // Mirrors the index within the range: for 2 to 5, j = 2 reads point 5 and j = 5 reads point 2.
    const auto i = static_cast<std::size_t>(reverseProcess ? end + start - j : j);
    const double d = Disp[i], f = Force[i];
    if (j == start) {
      pd = d, pf = f;
      continue;
    }
    // pd stays put on a skipped point, so small steps add up: from 0, a point at 0.00006 is
    // skipped and one at 0.00012 makes a segment. The test also keeps the divisor below away from
    // zero.
    if (d >= pd - kSameDisplacement && d <= pd + kSameDisplacement) continue;
    double rate = (f - pf) / (d - pd);
    ++k;
    // The offset is added before the sign is turned: 1.0 with an Adjust of 0.2 becomes -1.2, not
    // -0.8.
    double a = pd + Adjust, b = d + Adjust;
    if (ReverseDisplacement) a = -a, b = -b;
    if (ReverseForce) rate = -rate;
    // A full table is said once, with what it left out, after the walk.
    if (spring.LastBumpPortion >= spring.MaxBumpPortions) ++dropped;
    else spring.StoreBumpRubber(std::to_string(k), a, b, rate);
    pd = d, pf = f;
  }
  if (dropped > 0)
    platform::ShowMessage(platform::Lines({"The Bump Rubber table of " + spring.Name + " is full",
                                           "Maximum Bump portions " + std::to_string(spring.MaxBumpPortions + 1),
                                           std::to_string(dropped) + " segments were left out"}),
                          platform::MessageKind::Warning);
  return tBumpProcess::Processed;
}

std::string tBumpRubberData::PointText() const {
  // The upper test lets the last index through; with no points BumpCount is -1 and every
  // ShownPoint is refused.
  if (ShownPoint < 0 || ShownPoint > BumpCount) return "Not available";
  const auto i = static_cast<std::size_t>(ShownPoint);
  return RealToText10(Disp[i]) + "  " + RealToText10(Force[i]);
}
