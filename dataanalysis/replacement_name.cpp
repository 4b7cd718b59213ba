/*
 * Keeps a fixed set of entries, each tying a variable name to an output name, a multiplier and an
 * additive, and moves them to and from a text file. Init must set the number of entries before
 * SetName or ReadFileName can have an effect, since reading fills matching entries and adds none.
 * When a file is read, its lines after the header go through ParseNameLine and ReadValue, which
 * gather their complaints in one list for a single message. When one is written,
 * ReplacementNameFileLines builds the lines and SaveFileName puts them out one step at a time.
 */
#include "dataanalysis/replacement_name.h"

#include <charconv>

#include "core/checked_text_reader.h"
#include "core/file_header.h"
#include "core/file_names.h"
#include "core/formatting.h"
#include "core/save_file_steps.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

// A channel-name file holds a line a channel of at most 101; anything far larger is
// not one of ours.
constexpr tReadBound kNameFileBound{1 << 20, 20000, "channel-name file"};

// The variable name takes 12 columns; the bar and 12 more for the output name make 25. The widths
// only line the columns up: the reader goes by the first blank and the bars, so a longer name just
// pushes the rest to the right.
constexpr std::size_t kVarNameColumn = 12;
constexpr std::size_t kOutNameColumn = 25;

std::string Cut(const std::string& text) { return text.substr(0, kReplacementNameLength); }

std::string PadTo(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

// Where a number stops being a number, counted from 1, as the reader's message gives it.
std::size_t BadNumberPosition(const std::string& text) {
  // The index moves over a sign, digits, a point and an exponent for as long as they fit. "1.5x"
  // stops at index 3 and gives 4, "2e" gives 3, one past its end, and an empty text gives 1.
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool any = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    // digits() stands before `any` because it moves the index. The other way round, || would skip
    // it after "1." and "1.5x" would be reported at 3 instead of 4.
    any = digits() || any;
  }
  if (!any) return i + 1;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return i + 1;
  }
  return i + 1;
}

// Reads `text` (blanks around it dropped) as a real; a text that does not read leaves
// `value` as it is and adds the reader's line about it to `bad`.
void ReadValue(const std::string& text, const char* which, double& value, std::vector<std::string>& bad) {
  const std::string trimmed = TrimBlanks(text);
  // Read into a local first, so that a failed read cannot disturb the default in `value`.
  double read = 0.0;
  if (TextToReal(trimmed, read)) {
    value = read;
    return;
  }
  bad.push_back(std::string("OOP_Name has Rcode(") + which + ")=" + std::to_string(BadNumberPosition(trimmed)) +
                " and strX=" + Quoted(trimmed));
}

struct tNameLine {
  std::string VarName, OutName;
  double Multiple = 1.0, Additive = 0.0;
};

// One line after the header; false for a line without a blank, which names nothing.
bool ParseNameLine(const std::string& line, bool version2, tNameLine& out, std::vector<std::string>& bad) {
  // In version 2, "SPEED       |Speed       |     1.500 |     0.000" is split at its first blank
  // into SPEED and the rest. The bars then cut the rest into "Speed", 1.5 and 0.
  const std::size_t p = line.find(' ');
  if (p == std::string::npos) return false;
  out = tNameLine{};
  out.VarName = line.substr(0, p);
  std::string r = TrimLeadingBlanks(line.substr(p + 1));
  // In a file of another version, all that follows the name is the output name, bars included; the
  // multiplier stays 1 and the additive 0.
  if (!version2) {
    out.OutName = r;
    return true;
  }
  if (!r.empty() && r[0] == '|') r.erase(0, 1);
  const std::size_t bar = r.find('|');
  if (bar == std::string::npos) {
    out.OutName = r;
    r.clear();
  } else {
    out.OutName = r.substr(0, bar);
    r = r.substr(bar + 1);
  }
  out.OutName = TrimTrailingBlanks(out.OutName);
  // Returning here keeps the defaults when no numbers follow, and it guarantees that r[0] on the
  // next line exists.
  if (TrimBlanks(r).empty()) return true;
  if (r[0] == '|') r.erase(0, 1);
  const std::size_t second = r.find('|');
  // A value without a second bar is the multiplier alone; the additive stays 0.
  ReadValue(second == std::string::npos ? r : r.substr(0, second), "Mult", out.Multiple, bad);
  if (second != std::string::npos) ReadValue(r.substr(second + 1), "Add", out.Additive, bad);
  return true;
}

}  // namespace

