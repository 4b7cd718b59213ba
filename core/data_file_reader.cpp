// Reading the binary data file into a new data array. The file is taken apart in two
// passes: the first checks every count against the limits and the records there are,
// the second builds the array. Nothing is allocated from a count that was not checked.
// An open file is read record by record and each page straight into the array's page,
// so that opening it holds the file once: in its pages.

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/data_file.h"
#include "core/data_file_reader.h"
#include "core/file_path.h"
#include "core/text_file.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

constexpr std::int32_t kLargestVectorLength = 100;
constexpr std::int32_t kLargestPageSize = 16000;
constexpr int kLapEntries = kDataRecordReals - 1;  // a lap table record holds laps 1 to 127

std::string Text(long long value) { return std::to_string(value); }

// The records of the file, one after the other: from bytes in memory or from the open file.
class tRecordSource {
public:
  virtual ~tRecordSource() = default;
  // Whole records left.
  virtual std::size_t Left() const = 0;
  // The next `records` records into `destination`; false when they are not all there.
  virtual bool Read(void* destination, std::size_t records) = 0;
  bool Next(tDataRecord& record) { return Read(record.Bytes(), 1); }
};

class tBytesSource : public tRecordSource {
public:
  explicit tBytesSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Left() const override { return (bytes_.size() - position_) / kDataRecordBytes; }
  bool Read(void* destination, std::size_t records) override {
    if (Left() < records) return false;
    std::memcpy(destination, bytes_.data() + position_, records * kDataRecordBytes);
    position_ += records * kDataRecordBytes;
    return true;
  }

private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// The open file of `bytes` bytes; a read that fails keeps its result code.
class tFileSource : public tRecordSource {
public:
  tFileSource(tTextFile& file, std::uint64_t bytes) : file_(file), left_(bytes / kDataRecordBytes) {}
  std::size_t Left() const override { return left_; }
  bool Read(void* destination, std::size_t records) override {
    if (left_ < records || code_ != 0) return false;
    std::size_t done = 0;
    code_ = file_.BlockRead(destination, records * kDataRecordBytes, done);
    if (code_ != 0 || done != records * kDataRecordBytes) {
      left_ = 0;
      return false;
    }
    left_ -= records;
    return true;
  }
  int Code() const { return code_; }

private:
  tTextFile& file_;
  std::size_t left_;
  int code_ = 0;
};

// The file's little-endian reals where they were read, in this machine's order.
void DecodeRealsInPlace(std::span<double> values) {
  if constexpr (std::endian::native != std::endian::little) {
    for (double& value : values) {
      std::uint8_t bytes[8];
      std::memcpy(bytes, &value, 8);
      std::uint64_t bits = 0;
      for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
      value = std::bit_cast<double>(bits);
    }
  }
}

char CharacterOf(std::int32_t code) { return code >= 0 && code <= 255 ? static_cast<char>(code) : '?'; }

std::string RecordText(const tDataRecord& record) {
  const int length = std::clamp(record.Integer(0), 0, kDataRecordIntegers - 1);
  std::string text;
  for (int i = 1; i <= length; ++i) text += CharacterOf(record.Integer(i));
  return text;
}

}  // namespace

// Friend of the data array: it gives the array its pages as StoreNextVector would, with
// the allocation account told of each.
class tDataFileLoader {
public:
  tDataFileLoader(tRecordSource& source, std::string& reason) : source_(source), reason_(reason) {}

  // The laps the file had that could not be placed on its run (dropped from the array).
  const tDroppedLaps& Dropped() const { return dropped_; }

