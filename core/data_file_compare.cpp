// Comparing a binary data file with a data array. The file is read record by record
// by the array's own sizes; every difference is listed with its label and counted.
// Nothing is allocated by what the file says: the only buffer is one page of the array.

#include <algorithm>

#include "core/data_file.h"
#include "core/general_text.h"
#include "core/text_file.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

// Real differences listed before the rest are only counted.
constexpr int kListedRealDifferences = 100;

std::string Text(long long value) { return std::to_string(value); }

// A character code of the file as a character; codes no byte can hold show as '?'.
char CharacterOf(std::int32_t code) { return code >= 0 && code <= 255 ? static_cast<char>(code) : '?'; }

// Makes one pass over the records and keeps the running state of a single comparison. The source
// only moves forward, so each step must consume exactly the records its part of the file occupies,
// even when nothing in them is compared; otherwise all later parts are read from the wrong place.
// The array, source, handler and memo are references that must outlive the object.
class tDataFileComparison {
public:
  // VectorLength is the index of the last element, hence the one added: a VectorLength of 2 means
  // three elements a point.
  tDataFileComparison(const tZepRealDataArray& array, tDataRecordSource& source, tIOresultHandler& io,
                      std::vector<std::string>& memo)
      : a_(array), source_(source), io_(io), memo_(memo), elements_(array.VectorLength + 1) {}

  int Compare() {
    if (!CompareHeader()) return disagreements_;
    // A failed read here needs no test, because the failure is remembered and CompareFactors then
    // stops at its first read.
    CompareTexts();
    if (!CompareFactors() || !CompareStatistics() || !CompareNames() || !CompareLaps()) return disagreements_;
    ComparePages();
    return disagreements_;
  }

private:
  // Reads records; a record that does not arrive is a read error and ends the reading.
  bool Read(std::uint8_t* destination, std::size_t records, const std::string& step, std::size_t& read) {
    // After one failure no further read reaches the source or the handler, so an early end of the
    // data is reported once.
    if (failed_) return false;
    int code = source_.ReadRecords(destination, records, read);
    // The source may return 0 at the end of the data, so a short count is turned into an error
    // here.
    if (code == 0 && read < records) code = io_code::kDiskReadError;
    io_.Check(code, step);
    failed_ = code != 0;
    return !failed_;
  }

  // An empty label reads the record without a READ line in the memo, as ReadReal and ReadInteger
  // do.
  bool ReadRecord(tDataRecord& record, const std::string& step, const std::string& label) {
    std::size_t read = 0;
    const bool ok = Read(record.Bytes(), 1, step, read);
    if (ok && !label.empty()) memo_.push_back("READ  " + label + "  ResultX=" + Text(static_cast<long long>(read)));
    return ok;
  }

  void CompareIntegers(const std::string& label, long long memory, long long file) {
    if (memory == file) return;
    ++disagreements_;
    memo_.push_back("Disagree " + label + " " + Text(memory) + " " + Text(file));
  }

  // Only 1 counts as true in the file, so an entry of 2 agrees with false in memory.
  void CompareBooleans(const std::string& label, bool memory, std::int32_t fileEntry) {
    const bool file = fileEntry == 1;
    if (memory == file) return;
    ++disagreements_;
    memo_.push_back("Disagree " + label + " " + BooleanToText(memory) + " " + BooleanToText(file));
  }

  // The comparison is exact, without tolerance, and a NaN differs even from a NaN. The listing
  // limit is tested against the count of all disagreements, not just reals: three integer
  // differences found earlier leave room for 97 real ones.
  void CompareReals(const std::string& label, double memory, double file) {
    if (memory == file) return;
    ++disagreements_;
    if (disagreements_ <= kListedRealDifferences)
      memo_.push_back("Disagree " + label + " " + GeneralText(memory) + " " + GeneralText(file));
  }

  // One disagreement takes two memo lines, so the number of lines does not give the count.
  void CompareTexts(const std::string& label, const std::string& memory, const std::string& file) {
    if (memory == file) return;
    ++disagreements_;
    memo_.push_back("Disagree " + label + " " + memory);
    memo_.push_back("    with " + label + " " + file);
  }

