#pragma once
// The header line that begins every text file of the system:
//   columns 1-5 "VEMO_", 6-13 the kind ("GEM_FILE"), 14 "_", 15-16 the version ("06"),
//   17 a blank, 18 on the file's description.
// Example: "VEMO_SPR_FILE_01 Front coil-over, 450 lb".

#include <cstdint>
#include <string>

inline constexpr const char* kFileFamily = "VEMO_";

// What a header line says of its file, read without asking anything (a listing of many
// files shows it as it stands): how it fits the reader's kind, the description (from
// column 18; the whole line when it does not fit) and the version read (0 when none).
enum class tHeaderFit { Current, Older, Foreign, OtherKind, InvalidVersion };
struct tHeaderReading {
  tHeaderFit Fit = tHeaderFit::Foreign;
  std::string Description;
  std::int32_t Version = 0;
};
tHeaderReading ReadFileHeader(const std::string& header, const std::string& kind, std::int32_t lowestCurrentVersion);
// Why a header does not fit, in the words of CheckFileHeader's question ("This is not a
// current Vemo file"); "" for a current or an older file.
std::string HeaderMisfitText(const tHeaderReading& reading, const std::string& header, const std::string& kind);

// Checks a header line read from `fileName` against the reader's kind and lowest
// current version, asking the user how to go on where it does not fit. Returns true
// when the reader may go on. When the line was accepted with a valid version, `header`
// holds only the description; `markForSave` is set when the user went on with a file
// outside the family or chose to save older data; `fileVersion` is the version read
// (0 when none was read).
bool CheckFileHeader(const std::string& fileName, std::string& header, const std::string& kind, bool& markForSave,
                     std::int32_t lowestCurrentVersion, std::int32_t& fileVersion);

// The header line a writer writes: "VEMO_" + kind + "_" + two-digit version + " " + description,
// the description cut at a line break (the rest would break the file's lines).
std::string FileHeaderLine(const std::string& kind, std::int32_t version, const std::string& description);
