// Files as they come: every reader of the program's files is fed its seed followed by a
// tail no file of its kind has, a 2 GiB hole (the file is sparse: nothing is written)
// or millions of empty lines. Each refuses it in one message that names the file and
// its bound, at once and within a few megabytes of memory.
//
// Memory is measured as the process's peak resident size (VmHWM of /proc/self/status)
// while one reader runs: the peak is first set back to what the process holds now
// (writing "5" to /proc/self/clear_refs), so the figure is the reader's own. Where the
// system does not allow that, the growth of the peak stands in, which can only be less.

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <unistd.h>

#include "core/data_array.h"
#include "core/settings_file.h"
#include "dataanalysis/track_map.h"
#include "fuzz/fuzz_data_file_array.h"
#include "geometry/geometry_unit.h"
#include "geometry/old_geometry_file.h"
#include "geometry/path_data.h"
#include "geometry/setup_points_file.h"
#include "geometry/spring_forces.h"
#include "geometry/table_file.h"
#include "jigs/fixture_data.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_aarm_file.h"
#include "jigs/jig_upright.h"
#include "jigs/jig_upright_file.h"
#include "mainwindow/files/file_preview.h"
#include "mainwindow/shell/help_file.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/files/package_files.h"
#include "platform/program_paths.h"
#include "platform/scripted_messages.h"
#include "tests/support/peak_memory.h"
#include "tests/support/temp_folder.h"

using testing_support::PeakKilobytesOf;
using testing_support::ReadWholeFile;
using testing_support::SetPeakBack;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

std::string Seed(const std::string& file) { return ReadWholeFile(std::string(ZARIRIZ_FUZZ_CORPUS) + "/" + file); }

// One reader: its seed, the extension its files have, and the read itself (true when it
// took the file).
struct ReaderCase {
  const char* what;
  std::string seed;
  const char* extension;
  std::function<bool(const std::string& name)> read;
};

// Keeps the status line, which says that a package was opened.
class StatusHooks : public tMainWindowHooks {
public:
  void SetStatusText(const std::string& text) override { status = text; }
  std::string status;
};

std::vector<ReaderCase> Readers() {
  return {
      {"geometry file", Seed("fuzz_geometry_file/demo88.gem"), ".gem",
       [](const std::string& name) {
         tGeometryUnit unit;
         unit.Init(false);
         const bool read = unit.ReadGeometryFile(name, false);
         unit.Done();
         return read;
       }},
      {"old geometry file", Seed("fuzz_old_geometry_file/simple.geo"), ".geo",
       [](const std::string& name) {
         auto record = std::make_unique<TSuspensionGeometryRecord>();
         return LoadPellowFile(*record, name);
       }},
      {"setup-points file", Seed("fuzz_setup_points_file/future.gep"), ".gep",
       [](const std::string& name) {
         auto record = std::make_unique<TSuspensionGeometryRecord>();
         std::vector<std::string> memo;
         return ReadSetupPointsFile(*record, memo, name);
       }},
      {"path file", Seed("fuzz_path_file/default_v02.pth"), ".pth",
       [](const std::string& name) {
         tPathData path;
         return path.ReadPathData(name);
       }},
      {"spring file", Seed("fuzz_spring_file/bump.spr"), ".spr",
       [](const std::string& name) {
         tSpringForces spring = NamedSpring("Spring");
         return spring.ReadSpringFile(name);
       }},
      {"table file", Seed("fuzz_table_file/user_tables.tbl"), ".tbl",
       [](const std::string& name) {
         tGeoTable table;
         table.Init(true);
         return table.ReadGeoTable(name);
       }},
      {"jig A-arm file", Seed("fuzz_arm_file/lower_right.arm"), ".arm",
       [](const std::string& name) {
         tJigAarmData jig;
         Init(jig, "Arm", false, false);
         return ReadAarmFile(jig, name);
       }},
      {"jig upright file", Seed("fuzz_upright_file/right_v4.fix"), ".fix",
       [](const std::string& name) {
         tJigUprightData jig;
         Init(jig, "Upright", false);
         return OpenUprightJigFile(jig, name);
       }},
      {"fixture file", Seed("fuzz_fixture_file/right_v3.fix"), ".fix",
       [](const std::string& name) {
         tFixtureData fixture;
         fixture.Init();
         const bool read = fixture.ReadFixtureData(name);
         fixture.Done();
         return read;
       }},
      {"track map file", Seed("fuzz_map_file/circuit_v04.map"), ".map",
       [](const std::string& name) {
         TDrawMap map;
         map.Init(1);
         const bool read = map.ReadMapFile(name);
         map.Done();
         return read;
       }},
      {"file preview", Seed("fuzz_file_preview/notes_at_end.gem"), ".gem",
       [](const std::string& name) { return !ReadPreviewFileHead({tPreviewDialog::Vemo, "", "GEM", "*", true}, name).empty(); }},
      {"package file", "Package file work.pkg\r\n", ".pkg",
       [](const std::string& name) {
         StatusHooks hooks;
         MainWindowState.CurrentFileName = name;
         LoadPackageFile(hooks);
         return !hooks.status.empty();
       }},
      {"help file", Seed("fuzz_help_file/program_help.txt"), ".txt",
       [](const std::string& name) {
         // The help screen says a damaged file in one message.
         const tHelpTopic topic = ReadHelpTopic(name, "100");
         if (topic.Status == tHelpStatus::FileDamaged) platform::ShowMessage(HelpProblemText(topic, name, "100"));
         return topic.Status == tHelpStatus::Found;
       }},
      {"settings file", Seed("fuzz_ini_file/settings.ini"), ".INI",
       [](const std::string& name) {
         platform::SetSettingsFilePath(name);
         const bool refused = SayIfSettingsFileRefused();
         ReadIniString("Names", "");
         const bool written = WriteIniString("Names", "Stock");  // refused too: the file stays
         platform::SetSettingsFilePath("");
         return !refused && written;
       }},
      {"data file", ReadWholeFile(std::string(ZARIRIZ_FUZZ_CORPUS) + "/fuzz_data_file/full.bin"), ".bin",
       [](const std::string& name) {
         static const tZepRealDataArray array = MakeFuzzDataFileArray();
         std::vector<std::string> memo;
         array.CompareFile(name, memo);
         return std::find(memo.begin(), memo.end(), "Data pages:") != memo.end();
       }},
  };
}

