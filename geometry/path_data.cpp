/*
 * Keeps a motion path as parallel columns that share one index, and fills, extends, walks and
 * lists it. NumberPath is the index of the last item, not the count, and -1 means empty. The
 * generators check their limits first, then call DefaultPathData to clear the old path, write
 * items from slot 0 and set NumberPath; when a leg would not fit, they double its step until it
 * does. GetPathItem and GetNextPathItem share CurrentIndex, which lets a run step through the
 * items and start over after the last.
 */
#include "geometry/path_data.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

constexpr std::size_t kItems = MaximumPath + 1;

// Nearest integer with halves to even, as the counts of the generators need.
double RoundHalfEven(double x) { return std::nearbyint(x); }

// "Ride=" and the value in 8 characters with three decimals.
std::string SweepName(const char* prefix, double value) {
  // The cut holds when a number needs more than 8 characters, so the longest name, "Steer=" with
  // its value, has at most 14 and fits MaximumPathNameLength without CutPathItemName.
  return std::string(prefix) + FixedPointText(value, 8, 3).substr(0, 8);
}

// Testing the difference catches a NaN or an infinity in either limit, and also finite limits so
// far apart that subtracting them overflows. Equal limits pass and give a sweep of one item.
bool UsableRange(double lowest, double highest, double step) {
  return std::isfinite(highest - lowest) && std::isfinite(step) && step > 0.0 && highest >= lowest;
}

}  // namespace

std::string CutPathItemName(const std::string& name) {
  // A line break would end the item line in the file.
  return FirstLine(name).substr(0, MaximumPathNameLength);
}

TPathDataRecord::TPathDataRecord()
    : Ride(kItems), Roll(kItems), Steer(kItems), Pitch(kItems), Left(kItems), Right(kItems),
      Spare1(kItems), Spare2(kItems), Spare3(kItems), Spare4(kItems), ItemOption(kItems),
      Name(kItems) {}

void tPathData::Init() {
  Trace("OOP_Path tPathData.Init");
  MaxUsePath = MaximumPath;
  Notes.clear();
  Data = TPathDataRecord();
  CurrentIndex = -1;
  Changed = false;
  newDesign_ = false;
}

void tPathData::Done() {
  Trace("OOP_Path tPathData.Done");
  Notes.clear();
}

bool tPathData::DefaultPathData() {
  Trace("OOP_Path DefaultPathData");
  Data.FileName = "UNTITLED.pth";
  Data.Description.clear();
  Data.PathOption = 0;
  // Must stay the last index of the table below, which has six items.
  Data.NumberPath = 5;
  CurrentIndex = -1;
  for (std::size_t i = 0; i < kItems; ++i) {
    Data.Ride[i] = Data.Roll[i] = Data.Steer[i] = Data.Pitch[i] = Data.Left[i] = Data.Right[i] = 0.0;
    Data.Name[i].clear();
  }
  struct DefaultItem {
    const char* name;
    double ride, roll;
  };
  static constexpr DefaultItem items[] = {
      {"Zero position", 0.0, 0.0},       {"Full braking", -1.0, 0.0}, {"Half braking at turn", -0.5, 1.0},
      {"Full cornering", 0.0, 2.0},      {"Roll-on power", 0.5, 1.0}, {"Full power", 1.0, 0.0},
  };
  for (std::size_t i = 0; i < std::size(items); ++i) {
    Data.Name[i] = items[i].name;
    Data.Ride[i] = items[i].ride;
    Data.Roll[i] = items[i].roll;
  }
  Changed = false;
  Trace("OOP_Path finished DefaultPathData");
  return true;
}

void tPathData::PrepareRidePath(double Lowest, double Highest, double Step) {
  PrepareSweep(SweepColumn::Ride, Lowest, Highest, Step);
}
void tPathData::PrepareRollPath(double Lowest, double Highest, double Step) {
  PrepareSweep(SweepColumn::Roll, Lowest, Highest, Step);
}
void tPathData::PrepareSteerPath(double Lowest, double Highest, double Step) {
  PrepareSweep(SweepColumn::Steer, Lowest, Highest, Step);
}

