#pragma once
// The output names of the channels of one export: for each channel of a data array the
// name it is written under, a multiplier and an additive (the export writes value ×
// multiplier + additive, and leaves out a channel whose output name is blank), and the
// channel-name file (.nam) that keeps them for other data files. Reading a file changes
// only the channels it names and blanks all others; a file that cannot be opened
// changes nothing. Numbers are written with the digits needed to read back the same value.

#include <string>
#include <vector>

inline constexpr int kReplacementNameLength = 40;
inline constexpr const char* kNameFileKind = "REP_FILE";
inline constexpr int kNameFileVersion = 2;

struct tReplacementEntry {
  std::string VarName;  // the channel's name in the data array
  std::string OutName;  // blank: the channel is not exported
  double Multiple = 1.0;
  double Additive = 0.0;
  bool Assigned = false;  // set by the caller or by the last file read
};

class tReplacementName {
public:
  void Init(int n);
  void Done();

  int Count() const { return static_cast<int>(entries_.size()); }
  // Entry i (1 to Count).
  const tReplacementEntry& Entry(int i) const { return entries_.at(static_cast<std::size_t>(i - 1)); }

  // Sets entry i (1 to Count); names are cut to 40 characters. Another index is said
  // and changes nothing.
  void SetName(int i, const std::string& varName, const std::string& outName, double multiple, double additive);
  // Entry i with its multiplier and additive as the grid shows them (eight characters,
  // more when three decimals would not give the value back); true when it has an output name.
  bool GetName(int i, std::string& varName, std::string& outName, std::string& multipleText,
               std::string& additiveText) const;
  static bool HasOutputName(const std::string& text);

  void SetDescription(const std::string& text) { description_ = text; }
  const std::string& GetDescription() const { return description_; }

  // Reads a channel-name file into the entries; false when it could not be opened or
  // read (nothing changed then). Lines whose numbers do not read keep the defaults and
  // are listed in one message after the read.
  bool ReadFileName(const std::string& fileName);
  // Writes the channel-name file after the overwrite check; false when nothing was written.
  bool SaveFileName(const std::string& fileName) const;

private:
  std::string description_;
  std::vector<tReplacementEntry> entries_;
};

// The lines of the channel-name file as SaveFileName writes them.
std::vector<std::string> ReplacementNameFileLines(const tReplacementName& names);

// A real in `width` characters with three decimals, or with as many digits as it takes
// to read back as the same value when three decimals would not.
std::string ExactRealText(double value, int width);