  bool CompareHeader() {
    if (!ReadRecord(integers_, "IntegerArray", "IntegerArray")) return false;
    const tDataRecord& r = integers_;
    CompareIntegers("FirstPoint   ", a_.FirstPoint, r.Integer(0));
    CompareIntegers("NumberPoints ", a_.NumberPoints, r.Integer(1));
    CompareIntegers("MaximumPoints", a_.MaximumPoints, r.Integer(2));
    CompareIntegers("FailToSave   ", a_.FailToSave, r.Integer(3));
    CompareIntegers("VectorLength ", a_.VectorLength, r.Integer(4));
    CompareIntegers("PointsPerPage", a_.PointsPerPage, r.Integer(5));
    CompareIntegers("PageSize     ", a_.PageSize, r.Integer(6));
    CompareIntegers("MaximumLink  ", a_.MaximumLink, r.Integer(7));
    CompareBooleans("LinkArrays   ", a_.LinkArrays, r.Integer(8));
    CompareBooleans("NextAvailable", a_.NextAvailable, r.Integer(9));
    CompareBooleans("bDrawForward ", a_.bDrawForward, r.Integer(10));
    CompareBooleans("bMinMaxInfo  ", a_.bMinMaxInfo, r.Integer(11));
    CompareBooleans("bZepPlotInfo ", a_.bZepPlotInfo, r.Integer(12));
    // A different version is listed like any other difference and does not stop the reading.
    CompareIntegers("VersionNumber  **", kDataCompareVersion, r.Integer(18));
    CompareIntegers("StartPoint      ", a_.StartPoint, r.Integer(19));
    CompareIntegers("FinishPoint     ", a_.FinishPoint, r.Integer(20));
    CompareIntegers("Number_Lap_Times", a_.Number_Lap_Times, r.Integer(21));
    // A negative page count becomes 0, so no page is read. The count is compared later, in
    // ComparePages.
    filePages_ = std::max(r.Integer(17), 0);

    tDataRecord reals;
    if (!ReadRecord(reals, "RealArray", "RealArray")) return false;
    CompareReals("InterpolateVectorPoint", a_.InterpolateVectorPoint, reals.Real(0));
    // Entries 13 to 16 and real 1 mean something only with statistics, so they are left alone when
    // the array has none.
    if (Statistics()) {
      const tMinMaxInfo& info = *a_.pMinMaxInfo;
      CompareBooleans("IncreasingValues", info.IncreasingValues, r.Integer(13));
      CompareBooleans("DecreasingValues", info.DecreasingValues, r.Integer(14));
      CompareIntegers("SearchCounter", info.SearchCounter, r.Integer(15));
      CompareIntegers("SearchMaximum", info.SearchMaximum, r.Integer(16));
      CompareReals("Previous_Value", info.Previous_Value, reals.Real(1));
    }
    if (a_.bZepPlotInfo && a_.pZepPlotInfo) {
      CompareReals("TimeInterval", a_.pZepPlotInfo->TimeInterval, reals.Real(2));
      CompareReals("Reference_Time", a_.Reference_Time, reals.Real(3));
      CompareReals("LapStartTime  ", a_.LapStartTime, reals.Real(4));
      CompareReals("LapFinishTime ", a_.LapFinishTime, reals.Real(5));
      CompareReals("ExtraTime1    ", a_.ExtraTime1, reals.Real(6));
      CompareReals("ExtraTime2    ", a_.ExtraTime2, reals.Real(7));
    }
    return true;
  }

  // The array, not the file's own flag, decides whether the eight statistics records are read.
  // Both the flag and the pointer must be set, since callers dereference the pointer on a true
  // result.
  bool Statistics() const { return a_.bMinMaxInfo && a_.pMinMaxInfo; }

  std::string FileText(const tDataRecord& record) const {
    // Entry 0 holds the length and leaves 255 entries for characters: a stored length of 300 reads
    // 255, and a negative one gives an empty text.
    const int length = std::clamp(record.Integer(0), 0, kDataRecordIntegers - 1);
    std::string text;
    for (int i = 1; i <= length; ++i) text += CharacterOf(record.Integer(i));
    return text;
  }