void tPathData::PrepareSweep(SweepColumn column, double Lowest, double Highest, double Step) {
  const std::string word = column == SweepColumn::Ride ? "Ride" : column == SweepColumn::Roll ? "Roll" : "Steer";
  const std::string prefix = word + "=";
  if (!UsableRange(Lowest, Highest, Step)) {
    platform::ShowMessage(
        platform::Lines({"OOP_Path  The " + word + " path needs a step above zero and a highest value",
                         "not below the lowest: lowest " + RealToText10(Lowest) + " highest " +
                             RealToText10(Highest) + " step " + RealToText10(Step)}),
        platform::MessageKind::Error);
    return;
  }
  const bool upAndDown = platform::AskYesNo(platform::Lines(
      {"Normally the " + word + " path goes from lowest" + RealToText10(Lowest) + " to highest" +
           RealToText10(Highest),
       "Some users may prefer to go from lowest to highest and then back to the lowest",
       "This is very useful for animation", "Do you want to go both Up and Down?"}));
  DefaultPathData();

  // The way back doubles the items, so an up-and-down path must keep the upward leg
  // to half the capacity: the path never holds more than MaxUsePath + 1 items.
  const double limit = upAndDown ? (MaxUsePath + 1) / 2 : MaxUsePath;
  const double range = Highest - Lowest;
  // The count stays a double because a tiny step can give a quotient beyond the range of int.
  // Rounding may stop short of Highest or pass it: from 0 to 10 in steps of 3 ends at 9, from 0 to
  // 11 ends at 12.
  double count = RoundHalfEven(range / Step);
  while (count > limit) {
    Step = 2.0 * Step;
    // Trunc plus one lets the last step reach or pass Highest. One way, a range of 1000 with step
    // 0.25 starts at 4000 steps, has 2001 at 0.5, still above 2000, and settles at 1001 with step
    // 1, one step past the top.
    count = std::trunc(range / Step) + 1.0;
  }
  const int n = static_cast<int>(count);

  auto setItem = [&](int index, double value) {
    Data.Ride[index] = column == SweepColumn::Ride ? value : 0.0;
    Data.Roll[index] = column == SweepColumn::Roll ? value : 0.0;
    Data.Steer[index] = column == SweepColumn::Steer ? value : 0.0;
    Data.Pitch[index] = Data.Left[index] = Data.Right[index] = 0.0;
    Data.ItemOption[index] = 0;
    Data.Name[index] = SweepName(prefix.c_str(), value);
  };

  double top = Lowest;
  for (int i = 0; i <= n; ++i) {
    top = Lowest + i * Step;
    setItem(i, top);
  }
  Data.NumberPath = n;
  // The tolerance keeps a rounding error in the last value from raising the question. When it is
  // asked, n is at least 1, since an n of 0 leaves top at Lowest.
  if (top > Highest + 0.001 &&
      platform::AskYesNo(platform::Lines({"The final step of" + RealToText10(top) + " exceeds the limit of" +
                                              RealToText10(Highest),
                                          "Do you want to eliminate the final step?"}))) {
    Data.NumberPath = n - 1;
    top = Lowest + (n - 1) * Step;
  }
  if (upAndDown && n >= 2) {
    // NumberPath marks the end of the upward leg while the loop writes behind it, so it is raised
    // only afterwards. From 0 to 3 in steps of 1 the items read 0, 1, 2, 3, 2, 1; GetNextPathItem
    // then supplies the lowest value by wrapping to item 0.
    for (int r = 1; r <= n - 1; ++r) setItem(Data.NumberPath + r, top - r * Step);
    Data.NumberPath += n - 1;
  }
  platform::ShowMessage(platform::Lines(
      {"The " + word + " path has " + std::to_string(Data.NumberPath) + " steps.",
       word + " ranges from " + RealToText10(Lowest) + " to " + RealToText10(top) +
           (upAndDown ? " and back down" : "")}));
}

