// Writing a data array to the binary data file, with its progress listed in a memo.

#include <algorithm>

#include "core/data_file.h"
#include "core/file_names.h"
#include "core/general_text.h"
#include "core/text_file.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

std::string Text(long long value) { return std::to_string(value); }

constexpr int kStoredLaps = kDataRecordReals - 1;

// Writes one file in one pass: the constructor opens it, and Write puts out the records in a fixed
// order, lists them in the memo and closes the file. The records carry no tags, so their order and
// number are the format: a step moved, added or dropped shifts all that follows. Errors gather in
// io_, and once it holds one, WriteRecords writes nothing more while the remaining steps still
// run.
class tDataFileWriter {
public:
  tDataFileWriter(const tRealDataArray& array, const std::string& fileName, std::vector<std::string>& memo)
      : a_(array), name_(fileName), memo_(memo), elements_(array.VectorLength + 1),
        laps_(std::min(array.Number_Lap_Times, kStoredLaps)) {
    io_.Init(fileName);
    int code = file_.Assign(fileName);
    // The file is created only when the name was accepted; either failure code reaches io_ through
    // the one check below.
    if (code == 0) code = file_.Rewrite();
    io_.Check(code, "Rewrite");
  }

  void Write() {
    // Counted once, so that the number stored in the integer record and the number of pages
    // written at the end agree.
    const std::int32_t pages = DataFilePages(a_);
    memo_.push_back("  pDataArray    : ^tDataArray         " + Text(a_.MaximumLink * 4 + 4));
    memo_.push_back("  number of data pages allocated is  " + Text(pages) + " of " + Text(a_.MaximumLink + 1));
    memo_.push_back("");
    WriteIntegerRecord(pages);
    memo_.push_back("  FirstPoint    = " + Text(a_.FirstPoint) + "  " + "  NumberPoints  = " + Text(a_.NumberPoints));
    memo_.push_back("  MaximumPoints = " + Text(a_.MaximumPoints) + "  " + "  FailToSave    = " + Text(a_.FailToSave));
    memo_.push_back("  VectorLength  = " + Text(a_.VectorLength) + "  " + "  PointsPerPage = " +
                    Text(a_.PointsPerPage));
    memo_.push_back("  PageSize      = " + Text(a_.PageSize));
    WriteRealRecord();
    WriteText(a_.DataName1, "DataName1");
    WriteText(a_.DataName2, "DataName2");
    WriteFactors(a_.pRescaleMult.get(), 1.0, "pRescaleMult");
    WriteFactors(a_.pRescaleAdd.get(), 0.0, "pRescaleAdd");
    WriteStatistics();
    if (a_.VectorLength > 63)
      platform::ShowMessage(platform::Lines({"ERROR  OOP_Data  SaveVemofile only good for 64 channels.",
                                             "VectorLength=" + Text(a_.VectorLength),
                                             "Variable names above 64 will not be saved.",
                                             "Only Corbelle can correct this situation."}),
                            platform::MessageKind::Error);
    WriteNames();
    WriteLaps();
    ListPlotInformation();
    // A failure up to here is told but does not end the run: WritePages still lists its pages in
    // the memo, and the file still gets closed.
    if (io_.HasError()) platform::ShowMessage("OOP_Data  IO error in SaveVemofile  point8", platform::MessageKind::Error);
    WritePages(pages);
    // Closing has its own check, since a write error may show only when the file is closed; the
    // message after it covers the pages and the close.
    if (file_.IsOpen()) io_.Check(file_.Close(), "CloseFile");
    if (io_.HasError()) platform::ShowMessage("OOP_Data  IO error in SaveFile  Finished", platform::MessageKind::Error);
    io_.Done();
  }

private:
  // Writes `count` records from bytes unless a step has failed; returns the records written.
  std::size_t WriteRecords(const std::uint8_t* bytes, std::size_t count, const std::string& step) {
    if (io_.HasError()) return 0;
    std::size_t done = 0;
    io_.Check(file_.BlockWrite(bytes, count * kDataRecordBytes, done), step);
    // BlockWrite reports bytes, and a record cut short does not count: 2500 bytes done of three
    // 1024-byte records give 2.
    const std::size_t written = done / kDataRecordBytes;
    recordsWritten_ += written;
    lastWrite_ = written;
    return written;
  }

  void WriteRecord(const std::string& step) {
    const std::size_t written = WriteRecords(record_.Bytes(), 1, step);
    // An error was already passed to io_ by WriteRecords. This second check catches the other
    // case, a write that reports no error yet did not put out the whole record.
    if (!io_.HasError()) io_.CheckBlockWrite(written, 1, step);
  }

