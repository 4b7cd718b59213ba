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

// The largest of the files listed is a track map (some 2.4 MB in 24,000 lines at its
// most points): 4 MB or 30,000 lines is beyond any file of the kinds listed, and a file
// beyond either is damaged or not of its kind.
constexpr tReadBound kPreviewFileBound{4 << 20, 30000, "file of the previews"};

// The lines of one file, read one at a time and only as far as the listing needs them.
class tPreviewLines {
public:
  // Opens the file; false, with the dialog's does-not-exist message (or the file layer's
  // refusal), when it cannot be read.
  bool Open(const tPreviewListing& listing, const std::string& fullName) {
    int code = file_.Assign(fullName);
    if (code == 0) code = file_.Reset(kPreviewFileBound);
    if (code == 0) return true;
    if (code != io_code::kRefused) {
      const char* who = listing.Dialog == tPreviewDialog::Geometry ? "GeoPreview" : "Vemopreview";
      platform::ShowMessage(std::string(who) + " ERROR The file \"" + fullName + "\" does not exist.",
                            platform::MessageKind::Error);
    }
    return false;
  }
  // The next line; false at the end of the file (or where reading stopped).
  bool Next(std::string& line) { return !file_.Eof() && file_.ReadLine(line) == 0; }
  // Past the lines before the first that begins "|NOTES"; false when there is none.
  bool SkipToNotes() {
    std::string line;
    while (Next(line))
      if (StartsWith(line, "|NOTES")) return true;
    return false;
  }

private:
  tTextFile file_;
};

// What the header says: its description (Vemo: with the version) when it is of the
// kind, otherwise why it is not, in the words of the header check, without asking.
std::string HeaderLine(const tPreviewListing& listing, const std::string& line) {
  const std::string kind = listing.Kind + "_FILE";
  const tHeaderReading reading = ReadFileHeader(line, kind, 1);
  const std::string misfit = HeaderMisfitText(reading, line, kind);
  if (!misfit.empty()) return misfit;
  if (listing.Dialog == tPreviewDialog::Geometry) return reading.Description;
  return "Version " + std::to_string(reading.Version) + " " + reading.Description;
}

void GeometryHead(const tPreviewListing& listing, tPreviewLines& lines, std::vector<std::string>& out) {
  std::string line;
  if (lines.Next(line)) out.push_back(HeaderLine(listing, line));
  if (listing.Kind == "FIX") {
    std::string side;
    lines.Next(side);
    out.push_back(SideOfFixture(side));
  }
  if (!listing.ShowNotes || !lines.SkipToNotes()) return;
  bool anyNote = false;
  // The notes end at the points block's closing keyword: nothing after it is read.
  while (lines.Next(line) && !StartsWith(line, "VEMO_POINT3")) {
    if (TrimBlanks(line).empty()) continue;
    out.push_back(line);
    anyNote = true;
  }
  if (anyNote) out.push_back(kNotesEnd);
}

void VemoHead(const tPreviewListing& listing, tPreviewLines& lines, std::vector<std::string>& out) {
  if (listing.Kind == "DYN") return;  // a data file without a header line
  std::string line;
  if (lines.Next(line)) out.push_back(HeaderLine(listing, line));
  if (!listing.ShowNotes || listing.Kind == "MAP" || !lines.SkipToNotes()) return;
  const std::size_t before = out.size();
  while (lines.Next(line)) out.push_back(line);
  if (out.size() > before) out.push_back(kNotesEnd);
}

}  // namespace

std::string PreviewKindName(tPreviewDialog dialog, const std::string& kind) {
  const auto& names = dialog == tPreviewDialog::Geometry ? kGeometryKinds : kVemoKinds;
  const auto found = names.find(kind);
  return found == names.end() ? "N/A" : found->second;
}

std::vector<std::string> PreviewKinds(tPreviewDialog dialog) {
  std::vector<std::string> kinds;
  for (const auto& [kind, name] : dialog == tPreviewDialog::Geometry ? kGeometryKinds : kVemoKinds)
    kinds.push_back(kind);
  if (dialog == tPreviewDialog::Vemo) kinds.push_back("DYN");
  return kinds;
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
  std::vector<std::string> out;
  tPreviewLines lines;
  if (!lines.Open(listing, fullName)) return out;
  if (listing.Dialog == tPreviewDialog::Geometry)
    GeometryHead(listing, lines, out);
  else
    VemoHead(listing, lines, out);
  return out;
}

std::string CompareNameOfLine(const std::string& line) {
  const std::size_t at = UpperCaseText(line).find(".GEM");
  return at == std::string::npos ? "" : line.substr(0, at + 4);
}