// Three decimals are tried first and read back: 1.5 holds as 1.500, but 0.0254 would come back as
// 0.025 and so is written as 0.0254. Without a precision, std::to_chars gives the shortest digits
// that return the same double, at most 24 characters, so the buffer suffices. A text longer than
// `width` is not cut.
std::string ExactRealText(double value, int width) {
  std::string text = FixedPointText(value, width, 3);
  double back = 0.0;
  if (TextToReal(text, back) && back == value) return text;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  text.assign(buffer, result.ptr);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

void tReplacementName::Init(int n) {
  description_.clear();
  entries_.assign(static_cast<std::size_t>(n > 0 ? n : 0), tReplacementEntry{});
}

void tReplacementName::Done() { entries_.clear(); }

void tReplacementName::SetName(int i, const std::string& varName, const std::string& outName, double multiple,
                               double additive) {
  if (i < 1 || i > Count()) {
    platform::ShowMessage("OOP_Name ERROR in SequenceNumber " + std::to_string(i), platform::MessageKind::Error);
    return;
  }
  tReplacementEntry& e = entries_[static_cast<std::size_t>(i - 1)];
  e.VarName = Cut(varName);
  e.OutName = Cut(outName);
  e.Multiple = multiple;
  e.Additive = additive;
  e.Assigned = true;
}

// For a valid index the four texts are filled even when the answer is false; for an index out of
// range they stay as they were.
bool tReplacementName::GetName(int i, std::string& varName, std::string& outName, std::string& multipleText,
                               std::string& additiveText) const {
  if (i < 1 || i > Count()) return false;
  const tReplacementEntry& e = Entry(i);
  varName = e.VarName;
  outName = e.OutName;
  multipleText = ExactRealText(e.Multiple, 8);
  additiveText = ExactRealText(e.Additive, 8);
  return HasOutputName(e.OutName);
}

bool tReplacementName::HasOutputName(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

bool tReplacementName::ReadFileName(const std::string& fileName) {
  Trace("OOP_Name ReadFileName");
  // All changes go to a copy, and the members are replaced only after the reader has closed
  // without a failure, so the early returns leave the object as it was.
  std::vector<tReplacementEntry> entries = entries_;
  // With the marks cleared, the loop after the read can tell the entries the file named from the
  // others.
  for (tReplacementEntry& e : entries) e.Assigned = false;
  std::vector<std::string> bad;
  std::string description = description_;
  bool headerAccepted = false;
  {
    tCheckedTextReader reader(fileName, kNameFileBound, "Reset");
    if (reader.Failed()) return false;
    bool markForSave = false;
    std::int32_t version = 0;
    std::string header;
    headerAccepted = reader.Header("Description", kNameFileKind, 1, markForSave, version, header);
    if (reader.Failed()) {
      reader.Close("Close");
      return false;
    }
    if (headerAccepted) {
      description = header;
      std::vector<std::string> lines;
      if (!reader.RemainingLines("Input", lines)) {
        reader.Close("Close");
        return false;
      }
      for (const std::string& line : lines) {
        tNameLine read;
        if (!ParseNameLine(line, version == kNameFileVersion, read, bad)) continue;
        // The loop does not stop at a match: entries that share a variable name all take the line,
        // and of two lines for one variable the later wins. Names must agree exactly, case
        // included.
        for (tReplacementEntry& e : entries)
          if (e.VarName == read.VarName) {
            e.OutName = Cut(read.OutName);
            e.Multiple = read.Multiple;
            e.Additive = read.Additive;
            e.Assigned = true;
          }
      }
    }
    if (!reader.Close("Close")) return false;
  }
  // This also runs when the header was refused. No entry is marked then, so all are blanked, and
  // the result is still true.
  for (tReplacementEntry& e : entries)
    if (!e.Assigned) {
      e.OutName.clear();
      e.Multiple = 1.0;
      e.Additive = 0.0;
    }
  entries_ = std::move(entries);
  description_ = description;
  if (!headerAccepted)
    platform::ShowMessage("The channel-name file " + fileName +
                          " was not taken: no channel has an output name now, so none is exported.");
  if (!bad.empty()) {
    bad.insert(bad.begin(), "Some values of " + fileName + " do not read; they stay 1 (multiplier) and 0 (additive):");
    platform::ShowMessage(platform::Lines(bad), platform::MessageKind::Warning);
  }
  return true;
}

std::vector<std::string> ReplacementNameFileLines(const tReplacementName& names) {
  std::vector<std::string> lines{FileHeaderLine(kNameFileKind, kNameFileVersion, names.GetDescription())};
  for (int i = 1; i <= names.Count(); ++i) {
    const tReplacementEntry& e = names.Entry(i);
    // Leaving the line out loses nothing for the export, since reading blanks the entries that no
    // line names.
    if (!tReplacementName::HasOutputName(e.OutName)) continue;
    // A blank always ends the variable name: the reader finds the name by it.
    std::string line = PadTo(e.VarName, kVarNameColumn);
    if (line.size() == e.VarName.size()) line += ' ';
    line = PadTo(line + "|" + e.OutName, kOutNameColumn);
    line += " |" + ExactRealText(e.Multiple, 10) + " | " + ExactRealText(e.Additive, 10);
    lines.push_back(line);
  }
  return lines;
}

bool tReplacementName::SaveFileName(const std::string& fileName) const {
  Trace("OOP_Name SaveFileName");
  if (!CheckNamesAFile(fileName) || !PrepareFileForSave(fileName)) return false;
  const std::vector<std::string> lines = ReplacementNameFileLines(*this);
  tCheckedTextFile file(fileName, {"Rewrite", "Close"});
  if (!file.Created()) return false;
  file.Line(lines[0], "Descrip");
  // Each line's step names its entry, so a failed write says which channel it was.
  std::size_t k = 1;
  // The lines hold only entries with an output name, so the same test here keeps line and entry in
  // step: with entries 1 and 3 named, lines[2] goes out as Name_3.
  for (int i = 1; i <= Count() && k < lines.size(); ++i)
    if (HasOutputName(Entry(i).OutName)) file.Line(lines[k++], "Name_" + std::to_string(i));
  return file.Close();
}