  bool Load(tZepRealDataArray& out) {
    if (!ReadHeading()) return false;
    tZepRealDataArray a;
    a.InitVector(vectorLength_, pageSize_, maximumLink_, statistics_);
    const tDataRecord& h = integers_;
    a.FirstPoint = h.Integer(0);
    a.NumberPoints = h.Integer(1);
    a.MaximumPoints = h.Integer(2);
    a.FailToSave = h.Integer(3);
    a.LinkArrays = h.Integer(8) == 1;
    a.NextAvailable = h.Integer(9) == 1;
    a.bDrawForward = h.Integer(10) == 1;
    a.StartPoint = h.Integer(19);
    a.FinishPoint = h.Integer(20);
    a.InterpolateVectorPoint = reals_.Real(0);
    a.pZepPlotInfo->TimeInterval = reals_.Real(2);
    a.Reference_Time = reals_.Real(3);
    a.LapStartTime = reals_.Real(4);
    a.LapFinishTime = reals_.Real(5);
    a.ExtraTime1 = reals_.Real(6);
    a.ExtraTime2 = reals_.Real(7);
    a.DataName1 = RecordText(name1_);
    a.DataName2 = RecordText(name2_);
    const auto elements = static_cast<std::size_t>(vectorLength_ + 1);
    for (std::size_t i = 0; i < elements; ++i) {
      (*a.pRescaleMult)[i] = rescaleMult_.Real(static_cast<int>(i));
      (*a.pRescaleAdd)[i] = rescaleAdd_.Real(static_cast<int>(i));
      a.pZepPlotInfo->pVarName[i] = names_[i];
    }
    if (statistics_) SetStatistics(a);
    if (laps_ > 0) {
      a.pLap_Times = std::make_shared<tLapTimeTable>();
      a.pCumulative_Times = std::make_shared<tLapTimeTable>();
      a.pLap_Times->fill(0.0);
      a.pCumulative_Times->fill(0.0);
      for (int k = 1; k <= laps_; ++k) {
        (*a.pLap_Times)[static_cast<std::size_t>(k)] = lapTimes_.Real(k);
        (*a.pCumulative_Times)[static_cast<std::size_t>(k)] = cumulativeTimes_.Real(k);
      }
      a.Number_Lap_Times = laps_;
    }
    if (statistics_) StartStatistics(a);
    if (!SetPages(a)) return false;
    if (statistics_) FinishStatistics(a);
    dropped_ = a.DropUnplacedLaps();
    a.FileName.clear();
    out = std::move(a);
    return true;
  }

private:
  bool Refuse(const std::string& why) {
    reason_ = why;
    return false;
  }

  bool NextRecord(tDataRecord& record, const char* what) {
    if (source_.Next(record)) return true;
    return Refuse(std::string("the file ends inside its ") + what + " (a short record)");
  }

  bool ReadHeading() {
    if (!NextRecord(integers_, "sizes")) return false;
    const tDataRecord& h = integers_;
    const std::int32_t version = h.Integer(18);
    if (version < kDataCompareVersion || version > kDataFileVersion)
      return Refuse("it is not a data file of this program (version " + Text(version) + ")");
    vectorLength_ = h.Integer(4);
    pageSize_ = h.Integer(6);
    maximumLink_ = h.Integer(7);
    if (vectorLength_ < 0 || vectorLength_ > kLargestVectorLength)
      return Refuse("its vector length " + Text(vectorLength_) + " lies outside 0 to 100");
    if (pageSize_ < vectorLength_ + 1 || pageSize_ > kLargestPageSize)
      return Refuse("its page size " + Text(pageSize_) + " does not hold one point or exceeds 16000");
    if (maximumLink_ < 0 || maximumLink_ > MaximumLinkLimit)
      return Refuse("its last page number " + Text(maximumLink_) + " lies outside 0 to 500");
    const std::int32_t pointsPerPage = pageSize_ / (vectorLength_ + 1);
    if (h.Integer(5) != pointsPerPage)
      return Refuse("its " + Text(h.Integer(5)) + " points a page do not fit its page size");
    pages_ = h.Integer(17);
    if (pages_ < 0 || pages_ > maximumLink_ + 1)
      return Refuse("its page count " + Text(pages_) + " lies beyond its " + Text(maximumLink_ + 1) + " pages");
    for (int entry : {8, 9, 10, 11, 12})
      if (h.Integer(entry) != 0 && h.Integer(entry) != 1) return Refuse("a flag of its sizes is neither true nor false");
    statistics_ = h.Integer(11) == 1;
    const std::int32_t first = h.Integer(0), last = h.Integer(1);
    const long long capacity = static_cast<long long>(pages_) * pointsPerPage;
    const bool empty = first == -1 && last == -1;
    if (!empty && (first < 0 || last < first || last >= capacity))
      return Refuse("its points " + Text(first) + " to " + Text(last) + " lie beyond its " + Text(pages_) + " pages");
    laps_ = h.Integer(21);
    if (laps_ < 0 || laps_ > MaximumLaps) return Refuse("its lap count " + Text(laps_) + " lies outside 0 to 200");
    if (!NextRecord(reals_, "times") || !NextRecord(name1_, "first data name") ||
        !NextRecord(name2_, "second data name") || !NextRecord(rescaleMult_, "rescale factors") ||
        !NextRecord(rescaleAdd_, "rescale factors"))
      return false;
    if (statistics_)
      for (tDataRecord& record : statistics_records_)
        if (!NextRecord(record, "statistics")) return false;
    tDataRecord record;
    const int elements = vectorLength_ + 1;
    if (!NextRecord(record, "names")) return false;
    for (int i = 0; i < elements; ++i) {
      const int first_letter = (i % kNamesPerRecord) * kNameLetters;
      std::string name;
      for (int c = 0; c < kNameLetters; ++c)
        if (const std::int32_t code = record.Integer(first_letter + c); code != 0) name += CharacterOf(code);
      names_.push_back(name);
      if ((i + 1) % kNamesPerRecord == 0 && !NextRecord(record, "names")) return false;
    }
    if (laps_ > 0) {
      if (!NextRecord(lapTimes_, "lap times") || !NextRecord(cumulativeTimes_, "lap times")) return false;
      laps_ = std::min(laps_, kLapEntries);
    }
    const tDataPageLayout layout = Layout();
    pageRecords_ = static_cast<std::size_t>(layout.nRecords) + 1;
    if (source_.Left() < pageRecords_ * static_cast<std::size_t>(pages_))
      return Refuse("the file ends inside its data pages (" + Text(static_cast<long long>(source_.Left())) +
                    " records for " + Text(pages_) + " pages of " + Text(static_cast<long long>(pageRecords_)) + ")");
    return true;
  }

