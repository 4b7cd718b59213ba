#include "geometry/spring_forces.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

const std::string kTracePrefix = "O_SPRING  tSpringForces.";

// The texts that report a full portion table.
struct tFullTableTexts {
  std::string title, countLabel, maximumLabel;
};

// Appends a portion (its name cut to 8 characters) unless the table is full, which is reported.
void AppendPortion(tSpringPortion* table, int& last, int maximum, tSpringPortion portion,
                   const tFullTableTexts& full) {
  if (last >= maximum) {
    platform::ShowMessage(platform::Lines({full.title, full.countLabel + std::to_string(last),
                                           full.maximumLabel + std::to_string(maximum)}),
                          platform::MessageKind::Warning);
    return;
  }
  portion.PortionName = portion.PortionName.substr(0, kSpringNameLength);
  table[++last] = std::move(portion);
}

// Forces of one portion set accumulate outward from zero; `last` is the end of the
// last portion passed.
struct tLawState {
  double force = 0.0;
  double last = 0.0;
};

}  // namespace

tSpringForces NamedSpring(const std::string& name) {
  tSpringForces spring;
  spring.Init(name);
  return spring;
}

void tSpringForces::Init(const std::string& name) {
  Trace(kTracePrefix + "Init");
  *this = tSpringForces{};
  Name = name;
}

void tSpringForces::Done() {
  Trace(kTracePrefix + "Done");
  if (DrawingCreated) Drawing.Done();
  DrawingCreated = false;
  BumpPortions.clear();
  BumpPortions.shrink_to_fit();
  BumpArrayCreated = false;
}

void tSpringForces::StoreSpringPortion(const std::string& name, double zeroDisplace, double targetDisplace,
                                       double rate) {
  Trace(kTracePrefix + "StoreSpringPortion");
  AppendPortion(Portions.data(), LastPortion, MaxPortions, {zeroDisplace, targetDisplace, rate, name},
                {"O_SPRING  tSpringForces.StoreSpringPortion  " + Name, "Number portion is ", "Maximum portions is "});
}

void tSpringForces::SetLastPortion(int index) {
  // The portion table holds MaxPortions + 1 records; a larger index would reach past it.
  index = std::min(index, MaxPortions);
  if (index > LastPortion) LastPortion = index;
}

void tSpringForces::GetSpringPortion(int index, double& zeroDisplace, double& targetDisplace, double& rate,
                                     std::string& name) const {
  if (index < 0 || index > LastPortion) {
    zeroDisplace = targetDisplace = rate = 0.0;
    name.clear();
    return;
  }
  const tSpringPortion& portion = Portions[static_cast<std::size_t>(index)];
  zeroDisplace = portion.ZeroDisplace;
  targetDisplace = portion.TargetDisplace;
  rate = portion.Rate;
  name = portion.PortionName;
}

bool tSpringForces::HasSpring() const { return UseCompound || std::fabs(SimpleRate) > 0.001; }

void tSpringForces::CreateBumpSteer() {
  if (BumpArrayCreated) {
    platform::ShowMessage("CreateBumpSteer when the array already exists. " + Name, platform::MessageKind::Warning);
    return;
  }
  BumpPortions.assign(kBumpPortionCount, tSpringPortion{});
  BumpArrayCreated = true;
}

void tSpringForces::StoreBumpRubber(const std::string& name, double zeroDisplace, double targetDisplace,
                                    double rate) {
  if (!BumpArrayCreated) {
    platform::ShowMessage(
        platform::Lines({"The Bump Rubber array has not been created.", "Name of Spring " + Name,
                         "Bump segment" + RealToText10(zeroDisplace) + " to" + RealToText10(targetDisplace) +
                             "  Force increment" + RealToText10(rate) + " " + name}),
        platform::MessageKind::Warning);
    return;
  }
  AppendPortion(BumpPortions.data(), LastBumpPortion, MaxBumpPortions, {zeroDisplace, targetDisplace, rate, name},
                {"O_SPRING  tSpringForces.StoreBumpRubber  " + Name, "Number Bump portions  ",
                 "Maximum Bump portions "});
}

void tSpringForces::ConvertUnits(double factor) {
  SimpleRate /= factor;
  for (auto& portion : Portions) {
    portion.ZeroDisplace *= factor;
    portion.TargetDisplace *= factor;
    portion.Rate /= factor;
  }
}

double tSpringForces::GetSpringForce(bool show, double displacement, int& portion, double& rate) const {
  Trace(kTracePrefix + "GetSpringForce");
  return ForceOfLaw(false, show, displacement, portion, rate);
}