void tPathData::PrepareSarovelPath(double RideLowest, double RideHighest, double RideStep,
                                   double SteerLowest, double SteerHighest, double SteerStep) {
  if (!UsableRange(RideLowest, RideHighest, RideStep) || !UsableRange(SteerLowest, SteerHighest, SteerStep)) {
    platform::ShowMessage(
        "OOP_Path  The Sarovel path needs steps above zero and highest values not below the lowest",
        platform::MessageKind::Error);
    return;
  }
  DefaultPathData();
  // Integer division gives 666 for the usual 2000. Each leg then has at most 667 items, and three
  // such legs fill the 2,001 slots exactly.
  const double maxStep = MaxUsePath / 3;

  // Heave and roll are expressed through Left and Right; the Ride and Roll columns stay 0 in those
  // legs, although the item names say "Ride=" and "Roll=".
  auto setItem = [&](int index, double ride, double roll, double steer, double left, double right,
                     int option, const char* prefix, double shown) {
    Data.Ride[index] = ride;
    Data.Roll[index] = roll;
    Data.Steer[index] = steer;
    Data.Pitch[index] = 0.0;
    Data.Left[index] = left;
    Data.Right[index] = right;
    Data.ItemOption[index] = option;
    Data.Name[index] = SweepName(prefix, shown);
  };

  // Heave: both wheels alike, starting at the multiple of the step nearest the lowest ride.
  double s = RideStep;
  double span = RideHighest - RideLowest;
  double n = RoundHalfEven(span / s);
  while (n > maxStep) {
    s = 2.0 * s;
    n = std::trunc(span / s) + 1.0;
    if (std::fmod(n, 2.0) != 0.0) n -= 1.0;
  }
  // Starting on a whole multiple of the step lets a range across zero meet zero. For lowest -2,
  // highest 3 and step 0.75, h is -3 and the leg starts at -2.25; with n of 7 it ends at 3, and
  // item 3 lands on 0.
  const double h = RoundHalfEven(RideLowest / s);
  const double start = h * s;
  bool hasZeroRide = false;
  double lastRide = start;
  for (int i = 0; i <= static_cast<int>(n); ++i) {
    lastRide = start + i * s;
    if (std::fabs(lastRide) < 0.001) hasZeroRide = true;
    setItem(i, 0.0, 0.0, 0.0, lastRide, lastRide, 16, "Ride=", lastRide);
  }
  Data.NumberPath = static_cast<int>(n);
  const double end = (h + n) * s;

  // Roll: the wheels opposite, over the smaller half-range of the heave leg.
  int first = Data.NumberPath + 1;
  // Back to the caller's step, because the heave leg may have doubled s; the steer leg likewise
  // starts from its own step.
  s = RideStep;
  const double r = std::min(std::fabs(start), std::fabs(end));
  double m = RoundHalfEven(2.0 * r / s) + 1.0;
  while (m > maxStep) {
    s = 2.0 * s;
    m = std::trunc(2.0 * r / s) + 1.0;
  }
  for (int i = 0; i <= static_cast<int>(m); ++i) {
    const double v = -r + i * s;
    setItem(first + i, 0.0, 0.0, 0.0, v, -v, 16, "Roll=", v);
  }
  Data.NumberPath = first + static_cast<int>(m);

  // Steer.
  first = Data.NumberPath + 1;
  s = SteerStep;
  span = SteerHighest - SteerLowest;
  double k = RoundHalfEven(span / s);
  while (k > maxStep) {
    s = 2.0 * s;
    k = std::trunc(span / s) + 1.0;
  }
  double lastSteer = SteerLowest;
  for (int i = 0; i <= static_cast<int>(k); ++i) {
    lastSteer = SteerLowest + i * s;
    setItem(first + i, 0.0, 0.0, lastSteer, 0.0, 0.0, 0, "Steer=", lastSteer);
  }
  Data.NumberPath = first + static_cast<int>(k);

  platform::ShowMessage(platform::Lines(
      {"The Sarovel path has " + std::to_string(Data.NumberPath) + " steps.",
       "Ride ranges from " + RealToText10(start) + " to " + RealToText10(lastRide),
       "Roll ranges from " + RealToText10(-r) + " to " + RealToText10(r),
       "Steer ranges to " + RealToText10(SteerLowest) + " to " + RealToText10(lastSteer),
       hasZeroRide ? "Has the required Zero Ride value" : "DOES NOT HAVE Required Zero Ride value"}));
}

void tPathData::ShowEmptyPathNotice() const {
  platform::ShowMessage(platform::Lines({"The path file is empty. Add positions before using this path.",
                                         "The path file is " + Data.FileName}));
}