  // An entry's place in the list is its index in the record, so a new value belongs at the end;
  // inserting one would renumber those behind it. The page count is entry 17, the version entry 18
  // and the lap count entry 21. That count is laps_, not Number_Lap_Times, so it matches what the
  // lap records hold.
  void WriteIntegerRecord(std::int32_t pages) {
    const tMinMaxInfo* info = a_.bMinMaxInfo ? a_.pMinMaxInfo.get() : nullptr;
    record_.Clear();
    const std::int32_t entries[] = {a_.FirstPoint,
                                    a_.NumberPoints,
                                    a_.MaximumPoints,
                                    a_.FailToSave,
                                    a_.VectorLength,
                                    a_.PointsPerPage,
                                    a_.PageSize,
                                    a_.MaximumLink,
                                    a_.LinkArrays,
                                    a_.NextAvailable,
                                    a_.bDrawForward,
                                    a_.bMinMaxInfo,
                                    a_.bZepPlotInfo,
                                    info ? info->IncreasingValues : 0,
                                    info ? info->DecreasingValues : 0,
                                    info ? info->SearchCounter : 0,
                                    info ? info->SearchMaximum : 0,
                                    pages,
                                    kDataFileVersion,
                                    a_.StartPoint,
                                    a_.FinishPoint,
                                    laps_,
                                    8,
                                    9};
    for (int i = 0; i < static_cast<int>(std::size(entries)); ++i) record_.SetInteger(i, entries[i]);
    WriteRecord("IntegerArray");
  }

  // Entries 2 to 7 are filled only when there is plot information, including the five times that
  // come from the array itself.
  void WriteRealRecord() {
    const tZepPlotInfo* plot = a_.bZepPlotInfo ? a_.pZepPlotInfo.get() : nullptr;
    record_.Clear();
    record_.SetReal(0, a_.InterpolateVectorPoint);
    record_.SetReal(1, a_.bMinMaxInfo && a_.pMinMaxInfo ? a_.pMinMaxInfo->Previous_Value : 0.0);
    if (plot) {
      const double times[] = {plot->TimeInterval, a_.Reference_Time, a_.LapStartTime,
                              a_.LapFinishTime,   a_.ExtraTime1,     a_.ExtraTime2};
      for (int i = 0; i < static_cast<int>(std::size(times)); ++i) record_.SetReal(2 + i, times[i]);
    }
    WriteRecord("RealArray");
  }