// The seed, then a hole of 2 GiB: a file that size that takes no room on the disk.
void WriteWithHugeHole(const std::string& name, const std::string& seed) {
  WriteWholeFile(name, seed);
  const int descriptor = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  EXPECT_EQ(::ftruncate(descriptor, static_cast<off_t>(seed.size() + (std::uint64_t{2} << 30))), 0);
  ::close(descriptor);
}

// The seed, then four million empty lines: more lines than any file of ours has, and
// more bytes (8 MB).
void WriteWithMillionsOfEmptyLines(const std::string& name, const std::string& seed) {
  std::string lines(std::size_t{8} << 20, '\n');
  for (std::size_t i = 0; i < lines.size(); i += 2) lines[i] = '\r';
  WriteWholeFile(name, seed + lines);
}

std::string AllTexts(const platform::ScriptedMessageHandler& script) {
  std::string texts;
  for (const auto& message : script.log) texts += "\n[" + message.text + "]";
  return texts;
}

}  // namespace

TEST(ReaderBounds, EverySeedReadsAsItIs) {
  TempFolder folder;
  for (const ReaderCase& reader : Readers()) {
    const std::string name = folder.File(std::string("seed") + reader.extension);
    WriteWholeFile(name, reader.seed);
    platform::ScopedScriptedMessages script;
    script->answers.assign(8, platform::Answer::Yes);  // an older version is read on
    EXPECT_TRUE(reader.read(name)) << reader.what;
  }
}

TEST(ReaderBounds, AHugeTailIsRefusedAtOnceInOneMessageNamingFileAndBound) {
  TempFolder folder;
  if (SetPeakBack()) {  // the measure sees what a reader would hold
    const long probe = PeakKilobytesOf([] {
      std::vector<char> held(std::size_t{64} << 20, 1);
      EXPECT_EQ(held[held.size() / 2], 1);
    });
    EXPECT_GE(probe, 60 << 10);
  }
  const struct {
    const char* what;
    void (*write)(const std::string&, const std::string&);
  } tails[] = {{"a 2 GiB hole", WriteWithHugeHole}, {"millions of empty lines", WriteWithMillionsOfEmptyLines}};
  for (const auto& tail : tails) {
    for (const ReaderCase& reader : Readers()) {
      const std::string name = folder.File(std::string("huge") + reader.extension);
      tail.write(name, reader.seed);
      const std::string before = std::filesystem::file_size(name) < (64u << 20) ? ReadWholeFile(name) : "";
      platform::ScopedScriptedMessages script;
      bool read = true;
      const auto start = std::chrono::steady_clock::now();
      const long peak = PeakKilobytesOf([&] { read = reader.read(name); });
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const std::string context = std::string(reader.what) + " with " + tail.what;
      EXPECT_FALSE(read) << context;
      ASSERT_EQ(script->log.size(), 1u) << context << AllTexts(*script);
      EXPECT_NE(script->log[0].text.find(name), std::string::npos) << context << AllTexts(*script);
      EXPECT_NE(script->log[0].text.find("B, the most a"), std::string::npos) << context << AllTexts(*script);
      EXPECT_LT(seconds, 2.0) << context;
      EXPECT_LT(peak, 32 << 10) << context << ": peak resident memory in KB";
      if (!before.empty()) {
        EXPECT_EQ(ReadWholeFile(name), before) << context;  // nothing rewrote it
      }
      std::filesystem::remove(name);
    }
  }
}