  void CompareTexts() {
    tDataRecord record;
    if (ReadRecord(record, "DataName1", "DataName1")) CompareTexts("DataName1", a_.DataName1, FileText(record));
    if (ReadRecord(record, "DataName2", "DataName2")) CompareTexts("DataName2", a_.DataName2, FileText(record));
  }

  // All multipliers fill one record and all adders the next, so the elements are walked twice,
  // taking one half of GetRescale's answer each time.
  bool CompareFactors() {
    tDataRecord record;
    if (!ReadRecord(record, "pRescaleMult", "pRescaleMult")) return false;
    for (int i = 0; i < elements_; ++i) {
      double multiplier = 1.0, adder = 0.0;
      a_.GetRescale(i, multiplier, adder);
      CompareReals("pRescaleMult^[" + Text(i) + "]", multiplier, record.Real(i));
    }
    if (!ReadRecord(record, "pRescaleAdd", "pRescaleAdd")) return false;
    for (int i = 0; i < elements_; ++i) {
      double multiplier = 1.0, adder = 0.0;
      a_.GetRescale(i, multiplier, adder);
      CompareReals("pRescaleAdd^[" + Text(i) + "]", adder, record.Real(i));
    }
    return true;
  }

  // The vector must hold at least one entry for each element, as it is indexed without a check.
  bool ReadReal(const std::vector<double>& memory, const std::string& label) {
    tDataRecord record;
    if (!ReadRecord(record, "ReadReal", "")) return false;
    for (int i = 0; i < elements_; ++i)
      CompareReals(label + Text(i) + " ]", memory[static_cast<std::size_t>(i)], record.Real(i));
    return true;
  }

  bool ReadInteger(const std::vector<std::int32_t>& memory, const std::string& label) {
    tDataRecord record;
    if (!ReadRecord(record, "ReadInteger", "")) return false;
    for (int i = 0; i < elements_; ++i)
      CompareIntegers(label + Text(i) + " ]", memory[static_cast<std::size_t>(i)], record.Integer(i));
    return true;
  }

  // The order of the calls is the order of the records in the file, and the chain stops at the
  // first failed read. Without statistics nothing is consumed.
  bool CompareStatistics() {
    if (!Statistics()) return true;
    const tMinMaxInfo& info = *a_.pMinMaxInfo;
    return ReadReal(info.pMinimumValue, "pMinimumValue^[ ") && ReadInteger(info.pMinimumPoint, "pMinimumPoint^[ ") &&
           ReadReal(info.pMaximumValue, "pMaximumValue^[ ") && ReadInteger(info.pMaximumPoint, "pMaximumPoint^[ ") &&
           ReadReal(info.pMissingValue, "pMissingValue^[ ") && ReadReal(info.pSumValidValues, "pSumValidValues^[ ") &&
           ReadReal(info.pSumSqValidValues, "pSumSqValidValues^[ ") &&
           ReadInteger(info.pCountValidValues, "pCountValidValues^[ ");
  }

  // A record is read before the first name and after the 32nd name of each record.
  bool CompareNames() {
    tDataRecord record;
    if (!ReadRecord(record, "NameArray", "NameArray")) return false;
    for (int i = 0; i < elements_; ++i) {
      // Names sit in slots of eight entries: element 33 is the second name of the second record
      // and starts at entry 8.
      const int first = (i % kNamesPerRecord) * kNameLetters;
      std::string name;
      for (int c = 0; c < kNameLetters; ++c)
        if (const std::int32_t code = record.Integer(first + c); code != 0) name += CharacterOf(code);
      CompareTexts("pVarName[ " + Text(i) + " ]", DataFileVariableName(a_, i), name);
      // With exactly 32 elements this still reads a second record holding no name that is
      // compared. The file has that record, and the lap tables come after it.
      if ((i + 1) % kNamesPerRecord == 0 && !ReadRecord(record, "NameArray", "NameArray")) return false;
    }
    return true;
  }

