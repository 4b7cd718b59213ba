#include "core/file_header.h"

#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

std::string Column(const std::string& line, std::size_t first, std::size_t count) {
  return first < line.size() ? line.substr(first, count) : std::string();
}

}  // namespace

tHeaderReading ReadFileHeader(const std::string& header, const std::string& kind, std::int32_t lowestCurrentVersion) {
  tHeaderReading reading;
  reading.Description = header;
  if (Column(header, 0, 5) != kFileFamily) return reading;
  reading.Fit = tHeaderFit::OtherKind;
  if (Column(header, 5, 8) != kind) return reading;
  reading.Fit = tHeaderFit::InvalidVersion;
  std::int32_t version = 0;
  if (!TextToInteger(Column(header, 14, 2), version)) return reading;
  reading.Fit = version < lowestCurrentVersion ? tHeaderFit::Older : tHeaderFit::Current;
  reading.Version = version;
  reading.Description = Column(header, 17, std::string::npos);
  return reading;
}

std::string HeaderMisfitText(const tHeaderReading& reading, const std::string& header, const std::string& kind) {
  switch (reading.Fit) {
    case tHeaderFit::Foreign: return "This is not a current Vemo file";
    case tHeaderFit::OtherKind: return "This is not the expected version \"" + kind + "\" file";
    case tHeaderFit::InvalidVersion: return "This file has an invalid type \"" + Column(header, 14, 2) + "\"";
    default: return "";
  }
}

bool CheckFileHeader(const std::string& fileName, std::string& header, const std::string& kind, bool& markForSave,
                     std::int32_t lowestCurrentVersion, std::int32_t& fileVersion) {
  using platform::AskYesNo;
  using platform::Lines;
  markForSave = false;
  fileVersion = 0;
  const std::string expected = "File \"" + fileName + "\" is expected to be \"" + kind + "\".";
  const tHeaderReading reading = ReadFileHeader(header, kind, lowestCurrentVersion);
  const std::string misfit = HeaderMisfitText(reading, header, kind);
  switch (reading.Fit) {
    case tHeaderFit::Foreign:
      if (!AskYesNo(Lines({expected, header, misfit, "Do you want to continue?"}))) return false;
      markForSave = true;
      return true;
    case tHeaderFit::OtherKind: return AskYesNo(Lines({expected, header, misfit, "Do you want to continue?"}));
    case tHeaderFit::InvalidVersion: return AskYesNo(Lines({expected, misfit, "Do you want to continue?"}));
    case tHeaderFit::Older:
      markForSave = AskYesNo(Lines({expected, header,
                                    "This data is an older version (" + std::to_string(reading.Version) +
                                        ") than the program (" + std::to_string(lowestCurrentVersion) + ")",
                                    "Do you want to SAVE the data?"}));
      break;
    case tHeaderFit::Current: break;
  }
  fileVersion = reading.Version;
  header = reading.Description;
  return true;
}

std::string FileHeaderLine(const std::string& kind, std::int32_t version, const std::string& description) {
  std::string number = std::to_string(version);
  if (number.size() < 2) number.insert(0, 2 - number.size(), '0');
  return kFileFamily + kind + "_" + number + " " + FirstLine(description);
}