// The index is not checked here, so callers must pass a valid slot. In a path with option 3, an
// item with -1 gives 3, but an item with 0 gives 1, as 0 counts as its own option.
int tPathData::EffectiveOption(int index) const {
  const int option = Data.ItemOption[index] >= 0 ? Data.ItemOption[index] : Data.PathOption;
  return option == 0 ? 1 : option;
}

bool tPathData::GetPathItem(int Index, tPathItem& item) {
  if (Data.NumberPath < 0) {
    ShowEmptyPathNotice();
    return false;
  }
  // A refused index leaves item and CurrentIndex as they were; a valid one moves CurrentIndex, so
  // a following GetNextPathItem continues after it.
  if (Index < 0 || Index > Data.NumberPath) return false;
  CurrentIndex = Index;
  item.Ride = Data.Ride[Index];
  item.Roll = Data.Roll[Index];
  item.Steer = Data.Steer[Index];
  item.Pitch = Data.Pitch[Index];
  item.Left = Data.Left[Index];
  item.Right = Data.Right[Index];
  item.Option = EffectiveOption(Index);
  item.Name = Data.Name[Index];
  return true;
}

void tPathData::GetNextPathItem(int& Index, tPathItem& item) {
  if (Data.NumberPath < 0) {
    item.Ride = item.Roll = item.Steer = item.Pitch = item.Left = item.Right = 0.0;
    item.Name.clear();
    ShowEmptyPathNotice();
    return;
  }
  // With NumberPath 5 the index runs from 0 to 5 and then back to 0. An index left beyond the end,
  // as after reading a shorter path, also restarts at 0; the next line catches values below -1.
  CurrentIndex = CurrentIndex < Data.NumberPath ? CurrentIndex + 1 : 0;
  if (CurrentIndex < 0) CurrentIndex = 0;
  GetPathItem(CurrentIndex, item);
  Index = CurrentIndex;
}

void tPathData::AddCurrent(int option, const std::string& name, double Ride, double Roll, double Steer,
                           double Pitch, double Left, double Right) {
  Trace("OOP_Path tPathData.AddCurrent");
  if (Data.NumberPath >= MaxUsePath) {
    platform::ShowMessage("OOP_Path  Can not add another Path item; maximum is " + std::to_string(MaxUsePath));
    return;
  }
  if (option != Data.PathOption) {
    platform::ShowMessage(platform::Lines({"OOP_Path  Can not change Path option",
                                           "PathOption is " + std::to_string(Data.PathOption),
                                           "Current option is " + std::to_string(option)}));
    return;
  }
  // Raised first, so that an empty path at -1 stores its first item in slot 0.
  const int index = ++Data.NumberPath;
  Data.Ride[index] = Ride;
  Data.Roll[index] = Roll;
  Data.Steer[index] = Steer;
  Data.Pitch[index] = Pitch;
  Data.Left[index] = Left;
  Data.Right[index] = Right;
  Data.Name[index] = CutPathItemName(name);
  Changed = true;
}

void tPathData::ListPathData(std::vector<std::string>& memo) const {
  memo.clear();
  memo.push_back("Path filename is " + Data.FileName);
  memo.push_back("Description is   " + Data.Description);
  memo.push_back("");
  // An empty path brings the notice instead of a table, but its notes are listed all the same.
  if (Data.NumberPath < 0) {
    ShowEmptyPathNotice();
  } else {
    memo.push_back("There are " + std::to_string(Data.NumberPath + 1) + " entries.");
    memo.push_back("Number   Ride       Roll      Steer      Pitch       Left      Right");
    for (int i = 0; i <= Data.NumberPath; ++i)
      memo.push_back(IntegerText(i, 3) + RealToText10(Data.Ride[i]) + " " + RealToText10(Data.Roll[i]) + " " +
                     RealToText10(Data.Steer[i]) + " " + RealToText10(Data.Pitch[i]) + " " +
                     RealToText10(Data.Left[i]) + " " + RealToText10(Data.Right[i]) + " " + Data.Name[i]);
  }
  if (!Notes.empty()) {
    memo.push_back("");
    memo.insert(memo.end(), Notes.begin(), Notes.end());
  }
}