  bool CompareLapTable(const tLapTimeTable* table, const std::string& step, const std::string& readLabel,
                       const std::string& label) {
    tDataRecord record;
    if (!ReadRecord(record, step, readLabel)) return false;
    // Entry 0 is unused, so one record covers laps 1 to 127; with 150 laps the last 23 are not
    // compared. A table that is absent in memory is compared as zeros.
    const int count = std::min(a_.Number_Lap_Times, kDataRecordReals - 1);
    for (int k = 1; k <= count; ++k)
      CompareReals(label + Text(k) + "]", table ? (*table)[static_cast<std::size_t>(k)] : 0.0, record.Real(k));
    return true;
  }

  bool CompareLaps() {
    // An array without laps expects no lap records, so the pages follow the names directly.
    if (a_.Number_Lap_Times <= 0) return true;
    return CompareLapTable(a_.pLap_Times.get(), "pLap_Times", "pLap_Times", "pLap_Times^[") &&
           CompareLapTable(a_.pCumulative_Times.get(), "pCumulative_Times", "pCum_Times", "pCumulative_Times^[");
  }

  void ComparePages() {
    const tDataPageLayout layout = DataPageLayout(a_);
    memo_.push_back("");
    memo_.push_back("Data pages:");
    memo_.push_back("GetMem( pComparePage, " + Text(static_cast<long long>(a_.PageSize) * 8) +
                    " )  nExtra=" + Text(layout.nExtra));
    // For example, a page of 1000 stored reals laid out as 7 whole records and 104 extra reals has
    // 896 here, and the extra ones go in from index 896 on.
    const auto wholeReals = static_cast<std::size_t>(layout.nRecords) * kDataRecordReals;
    std::vector<double> page(static_cast<std::size_t>(std::max(a_.PageSize, 0)));
    std::vector<std::uint8_t> block(wholeReals * 8);
    const std::int32_t arrayPages = a_.pDataArray ? static_cast<std::int32_t>(a_.pDataArray->size()) : 0;
    if (filePages_ > arrayPages) CompareIntegers("pages in file", arrayPages, filePages_);
    // Only page numbers that both sides have are compared, which also keeps the index into
    // pDataArray in range.
    for (std::int32_t k = 0; k < std::min(filePages_, arrayPages); ++k) {
      std::size_t read = 0;
      if (!Read(block.data(), static_cast<std::size_t>(layout.nRecords), "pDataArray", read)) return;
      memo_.push_back("READ  pDataArray^[" + Text(k) + "]  ResultX=" + Text(static_cast<long long>(read)) + " x 1024");
      DecodeReals(block.data(), {page.data(), wholeReals});
      tDataRecord extra;
      // Each page ends with this record, even when nExtra is zero or negative and nothing is
      // copied from it. Skipping it would shift every later page by one record.
      if (!Read(extra.Bytes(), 1, "pDataArray-ex", read)) return;
      memo_.push_back("READ  pDataArray-ex   ResultX=" + Text(static_cast<long long>(read)));
      for (int i = 0; i < layout.nExtra; ++i) page[wholeReals + static_cast<std::size_t>(i)] = extra.Real(i);
      const double* memory = (*a_.pDataArray)[static_cast<std::size_t>(k)].get();
      // Reals left over after the last whole point are not compared: a page size of 1000 with
      // three elements holds 333 points, so only 999 reals count.
      for (int j = 0; j < layout.storedReals; ++j) {
        const double inMemory = memory ? memory[j] : 0.0;  // a page never allocated holds zeros
        // CompareReals makes the same test, but testing here first avoids building a label for
        // every equal real.
        if (inMemory != page[static_cast<std::size_t>(j)])
          CompareReals("pDataArray^[" + Text(k) + "]^[" + Text(j) + "]", inMemory, page[static_cast<std::size_t>(j)]);
      }
    }
  }

  const tZepRealDataArray& a_;
  tDataRecordSource& source_;
  tIOresultHandler& io_;
  std::vector<std::string>& memo_;
  const int elements_;
  tDataRecord integers_;
  std::int32_t filePages_ = 0;
  // Counts differences of every kind, listed or not, and is also what the limit in CompareReals is
  // measured against.
  int disagreements_ = 0;
  bool failed_ = false;
};