  // Stores the length in entry 0 and one character in each integer entry after it: "Run" becomes
  // 3, 82, 117, 110. Text beyond 100 characters is cut, and the stored length is the cut one.
  void WriteText(const std::string& text, const std::string& step) {
    record_.Clear();
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), 100));
    record_.SetInteger(0, length);
    for (int i = 0; i < length; ++i)
      record_.SetInteger(1 + i, static_cast<unsigned char>(text[static_cast<std::size_t>(i)]));
    // The record goes out for an empty text too, with length 0, which keeps the later records in
    // place.
    WriteRecord(step);
  }

  // Elements without a factor get `absent`. The callers pass 1.0 for multipliers and 0.0 for
  // addends, which leave a value unchanged when it is rescaled.
  void WriteFactors(const std::vector<double>* factors, double absent, const std::string& step) {
    record_.Clear();
    for (int i = 0; i < elements_; ++i)
      record_.SetReal(i, factors && i < static_cast<int>(factors->size()) ? (*factors)[static_cast<std::size_t>(i)]
                                                                          : absent);
    WriteRecord(step);
  }

  // `values` must have an entry for every element, VectorLength + 1 in all; unlike WriteFactors,
  // this does not check its size. The same holds for WriteInteger.
  void WriteReal(const std::vector<double>& values) {
    record_.Clear();
    for (int i = 0; i < elements_; ++i) record_.SetReal(i, values[static_cast<std::size_t>(i)]);
    WriteRecord("WriteReal");
  }

  void WriteInteger(const std::vector<std::int32_t>& values) {
    record_.Clear();
    for (int i = 0; i < elements_; ++i) record_.SetInteger(i, values[static_cast<std::size_t>(i)]);
    WriteRecord("WriteInteger");
  }

  // Puts out eight records or none at all, alternating between real and integer layout as the
  // calls show. bMinMaxInfo in the integer record is the file's mark for them.
  void WriteStatistics() {
    if (!a_.bMinMaxInfo || !a_.pMinMaxInfo) return;
    const tMinMaxInfo& info = *a_.pMinMaxInfo;
    WriteReal(info.pMinimumValue);
    WriteInteger(info.pMinimumPoint);
    WriteReal(info.pMaximumValue);
    WriteInteger(info.pMaximumPoint);
    WriteReal(info.pMissingValue);
    WriteReal(info.pSumValidValues);
    WriteReal(info.pSumSqValidValues);
    WriteInteger(info.pCountValidValues);
  }

  // 32 names a record, written after every 32nd name and once more after the last.
  void WriteNames() {
    // Cleared once, not between batches. With 40 elements the second record holds names 32 to 39,
    // followed by names 8 to 31 left over from the first.
    record_.Clear();
    for (int i = 0; i < elements_; ++i) {
      const std::string name = DataFileVariableName(a_, i);
      // Names sit side by side in fixed slots: element 33 has place 1 in its record and starts at
      // entry kNameLetters. Longer names are cut to the slot, shorter ones filled with zeros.
      const int first = (i % kNamesPerRecord) * kNameLetters;
      for (int c = 0; c < kNameLetters; ++c)
        record_.SetInteger(first + c,
                           c < static_cast<int>(name.size()) ? static_cast<unsigned char>(name[static_cast<std::size_t>(c)]) : 0);
      if ((i + 1) % kNamesPerRecord == 0) WriteRecord("NameArray");
    }
    // Runs even when the last batch was just written, so the number of name records is elements_ /
    // 32 + 1, rounded down: 2 for 32 elements, the second a repeat of the first.
    WriteRecord("NameArray");
  }

  // Lap k goes to entry k, so the table is indexed from 1 and must reach laps_. A missing table is
  // written as zeros, which keeps its record in the file.
  void WriteLapTable(const tLapTimeTable* table, const std::string& step) {
    record_.Clear();
    for (int k = 1; k <= laps_; ++k) record_.SetReal(k, table ? (*table)[static_cast<std::size_t>(k)] : 0.0);
    WriteRecord(step);
  }

  void WriteLaps() {
    // Without laps neither record is written; the lap count of the integer record tells this.
    if (laps_ <= 0) return;
    WriteLapTable(a_.pLap_Times.get(), "pLap_Times");
    WriteLapTable(a_.pCumulative_Times.get(), "pCumulative_Times");
    if (a_.Number_Lap_Times <= laps_) return;
    // The surplus laps are told after both records are out. With 130 laps, 127 are kept and the
    // message names laps 128 to 130 (3 laps); with 128 it names lap 128 alone.
    const int left = a_.Number_Lap_Times - laps_;
    const std::string which = left == 1 ? "lap " + Text(laps_ + 1) + " is not saved."
                                        : "laps " + Text(laps_ + 1) + " to " + Text(a_.Number_Lap_Times) + " (" +
                                              Text(left) + " laps) are not saved.";
    platform::ShowMessage(platform::Lines({"The data file " + name_ + " holds " + Text(laps_) +
                                               " laps, the most its lap records take:",
                                           which}),
                          platform::MessageKind::Warning);
  }

  // Goes to the memo alone; no record is written here, so these lines can change without touching
  // the file format.
  void ListPlotInformation() {
    memo_.push_back("pZepPlotInfo : boolean = " + BooleanToText(a_.bZepPlotInfo));
    if (!a_.bZepPlotInfo || !a_.pZepPlotInfo) return;
    const tZepPlotInfo& p = *a_.pZepPlotInfo;
    memo_.push_back("tZepPlotInfo = Record             148");
    memo_.push_back("  StartPoint      : tInteger    = " + Text(a_.StartPoint));
    memo_.push_back("  FinishPoint     : tInteger    = " + Text(a_.FinishPoint));
    memo_.push_back("  MinPlotValue    : tRealType   = " + GeneralText(p.MinPlotValue));
    memo_.push_back("  MaxPlotValue    : tRealType   = " + GeneralText(p.MaxPlotValue));
    memo_.push_back("  YaxisVariable   : integer     = " + Text(p.YaxisVariable));
    memo_.push_back("  YpixelMultiple  : tRealType   = " + GeneralText(p.YpixelMultiple));
    memo_.push_back("  YpixelAdditive  : tRealType   = " + GeneralText(p.YpixelAdditive));
    memo_.push_back("  FilterFactor    : integer     = " + Text(p.FilterFactor));
    memo_.push_back("  XaxisVariable   : integer     = " + Text(p.XaxisVariable));
    memo_.push_back("  XpixelMultiple  : tRealType   = " + GeneralText(p.XpixelMultiple));
    memo_.push_back("  XpixelAdditive  : tRealType   = " + GeneralText(p.XpixelAdditive));
    memo_.push_back("  SieveVariable   : integer     = " + Text(p.SieveVariable));
    memo_.push_back("  SieveSign       : integer     = " + Text(p.SieveSign));
    memo_.push_back("  PlotColor       : word        = " + Text(p.PlotColor));
    memo_.push_back("  pVarName        : pVarNameArray " + Text(elements_ * 9));
    memo_.push_back("  ConnectDotsOpt  : word        = " + Text(p.ConnectDotsOpt));
    memo_.push_back("  TimeInterval    : tRealType   = " + GeneralText(p.TimeInterval));
  }

  void WritePages(std::int32_t pages) {
    const tDataPageLayout layout = DataPageLayout(a_);
    memo_.push_back("  Number_Lap_Times  = " + Text(laps_) + "  " + "  Reference_Time    = " +
                    GeneralText(a_.Reference_Time));
    memo_.push_back("   nPages=" + Text(pages) + "  nRecords=" + Text(layout.nRecords) + "  nExtra=" +
                    Text(layout.nExtra) + "   Nfill=127  Kvector=" + Text(layout.nRecords * kDataRecordReals));
    memo_.push_back("   LongSizeOf = sizeof(tRealArray) = 8");
    memo_.push_back("  sizeof(RealArray[0]) = 8");
    memo_.push_back("  sizeof(RealArray) = 2048");
    const auto wholeReals = static_cast<std::size_t>(layout.nRecords) * kDataRecordReals;
    // One buffer serves all the pages, as they share one layout. It is empty when a page is
    // smaller than a record, and the page then lies wholly in its extra record.
    std::vector<std::uint8_t> block(wholeReals * 8);
    for (std::int32_t k = 0; k < pages; ++k) {
      memo_.push_back("Write page " + Text(k) + "  nRecords=" + Text(layout.nRecords));
      const double* page = (*a_.pDataArray)[static_cast<std::size_t>(k)].get();
      // Skips the page but stays in the loop, so the memo still lists the remaining pages after an
      // error.
      if (io_.HasError()) continue;
      // Reads wholeReals values straight from the page, which must therefore be allocated that
      // far. The page pointer is not null, because DataFilePages stopped at the first missing
      // page.
      EncodeReals({page, wholeReals}, block.data());
      const std::size_t written = WriteRecords(block.data(), static_cast<std::size_t>(layout.nRecords),
                                               "pDataArray " + Text(k));
      if (written < static_cast<std::size_t>(layout.nRecords))
        platform::ShowMessage(
            platform::Lines({"I/O Error with page " + Text(k) + " of " + Text(pages - 1),
                             "tried to write " + Text(layout.nRecords) + " records but only wrote " + Text(written),
                             "tIO.IOerror is " + BooleanToText(io_.HasError())}),
            platform::MessageKind::Error);
      // Every page ends with this record, even when nothing is left over, so a page takes nRecords
      // + 1 records. With an nExtra of 104, entries 0 to 103 are data and the rest padding; at
      // zero or below it is all padding.
      record_.Clear();
      for (int i = 0; i < kDataRecordReals; ++i)
        record_.SetReal(i, i < layout.nExtra ? page[wholeReals + static_cast<std::size_t>(i)] : kDataPagePadding);
      WriteRecord("pDataArray-ex");
    }
    memo_.push_back("Finished pages " + Text(pages));
    // The size is worked out from the whole records written, not asked of the file. ResultX is the
    // result of the last write that was tried, normally the single extra record of the last page.
    memo_.push_back("File size is " + Text(static_cast<long long>(recordsWritten_ * kDataRecordBytes)) +
                    "  nRecords=" + Text(layout.nRecords) + "  ResultX=" + Text(static_cast<long long>(lastWrite_)));
  }

  const tRealDataArray& a_;
  const std::string name_;
  std::vector<std::string>& memo_;
  const int elements_;
  // The laps the file holds: its lap records keep laps 1 to 127 (entry 0 is unused).
  const int laps_;
  tIOresultHandler io_;
  tTextFile file_;
  // Shared by all the steps that build a record, so each must clear it before filling it, or
  // entries of the previous record would go out again.
  tDataRecord record_;
  std::size_t recordsWritten_ = 0;
  std::size_t lastWrite_ = 0;
};

}  // namespace

void tRealDataArray::SaveVemofile(const std::string& fileName, std::vector<std::string>& memo) const {
  Trace("OOP_DATA tRealDataArray.SaveVemofile");
  memo.clear();
  memo.push_back("Save Vemo file " + fileName);
  // When this fails the memo keeps just its heading line and no writer is made, so the file is not
  // opened here.
  if (!PrepareFileForSave(fileName)) return;
  tDataFileWriter(*this, fileName, memo).Write();
}
