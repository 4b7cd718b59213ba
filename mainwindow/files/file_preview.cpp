#include "mainwindow/files/file_preview.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "core/file_header.h"
#include "core/filename_history.h"
#include "core/text_file.h"
#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

const std::map<std::string, std::string> kGeometryKinds = {{"GEM", "Geometry"},
                                                           {"GEO", "old Geometry"},
                                                           {"FIX", "Geometry Fixture"},
                                                           {"MAP", "Map"},
                                                           {"PTH", "Geometry Path"}};
const std::map<std::string, std::string> kVemoKinds = {
    {"GRS", "Gear"},   {"BDY", "Body"},       {"TRQ", "Motor"},  {"GRI", "Gear Inventory"},
    {"MAP", "Map"},    {"SEG", "Segment"},    {"LAY", "Layout"}, {"COR", "Corner"},
    {"CRX", "Track"},  {"PRP", "Zep Plots"},  {"SUM", "Zep Summary"}, {"ANL", "Zep Auto-Analysis"}};

const std::string kNotesEnd(57, '=');

bool StartsWith(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }

std::string SideOfFixture(const std::string& line) {
  const std::string text = TrimBlanks(line);
  const char first = text.empty() ? ' ' : text[0];
  switch (first) {
    case '0': return "Both sides";
    case '1': return "Right side only";
    case '2': return "Left side only";
    default: return "Unknown side " + std::string(1, first);
  }
}

// The lines of a file, or false with the dialog's does-not-exist message.
bool ReadLines(const tPreviewListing& listing, const std::string& fullName, std::vector<std::string>& lines) {
  tTextFile file;
  if (file.Assign(fullName) != 0 || file.Reset() != 0) {
    const char* who = listing.Dialog == tPreviewDialog::Geometry ? "GeoPreview" : "Vemopreview";
    platform::ShowMessage(std::string(who) + " ERROR The file \"" + fullName + "\" does not exist.",
                          platform::MessageKind::Error);
    return false;
  }
  while (!file.Eof()) {
    std::string line;
    if (file.ReadLine(line) != 0) break;
    lines.push_back(line);
  }
  file.Close();
  return true;
}

// The description of a valid header; "" when the header does not fit (its check has asked).
bool HeaderDescription(const tPreviewListing& listing, const std::string& fullName, std::string line,
                       std::string& description, int& version) {
  bool markForSave = false;
  if (!CheckFileHeader(fullName, line, listing.Kind + "_FILE", markForSave, 1, version) || version <= 0) return false;
  description = line;
  return true;
}

void GeometryHead(const tPreviewListing& listing, const std::string& fullName, const std::vector<std::string>& lines,
                  std::vector<std::string>& out) {
  std::size_t at = 0;
  std::string description;
  int version = 0;
  if (at < lines.size() && HeaderDescription(listing, fullName, lines[at], description, version))
    out.push_back(description);
  ++at;
  if (listing.Kind == "FIX") out.push_back(SideOfFixture(at < lines.size() ? lines[at++] : ""));
  bool inNotes = false, notesEnded = false, anyNote = false;
  for (; at < lines.size(); ++at) {
    const std::string& line = lines[at];
    if (!inNotes) {
      inNotes = StartsWith(line, "|NOTES");
      continue;
    }
    if (notesEnded || !listing.ShowNotes) continue;
    if (StartsWith(line, "VEMO_POINT3")) {
      notesEnded = true;
      continue;
    }
    if (TrimBlanks(line).empty()) continue;
    out.push_back(line);
    anyNote = true;
  }
  if (anyNote) out.push_back(kNotesEnd);
}

void VemoHead(const tPreviewListing& listing, const std::string& fullName, const std::vector<std::string>& lines,
              std::vector<std::string>& out) {
  std::string description;
  int version = 0;
  if (listing.Kind != "DYN" && !lines.empty() && HeaderDescription(listing, fullName, lines[0], description, version))
    out.push_back("Version " + std::to_string(version) + " " + description);
  if (!listing.ShowNotes || listing.Kind == "MAP" || listing.Kind == "DYN") return;
  const auto notes = std::find_if(lines.begin() + std::min<std::size_t>(1, lines.size()), lines.end(),
                                  [](const std::string& line) { return StartsWith(line, "|NOTES"); });
  if (notes == lines.end()) return;
  const std::size_t before = out.size();
  out.insert(out.end(), notes + 1, lines.end());
  if (out.size() > before) out.push_back(kNotesEnd);
}

}  // namespace

std::string PreviewKindName(tPreviewDialog dialog, const std::string& kind) {
  const auto& names = dialog == tPreviewDialog::Geometry ? kGeometryKinds : kVemoKinds;
  const auto found = names.find(kind);
  return found == names.end() ? "N/A" : found->second;
}

std::string PreviewCaption(tPreviewDialog dialog, const std::string& kind) {
  return PreviewKindName(dialog, kind) + " File Preview";
}

bool PreviewShowsNotes(const std::string& kind) { return kind != "MAP"; }

std::string PreviewPattern(const tPreviewListing& listing) {
  // An empty folder is the file system's root, as the first drive was once.
  std::string dir = listing.Dir.empty() ? "/" : NativeFileName(listing.Dir);
  if (dir.back() != '/') dir += '/';
  return dir + listing.Mask + "." + listing.Kind;
}

std::vector<std::string> ListPreviewFiles(const tPreviewListing& listing, int& count) {
  std::vector<std::string> out = {"---- Start Preview at \"" + PreviewPattern(listing) + "\"."};
  count = 0;
  const std::string dir = listing.Dir.empty() ? "/" : NativeFileName(listing.Dir);
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    const std::string name = entry.path().filename().string();
    // File names differ by case here; the kind is matched whatever its case, as users
    // and older programs wrote both ".gem" and ".GEM".
    if (fnmatch((listing.Mask + "." + listing.Kind).c_str(), name.c_str(), FNM_CASEFOLD) == 0) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  // A file that cannot be read is said in one box for the whole listing.
  platform::GatheredMessages said;
  const platform::ScopedMessageRoute route(said);
  for (const std::string& name : names) {
    const std::string full = (std::filesystem::path(dir) / name).string();
    const std::string stamp = FileDateTimeText(full);
    if (stamp.empty()) continue;
    out.push_back("");
    out.push_back(name + "  " + stamp);
    const std::vector<std::string> head = ReadPreviewFileHead(listing, full);
    out.insert(out.end(), head.begin(), head.end());
    ++count;
  }
  said.ShowGathered();
  return out;
}

std::vector<std::string> ReadPreviewFileHead(const tPreviewListing& listing, const std::string& fullName) {
  std::vector<std::string> lines, out;
  if (!ReadLines(listing, fullName, lines)) return out;
  if (listing.Dialog == tPreviewDialog::Geometry)
    GeometryHead(listing, fullName, lines, out);
  else
    VemoHead(listing, fullName, lines, out);
  return out;
}

std::string CompareNameOfLine(const std::string& line) {
  const std::size_t at = UpperCaseText(line).find(".GEM");
  return at == std::string::npos ? "" : line.substr(0, at + 4);
}