  tDataPageLayout Layout() const {
    tRealDataArray sizes;
    sizes.PageSize = pageSize_;
    sizes.VectorLength = vectorLength_;
    sizes.PointsPerPage = pageSize_ / (vectorLength_ + 1);
    return DataPageLayout(sizes);
  }

  void SetStatistics(tZepRealDataArray& a) const {
    tMinMaxInfo& info = *a.pMinMaxInfo;
    const auto reals = [&](const tDataRecord& r, std::vector<double>& v) {
      for (std::size_t i = 0; i < v.size(); ++i) v[i] = r.Real(static_cast<int>(i));
    };
    const auto integers = [&](const tDataRecord& r, std::vector<std::int32_t>& v) {
      for (std::size_t i = 0; i < v.size(); ++i) v[i] = r.Integer(static_cast<int>(i));
    };
    reals(statistics_records_[0], info.pMinimumValue);
    integers(statistics_records_[1], info.pMinimumPoint);
    reals(statistics_records_[2], info.pMaximumValue);
    integers(statistics_records_[3], info.pMaximumPoint);
    reals(statistics_records_[4], info.pMissingValue);
    reals(statistics_records_[5], info.pSumValidValues);
    reals(statistics_records_[6], info.pSumSqValidValues);
    integers(statistics_records_[7], info.pCountValidValues);
    info.IncreasingValues = integers_.Integer(13) == 1;
    info.DecreasingValues = integers_.Integer(14) == 1;
    info.SearchCounter = integers_.Integer(15);
    info.SearchMaximum = integers_.Integer(16);
    info.Previous_Value = reals_.Real(1);
  }

  // Each page read straight into a page of the array; false, with the reason, when the
  // file ends inside them.
  bool SetPages(tZepRealDataArray& a) {
    const tDataPageLayout layout = Layout();
    const auto wholeRecords = static_cast<std::size_t>(layout.nRecords);
    const std::size_t wholeReals = wholeRecords * kDataRecordReals;
    // The blocks' extremes follow each page as it arrives, with the file's "no value" marks.
    a.ResetBlockExtremes();
    const std::int32_t pointsPerPage = a.PointsPerPage;
    for (std::int32_t k = 0; k < pages_; ++k) {
      tDataPage page = NewDataPage(pageSize_);
      if (!page) return Refuse("there is no memory for its page " + Text(k));
      tDataRecord extra;
      if (!source_.Read(page.get(), wholeRecords) || !source_.Next(extra))
        return Refuse("the file ends inside its data page " + Text(k));
      DecodeRealsInPlace({page.get(), wholeReals});
      for (int i = 0; i < layout.nExtra; ++i) page[wholeReals + static_cast<std::size_t>(i)] = extra.Real(i);
      (*a.pDataArray)[static_cast<std::size_t>(k)] = std::move(page);
      a.MemoryUsed += pageSize_ * static_cast<std::int32_t>(sizeof(double));
      a.RecordPage(k, false);
      if (a.FirstPoint < 0) continue;
      const std::int32_t first = std::max(a.FirstPoint, k * pointsPerPage);
      const std::int32_t last = std::min(a.NumberPoints, (k + 1) * pointsPerPage - 1);
      for (std::int32_t p = first; p <= last; ++p) a.AppendToBlockExtremes(p);
      if (statistics_ && first <= last) CountPoints(a, first, last);
    }
    return true;
  }

