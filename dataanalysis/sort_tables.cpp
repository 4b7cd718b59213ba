/*
 * Sorts the positions of a data array without moving its data: SortPoints fills SortIndex with
 * point numbers, and the table and the display array both read the source through that index. The
 * sort variables and the band must be set before SortPoints, and SortPoints must run before
 * CollectTableColumns and BuildSortedArray, which use the index the last sort left. The display
 * array belongs to this object, which releases it before a rebuild and on destruction.
 */
#include "dataanalysis/sort_tables.h"

#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

// The display array's pages: 12,000 reals each, pages 0 to 20.
constexpr std::int32_t kSortedPageSize = 12000;
constexpr std::int32_t kSortedLastPage = 20;
constexpr int kKeyMantissaBits = 40;

std::string WithoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

std::int32_t FindSortVariable(const tZepRealDataArray& array, const std::string& name) {
  const std::string key = WithoutTrailingBlanks(CutText(name, 8));
  // The search goes on after a match, so of several equal names the last counts. Case matters.
  // GetVectorLength is the number of the last element, hence the <= in the loop.
  std::int32_t found = -1;
  for (std::int32_t k = 0; k <= array.GetVectorLength(); ++k)
    if (WithoutTrailingBlanks(array.GetVariableName(k)) == key) found = k;
  return found;
}

tSortTables::~tSortTables() { ReleaseSortedArray(); }

void tSortTables::ReleaseSortedArray() {
  if (SortedArray.pDataArray) SortedArray.Done2();
  SortedArray = tZepRealDataArray();
  SortedBuilt = false;
}

// The display array's storage stays until the next build or the destructor. Sorted and SortIndex
// stay too, but without a first sort variable BuildSortedArray refuses.
void tSortTables::Reset() {
  TwoSortVariables = false;
  Increasing = true;
  FirstSortVar = SecondSortVar = -1;
  Discriminate = false;
  DiscrimVar = -1;
  DiscrimMin = -0.001;
  DiscrimMax = 0.001;
  SortedBuilt = false;
}

double tSortTables::RoundedKey(double key) {
  if (key == 0.0 || !std::isfinite(key)) return key;
  int exponent = 0;
  // frexp gives a mantissa from 0.5 up to but not including 1 in size, which is rounded to a
  // multiple of 2^-40. 1.0 and 1.0 + 1e-13 both become 1.0, so a difference that small does not
  // decide the order.
  const double mantissa = std::frexp(key, &exponent);
  return std::ldexp(std::nearbyint(std::ldexp(mantissa, kKeyMantissaBits)), exponent - kKeyMantissaBits);
}

bool tSortTables::SortPoints() {
  Trace("SortTable  SortPoints");
  if (FirstSortVar < 0) {
    platform::ShowMessage("Must choose a first sort variable.");
    return false;
  }
  const std::int32_t last = Source.GetNumberPoints();
  SortIndex.clear();
  // Indexed by point number, not by place in the order, so the points the band drops have a slot
  // as well; their key stays 0.
  SortKey.assign(static_cast<std::size_t>(std::max(last + 1, 0)), 0.0);
  const bool useSecond = TwoSortVariables && SecondSortVar >= 0;
  const bool sieve = Discriminate && DiscrimVar >= 0;
  for (std::int32_t p = 0; p <= last; ++p) {
    if (sieve) {
      const double v = Source.GetVectorValue(p, DiscrimVar);
      // Written as a negated "inside" test so that a NaN, which fails both comparisons, is dropped
      // too.
      if (!(v >= DiscrimMin && v <= DiscrimMax)) continue;
    }
    double key = Source.GetVectorValue(p, FirstSortVar);
    // The second variable weighs a thousandth: values 1.5 and 2 give the key 1.502.
    if (useSecond) key += 0.001 * Source.GetVectorValue(p, SecondSortVar);
    // The comparison below puts larger keys first, so rising order needs the sign turned: values
    // 3, 1, 2 get the keys -3, -1, -2 and come out as points 1, 2, 0.
    if (Increasing) key = -key;
    SortIndex.push_back(p);
    SortKey[static_cast<std::size_t>(p)] = RoundedKey(key);
  }
  Sorted = true;
  if (SortIndex.empty()) {
    ValidText = "No points";
    return true;
  }
  // A larger key first; keys equal to the rounding keep the order of their points.
  std::sort(SortIndex.begin(), SortIndex.end(), [this](std::int32_t a, std::int32_t b) {
    const double ka = SortKey[static_cast<std::size_t>(a)], kb = SortKey[static_cast<std::size_t>(b)];
    // std::sort does not keep equal elements in place by itself; the point number settles their
    // order.
    return ka != kb ? ka > kb : a < b;
  });
  ValidText = std::to_string(SortIndex.size()) + " points.";
  return true;
}