// The comparison's reading from an open file.
class tDataRecordFile : public tDataRecordSource {
public:
  // The file must already be open and must outlive this object, which neither opens nor closes it.
  explicit tDataRecordFile(tTextFile& file) : file_(file) {}
  int ReadRecords(std::uint8_t* destination, std::size_t records, std::size_t& read) override {
    std::size_t done = 0;
    const int code = file_.BlockRead(destination, records * kDataRecordBytes, done);
    // Integer division drops a partial record: 1500 bytes count as one record, which the
    // comparison's Read then sees as short if it asked for two.
    read = done / kDataRecordBytes;
    return code;
  }

private:
  tTextFile& file_;
};

// The largest file of this array's layout: its heading records (sizes, times, texts,
// factors, statistics, names, laps) and every page the array may ever hold. The
// comparison reads no further than the array's sizes; a larger file is not one of its.
tReadBound DataFileBound(const tZepRealDataArray& array) {
  // Raises negative sizes to 0 before the conversion, as they would otherwise wrap to huge
  // unsigned values and lift the bound.
  const auto count = [](long long n) { return static_cast<std::uint64_t>(std::max(n, 0LL)); };
  const std::uint64_t elements = count(array.VectorLength + 1LL);
  // Statistics and laps are counted whether or not the array has them, since this is an upper
  // limit. With 40 elements the names take 40 / 32 + 1 = 2 records and the heading 18.
  const std::uint64_t heading = 2 + 2 + 2 + 8 + elements / kNamesPerRecord + 1 + 2;
  const std::uint64_t pageRecords = count(DataPageLayout(array).nRecords) + 1;
  // MaximumLink is the number of the last page, counted from 0, so there is one page more.
  const std::uint64_t pages = count(array.MaximumLink + 1LL);
  return {(heading + pages * pageRecords) * kDataRecordBytes, SIZE_MAX, "data file of this array"};
}

// Empties the memo first, so it must run before anything else is listed.
void ListArrayHeading(const tRealDataArray& array, const std::string& fileName, std::vector<std::string>& memo) {
  memo.clear();
  memo.push_back("OOP_Data  CompareFiles:  Compare current file with " + fileName);
  memo.push_back("DataName1    " + array.DataName1);
  memo.push_back("DataName2    " + array.DataName2);
  memo.push_back("DataSource   " + array.DataSource);
  memo.push_back("FileDateTime " + array.FileDateTime);
  memo.push_back("");
  memo.push_back("Begin comparison:");
}

void ListClosing(int disagreements, std::vector<std::string>& memo) {
  memo.push_back("");
  memo.push_back("END of reading file");
  memo.push_back("");
  memo.push_back("Number of disagreements is " + Text(disagreements));
}

}  // namespace

int CompareDataRecords(const tZepRealDataArray& array, tDataRecordSource& source, tIOresultHandler& io,
                       std::vector<std::string>& memo) {
  return tDataFileComparison(array, source, io, memo).Compare();
}

void tZepRealDataArray::CompareFile(const std::string& fileName, std::vector<std::string>& memo) const {
  Trace("OOP_DATA tZepRealDataArray.CompareFile");
  ListArrayHeading(*this, fileName, memo);
  tIOresultHandler io;
  io.Init(fileName);
  tTextFile file;
  int code = file.Assign(fileName);
  // Reset runs only after Assign has succeeded, so code keeps the first failure, and the check
  // below reports either one under the step name Reset.
  if (code == 0) code = file.Reset(DataFileBound(*this));
  io.Check(code, "Reset");
  int disagreements = 0;
  if (code == io_code::kRefused) {
    // Said by the file layer in its own words.
  } else if (code != 0) {
    platform::ShowMessage("OOP_Data ERROR - could not find \"" + fileName + "\"", platform::MessageKind::Error);
  } else {
    tDataRecordFile source(file);
    disagreements = CompareDataRecords(*this, source, io, memo);
    io.Check(file.Close(), "CloseFile");
  }
  io.Done();
  // The closing lines are written even when the file could not be opened. The count is then 0
  // because nothing was compared, not because the file agrees with the array.
  ListClosing(disagreements, memo);
}
