// Package files of any content opened as Files > Open package opens them: every entry
// goes through the loader its name chooses (geometry, older geometry, path, track map,
// design and quick tables, and the names no loader takes). The entries the seeds name are
// real files of each kind (the other targets' seeds), beside the package in the target's
// work folder, which is the current folder; each input starts from the program's start
// state, with every open file closed.

#include <filesystem>
#include <unistd.h>

#include "dataanalysis/track_map_install.h"
#include "fuzz/fuzz_package_entries.h"
#include "fuzz/fuzz_reader_support.h"
#include "mainwindow/files/package_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_state.h"
#include "suspension/unit_computation.h"

namespace {

// The entries' files, copied once into the work folder, which becomes the current
// folder so that the packages' plain names find them.
void PlaceEntryFiles() {
  static const bool placed = [] {
    const std::filesystem::path folder = std::filesystem::path(FuzzWorkFile("package.pkg")).parent_path();
    for (const tPackageEntry& entry : PackageEntries())
      std::filesystem::copy_file(std::filesystem::path(ZARIRIZ_FUZZ_CORPUS) / entry.Seed, folder / entry.Name,
                                 std::filesystem::copy_options::overwrite_existing);
    if (chdir(folder.c_str()) != 0) std::abort();
    InstallSolver();
    InstallTrackMaps();
    return true;
  }();
  (void)placed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PlaceEntryFiles();
  const std::string package = WriteFuzzInput(data, size, "package.pkg");
  platform::ResetProgramState();
  InstallQuietMessages().answerYes = false;
  tMainWindowHooks hooks;
  MainWindowState.CurrentFileName = package;
  LoadPackageFile(hooks);
  platform::ResetProgramState();
  return 0;
}