bool tSortTables::StandardSort() {
  // Without a "Ride" variable SortPoints refuses; without "Roll" it sorts by ride alone. The
  // direction and the band stay as they are set.
  FirstSortVar = FindVariable("Ride");
  TwoSortVariables = true;
  SecondSortVar = FindVariable("Roll");
  return SortPoints();
}

bool tSortTables::CollectTableColumns(const std::vector<std::string>& selected) {
  if (selected.empty()) {
    platform::ShowMessage("You must select variables to place in table.");
    return false;
  }
  TableColumns.clear();
  ColumnNames.clear();
  for (const std::string& line : selected) {
    // The limit counts columns found, not lines given, so a name that matches nothing takes no
    // place.
    if (static_cast<std::int32_t>(TableColumns.size()) >= SortTableColumns) break;
    const std::int32_t k = FindVariable(line);
    if (k < 0) continue;
    TableColumns.push_back(k);
    ColumnNames.push_back(Source.GetVariableName(k));
  }
  Cells.clear();
  TableRows = 0;
  if (TableColumns.empty()) {
    platform::ShowMessage("You must define variables to go in table");
    return false;
  }
  TableRows = std::min<std::int32_t>(static_cast<std::int32_t>(SortIndex.size()), SortTableRows);
  for (std::int32_t k : TableColumns) {
    std::vector<std::string> column;
    for (std::int32_t row = 0; row < TableRows; ++row)
      column.push_back(BoxText(Source.GetVectorValue(SortIndex[static_cast<std::size_t>(row)], k)));
    Cells.push_back(std::move(column));
  }
  return true;
}

bool tSortTables::BuildSortedArray() {
  Trace("SortTable  BuildSortedArray");
  ReleaseSortedArray();
  const std::int32_t last = Source.GetVectorLength();
  if (last > SortedArrayLastElement) {
    platform::ShowMessage(platform::Lines({"SortTable  SortedZEPnumV=" + std::to_string(last) + " limit 79",
                                           "Notify the programmer to increase the limit in SortTable"}));
    return false;
  }
  // A build without a sort (or after the sort's lists went) has no order to follow.
  if (!Sorted || FirstSortVar < 0) {
    platform::ShowMessage("Must choose a first sort variable.");
    return false;
  }
  std::vector<std::int32_t> order{FirstSortVar};
  // A second variable equal to the first must not be added again: `order` would then be longer
  // than `to`, and the copy loop would write past its end.
  if (TwoSortVariables && SecondSortVar >= 0 && SecondSortVar != FirstSortVar) order.push_back(SecondSortVar);
  // The other elements follow in their source order: with elements 0 to 4, first variable 3 and
  // second 1, the order is 3, 1, 0, 2, 4.
  for (std::int32_t k = 0; k <= last; ++k)
    if (std::find(order.begin(), order.end(), k) == order.end()) order.push_back(k);

  SortedArray.InitVector(last, kSortedPageSize, kSortedLastPage, true);
  SortedArray.SetDataNames(Source.GetDataName1(), "", "SortTable", "SortTable");
  SortedArray.SetFileName(Source.GetDataName1());
  SortedArray.SetTimeInterval(Source.GetTimeInterval());
  for (std::size_t e = 0; e < order.size(); ++e)
    SortedArray.NameVariable(static_cast<std::int32_t>(e), Source.GetVariableName(order[e]));
  std::vector<double> from(static_cast<std::size_t>(last + 1)), to(static_cast<std::size_t>(last + 1));
  for (std::int32_t p : SortIndex) {
    Source.GetVector(p, from);
    for (std::size_t e = 0; e < order.size(); ++e) to[e] = from[static_cast<std::size_t>(order[e])];
    SortedArray.StoreNextVector(to);
  }
  SortedBuilt = true;
  return true;
}

void tSortTables::SaveSortedArray(const std::string& fileName, std::vector<std::string>& memo) const {
  if (SortedBuilt) SortedArray.SaveVemofile(fileName, memo);
}
