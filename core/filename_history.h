#pragma once
// A recent-file list of nine names with an in-use mark each, kept in its own section
// of the settings file under the keys "Filename1" to "Filename9". Place 1 is the most
// recent; an empty name is a free place. Saving brings the file's list up to date
// without losing what another copy of the program wrote into it meanwhile.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/ini_file.h"
#include "platform/menu_item.h"

struct TFilenameHistory {
  static constexpr std::int32_t kPlaces = 9;

  std::string Section;
  std::string IniFileName;
  std::array<std::string, kPlaces + 1> Names;  // places 1 to 9; index 0 is unused
  std::array<bool, kPlaces + 1> InUse{};        // true while that file is open (a check mark)
  // True for a name this run entered (opened, saved under, renamed to); it moves with
  // its name.
  std::array<bool, kPlaces + 1> Entered{};
  // When each name took its place (milliseconds since 1970, kept in the settings file as
  // "Opened1" to "Opened9"); 0 where nobody said. Two copies of the program saving one
  // list put the newest names first by them.
  std::array<std::int64_t, kPlaces + 1> EnteredAt{};
  // The names the settings file held when the list was read.
  std::array<std::string, kPlaces + 1> FileNames;
  std::int32_t Count = kPlaces;

  // Reads the names of the section from the settings file; nothing is in use. A name
  // holding a control character is said and left out.
  void Init(const std::string& section);
  // Puts the name at the top (or, keeping marked places, at the first place not in use),
  // marked in use; an equal name further down (compared in capitals) moves up instead
  // of appearing twice, otherwise the name of place 9 drops out.
  void AddFilename(const std::string& name, bool keepMarked);
  void UnmarkFilename(const std::string& name);
  // The entry of the open file oldName is named newName (a file reloaded from a copy);
  // another entry of newName leaves the list, the names below it moving up.
  void ReplaceFilename(const std::string& oldName, const std::string& newName);
  // Item n (of nine) shows "&n " and name n, a check mark when in use, and only when
  // the name is not empty. Missing or null items are skipped.
  void ShowInMenu(std::span<platform::MenuItem* const> items) const;
  std::string GetFilename(std::int32_t n) const;
  std::int32_t CountMarked() const;
  // What saving writes, by what the file holds now: while it holds what it held when the
  // list was read, every non-empty name that differs there; once the file's list is
  // another (another copy of the program saved its own, or this one saved before), the
  // names this run entered and the file's own, newest first by when each was entered (a
  // name the file gives no time for after this run's), each name once. A list that
  // entered nothing leaves the file's list as it is, the keys of empty places stay as
  // they are, and saving twice writes nothing the second time.
  std::vector<platform::IniEntry> EntriesToSave() const;
  // Writes EntriesToSave; false when they could not be stored (the file is as it was).
  bool SaveFilenames() const;

  // Count kept within the nine places that exist.
  std::int32_t Places() const { return Count < 0 ? 0 : Count > kPlaces ? kPlaces : Count; }
};

// The file's last-modified local date and time as "YYYY-MM-DD HH:MM:SS", or "" when
// the file does not exist.
std::string FileDateTimeText(const std::string& fileName);
