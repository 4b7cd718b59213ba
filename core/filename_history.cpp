#include "core/filename_history.h"

#include <algorithm>
#include <ctime>
#include <sys/stat.h>

#include "core/file_path.h"
#include "core/text_file.h"
#include "core/text_routines.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/program_paths.h"

namespace {

std::string KeyOf(std::int32_t place) { return "Filename" + std::to_string(place); }

using tPlaceNames = std::array<std::string, TFilenameHistory::kPlaces + 1>;

// The list's names as its section of the settings file holds them now.
tPlaceNames NamesInFile(const TFilenameHistory& list) {
  tPlaceNames names;
  std::array<bool, TFilenameHistory::kPlaces + 1> seen{};  // a repeated key reads as its first line
  for (const auto& [key, value] : platform::IniFile(list.IniFileName).ReadSection(list.Section))
    for (std::int32_t place = 1; place <= list.Places(); ++place)
      if (!seen[place] && UpperCaseText(key) == UpperCaseText(KeyOf(place))) {
        names[place] = value;
        seen[place] = true;
      }
  return names;
}

void WarnAboutShape(const std::string& routine, const std::string& name, bool checkLength) {
  const std::string start = "OOP_IO  " + routine + "( " + name + " )";
  if (checkLength && name.empty()) platform::ShowMessage(start + " has length <=0: tell Dax", platform::MessageKind::Warning);
  if (!HasExtension(name)) platform::ShowMessage(start + " has no extension: tell Dax", platform::MessageKind::Warning);
}

}  // namespace

void TFilenameHistory::Init(const std::string& section) {
  Count = kPlaces;
  Section = section;
  IniFileName = platform::SettingsFilePath();
  const platform::IniFile ini(IniFileName);
  Names[0].clear();
  FileNames.fill({});
  for (std::int32_t place = 1; place <= Places(); ++place) {
    FileNames[place] = Names[place] = ini.ReadString(Section, KeyOf(place), "");
    // A damaged settings file may hold such a name: it would open another file than it names.
    if (RefuseControlCharacters(Names[place])) Names[place].clear();
  }
  InUse.fill(false);
  Entered.fill(false);
}

void TFilenameHistory::AddFilename(const std::string& name, bool keepMarked) {
  std::int32_t insertAt = 1;
  if (keepMarked) {
    while (insertAt <= Places() && InUse[insertAt]) ++insertAt;
    if (insertAt > Places()) return;
  }
  const std::string upperName = UpperCaseText(name);
  // A name listed among the open files above the place kept free stays where it is: the
  // list names each file once.
  for (std::int32_t place = 1; place < insertAt; ++place)
    if (UpperCaseText(Names[place]) == upperName) {
      InUse[place] = Entered[place] = true;
      return;
    }
  std::int32_t dropped = Places();
  for (std::int32_t place = insertAt; place <= Places(); ++place) {
    if (UpperCaseText(Names[place]) == upperName) {
      dropped = place;
      break;
    }
  }
  for (std::int32_t place = dropped; place > insertAt; --place) {
    Names[place] = Names[place - 1];
    InUse[place] = InUse[place - 1];
    Entered[place] = Entered[place - 1];
  }
  Names[insertAt] = name;
  InUse[insertAt] = true;
  Entered[insertAt] = true;
}

void TFilenameHistory::UnmarkFilename(const std::string& name) {
  WarnAboutShape("UnmarkFilename", name, true);
  for (std::int32_t place = 1; place <= Places(); ++place) {
    if (InUse[place] && Names[place] == name) {
      InUse[place] = false;
      return;
    }
  }
}

void TFilenameHistory::ReplaceFilename(const std::string& oldName, const std::string& newName) {
  WarnAboutShape("ReplaceFilename", oldName, false);
  std::int32_t renamed = 0;
  for (std::int32_t place = 1; place <= Places() && renamed == 0; ++place) {
    if (InUse[place] && Names[place] == oldName) {
      Names[place] = newName;
      Entered[place] = true;
      renamed = place;
    }
  }
  if (renamed == 0) return;
  // The list names each file once: another entry of the new name leaves it, the names
  // below moving up.
  const std::string upperName = UpperCaseText(newName);
  for (std::int32_t place = 1; place <= Places(); ++place) {
    if (place == renamed || UpperCaseText(Names[place]) != upperName) continue;
    if (InUse[place]) InUse[renamed] = true;
    for (std::int32_t below = place; below < Places(); ++below) {
      Names[below] = Names[below + 1];
      InUse[below] = InUse[below + 1];
      Entered[below] = Entered[below + 1];
    }
    Names[Places()].clear();
    InUse[Places()] = Entered[Places()] = false;
    if (place < renamed) --renamed;
    --place;
  }
}

void TFilenameHistory::ShowInMenu(std::span<platform::MenuItem* const> items) const {
  for (std::int32_t place = 1; place <= Places() && place <= static_cast<std::int32_t>(items.size()); ++place) {
    platform::MenuItem* item = items[place - 1];
    if (!item) continue;
    item->SetCaption("&" + std::to_string(place) + " " + Names[place]);
    item->SetChecked(InUse[place]);
    item->SetVisible(!Names[place].empty());
  }
}

std::string TFilenameHistory::GetFilename(std::int32_t n) const {
  return n >= 1 && n <= Places() ? Names[n] : std::string();
}

std::int32_t TFilenameHistory::CountMarked() const {
  std::int32_t marked = 0;
  for (std::int32_t place = 1; place <= Places(); ++place) marked += InUse[place] ? 1 : 0;
  return marked;
}

std::vector<platform::IniEntry> TFilenameHistory::EntriesToSave() const {
  std::vector<platform::IniEntry> entries;
  if (Section.empty()) return entries;
  const tPlaceNames now = NamesInFile(*this);
  tPlaceNames list = Names;
  if (now != FileNames) {
    // Another copy wrote its list since: this run's names first, then the file's.
    list.fill({});
    std::int32_t next = 1;
    std::vector<std::string> taken;
    for (std::int32_t place = 1; place <= Places(); ++place) {
      if (!Entered[place] || Names[place].empty()) continue;
      list[next++] = Names[place];
      taken.push_back(UpperCaseText(Names[place]));
    }
    if (taken.empty()) return entries;
    for (std::int32_t place = 1; place <= Places() && next <= Places(); ++place) {
      if (now[place].empty() || std::find(taken.begin(), taken.end(), UpperCaseText(now[place])) != taken.end())
        continue;
      list[next++] = now[place];
    }
  }
  for (std::int32_t place = 1; place <= Places(); ++place)
    if (!list[place].empty() && list[place] != now[place]) entries.push_back({Section, KeyOf(place), list[place]});
  return entries;
}

bool TFilenameHistory::SaveFilenames() const {
  const std::vector<platform::IniEntry> entries = EntriesToSave();
  return entries.empty() || platform::IniFile(IniFileName).WriteStrings(entries);
}

std::string FileDateTimeText(const std::string& fileName) {
  struct stat status{};
  if (::stat(NativeFileName(fileName).c_str(), &status) != 0) return {};
  std::tm local{};
  if (!::localtime_r(&status.st_mtime, &local)) return {};
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local));
}
