#include "geometry/spring_forces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

// One stretch of a side of the law, in outward units (the distance from zero on that
// side): a portion (its index) or a free span at the simple rate (index -1).
struct tLawPiece {
  double from, to, rate;
  int index;
};

// One side of a portion set is walked outward from zero in list order: a portion reaching
// across zero counts from zero, a free span lies wherever no portion does, and a portion
// starting inside what the portions before it covered counts only beyond them, so the law
// is the integral of one rate, whatever the list, ending in the simple rate's tail. Each
// stretch depends only on those before it: a walk may stop at the one it wants.
// The stretch of portion p on the side of `sign` beyond `reached`; false when it has none.
inline bool PortionStretch(const tSpringPortion& p, double sign, bool zeroTargetCounts, double reached, double& from,
                           double& to) {
  to = sign * p.TargetDisplace;
  if (!(to > 0.0 || (zeroTargetCounts && to == 0.0))) return false;  // the other side's
  from = std::max(std::max(sign * p.ZeroDisplace, 0.0), reached);
  return to >= from;
}

// One step of the law as the show flag reports it: the piece passed or holding the
// displacement, and the running force before it, its share and after it.
struct tLawStep {
  const tSpringPortion* portions;
  bool bump;
  const tLawPiece& piece;
  bool holds;
  double sign, displacement, offset, base, added, force;
};

void ReportLawStep(const tLawStep& v) {
  const std::string running =
      "Base " + RealToText10(v.base) + "  AddX " + RealToText10(v.added) + "  Force" + RealToText10(v.force);
  std::string step;
  if (v.piece.index >= 0) {
    const tSpringPortion& p = v.portions[v.piece.index];
    step = (v.holds ? "Within-segment " : "mid-segment ") + std::to_string(v.piece.index) +
           RealToText10(p.ZeroDisplace) + RealToText10(p.TargetDisplace) + RealToText10(p.Rate) + "  " + running;
  } else if (v.holds && v.added != 0) {
    step = "Beyond final " + std::string(v.sign > 0 ? "Extension" : "Compression") +
           (v.bump ? " Bump Rubber" : " Compound") + "  " + running;
  } else {
    return;
  }
  platform::ShowMessage(
      platform::Lines({"O_Spring  GetSpringForce(" + RealToText10(v.displacement) + " )",
                       "AdjustOffset" + RealToText10(v.offset) + RealToText10(v.displacement + v.offset), step}));
}

// The portions that make the law: the bump rubbers when in use, else the compound
// portions when in use; none for the simple rate.
struct tPortionSet {
  const tSpringPortion* portions = nullptr;
  int last = -1;
  bool bump = false;
};

tPortionSet LawPortions(const tSpringForces& spring) {
  if (spring.UseBumpRubbers && spring.LastBumpPortion >= 0 && spring.BumpArrayCreated)
    return {spring.BumpPortions.data(), spring.LastBumpPortion, true};
  if (spring.UseCompound && spring.LastPortion >= 0) return {spring.Portions.data(), spring.LastPortion, false};
  return {};
}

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