  // The statistics as the pages give them. The file's own records are a cache the writer
  // kept; a damaged one (extremes of 1e300, a minimum at a point the file does not hold)
  // would scale a band to nothing or read a value that is not stored, so every figure is
  // worked out again from the points, in their order, as the array keeps it when the
  // points arrive one by one: each page as it arrives, while it is at hand. Only the
  // file's missing values stand: they say which values count.
  void StartStatistics(tZepRealDataArray& a) {
    tMinMaxInfo& info = *a.pMinMaxInfo;
    for (std::int32_t k = 0; k <= a.VectorLength; ++k) {
      const double missing = info.pMissingValue[static_cast<std::size_t>(k)];
      a.ResetMinMaxInfo(k);
      info.pMissingValue[static_cast<std::size_t>(k)] = missing;
    }
    increasing_ = decreasing_ = true;
    increasingPoint_ = -1;
  }

  // Points first to last, which lie one after the other in one page.
  void CountPoints(tZepRealDataArray& a, std::int32_t first, std::int32_t last) {
    tMinMaxInfo& info = *a.pMinMaxInfo;
    const auto elements = static_cast<std::size_t>(a.VectorLength + 1);
    // Element 0's flags follow every value of it, counted or not.
    const double* slot = a.PointSlot(first);
    if (first == a.FirstPoint) previousZero_ = slot[0];
    for (std::int32_t p = first; p <= last; ++p, slot += elements) {
      const double v = slot[0];
      if (p > a.FirstPoint) {
        if (!(v > previousZero_)) {
          increasing_ = false;
          increasingPoint_ = p;
        }
        if (v >= previousZero_) decreasing_ = false;
      }
      previousZero_ = v;
    }
    // An element that has counted no value yet starts at its first counted value.
    std::size_t ready[kLargestVectorLength + 1];
    std::size_t readyCount = 0;
    for (std::size_t k = 0; k < elements; ++k) {
      if (info.pCountValidValues[k] > 0) {
        ready[readyCount++] = k;
        continue;
      }
      for (std::int32_t p = first; p <= last; ++p) {
        const double v = a.PointSlot(p)[k];
        if (v == info.pMissingValue[k]) continue;
        a.StartElement(static_cast<std::int32_t>(k), p, v);
        if (p < last) CountElements<1>(info, elements, &k, p + 1, last, a.PointSlot(p + 1));
        break;
      }
    }
    // The others element by element down the page, two side by side, their figures held at hand.
    const double* start = a.PointSlot(first);
    std::size_t r = 0;
    for (; r + 1 < readyCount; r += 2) CountElements<2>(info, elements, ready + r, first, last, start);
    if (r < readyCount) CountElements<1>(info, elements, ready + r, first, last, start);
  }

  // The N elements `which`, each of which has counted a value, over points first to last
  // from `slot` on: the same steps as the array takes for each point it is given.
  template <std::size_t N>
  static void CountElements(tMinMaxInfo& info, std::size_t stride, const std::size_t* which, std::int32_t first,
                            std::int32_t last, const double* slot) {
    double missing[N], minimum[N], maximum[N], sum[N], sumSq[N], previous[N];
    std::int32_t minimumPoint[N], maximumPoint[N], count[N], failed[N];
    for (std::size_t j = 0; j < N; ++j) {
      const std::size_t k = which[j];
      missing[j] = info.pMissingValue[k];
      minimum[j] = info.pMinimumValue[k];
      maximum[j] = info.pMaximumValue[k];
      sum[j] = info.pSumValidValues[k];
      sumSq[j] = info.pSumSqValidValues[k];
      previous[j] = info.pPreviousValue[k];
      minimumPoint[j] = info.pMinimumPoint[k];
      maximumPoint[j] = info.pMaximumPoint[k];
      count[j] = info.pCountValidValues[k];
      failed[j] = info.pIncreasingPoint[k];
    }
    std::size_t at[N];
    for (std::size_t j = 0; j < N; ++j) at[j] = which[j];
    for (std::int32_t p = first; p <= last; ++p, slot += stride) {
      for (std::size_t j = 0; j < N; ++j) {
        const double v = slot[at[j]];
        if (v == missing[j]) continue;
        if (!(v >= minimum[j])) {
          minimum[j] = v;
          minimumPoint[j] = p;
        }
        if (v > maximum[j]) {
          maximum[j] = v;
          maximumPoint[j] = p;
        }
        sum[j] += v;
        sumSq[j] += v * v;
        count[j] += 1;
        failed[j] = v > previous[j] ? failed[j] : p;
        previous[j] = v;
      }
    }
    for (std::size_t j = 0; j < N; ++j) {
      const std::size_t k = which[j];
      info.pMinimumValue[k] = minimum[j];
      info.pMaximumValue[k] = maximum[j];
      info.pSumValidValues[k] = sum[j];
      info.pSumSqValidValues[k] = sumSq[j];
      info.pPreviousValue[k] = previous[j];
      info.pMinimumPoint[k] = minimumPoint[j];
      info.pMaximumPoint[k] = maximumPoint[j];
      info.pCountValidValues[k] = count[j];
      info.pIncreasingPoint[k] = failed[j];
    }
  }

