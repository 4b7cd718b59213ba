#include "dataanalysis/lap_label.h"

#include <string_view>

#include "core/formatting.h"
#include "core/text_routines.h"

namespace {

// The logger keeps every run as <folder>\SESSION.BIN: the folder names the run. A name
// whose session file lies in the first 14 characters keeps it.
constexpr std::string_view kSessionFile = "SESSION.BIN";
constexpr std::size_t kSessionFrom = 14;

std::string WithoutSessionFile(std::string name) {
  std::size_t at = name.find(kSessionFile);
  while (at != std::string::npos && (at == 0 || !IsPathSeparator(name[at - 1]))) at = name.find(kSessionFile, at + 1);
  if (at != std::string::npos && at - 1 >= kSessionFrom) name.erase(at - 1);
  return name;
}

// Removes a leading folder such as "C:\" or "TRACK2\", with either separator.
std::string WithoutLeadingFolder(std::string name, std::string_view folder) {
  if (name.size() > folder.size() && name.starts_with(folder) && IsPathSeparator(name[folder.size()]))
    name.erase(0, folder.size() + 1);
  return name;
}

}  // namespace

tLapLabel MakeLapLabel(const std::string& fileName, const std::string& description, std::int32_t lastPoint,
                       double timeInterval) {
  std::string s = WithoutLeadingFolder(WithoutLeadingFolder(WithoutSessionFile(fileName), "C:"), "TRACK2");
  s = ShortenPathName(s, 30);
  tLapLabel label;
  label.FirstLine = s.substr(0, LapLabelLength);
  if (s.size() > LapLabelLength) label.SecondLine = s.substr(LapLabelLength, LapLabelLength);
  label.Label =
      description.size() > LapLabelLength ? description.substr(description.size() - LapLabelLength) : description;
  if (label.Label.size() < 7)
    label.Label = (label.Label + FixedPointText((lastPoint + 1) * timeInterval, 8, 3)).substr(0, LapLabelLength);
  if (label.Label.size() <= 10) label.Label = ("Lap " + label.Label).substr(0, LapLabelLength);
  return label;
}