double tSpringForces::ForceOfLaw(bool zeroTargetBothSides, bool show, double displacement, int& portion, double& rate,
                                 double* portionIncrement) const {
  portion = -1;
  rate = 0.0;
  if (portionIncrement) *portionIncrement = 0.0;
  const tPortionSet set = LawPortions(*this);
  if (!set.portions) {
    rate = SimpleRate;
    return SimpleRate * displacement;
  }
  const double x = displacement + AdjustOffset;
  // Each side is the mirror of the other: the force is the integral of the rate from zero
  // to x, so it runs on without a jump from one portion into the next.
  const double sign = x >= 0 ? 1.0 : -1.0;
  const double u = sign * x;
  double outward = 0.0;  // force in outward units, reached so far
  int ended = -1;        // a portion ending exactly at x holds it unless the next one begins there
  double endedFrom = 0.0;
  const auto passed = [&](const tLawPiece& piece) {
    const double base = outward;
    outward += (piece.to - piece.from) * piece.rate;
    if (show)
      ReportLawStep({set.portions, set.bump, piece, false, sign, displacement, AdjustOffset, sign * base,
                     sign * (piece.to - piece.from), sign * outward});
  };
  const auto holding = [&](const tLawPiece& piece) {
    const double base = outward;
    outward += (u - piece.from) * piece.rate;
    if (show)
      ReportLawStep({set.portions, set.bump, piece, true, sign, displacement, AdjustOffset, sign * base,
                     sign * (u - piece.from), sign * outward});
    const bool endedHere = piece.index < 0 && ended >= 0 && u == piece.from;
    portion = endedHere ? ended : piece.index;
    rate = endedHere ? set.portions[ended].Rate : piece.rate;
    if (portionIncrement && portion >= 0) *portionIncrement = sign * (u - (endedHere ? endedFrom : piece.from)) * rate;
  };
  // The hot loop of a plot over thousands of bump-rubber segments: a stretch passed costs
  // a few comparisons and one product.
  const bool zeroBoth = zeroTargetBothSides && !set.bump;
  double reached = 0.0, from = 0.0, to = 0.0;
  for (int i = 0; i <= set.last; ++i) {
    if (!PortionStretch(set.portions[i], sign, zeroBoth, reached, from, to)) continue;
    if (from > reached) {  // the free span before the portion
      const tLawPiece span{reached, from, SimpleRate, -1};
      if (u < from) {
        holding(span);
        return sign * outward;
      }
      passed(span);
    }
    const tLawPiece piece{from, to, set.portions[i].Rate, i};
    if (u < to) {
      holding(piece);
      return sign * outward;
    }
    passed(piece);
    if (u == to) ended = i, endedFrom = from;
    reached = to;
  }
  holding({reached, std::numeric_limits<double>::infinity(), SimpleRate, -1});
  return sign * outward;
}

double tSpringForces::GetSpringForceListing(bool listing, bool show, tStringList* list, double displacement,
                                            int& portion, double& rate) const {
  Trace("O_SPRING  tSpringForces.GetSpringForce:ist");  // a literal: it runs for every member at every position
  double increment = 0.0;
  const double force = ForceOfLaw(true, show, displacement, portion, rate, &increment);
  if (listing && list) {
    list->push_back("");
    list->push_back("Spring displacement " + FixedPointText(displacement, 10, 3) + " of " + Name);
    if (!LawPortions(*this).bump && UseCompound && portion >= 0 && portion <= LastPortion) {
      const tSpringPortion& p = Portions[static_cast<std::size_t>(portion)];
      list->push_back(FixedPointText(increment, 10, 1) + " portion " + FixedPointText(portion, 2, 0) + " from " +
                      FixedPointText(p.ZeroDisplace, 8, 3) + " to " + FixedPointText(p.TargetDisplace, 8, 3) +
                      "  force " + FixedPointText(p.Rate, 8, 1) + "  " + p.PortionName);
    }
    list->push_back(FixedPointText(force, 10, 1) + " force.");
  }
  return force;
}

double tSpringForces::GetSpringDisplacement(double force) const {
  const tPortionSet set = LawPortions(*this);
  if (!set.portions) return SimpleRate > 0 ? force / SimpleRate : -99.0;

  // The same walk as the law, stopping in the piece whose forces hold the wanted one; a
  // piece without rate gives the displacement where it begins.
  const double sign = force >= 0 ? 1.0 : -1.0;
  const double wanted = sign * force;
  double outward = 0.0, u = -99.0;
  bool found = false;
  // The force at the end of a stretch; true (u set) when the wanted force lies on it.
  const auto reaches = [&](double from, double to, double pieceRate) {
    const double end = outward + (to - from) * pieceRate;
    if (std::min(outward, end) <= wanted && wanted <= std::max(outward, end)) {
      u = pieceRate != 0 ? from + (wanted - outward) / pieceRate : from;
      return true;
    }
    outward = end;
    return false;
  };
  double reached = 0.0, from = 0.0, to = 0.0;
  for (int i = 0; i <= set.last && !found; ++i) {
    if (!PortionStretch(set.portions[i], sign, false, reached, from, to)) continue;
    found = (from > reached && reaches(reached, from, SimpleRate)) || reaches(from, to, set.portions[i].Rate);
    reached = to;
  }
  if (!found) {
    if (wanted == outward) u = reached;
    else if (SimpleRate > 0 && wanted > outward) u = reached + (wanted - outward) / SimpleRate;
    found = u != -99.0;
  }
  return found ? sign * u - AdjustOffset : -99.0;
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
