#pragma once
// A recent-file list of nine names with an in-use mark each, kept in its own section
// of the settings file under the keys "Filename1" to "Filename9". Place 1 is the most
// recent; an empty name is a free place.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/menu_item.h"

struct TFilenameHistory {
  static constexpr std::int32_t kPlaces = 9;

  std::string Section;
  std::string IniFileName;
  std::array<std::string, kPlaces + 1> Names;  // places 1 to 9; index 0 is unused
  std::array<bool, kPlaces + 1> InUse{};        // true while that file is open (a check mark)
  std::int32_t Count = kPlaces;

  // Reads the names of the section from the settings file; nothing is in use. A name
  // holding a control character is said and left out.
  void Init(const std::string& section);
  // Puts the name at the top (or, keeping marked places, at the first place not in use),
  // marked in use; an equal name further down (compared in capitals) moves up instead
  // of appearing twice, otherwise the name of place 9 drops out.
  void AddFilename(const std::string& name, bool keepMarked);
  void UnmarkFilename(const std::string& name);
  void ReplaceFilename(const std::string& oldName, const std::string& newName);
  // Item n (of nine) shows "&n " and name n, a check mark when in use, and only when
  // the name is not empty. Missing or null items are skipped.
  void ShowInMenu(std::span<platform::MenuItem* const> items) const;
  std::string GetFilename(std::int32_t n) const;
  std::int32_t CountMarked() const;
  // Writes every non-empty name; the keys of empty places stay as they are in the file.
  void SaveFilenames() const;

  // Count kept within the nine places that exist.
  std::int32_t Places() const { return Count < 0 ? 0 : Count > kPlaces ? kPlaces : Count; }
};

// The file's last-modified local date and time as "YYYY-MM-DD HH:MM:SS", or "" when
// the file does not exist.
std::string FileDateTimeText(const std::string& fileName);