double tSpringForces::ForceOfLaw(bool zeroTargetBothSides, bool show, double displacement, int& portion,
                                 double& rate) const {
  portion = -1;
  rate = 0.0;
  const bool bump = UseBumpRubbers && LastBumpPortion >= 0 && BumpArrayCreated;
  const bool compound = !bump && UseCompound && LastPortion >= 0;
  if (!bump && !compound) {
    rate = SimpleRate;
    return SimpleRate * displacement;
  }
  const tSpringPortion* portions = bump ? BumpPortions.data() : Portions.data();
  const int lastIndex = bump ? LastBumpPortion : LastPortion;
  const bool zeroBoth = zeroTargetBothSides && compound;

  const double x = displacement + AdjustOffset;
  tLawState law;
  // The step texts are made only when they are shown: a spring of thousands of bump-rubber
  // segments is evaluated at every sample of its plot.
  auto report = [&](const std::string& step) {
    platform::ShowMessage(platform::Lines({"O_Spring  GetSpringForce(" + RealToText10(displacement) + " )",
                                           "AdjustOffset" + RealToText10(AdjustOffset) + RealToText10(x), step}));
  };
  auto portionText = [](int index, const tSpringPortion& p) {
    return std::to_string(index) + RealToText10(p.ZeroDisplace) + RealToText10(p.TargetDisplace) +
           RealToText10(p.Rate);
  };
  auto runningText = [&](double base, double addX) {
    return "Base " + RealToText10(base) + "  AddX " + RealToText10(addX) + "  Force" + RealToText10(law.force);
  };

  // The extension side walks the portions ending above zero, the compression side
  // the mirror; `sign` turns every comparison of the extension side into its mirror.
  const double sign = x >= 0 ? 1.0 : -1.0;
  for (int i = 0; i <= lastIndex; ++i) {
    const tSpringPortion& p = portions[i];
    const double target = p.TargetDisplace;
    const bool onSide = sign > 0 ? (target > 0 || (zeroBoth && target == 0)) : (target < 0 || (zeroBoth && target == 0));
    if (!onSide) continue;
    const double zero = p.ZeroDisplace;
    if (sign * x <= sign * target && sign * x >= sign * zero) {
      const double base = law.force;
      law.force += (x - zero) * p.Rate;
      portion = i;
      rate = p.Rate;
      law.last = x;
      if (show) report("Within-segment " + portionText(i, p) + "  " + runningText(base, x - zero));
    } else if (sign * x > sign * target) {
      const double base = law.force;
      if (sign * zero < 0) {
        law.force += p.Rate * target;  // the portion begins on the other side of zero
      } else {
        if (zero > law.last) law.force += (zero - law.last) * SimpleRate;  // the free span before it
        law.force += (target - zero) * p.Rate;
      }
      law.last = target;
      if (show) report("mid-segment " + portionText(i, p) + "  " + runningText(base, target - zero));
    }
  }
  if (sign * x > sign * law.last) {
    const double base = law.force;
    law.force += (x - law.last) * SimpleRate;
    rate = SimpleRate;
    portion = -1;
    const std::string side = sign > 0 ? "Extension" : "Compression";
    if (show)
      report("Beyond final " + side + (bump ? " Bump Rubber" : " Compound") + "  Base " + RealToText10(base) +
             "  Force" + RealToText10(law.force));
  }
  return law.force;
}

double tSpringForces::GetSpringForceListing(bool listing, bool show, tStringList* list, double displacement,
                                            int& portion, double& rate) const {
  Trace("O_SPRING  tSpringForces.GetSpringForce:ist");  // a literal: it runs for every member at every position
  const double force = ForceOfLaw(true, show, displacement, portion, rate);
  if (listing && list) {
    list->push_back("");
    list->push_back("Spring displacement " + FixedPointText(displacement, 10, 3) + " of " + Name);
    const bool bump = UseBumpRubbers && LastBumpPortion >= 0 && BumpArrayCreated;
    if (!bump && UseCompound && portion >= 0 && portion <= LastPortion) {
      const tSpringPortion& p = Portions[static_cast<std::size_t>(portion)];
      const double x = displacement + AdjustOffset;
      list->push_back(FixedPointText((x - p.ZeroDisplace) * p.Rate, 10, 1) + " portion " +
                      FixedPointText(portion, 2, 0) + " from " + FixedPointText(p.ZeroDisplace, 8, 3) + " to " +
                      FixedPointText(p.TargetDisplace, 8, 3) + "  force " + FixedPointText(p.Rate, 8, 1) + "  " +
                      p.PortionName);
    }
    list->push_back(FixedPointText(force, 10, 1) + " force.");
  }
  return force;
}

