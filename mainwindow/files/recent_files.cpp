#include "mainwindow/files/recent_files.h"

#include <array>
#include <set>
#include <string>
#include <utility>

#include "core/text_routines.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

using tListMember = TFilenameHistory tRecentFiles::*;

// Sections in the order the start-up creates them.
constexpr std::array<std::pair<const char*, tListMember>, 11> kStartOrder{{
    {"Package", &tRecentFiles::Package},
    {"Geometry", &tRecentFiles::Geometry},
    {"LoadOld", &tRecentFiles::LoadOld},
    {"Fixture", &tRecentFiles::Fixture},
    {"PathFiles", &tRecentFiles::PathFiles},
    {"MapFiles", &tRecentFiles::MapFiles},
    {"DataFiles", &tRecentFiles::DataFiles},
    {"GeoRear", &tRecentFiles::GeoRear},
    {"Table", &tRecentFiles::Table},
    {"QTable", &tRecentFiles::QTable},
    {"Translate", &tRecentFiles::Translate},
}};

}  // namespace

void InitRecentFiles(tRecentFiles& lists) {
  // A damaged settings file is said in one box, not once for each list.
  platform::InOneBox([&lists] {
    for (const auto& [section, member] : kStartOrder) (lists.*member).Init(section);
  });
}

void SaveRecentFiles(tRecentFiles& lists) {
  for (const TFilenameHistory* list : lists.InExitOrder()) list->SaveFilenames();
}

void CheckGeometryListMarks() {
  auto& st = MainWindowState;
  // A file open twice is listed, and marked, once.
  std::set<std::string> open;
  for (int k = 1; k <= st.nGeoFiles; ++k) open.insert(UpperCaseText(st.GeoFile(k).GetFileName()));
  const int marked = st.RecentFiles.Geometry.CountMarked();
  if (marked != static_cast<int>(open.size()))
    platform::ShowMessage("Dax Warning: Geometry Filename History has " + std::to_string(marked) +
                          " items checked: should be " + std::to_string(open.size()));
}
