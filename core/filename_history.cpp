#include "core/filename_history.h"

#include <algorithm>
#include <charconv>
#include <chrono>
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
std::string TimeKeyOf(std::int32_t place) { return "Opened" + std::to_string(place); }

using tPlaceNames = std::array<std::string, TFilenameHistory::kPlaces + 1>;
using tPlaceTimes = std::array<std::int64_t, TFilenameHistory::kPlaces + 1>;

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A time the settings file gives; 0 for none or one that is no number.
std::int64_t TimeOf(const std::string& text) {
  std::int64_t time = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
  return error == std::errc() && end == text.data() + text.size() && time > 0 ? time : 0;
}

tPlaceTimes TimesInFile(const TFilenameHistory& list) {
  tPlaceTimes times{};
  const platform::IniFile ini(list.IniFileName);
  for (std::int32_t place = 1; place <= list.Places(); ++place)
    times[place] = TimeOf(ini.ReadString(list.Section, TimeKeyOf(place), ""));
  return times;
}

void MovePlace(TFilenameHistory& list, std::int32_t to, std::int32_t from) {
  list.Names[to] = list.Names[from];
  list.InUse[to] = list.InUse[from];
  list.Entered[to] = list.Entered[from];
  list.EnteredAt[to] = list.EnteredAt[from];
}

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
  EnteredAt = TimesInFile(*this);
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
      EnteredAt[place] = Now();
      return;
    }
  std::int32_t dropped = Places();
  for (std::int32_t place = insertAt; place <= Places(); ++place) {
    if (UpperCaseText(Names[place]) == upperName) {
      dropped = place;
      break;
    }
  }
  for (std::int32_t place = dropped; place > insertAt; --place) MovePlace(*this, place, place - 1);
  Names[insertAt] = name;
  InUse[insertAt] = true;
  Entered[insertAt] = true;
  EnteredAt[insertAt] = Now();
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
      EnteredAt[place] = Now();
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
    for (std::int32_t below = place; below < Places(); ++below) MovePlace(*this, below, below + 1);
    Names[Places()].clear();
    InUse[Places()] = Entered[Places()] = false;
    EnteredAt[Places()] = 0;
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
  const tPlaceTimes nowTimes = TimesInFile(*this);
  tPlaceNames list = Names;
  tPlaceTimes times = EnteredAt;
  if (now != FileNames) {
    // Another copy wrote its list since: this run's names, in this run's order, and the
    // file's, in its order, merged newest first; of equal times (none given) this run's
    // first. Each name stands once, where it comes first.
    struct tCandidate {
      std::string name;
      std::int64_t time;
    };
    std::vector<tCandidate> ours, theirs;
    for (std::int32_t place = 1; place <= Places(); ++place) {
      if (Entered[place] && !Names[place].empty()) ours.push_back({Names[place], EnteredAt[place]});
      if (!now[place].empty()) theirs.push_back({now[place], nowTimes[place]});
    }
    if (ours.empty()) return entries;
    list.fill({});
    times.fill(0);
    std::int32_t next = 1;
    std::vector<std::string> taken;
    const auto isTaken = [&taken](const tCandidate& c) {
      return std::find(taken.begin(), taken.end(), UpperCaseText(c.name)) != taken.end();
    };
    std::size_t o = 0, t = 0;
    while (next <= Places() && (o < ours.size() || t < theirs.size())) {
      if (o < ours.size() && isTaken(ours[o])) { ++o; continue; }
      if (t < theirs.size() && isTaken(theirs[t])) { ++t; continue; }
      const bool theirsFirst = o == ours.size() || (t < theirs.size() && theirs[t].time > ours[o].time);
      const tCandidate& chosen = theirsFirst ? theirs[t++] : ours[o++];
      taken.push_back(UpperCaseText(chosen.name));
      list[next] = chosen.name;
      times[next++] = chosen.time;
    }
  }
  for (std::int32_t place = 1; place <= Places(); ++place) {
    if (list[place].empty()) continue;
    if (list[place] != now[place]) entries.push_back({Section, KeyOf(place), list[place]});
    if (times[place] > 0 && times[place] != nowTimes[place])
      entries.push_back({Section, TimeKeyOf(place), std::to_string(times[place])});
  }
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
