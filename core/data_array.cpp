// Storage of the data array: building, appending, overwriting and reading points.

#include "core/data_array.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

// In reals, so the largest page takes 16000 x 8 = 128,000 bytes.
constexpr std::int32_t kMaximumPageSize = 16000;
// The index of the last element, not a count: 100 allows vectors of 101 reals.
constexpr std::int32_t kMaximumVectorLength = 100;
constexpr int kLabelLength = 100;

std::string Cut(const std::string& text, std::size_t length) { return text.substr(0, length); }

// A trace message ending in a number, composed without allocating.
void TraceWithNumber(std::string_view message, std::int32_t number) {
  // Twelve characters stay reserved for the number, enough for the longest 32-bit value,
  // "-2147483648" with 11. A message longer than 84 characters is cut so that the number still
  // fits.
  char buffer[96];
  const std::size_t length = std::min(message.size(), sizeof(buffer) - 12);
  std::copy_n(message.data(), length, buffer);
  const auto end = std::to_chars(buffer + length, buffer + sizeof(buffer), number).ptr;
  Trace(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

// Integer right-aligned in a field, as the memory report lines its numbers up.
std::string RightAligned(long long value, std::size_t width) {
  // A number wider than its field is kept whole, so it pushes the line out of alignment but loses
  // no digit.
  std::string text = std::to_string(value);
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

template <class Block>
std::int32_t BytesOf(const std::vector<Block>& block) {
  return static_cast<std::int32_t>(block.size() * sizeof(Block));
}

}  // namespace

// Pages come from calloc, so they have to go back through free; the default delete[] of a
// unique_ptr would not match.
void tPageRelease::operator()(double* page) const { std::free(page); }

tDataPage NewDataPage(std::int32_t reals) {
  // At least one real is requested because calloc may return null for a size of zero. A null page
  // therefore means that memory ran out, which is how StoreNextVector reads it.
  return tDataPage(static_cast<double*>(std::calloc(static_cast<std::size_t>(std::max(reals, 1)), sizeof(double))));
}

void tRealDataArray::RecordBlock(std::int32_t size, const void* pointer, std::string_view name) const {
  if (pAlloc && MasterAllocation.Started()) pAlloc->Add(size, pointer, name);
}

// The record holds the page's address, so a release has to be recorded while the page still
// exists, before its reset. Releases are entered as negative sizes: a page of 8000 reals counts
// +64000 when made and -64000 when freed.
void tRealDataArray::RecordPage(std::int32_t page, bool released) const {
  if (!pAlloc || !MasterAllocation.Started()) return;
  const std::int32_t bytes = PageSize * static_cast<std::int32_t>(sizeof(double));
  RecordBlock(released ? -bytes : bytes, (*pDataArray)[static_cast<std::size_t>(page)].get(),
              "OOP_DATA  pDataArray^[" + std::to_string(page) + "]");
}

bool tRealDataArray::Assert(bool condition, std::int32_t number, const char* message) {
  if (!condition)
    platform::ShowMessage("OOP_DATA Assert: " + Cut(std::to_string(number), 5) + "  " + message,
                          platform::MessageKind::Warning);
  return condition;
}

bool tRealDataArray::Assert(bool condition, std::int32_t number, const std::string& message) {
  return Assert(condition, number, message.c_str());
}

// Corrects the sizes first, since every block below is dimensioned from them, then makes new
// blocks instead of refilling old ones. Copies of an earlier state thus keep the blocks they hold.
// The statistics and plot settings are not built here; InitVector adds them afterwards.
void tRealDataArray::InitDataArray() {
  Trace("OOP_DATA tRealDataArray.InitDataArray");
  if (!Assert(PageSize >= 0, PageSize, "tRealDataArray has PageSize < 0")) PageSize = 4000;
  if (!Assert(PageSize <= kMaximumPageSize, PageSize, "tRealDataArray has PageSize > 16000")) PageSize = 4000;
  if (!Assert(MaximumLink >= 0, MaximumLink, "tRealDataArray has MaximumLink < 0")) MaximumLink = 5;
  if (!Assert(MaximumLink <= MaximumLinkLimit, MaximumLink, "tRealDataArray has MaximumLink > 500"))
    MaximumLink = MaximumLinkLimit;
  if (!Assert(VectorLength >= 0, VectorLength, "tRealDataArray has VectorLength < 0")) VectorLength = 0;
  if (!Assert(VectorLength <= kMaximumVectorLength, VectorLength, "tRealDataArray has VectorLength > 100"))
    VectorLength = kMaximumVectorLength;
  // Compared last, when both sizes already lie in their own ranges, so the replacement value is
  // itself valid.
  if (!Assert(PageSize >= VectorLength, VectorLength, "RealDataArray has VectorLength > PageSize"))
    VectorLength = PageSize;

  // The account's list is sized from the corrected page count.
  if (MasterAllocation.Started()) {
    RecordAllocation(1, this, "OOP_DATA  object");
    pAlloc = std::make_shared<tAllocList>();
    pAlloc->Init(2 * MaximumLink + 30, "OOP_DATA tRealDataArray");
  }

  MemoryUsed = 0;
  // Only whole vectors go into a page, and the remainder stays unused: 4000 reals with
  // VectorLength 2 give 4000 / 3 = 1333 points and one spare real. When VectorLength equals
  // PageSize the result is 0, and StoreNextVector then refuses every point.
  PointsPerPage = PageSize / (VectorLength + 1);
  const auto elements = static_cast<std::size_t>(VectorLength + 1);

  pDataArray = std::make_shared<std::vector<tDataPage>>(static_cast<std::size_t>(MaximumLink + 1));
  pCurrentVector = std::make_shared<tCurrentVector>();
  pCurrentVector->values.assign(elements, 0.0);
  // Factor 1 and addend 0 leave values unchanged until an element is rescaled.
  pRescaleMult = std::make_shared<std::vector<double>>(elements, 1.0);
  pRescaleAdd = std::make_shared<std::vector<double>>(elements, 0.0);
  pUnitsNumber = std::make_shared<std::vector<std::int32_t>>(elements, -99);
  RecordBlock(BytesOf(*pDataArray), pDataArray.get(), "OOP_DATA  pDataArray");
  RecordBlock(BytesOf(pCurrentVector->values), pCurrentVector.get(), "OOP_DATA  pCurrentVector");
  RecordBlock(BytesOf(*pRescaleMult), pRescaleMult.get(), "OOP_DATA  pRescaleMult");
  RecordBlock(BytesOf(*pRescaleAdd), pRescaleAdd.get(), "OOP_DATA  pRescaleAdd");
  RecordBlock(BytesOf(*pUnitsNumber), pUnitsNumber.get(), "OOP_DATA  pUnitsNumber");
  DataName1.clear();
  DataName2.clear();
  DataSource.clear();
  FileDateTime.clear();
  FileName.clear();

  InterpolateVectorPoint = 0.0;
  SuppressSearchMessage = false;
  LargeFileWarning = true;

  (*pDataArray)[0] = NewDataPage(PageSize);
  RecordPage(0, false);
  // An index, not a count: with PageSize 8000, VectorLength 79 and MaximumLink 20 there are 21
  // pages of 100 points, so the last possible point is 2099.
  MaximumPoints = (MaximumLink + 1) * PointsPerPage - 1;
  ResetBlockExtremes();

  // Both at -1 mean an empty array. PointStored tests FirstPoint, and the first append gets index
  // NumberPoints + 1 = 0.
  FirstPoint = -1;
  NumberPoints = -1;
  FailToSave = 0;
  LinkArrays = MaximumLink > 0;
  NextAvailable = true;
  bDrawForward = false;
  RideRollLabels = false;
  StaticRide = 0.0;
  StaticRoll = 0.0;
}

// Needs the corrected VectorLength, so it runs after InitDataArray. Switching statistics off drops
// only this array's reference; a copy keeps its own.
void tRealDataArray::InitMinMaxInfo(bool wanted) {
  Trace("OOP_DATA tRealDataArray.InitMinMaxInfo");
  bMinMaxInfo = wanted;
  if (!wanted) {
    pMinMaxInfo.reset();
    return;
  }
  const auto elements = static_cast<std::size_t>(VectorLength + 1);
  auto info = std::make_shared<tMinMaxInfo>();
  info->pMinimumValue.assign(elements, -99.0);
  info->pMaximumValue.assign(elements, -99.0);
  info->pMinimumPoint.assign(elements, -99);
  info->pMaximumPoint.assign(elements, -99);
  // The "no data" mark is held per element and starts as the general -99.
  info->pMissingValue.assign(elements, MissingValue);
  info->pSumValidValues.assign(elements, 0.0);
  info->pSumSqValidValues.assign(elements, 0.0);
  info->pCountValidValues.assign(elements, 0);
  info->pPreviousValue.assign(elements, -99.0);
  info->pIncreasingPoint.assign(elements, -1);
  pMinMaxInfo = std::move(info);
  RecordBlock(static_cast<std::int32_t>(sizeof(tMinMaxInfo)) + 10 * BytesOf(pMinMaxInfo->pMinimumValue),
              pMinMaxInfo.get(), "OOP_DATA  pMinMaxInfo");
}

// Copies only what ClearData is about to change: the working vector and the statistics are
// duplicated, the pages start afresh. Rescale factors, units and plot settings remain shared with
// the copies.
void tRealDataArray::DetachFromCopies() {
  pDataArray = std::make_shared<std::vector<tDataPage>>(static_cast<std::size_t>(MaximumLink + 1));
  RecordBlock(BytesOf(*pDataArray), pDataArray.get(), "OOP_DATA  pDataArray");
  (*pDataArray)[0] = NewDataPage(PageSize);
  RecordPage(0, false);
  if (pCurrentVector) pCurrentVector = std::make_shared<tCurrentVector>(*pCurrentVector);
  if (pMinMaxInfo) pMinMaxInfo = std::make_shared<tMinMaxInfo>(*pMinMaxInfo);
  ResetBlockExtremes();
}

// Empties the array for reuse without changing its sizes. The split from copies has to come first,
// because the resets further down would otherwise wipe the statistics and working vector that the
// copies still use.
void tRealDataArray::ClearData() {
  Trace("OOP_DATA tRealDataArray.ClearData");
  // A copy still holding the pages keeps its points: the cleared array goes on alone.
  if (pDataArray && pDataArray.use_count() > 1) DetachFromCopies();
  else if (pDataArray)
    for (std::int32_t k = MaximumLink; k >= 2; --k) {
      // The loop stops at page 2, so pages 0 and 1 stay allocated for the next filling. Their old
      // reals need no zeroing, as StoreNextVector writes every element of the slot it appends.
      tDataPage& page = (*pDataArray)[static_cast<std::size_t>(k)];
      if (!page) continue;
      RecordPage(k, true);
      page.reset();
    }
  ForgetCurrentVector();
  FirstPoint = -1;
  NumberPoints = -1;
  // Makes an array that had run full accept points again. One that was never built, or was
  // released by Done2, has no page table and goes on refusing.
  NextAvailable = pDataArray != nullptr;
  if (pDataArray) ResetBlockExtremes();
  if (bMinMaxInfo && pMinMaxInfo) {
    for (std::int32_t k = 0; k <= VectorLength; ++k) ResetMinMaxInfo(k);
    pMinMaxInfo->IncreasingValues = true;
    pMinMaxInfo->DecreasingValues = true;
    pMinMaxInfo->IncreasingPoint = -1;
    pMinMaxInfo->SearchCounter = 0;
    pMinMaxInfo->SearchMaximum = 0;
  }
}

// Closes the array to further points after reporting why. With `full` set the page limit is
// reported too; otherwise the page was within the limit but could not be allocated. Since
// NextAvailable is now false, later appends return at once and the messages do not repeat for
// every point.
void tRealDataArray::RefusePoint(std::int32_t kpage, std::int32_t point, bool full) {
  if (full)
    Assert(false, kpage,
           "tRealDataArray.StoreNextVector has Kpage<0 or >Maximum of " + std::to_string(MaximumLink));
  platform::ShowMessage(platform::Lines({"OOP_Data Serious problem in StoreNextVector",
                                         "Kpage is " + std::to_string(kpage) + "  NumberPoints is " +
                                             std::to_string(point),
                                         "MaximumPoints is " + std::to_string(MaximumPoints) +
                                             "  MaximumLink is " + std::to_string(MaximumLink)}),
                        platform::MessageKind::Error);
  NextAvailable = false;
}

// The result tells whether the array was open on entry, not whether this point was stored. In an
// array for 2100 points, call 2101 is refused yet returns true; call 2102 returns false.
bool tRealDataArray::StoreNextVector(std::span<const double> vector) {
  const bool wasAvailable = NextAvailable;
  if (!NextAvailable) return wasAvailable;
  // Only a candidate index: NumberPoints moves on after the point is written, so a refusal leaves
  // the count as it was.
  const std::int32_t n = NumberPoints + 1;
  TraceWithNumber("OOP_DATA tRealDataArray.StoreNextVector ", n);
  // An array whose page holds no whole point has no room at all.
  const std::int32_t kpage = PointsPerPage > 0 ? n / PointsPerPage : MaximumLink + 1;
  if (kpage > MaximumLink) {
    RefusePoint(kpage, n, true);
    return wasAvailable;
  }
  tDataPage& page = (*pDataArray)[static_cast<std::size_t>(kpage)];
  if (!page) {
    page = NewDataPage(PageSize);
    if (!page) {
      RefusePoint(kpage, n, false);
      return wasAvailable;
    }
    MemoryUsed += PageSize * static_cast<std::int32_t>(sizeof(double));
    RecordPage(kpage, false);
    // Shown once, when a page numbered 150 or more is first allocated; InitDataArray arms the
    // warning again, ClearData does not.
    if (kpage >= 150 && LargeFileWarning) {
      platform::ShowMessage(platform::Lines({"OOP_Data has Kpage>=150", "This is a warning of a very large file."}),
                            platform::MessageKind::Warning);
      LargeFileWarning = false;
    }
  }
  // With 100 points a page and 80 elements a point, point 205 lies in page 2 at real 5 x 80 = 400.
  double* slot = page.get() + (n % PointsPerPage) * (VectorLength + 1);
  const auto elements = static_cast<std::size_t>(VectorLength + 1);
  // A vector longer than the array's is cut to its length, which keeps the copy from running into
  // the next point.
  const std::size_t given = std::min(vector.size(), elements);
  std::copy_n(vector.data(), given, slot);
  std::fill(slot + given, slot + elements, MissingValue);
  NumberPoints = n;
  // FirstPoint is still negative for the very first point, and that selects starting the
  // statistics over adding to them. It may therefore be set only after this step.
  if (bMinMaxInfo && pMinMaxInfo) {
    if (FirstPoint < 0) StartStatistics(n, slot);
    else AccumulateStatistics(n, slot);
  }
  if (FirstPoint < 0) FirstPoint = n;
  AppendToBlockExtremes(n);
  return wasAvailable;
}

// Overwrites a stored point but cannot append one. Elements beyond a short vector keep their
// former values here, whereas StoreNextVector fills them with -99.
void tRealDataArray::StoreVector(std::int32_t point, std::span<const double> vector) {
  Trace("OOP_DATA tRealDataArray.StoreVector");
  if (!Assert(PointStored(point), point, "tRealDataArray.StoreVector has Point<0 or >NumberPoints")) return;
  double* slot = PointSlot(point);
  const auto count = static_cast<std::int32_t>(std::min(vector.size(), static_cast<std::size_t>(VectorLength + 1)));
  std::copy_n(vector.data(), count, slot);
  // The working vector may hold this very point; without forgetting it, GetVectorValue would go on
  // returning the old values.
  ForgetCurrentVector();
  BlockPointsChanged(point, point);
  UpdateExtremes(point, slot, 0, count - 1);
}

void tRealDataArray::StoreVectorValue(std::int32_t point, std::int32_t element, double value) {
  Trace("OOP_DATA tRealDataArray.StoreVectorValue");
  // Both checks run before the return, so a call with a bad point and a bad element reports both.
  const bool pointOk =
      Assert(PointStored(point), point, "tRealDataArray.StoreVectorValue has Point<0 or >NumberPoints");
  const bool elementOk =
      Assert(ElementInRange(element), element, "tRealDataArray.StoreVectorValue has Element<0 or >VectorLength");
  if (!pointOk || !elementOk) return;
  double* slot = PointSlot(point);
  slot[element] = value;
  ForgetCurrentVector();
  BlockPointsChanged(point, point);
  UpdateExtremes(point, slot, element, element);
}

// Reports a missing point by its result alone, without a message, and leaves the destination
// untouched. A destination shorter than the vector receives the leading elements only.
bool tRealDataArray::GetVector(std::int32_t point, std::span<double> destination) const {
  if (!PointStored(point)) return false;
  const double* slot = PointSlot(point);
  std::copy_n(slot, std::min(destination.size(), static_cast<std::size_t>(VectorLength + 1)), destination.data());
  return true;
}

bool tRealDataArray::LoadCurrentVector(std::int32_t point) {
  if (!pCurrentVector) return false;
  // The test for point >= 0 matters because a forgotten vector is marked -1: asking for point -1
  // would otherwise count as already loaded.
  if (pCurrentVector->loadedPoint == point && point >= 0) return true;
  if (!GetVector(point, pCurrentVector->values)) return false;
  pCurrentVector->loadedPoint = point;
  return true;
}

// The slow path of GetVectorValue, taken when the wanted point is not the one in the working
// vector. It loads the whole point, so that reads of its other elements are then answered in the
// header.
double tRealDataArray::LoadVectorValue(std::int32_t point, std::int32_t element) {
  if (!pCurrentVector || !ElementInRange(element)) return MissingValue;
  LoadCurrentVector(point);
  return pCurrentVector->values[static_cast<std::size_t>(element)];
}

// Steps one real per point, which matches the page layout when VectorLength is 0. The first check
// only warns; it is the page check that ends the call, and a page not yet allocated reads as -99.
double tRealDataArray::GetValue(std::int32_t point) const {
  Assert(point >= 0 && point <= NumberPoints, point, "tRealDataArray.GetValue has Point<0 or >NumberPoints");
  const std::int32_t kpage = PointsPerPage > 0 && point >= 0 ? point / PointsPerPage : -1;
  if (!Assert(kpage >= 0 && kpage <= MaximumLink, kpage, "tRealDataArray.GetValue has Kpage<0 or >Max"))
    return MissingValue;
  const tDataPage& page = (*pDataArray)[static_cast<std::size_t>(kpage)];
  return page ? page[static_cast<std::size_t>(point % PointsPerPage)] : MissingValue;
}

// A result of -1 means there are no statistics or no such element, so callers have to test it
// before using it as a point.
std::int32_t tRealDataArray::GetMinimumPoint(std::int32_t element) const {
  if (!bMinMaxInfo || !pMinMaxInfo || !ElementInRange(element)) return -1;
  return pMinMaxInfo->pMinimumPoint[static_cast<std::size_t>(element)];
}

std::int32_t tRealDataArray::GetMaximumPoint(std::int32_t element) const {
  if (!bMinMaxInfo || !pMinMaxInfo || !ElementInRange(element)) return -1;
  return pMinMaxInfo->pMaximumPoint[static_cast<std::size_t>(element)];
}

double tRealDataArray::GetAverage(std::int32_t element) const {
  if (!bMinMaxInfo || !pMinMaxInfo || !ElementInRange(element)) return -99.0;
  const auto k = static_cast<std::size_t>(element);
  // The sum covers valid values only, so it is divided by their own count and not by the number of
  // points. An element without a valid value gives -99 instead of a division by zero.
  const std::int32_t count = pMinMaxInfo->pCountValidValues[k];
  return count > 0 ? pMinMaxInfo->pSumValidValues[k] / count : -99.0;
}

namespace {

// Fills the whole destination whatever its length: entries past the source, or all of them for a
// null source, become -99.
void CopyStatistic(const std::vector<double>* source, std::span<double> destination) {
  for (std::size_t k = 0; k < destination.size(); ++k)
    destination[k] = source && k < source->size() ? (*source)[k] : -99.0;
}

}  // namespace

void tRealDataArray::GetMinimumValues(std::span<double> destination) const {
  CopyStatistic(bMinMaxInfo && pMinMaxInfo ? &pMinMaxInfo->pMinimumValue : nullptr, destination);
}

void tRealDataArray::GetMaximumValues(std::span<double> destination) const {
  CopyStatistic(bMinMaxInfo && pMinMaxInfo ? &pMinMaxInfo->pMaximumValue : nullptr, destination);
}

void tRealDataArray::GetRescale(std::int32_t element, double& multiplier, double& adder) const {
  // On a bad element both outputs keep what the caller put in them, so they need a value before
  // the call.
  if (!ElementInRange(element) || !pRescaleMult || !pRescaleAdd) return;
  multiplier = (*pRescaleMult)[static_cast<std::size_t>(element)];
  adder = (*pRescaleAdd)[static_cast<std::size_t>(element)];
}

void tRealDataArray::SetDataNames(const std::string& dataName1, const std::string& dataName2,
                                  const std::string& dataSource, const std::string& fileDateTime) {
  DataName1 = Cut(dataName1, kLabelLength);
  DataName2 = Cut(dataName2, kLabelLength);
  DataSource = Cut(dataSource, kLabelLength);
  FileDateTime = Cut(fileDateTime, kLabelLength);
}

void tRealDataArray::SetFileName(const std::string& name) { FileName = Cut(name, kLabelLength); }

std::int32_t tRealDataArray::AllocatedPages() const {
  if (!pDataArray) return 0;
  return static_cast<std::int32_t>(
      std::count_if(pDataArray->begin(), pDataArray->end(), [](const tDataPage& page) { return page != nullptr; }));
}

// A freshly built array with 21 pages of 8000 reals and 100 points a page shows points -1 to -1 of
// 2099, and 1 of 21 pages using 64000 bytes.
std::string tRealDataArray::DescribeMemory() const {
  const std::int32_t pages = AllocatedPages();
  const long long bytes = static_cast<long long>(pages) * PageSize * static_cast<long long>(sizeof(double));
  return "Points " + RightAligned(FirstPoint, 5) + " to " + RightAligned(NumberPoints, 5) + " of " +
         RightAligned(MaximumPoints, 5) + "  memory " + RightAligned(pages, 3) + " of " +
         RightAligned(MaximumLink + 1, 3) + " using " + Cut(std::to_string(bytes), 7);
}

// The sizes go into the fields first because InitDataArray reads and corrects them there. The
// check after it looks at the argument as given, so a bad length is also reported under this
// method's name.
void tZepRealDataArray::InitVector(std::int32_t vectorLast, std::int32_t pageSize, std::int32_t maximumLink,
                                   bool withMinMax) {
  Trace("OOP_DATA tZepRealDataArray.InitVector");
  VectorLength = vectorLast;
  PageSize = pageSize;
  MaximumLink = maximumLink;
  InitDataArray();
  Assert(vectorLast >= 0 && vectorLast <= kMaximumVectorLength, vectorLast,
         "tZepRealDataArray.InitVector has VectorLast<0 or TOO BIG");
  InitMinMaxInfo(withMinMax);
  InitZepPlotInfo(true);
}

// Enters every block in the account as a negative size, then resets the object. The order is
// fixed: the records need the block addresses and pAlloc, and the final assignment drops both.
void tZepRealDataArray::Done2() {
  Trace("OOP_DATA tZepRealDataArray.Done2");
  if (pAlloc && MasterAllocation.Started()) {
    for (std::int32_t k = 0; pDataArray && k <= MaximumLink; ++k)
      if ((*pDataArray)[static_cast<std::size_t>(k)]) RecordPage(k, true);
    if (pDataArray) RecordBlock(-BytesOf(*pDataArray), pDataArray.get(), "OOP_DATA  pDataArray");
    if (pCurrentVector)
      RecordBlock(-BytesOf(pCurrentVector->values), pCurrentVector.get(), "OOP_DATA  pCurrentVector");
    if (pRescaleMult) RecordBlock(-BytesOf(*pRescaleMult), pRescaleMult.get(), "OOP_DATA  pRescaleMult");
    if (pRescaleAdd) RecordBlock(-BytesOf(*pRescaleAdd), pRescaleAdd.get(), "OOP_DATA  pRescaleAdd");
    if (pUnitsNumber) RecordBlock(-BytesOf(*pUnitsNumber), pUnitsNumber.get(), "OOP_DATA  pUnitsNumber");
    if (pMinMaxInfo) RecordBlock(-static_cast<std::int32_t>(sizeof(tMinMaxInfo)), pMinMaxInfo.get(), "OOP_DATA  pMinMaxInfo");
    if (pZepPlotInfo) {
      RecordBlock(-(VectorLength + 1) * 9, &pZepPlotInfo->pVarName, "OOP_DATA  pVarName");
      RecordBlock(-148, pZepPlotInfo.get(), "OOP_DATA  pZepPlotInfo");
    }
    // The account is closed after the last block has been entered; the object itself is recorded
    // outside pAlloc, as it was in InitDataArray.
    pAlloc->Done();
    RecordAllocation(-1, this, "OOP_DATA  object");
  }
  // Only this array's references go; a copy still holding the blocks keeps them alive.
  *this = tZepRealDataArray();
}

// The second name wins when there is one. Otherwise the first is used, whole up to 16 characters
// and passed through ShortenPathName when longer.
std::string tRealDataArray::GetFileLabel() const {
  if (!DataName2.empty()) return DataName2;
  if (DataName1.size() <= 16) return DataName1;
  return ShortenPathName(DataName1, 16);
}
