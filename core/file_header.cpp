#include "core/file_header.h"

#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

std::string Column(const std::string& line, std::size_t first, std::size_t count) {
  return first < line.size() ? line.substr(first, count) : std::string();
}

}  // namespace

bool CheckFileHeader(const std::string& fileName, std::string& header, const std::string& kind, bool& markForSave,
                     std::int32_t lowestCurrentVersion, std::int32_t& fileVersion) {
  using platform::AskYesNo;
  using platform::Lines;
  markForSave = false;
  fileVersion = 0;
  const std::string expected = "File \"" + fileName + "\" is expected to be \"" + kind + "\".";

  if (Column(header, 0, 5) != kFileFamily) {
    if (!AskYesNo(Lines({expected, header, "This is not a current Vemo file", "Do you want to continue?"}))) return false;
    markForSave = true;
    return true;
  }
  if (Column(header, 5, 8) != kind)
    return AskYesNo(Lines({expected, header, "This is not the expected version \"" + kind + "\" file",
                           "Do you want to continue?"}));

  const std::string versionText = Column(header, 14, 2);
  std::int32_t version = 0;
  if (!TextToInteger(versionText, version))
    return AskYesNo(Lines({expected, "This file has an invalid type \"" + versionText + "\"", "Do you want to continue?"}));

  fileVersion = version;
  if (version < lowestCurrentVersion) {
    markForSave = AskYesNo(Lines({expected, header,
                                  "This data is an older version (" + std::to_string(version) + ") than the program (" +
                                      std::to_string(lowestCurrentVersion) + ")",
                                  "Do you want to SAVE the data?"}));
  }
  header = Column(header, 17, std::string::npos);
  return true;
}

std::string FileHeaderLine(const std::string& kind, std::int32_t version, const std::string& description) {
  std::string number = std::to_string(version);
  if (number.size() < 2) number.insert(0, 2 - number.size(), '0');
  return kFileFamily + kind + "_" + number + " " + FirstLine(description);
}
