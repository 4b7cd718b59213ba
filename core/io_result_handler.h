#pragma once
// The result record of one file operation. Every reader and writer passes the result
// code of each file step to Check: the step is traced and remembered for the exit
// report, and a failure is shown at once. Done reports a failure nobody has shown yet
// (a short block write), so that each failure reaches the user once.
//
//   tIOresultHandler io;
//   io.Init(name);
//   tTextFile file;
//   io.Check(file.Assign(name), "Assign");
//   io.Check(file.Reset(), "Reset");
//   if (!io.HasError()) ... io.Check(file.ReadLine(line), "Description"); ...
//   io.Check(file.Close(), "Close");
//   io.Done();

#include <cstddef>
#include <cstdint>
#include <string>

struct tIOresultHandler {
  std::int32_t IOresultValue = -1;  // 0 while no step failed; -1 when not in use
  std::string Label;                // what is read or written, as a rule the file name
  std::string Operation;            // the step that failed
  bool Reported = false;            // the failure has been shown to the user

  void Init(const std::string& label);
  void Check(int resultCode, const std::string& step);
  // As Check, but a failure is left to the caller, who reports it in its own words.
  void Record(int resultCode, const std::string& step);
  // After a block write: true when all was written; otherwise records error 300 (shown by Done).
  bool CheckBlockWrite(std::size_t written, std::size_t requested, const std::string& step);
  bool HasError() const { return IOresultValue > 0; }
  static std::string ErrorText(int errorNumber);
  void Done();
};