  void FinishStatistics(tZepRealDataArray& a) const {
    tMinMaxInfo& info = *a.pMinMaxInfo;
    if (a.FirstPoint < 0) return;
    info.IncreasingValues = increasing_;
    info.DecreasingValues = decreasing_;
    info.Previous_Value = previousZero_;
    info.IncreasingPoint = increasingPoint_;
    // Element 0's own point is the later of where its counted values and where any of its
    // values last failed to rise.
    info.pIncreasingPoint[0] = std::max(info.pIncreasingPoint[0], increasingPoint_);
  }

  tRecordSource& source_;
  std::string& reason_;
  tDataRecord integers_, reals_, name1_, name2_, rescaleMult_, rescaleAdd_, lapTimes_, cumulativeTimes_;
  tDataRecord statistics_records_[8];
  std::vector<std::string> names_;
  std::int32_t vectorLength_ = 0, pageSize_ = 0, maximumLink_ = 0, pages_ = 0, laps_ = 0;
  bool statistics_ = false;
  // Element 0's flags while the pages arrive.
  bool increasing_ = true, decreasing_ = true;
  std::int32_t increasingPoint_ = -1;
  double previousZero_ = 0.0;
  std::size_t pageRecords_ = 1;
  tDroppedLaps dropped_;
};

std::uint64_t LargestDataFileBytes() {
  const std::uint64_t heading = 2 + 2 + 2 + 8 + (kLargestVectorLength + 1) / kNamesPerRecord + 1 + 2;
  const std::uint64_t pageRecords = kLargestPageSize * 8 / kDataRecordBytes + 1;
  return (heading + (MaximumLinkLimit + 1) * pageRecords) * kDataRecordBytes;
}

bool ReadDataFileBytes(std::span<const std::uint8_t> bytes, tZepRealDataArray& array, std::string& reason,
                       tDroppedLaps* dropped) {
  tBytesSource source(bytes);
  tDataFileLoader loader(source, reason);
  const bool read = loader.Load(array);
  if (read && dropped) *dropped = loader.Dropped();
  return read;
}

std::string DroppedLapsText(const std::string& fileName, const tDroppedLaps& dropped) {
  if (dropped.First <= 0) return "";
  std::string which = dropped.First == 1 ? "its laps"
                      : dropped.First == dropped.Last
                          ? "lap " + Text(dropped.First)
                          : "laps " + Text(dropped.First) + " to " + Text(dropped.Last);
  return "The data file \"" + fileName + "\" opens without " + which + ": " + dropped.Why + ".";
}

bool ReadVemofile(const std::string& fileName, tZepRealDataArray& array) {
  Trace("OOP_DATA ReadVemofile");
  tTextFile file;
  int code = file.Assign(fileName);
  if (code == 0) code = file.Reset({LargestDataFileBytes(), SIZE_MAX, "data file"});
  if (code == io_code::kRefused) return false;  // said by the file layer
  std::string reason = code != 0 ? "it could not be read (I/O error " + Text(code) + ")" : "";
  tZepRealDataArray loaded;
  tDroppedLaps dropped;
  bool read = false;
  if (code == 0) {
    // Its records as they come, each page into its place in the array.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(NativeFileName(fileName), sizeError);
    tFileSource source(file, sizeError ? 0 : static_cast<std::uint64_t>(size));
    tDataFileLoader loader(source, reason);
    read = loader.Load(loaded);
    dropped = loader.Dropped();
    file.Close();
    if (source.Code() == io_code::kRefused) return false;  // grew beyond the bound: said
    if (source.Code() != 0) reason = "it could not be read (I/O error " + Text(source.Code()) + ")";
  }
  if (read) {
    if (loaded.DataName1.empty()) loaded.DataName1 = fileName;
    loaded.FileName = fileName;
    array = std::move(loaded);
    if (dropped.First > 0) platform::ShowMessage(DroppedLapsText(fileName, dropped), platform::MessageKind::Warning);
    return true;
  }
  platform::ShowMessage("The data file \"" + fileName + "\" is not opened: " + reason + ".",
                        platform::MessageKind::Error);
  return false;
}
