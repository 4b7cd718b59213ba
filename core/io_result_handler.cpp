/*
 * Keeps the latest failing I/O result for one labelled file and decides when the user is told
 * about it. Init opens a cycle, the checks record results during it, and Done closes it, reporting
 * what no earlier step marked as reported. The state is a result code, where 0 means no failure
 * and -1 means no open cycle, together with the failing step and the Reported flag.
 */
#include "core/io_result_handler.h"

#include <filesystem>

#include "core/numeric_text.h"
#include "core/text_file.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

std::string CurrentDirectory() {
  // The error_code overload does not throw, so a failing lookup leaves the directory blank in the
  // message and the I/O error still appears.
  std::error_code error;
  const auto folder = std::filesystem::current_path(error);
  return error ? std::string() : folder.string();
}

}  // namespace

void tIOresultHandler::Init(const std::string& label) {
  IOresultValue = 0;
  Label = label;
  Operation.clear();
  Reported = false;
}

void tIOresultHandler::Record(int resultCode, const std::string& step) {
  SetLastIOprocess(step);
  Trace("I/O " + Label + " " + step);
  // Success returns early and so leaves an earlier failure in place for Done.
  if (resultCode == 0) return;
  IOresultValue = resultCode;
  Operation = step;
  // Set although nothing is shown here: a caller that uses Record directly also silences Done.
  Reported = true;
}

void tIOresultHandler::Check(int resultCode, const std::string& step) {
  // The file layer has said in its own words why it refused the file.
  const bool shownBefore = Reported || resultCode == io_code::kRefused;
  // Record sets Reported on a failure, so shownBefore has to be read ahead of this call; otherwise
  // even the first failure would show no box.
  Record(resultCode, step);
  // One box per file: a reader that goes on after a failed step reports only the first.
  if (resultCode == 0 || shownBefore) return;
  platform::ShowMessage(platform::Lines({"I/O Error " + std::to_string(resultCode) + "  " + ErrorText(resultCode),
                                         Label, "Operation " + step, "CurrentDir=" + CurrentDirectory()}),
                        platform::MessageKind::Error);
}

bool tIOresultHandler::CheckBlockWrite(std::size_t written, std::size_t requested, const std::string& step) {
  SetLastIOprocess("BlockWrite");
  Trace("I/O " + Label + " " + step);
  if (written == requested) return true;
  // Reported is left as it was, so the message waits for Done. If 100 of 512 bytes were written,
  // the code becomes 300 and Done shows "Disk Full doing BlockWrite" with the step, provided no
  // earlier failure was reported.
  IOresultValue = 300;
  Operation = step;
  return false;
}

std::string tIOresultHandler::ErrorText(int errorNumber) {
  switch (errorNumber) {
    case 2: return "File not found";
    case 3: return "Path not found";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Disk read error";
    case 101: return "Disk write error";
    case 102: return "File not assigned";
    case 103: return "File not open";
    case 104: return "File not open for input";
    case 105: return "File not open for output";
    case 106: return "Invalid numeric format";
    case 150: return "Disk is write-protected";
    case 151: return "Bad drive request struct length";
    case 152: return "Drive not ready";
    case 154: return "CRC error in data";
    case 156: return "Disk seek error";
    case 157: return "Unknown media type";
    case 158: return "Sector not found";
    case 159: return "Printer out of paper";
    case 160: return "Device write fault";
    case 161: return "Device read fault";
    case 162: return "Hardware failure";
    case 300: return "Disk Full doing BlockWrite";
    case io_code::kRefused: return "File refused";
    default: return "Error number not known";
  }
}

void tIOresultHandler::Done() {
  const std::string number = IntegerText(IOresultValue, 3);
  if (IOresultValue < 0) {
    platform::ShowMessage("IOresultHandler is not in use  IOresultValue=" + number, platform::MessageKind::Error);
  } else if (IOresultValue > 0 && !Reported) {
    platform::ShowMessage(platform::Lines({"IO error " + number + " in \"" + Label + "\".",
                                           ErrorText(IOresultValue) + " while doing " + Operation}),
                          platform::MessageKind::Error);
  }
  // Marks the cycle as closed, so a second Done without a new Init shows the "not in use" message.
  IOresultValue = -1;
}