double tSpringForces::GetSpringDisplacement(double force) const {
  auto simpleContinuation = [&](double from, double remainingForce) {
    return SimpleRate > 0 ? from + remainingForce / SimpleRate : -99.0;
  };
  if (!UseCompound || LastPortion < 0) return simpleContinuation(0.0, force);

  const double sign = force >= 0 ? 1.0 : -1.0;
  double accumulated = 0.0, last = 0.0;
  double result = simpleContinuation(0.0, force);
  for (int i = 0; i <= LastPortion; ++i) {
    const tSpringPortion& p = Portions[static_cast<std::size_t>(i)];
    if (sign * p.TargetDisplace < 0) continue;
    const double start = accumulated;
    if (sign * p.ZeroDisplace >= 0) {
      if (p.ZeroDisplace > last) accumulated += (p.ZeroDisplace - last) * SimpleRate;
      accumulated += (p.TargetDisplace - p.ZeroDisplace) * p.Rate;
    } else {
      accumulated += p.Rate * p.TargetDisplace;
    }
    if (sign * start <= sign * force && sign * force <= sign * accumulated)
      result = p.Rate != 0 ? last + (force - start) / p.Rate : last;  // a zero rate holds its start
    last = p.TargetDisplace;
  }
  if (sign * force > sign * accumulated) result = simpleContinuation(last, force - accumulated);
  return result;
}

void tSpringForces::VerifyForce(double force, double displacement) const {
  const double verified = GetSpringDisplacement(force);
  if (std::fabs(displacement - verified) <= 0.001) return;
  platform::ShowMessage(
      platform::Lines({"O_Spring  VerifyForce(" + RealToText10(force) + "," + RealToText10(displacement) + " )",
                       "Verify disp" + RealToText10(verified) + " does not agree"}),
      platform::MessageKind::Warning);
}

void tSpringForces::DescribeSpring(std::string& rangeText, std::string& kindText) {
  rangeText.clear();
  const bool bump = UseBumpRubbers;
  if (!bump && !UseCompound) {
    kindText = "Simple spring rate" + RealToText10(SimpleRate);
    RangeStart = RangeEnd = 0.0;
    return;
  }
  const int count = bump ? (BumpArrayCreated ? LastBumpPortion + 1 : 0) : LastPortion + 1;
  const std::string kind = bump ? "Extended (bump rubber) spring" : "Compound spring";
  if (count <= 0) {
    kindText = kind + " with NO elements";
    RangeStart = RangeEnd = 0.0;
    return;
  }
  kindText = kind + " with " + std::to_string(count) + " elements";
  const tSpringPortion* portions = bump ? BumpPortions.data() : Portions.data();
  double low = portions[0].ZeroDisplace, high = portions[0].ZeroDisplace;
  for (int i = 0; i < count; ++i) {
    low = std::min(low, portions[i].TargetDisplace);
    high = std::max(high, portions[i].TargetDisplace);
  }
  RangeStart = low;
  RangeEnd = high;
  rangeText = "Range" + RealToText10(low) + " to" + RealToText10(high);
}

void tSpringForces::EditSpring(tStringList& memo) const {
  Trace(kTracePrefix + "EditSpring");
  for (int i = 0; i <= LastPortion; ++i) {
    const tSpringPortion& p = Portions[static_cast<std::size_t>(i)];
    memo.push_back("segment " + FixedPointText(i, 2, 0) + " " + RealToText10(p.ZeroDisplace) + "  " +
                   RealToText10(p.TargetDisplace) + "  " + RealToText10(p.Rate) + "  " + p.PortionName);
  }
}

void tSpringForces::CheckSpringPortions() const {
  if (LastPortion < 0) {
    platform::ShowMessage("This spring has NO non-zero Compound segments.", platform::MessageKind::Note);
    return;
  }
  // Extension portions end at or above zero and grow outward; compression mirrors them.
  for (const double sign : {1.0, -1.0}) {
    const bool extension = sign > 0;
    const std::string side = extension ? "extension" : "compression";
    int count = 0;
    double start = 0.0, end = 0.0;
    for (int i = 0; i <= LastPortion; ++i) {
      const tSpringPortion& p = Portions[static_cast<std::size_t>(i)];
      if (sign * p.TargetDisplace < 0) continue;
      if (sign * p.ZeroDisplace >= sign * p.TargetDisplace)
        platform::ShowMessage(
            platform::Lines({extension ? "Extension segment has invalid values:" : "Compression segment has invalid values:",
                             "ZeroDisplace " + RealToText10(p.ZeroDisplace),
                             "TargetDisplace" + RealToText10(p.TargetDisplace) +
                                 (extension ? " should be larger" : " should be smaller")}),
            platform::MessageKind::Warning);
      if (count == 0) start = p.ZeroDisplace;
      else if (sign * p.ZeroDisplace < sign * start)
        platform::ShowMessage(platform::Lines({"Overlapping " + side + " between" + RealToText10(p.ZeroDisplace),
                                               "and" + RealToText10(start)}),
                              platform::MessageKind::Warning);
      end = p.TargetDisplace;
      ++count;
    }
    platform::ShowMessage(
        platform::Lines({std::string(extension ? "Spring Extension (positive Displacement) has "
                                               : "Spring Compression (negative Displacement) has ") +
                             std::to_string(count) + " segments",
                         "from" + RealToText10(start), "to" + RealToText10(end)}),
        platform::MessageKind::Note);
  }
}
