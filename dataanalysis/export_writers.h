#pragma once
// The writers of the data export: the points StartPoint to FinishPoint of a data array,
// for the selected channels in channel order, as a table of text lines, a blank-, comma-
// or tab-separated text file, a MATLAB level-4 file (one single-precision column a
// channel), a zero file of channel means, and the notes that go beside any of them.
// The text and MATLAB kinds write value × multiplier + additive; the table and the zero
// file write the values as stored. A value that was not computed (the no-value mark) is
// never written as a number: the text files write NaN and the MATLAB file its NaN, which
// their readers take as missing, the table shows N/A, and a zero file's mean and deviation
// are over the computed values only (N/A for a channel without one). A zero is written
// without a sign, so the same data always gives the same bytes. A writer that was
// cancelled, or whose name the overwrite check refused, writes nothing; a failed step is
// reported once with its name.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct tRealDataArray;

// The export kinds, as the dialog is handed them.
enum tExportKind : std::int32_t {
  kExportTable = 0,
  kExportBlank = 1,
  kExportComma = 2,
  kExportMatlab = 3,
  kExportDaDisp = 4,
  kExportZero = 5,
  kExportTab = 6,
};

// One channel of the export (channel i is element i - 1 of a point).
struct tExportChannel {
  std::string VarName;
  std::string OutName;
  double Multiple = 1.0;
  double Additive = 0.0;
  bool Selected = true;
};

struct tExportRange {
  std::int32_t StartPoint = 0;
  std::int32_t FinishPoint = -1;  // below StartPoint: no point
  std::int32_t Rows() const { return FinishPoint >= StartPoint ? FinishPoint - StartPoint + 1 : 0; }
};

// The points of a time range: times over the interval rounded to the nearest point
// (halves to even), kept within 0 to lastPoint, the finish never before the start. An
// interval of 0 or less takes the times as point numbers, kept within the points alike.
tExportRange ExportRange(double timeInterval, std::int32_t lastPoint, double startTime, double finishTime);

// Told of the rows written so far out of all of them.
using tExportProgress = std::function<void(std::int64_t done, std::int64_t total)>;

enum class tWriteResult { Written, Failed, NotWritten };

// A channel's name as the text headers show it: cut to 40 characters, trailing blanks
// dropped, blanks and '&' as '_', in capitals.
std::string HeaderName(const std::string& name);

// Kind 0: the header of variable names and a line a point into `lines`.
void CreateTableLines(const tRealDataArray& data, const std::vector<tExportChannel>& channels,
                      const tExportRange& range, std::vector<std::string>& lines,
                      const tExportProgress& progress = {});

// Kinds 1, 2 and 6. A name without an extension is offered the kind's; the name written
// comes back in fileName. The header has one field above each column of values.
tWriteResult SaveTextExportFile(std::int32_t kind, std::string& fileName, const tRealDataArray& data,
                                const std::vector<tExportChannel>& channels, const tExportRange& range,
                                const tExportProgress& progress = {});

// Kind 3: one matrix a selected channel whose output name does not begin with
// "SEGMENTMARKS".
tWriteResult SaveMatlabExportFile(std::string& fileName, const tRealDataArray& data,
                                  const std::vector<tExportChannel>& channels, const tExportRange& range,
                                  const tExportProgress& progress = {});

// Kind 5: a line a selected channel with its mean; `memo` gets the mean and the
// population deviation of each.
tWriteResult SaveZeroExportFile(std::string& fileName, const tRealDataArray& data,
                                const std::vector<tExportChannel>& channels, const tExportRange& range,
                                std::vector<std::string>& memo);

// The notes file beside an export: the file name with ".not" for its extension.
std::string NotesFileName(const std::string& outputFileName);
tWriteResult SaveNotesFile(const std::string& outputFileName, const std::vector<std::string>& notes);

// The zero file proposed for an array: its data file name with ".zer" for its extension.
std::string ZeroFileName(const std::string& dataName1);
