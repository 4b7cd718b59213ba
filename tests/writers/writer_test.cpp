// Every writer of the program's files, as a user meets it: a normal save reopens with
// the same values; a save into a full disk (the process's file-size limit, which any
// machine grants without privileges) or into a folder it may not write fails, says so,
// leaves the old file byte for byte and no temporary file beside it. The sources are
// searched for a write that goes around the one whole-or-nothing replacement.

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>

#include "core/constants_list.h"
#include "core/data_file_reader.h"
#include "core/file_names.h"
#include "core/forms/paint_box.h"
#include "core/settings_file.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/replacement_name.h"
#include "dataanalysis/track_map.h"
#include "fuzz/fuzz_data_file_array.h"
#include "geometry/demo_geometry.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "geometry/path_data.h"
#include "geometry/spring_forces.h"
#include "geometry/table_file.h"
#include "jigs/fixture_data.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_aarm_file.h"
#include "jigs/jig_upright.h"
#include "jigs/jig_upright_file.h"
#include "mainwindow/files/package_files.h"
#include "mainwindow/results/save_text.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "tests/dataanalysis/analysis_fixture.h"
#include "tests/dataanalysis/track_map_fixture.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/form_driver.h"
#include "tests/support/unwritable_folder.h"

using testing_support::ReadWholeFile;
using testing_support::WriteWholeFile;

namespace {

// Runs the write itself under the condition of the save (normal, disk full, folder locked).
using tAround = std::function<void(const std::function<void()>& write)>;

// One row of the table that EverySaveIsWholeOrNotAtAll walks. `save` runs up to three times on the
// same path, each time under another `around`, while `reopen` runs once, after the normal save.
// What `save` prepares stays outside `around`, so that a limit or lock touches the write alone and
// not the making of its input.
struct tWriter {
  const char* what;
  const char* file;  // its name in the folder
  // Prepares what is saved and saves it as `name`, the write under `around`; true when
  // the writer says it saved.
  std::function<bool(const std::string& name, const tAround& around)> save;
  // Reads the file back; true when it gives what was saved.
  std::function<bool(const std::string& name)> reopen;
};

// Lists one level only: a subfolder counts as a single name and its contents are not seen. The set
// makes the comparison independent of the order in which the directory is read.
std::set<std::string> Entries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// The rows returned by Writers() hold closures that capture this fixture, so they must not outlive
// the test that asked for them.
class WriterTest : public testing_support::MainWindowTest {
protected:
  // True when no error was said about the file while `write` ran: how a writer that
  // gives no answer says it saved.
  bool Quiet(const std::string& name, const std::function<void()>& write) {
    // The log keeps growing through the whole test, so only messages from this index on belong to
    // `write`. With 3 entries logged before, a new error is looked for from entry 3.
    const std::size_t before = messages->log.size();
    write();
    // Only an error whose text holds the path exactly as passed counts; warnings and questions do
    // not. A failing writer must therefore name the file in its error, or its save would be taken
    // for a success and the test would fail.
    for (std::size_t k = before; k < messages->log.size(); ++k)
      if (messages->log[k].kind == platform::MessageKind::Error && messages->log[k].text.find(name) != std::string::npos)
        return false;
    return true;
  }

  // A picture of the main window saved through its Files menu command.
  tWriter MainWindowPicture(const char* what, const char* file, const char* command) {
    // `command` is kept as a bare pointer, so it must outlive the row; the callers pass string
    // literals.
    return {what, file,
            [this, command](const std::string& name, const tAround& around) {
              // Each save starts a window of its own, and does so before `around`, so that
              // starting it is not subject to the limit or the lock.
              auto window = StartWindow();
              window->resize(900, 700);
              // Lets pending resize and layout events run first, so that the size noted next is
              // the one the paint box has when its picture is saved.
              QApplication::processEvents();
              expectedSize_ = window->PaintBox1->size();
              bool saved = false;
              // `around` decides whether the inner lambda runs at all. If it does not, `saved`
              // stays false and the save counts as failed.
              around([&] { saved = Quiet(name, [&] { RunWithFile(*window, command, name); }); });
              return saved;
            },
            [this](const std::string& name) { return QImage(QString::fromStdString(name)).size() == expectedSize_; }};
  }

  // The analysis window's plot saved as a bitmap through its Edit menu.
  tWriter AnalysisWindowPicture() {
    return {"analysis window plot", "plot.bmp",
            [this](const std::string& name, const tAround& around) {
              // The logged input is created here, outside `around`, so that it is complete even
              // when the plot itself is to be saved under the file-size limit.
              analysis_fixture::tLoggedFile logged({"Distance", "Speed"}, {{0, 10}, {1, 12}, {2, 11}, {3, 15}});
              TMultiZep zep;
              zep.ProgramName = "ZEP_TVX3";
              zep.MenuOption = 2;
              zep.AttachFile(logged.data);
              bool saved = false;
              // Set up before ShowModal, which does not return while the window is open; the
              // script does its work from inside that call. The reference casts throw
              // std::bad_cast if a dialog of another type turns up, so a wrong dialog cannot pass
              // unnoticed.
              testing_support::ScopedFormScript driver([&](QDialog& dialog) {
                auto& window = dynamic_cast<TMultiZep&>(dialog);
                QApplication::processEvents();
                window.PaintBox1->PaintPicture();
                // Both this picture and the one read back are brought to Format_RGB32, because
                // images of different pixel formats need not compare equal even when they look the
                // same. A bitmap loses nothing, so every pixel can be compared.
                expectedPicture_ = window.PaintBox1->Picture().convertToFormat(QImage::Format_RGB32);
                around([&] {
                  // A second script, for the file dialog that the save command opens while the
                  // window's script is still running. It ends with this lambda, before the window
                  // is told to close.
                  testing_support::ScopedFormScript saving([&](QDialog& files) {
                    dynamic_cast<QFileDialog&>(files).selectFile(QString::fromStdString(name));
                    // Accepted as a user accepts the file dialog's own question about
                    // replacing a file, which is the dialog's and not the save's.
                    files.QDialog::accept();
                  });
                  // Triggering a menu action returns nothing, so success is read from the message
                  // log through Quiet.
                  saved = Quiet(name, [&] { window.Command("EditSavePlotFile")->trigger(); });
                });
                // Runs whether the save worked, failed or was skipped; the window has to close for
                // ShowModal to return.
                window.Command("FilesExit")->trigger();
              });
              platform::ShowModal(zep);
              return saved;
            },
            [this](const std::string& name) {
              return QImage(QString::fromStdString(name)).convertToFormat(QImage::Format_RGB32) == expectedPicture_;
            }};
  }

  // Declared here and defined below the helpers it uses, such as TableFileWriter.
  std::vector<tWriter> Writers();

  // A member and not a local of Writers(), because the package row's closure uses it after
  // Writers() has returned.
  tMainWindowHooks packageHooks_;
  // Set by each main window picture save and compared by the `reopen` that follows. The bitmap and
  // JPEG rows share it, so a row must be reopened before another one saves. Only the size is
  // compared, since JPEG does not keep exact pixels; a file that does not load gives a null image
  // of size 0 by 0.
  QSize expectedSize_;
  QImage expectedPicture_;
};

// Reads a file back into a fresh object and writes that again as `again`: the same
// bytes show that every value came back.
bool SameBytesAgain(const std::string& name, const std::string& again) {
  // Asking for existence first makes a second save that wrote nothing a failure in its own right,
  // whatever reading a missing file would give.
  return std::filesystem::exists(again) && ReadWholeFile(again) == ReadWholeFile(name);
}

// Gives a path for the second copy under the same file name: saves1/front.gem becomes
// saves1/again/front.gem. An earlier copy is removed, so a file found there afterwards was written
// by the second save. The test deletes the folder before it lists the saves again.
std::string Again(const std::string& name) {
  const std::filesystem::path path(name);
  std::filesystem::create_directories(path.parent_path() / "again");
  const std::filesystem::path again = path.parent_path() / "again" / path.filename();
  std::filesystem::remove(again);
  return again.string();
}

// A result-table file of either kind, with a layout of its own to carry.
tWriter TableFileWriter(const char* what, const char* file, bool userTables) {
  return {what, file,
          [userTables](const std::string& name, const tAround& around) {
            // TableLayouts is global, so what is set here is still there when the row is reopened,
            // and serves then as the expected value.
            InitializeTable(6, userTables ? TableLayouts.UserTables[2] : TableLayouts.QuickTable);
            TableLayouts.UserTableTitles[2] = "Camber";
            tGeoTable tables;
            tables.Init(userTables);
            bool saved = false;
            around([&] { saved = tables.SaveGeoTable(name, true); });
            return saved;
          },
          [userTables](const std::string& name) {
            // The expected layouts are copied and the global ones reset before reading, so that a
            // match has to come from the file and not from what the save left in memory. The chain
            // below depends on its order: the read fills TableLayouts, and only then are the
            // layouts compared and written again.
            const tTableLayouts saved = TableLayouts;
            TableLayouts.Reset();
            tGeoTable tables;
            tables.Init(userTables);
            const std::string again = Again(name);
            return tables.ReadGeoTable(name) &&
                   (userTables ? TableLayouts.UserTables[2] == saved.UserTables[2]
                               : TableLayouts.QuickTable == saved.QuickTable) &&
                   tables.SaveGeoTable(again, true) && SameBytesAgain(name, again);
          }};
}

// In each row `saved` starts as false and is set only inside the write, so a write that `around`
// leaves out reports failure. Where the format has a reader and writer that can be chained,
// `reopen` compares the bytes of a second save; the other rows compare chosen values or the exact
// expected text.
std::vector<tWriter> WriterTest::Writers() {
  return {
      {"geometry file", "front.gem",
       [](const std::string& name, const tAround& around) {
         auto record = std::make_unique<TSuspensionGeometryRecord>();
         DemoSolidAxleSteer(*record, false);
         bool saved = false;
         around([&] { saved = SaveNewGeometryFile(*record, name, true, false, false, false); });
         return saved;
       },
       [](const std::string& name) {
         // A fresh record, so nothing carries over from the one that was saved. The steps below
         // stop at the first that fails, and a file that does not read is not written again.
         auto record = std::make_unique<TSuspensionGeometryRecord>();
         const std::string again = Again(name);
         return ReadNewGeometryFile(*record, false, name) &&
                SaveNewGeometryFile(*record, again, true, false, false, false) && SameBytesAgain(name, again);
       }},
      {"path file", "ride.pth",
       [](const std::string& name, const tAround& around) {
         tPathData path;
         path.DefaultPathData();
         bool saved = false;
         around([&] { saved = path.SavePathData(name, true); });
         return saved;
       },
       [](const std::string& name) {
         tPathData path;
         const std::string again = Again(name);
         return path.ReadPathData(name) && path.SavePathData(again, true) && SameBytesAgain(name, again);
       }},
      {"track map", "circuit.map",
       [](const std::string& name, const tAround& around) {
         // The map's source text lies in the same folder as the save, so it has to be gone before
         // the write: the test expects to find only circuit.map there. Writing and removing it
         // outside `around` also keeps both steps clear of the lock.
         const std::string source = (std::filesystem::path(name).parent_path() / "source.txt").string();
         WriteWholeFile(source, map_fixture::MapText(7));
         TDrawMap map;
         map.Init(1);
         const bool read = map.ReadMapFile(source);
         std::filesystem::remove(source);
         bool saved = false;
         // A source that did not read makes the save report false, which stops the test at the
         // first, normal save instead of passing for a refused write later.
         around([&] { saved = read && map.SaveMapFile(name, true); });
         return saved;
       },
       [](const std::string& name) {
         TDrawMap map;
         map.Init(1);
         const std::string again = Again(name);
         return map.ReadMapFile(name) && map.SaveMapFile(again, true) && SameBytesAgain(name, again);
       }},
      TableFileWriter("design table file", "tables.tbl", true),
      TableFileWriter("quick table file", "quick.tbq", false),
      {"channel-name file", "names.nam",
       [](const std::string& name, const tAround& around) {
         tReplacementName names;
         names.Init(2);
         names.SetName(1, "Speed", "SPD", 1.609, 0.5);
         names.SetName(2, "Steer", "", 1.0, 0.0);
         names.SetDescription("Export names");
         bool saved = false;
         around([&] { saved = names.SaveFileName(name); });
         return saved;
       },
       [](const std::string& name) {
         tReplacementName names;
         names.Init(2);
         names.SetName(1, "Speed", "", 1.0, 0.0);  // the channels of the data array it serves
         names.SetName(2, "Steer", "", 1.0, 0.0);
         const std::string again = Again(name);
         return names.ReadFileName(name) && names.Entry(1).OutName == "SPD" && names.SaveFileName(again) &&
                SameBytesAgain(name, again);
       }},
      {"data file", "run.VMD",
       [this](const std::string& name, const tAround& around) {
         const tZepRealDataArray array = MakeFuzzDataFileArray();
         std::vector<std::string> memo;
         bool saved = false;
         // The result of SaveVemofile is not used here, so the message log tells whether it saved.
         around([&] { saved = Quiet(name, [&] { array.SaveVemofile(name, memo); }); });
         return saved;
       },
       [](const std::string& name) {
         tZepRealDataArray read;
         if (!ReadVemofile(name, read)) return false;
         const std::string again = Again(name);
         std::vector<std::string> memo;
         // No answer is taken from this second save either; if it wrote nothing, SameBytesAgain
         // finds no file and returns false.
         read.SaveVemofile(again, memo);
         return SameBytesAgain(name, again);
       }},
      {"package file", "work.pkg",
       [this](const std::string& name, const tAround& around) {
         bool saved = false;
         around([&] { saved = SavePackageFile(name, packageHooks_); });
         // The file holds its own path, so it must be reopened under the very path it was saved
         // with. As the eighth row, its text is "Package file ", then the path ending in
         // saves8/work.pkg, then a line end.
         return saved;
       },
       [](const std::string& name) { return ReadWholeFile(name) == "Package file " + name + "\r\n"; }},
      {"settings file", "zaririz.INI",
       [](const std::string& name, const tAround& around) {
         // The settings path holds for the whole process. It is kept and put back after the write,
         // and again after the read, so that other code does not go on using the test's file.
         const std::string kept = platform::SettingsFilePath();
         platform::SetSettingsFilePath(name);
         bool saved = false;
         // Two separate writes to one file: both must succeed, and the second must keep what the
         // first stored, which the read of both keys confirms.
         around([&] { saved = WriteIniString("Names", "Stock car") && WriteIniString("TextMargin", "12"); });
         platform::SetSettingsFilePath(kept);
         return saved;
       },
       [](const std::string& name) {
         const std::string kept = platform::SettingsFilePath();
         platform::SetSettingsFilePath(name);
         const bool same = ReadIniString("Names", "") == "Stock car" && ReadIniString("TextMargin", "") == "12";
         platform::SetSettingsFilePath(kept);
         return same;
       }},
      {"constants file", "constants.txt",
       [](const std::string& name, const tAround& around) {
         // The constants list is global. Clearing it leaves Mass as the only entry, which the
         // exact comparison below relies on.
         ClearConstantsList();
         SetConstantValue("Mass", 1234.5);
         bool saved = false;
         around([&] { saved = SaveConstantsFile(name); });
         return saved;
       },
       [](const std::string& name) { return ReadWholeFile(name) == "    1234.500  Mass  \r\n"; }},
      {"saved text", "listing.txt",
       [](const std::string& name, const tAround& around) {
         bool saved = false;
         around([&] { saved = SaveTextFile(name, {"Camber  -1.250", "Toe      0.100"}); });
         return saved;
       },
       [](const std::string& name) { return ReadWholeFile(name) == "Camber  -1.250\r\nToe      0.100\r\n"; }},
      MainWindowPicture("main window bitmap", "graphic.bmp", "ClipboardSaveGraphic"),
      MainWindowPicture("main window JPEG", "graphic.jpg", "ClipboardSaveJpegGraphic"),
      AnalysisWindowPicture(),
      {"fixture file", "upright.fix",
       [](const std::string& name, const tAround& around) {
         tFixtureData fixture;
         fixture.Init();
         fixture.DefaultFixtureData();
         fixture.Rec.Description = "Right front upright";
         fixture.Rec.TireDiam = 24.5;
         fixture.Notes = {"Shimmed 2 mm"};
         bool saved = false;
         around([&] { saved = fixture.SaveFixtureData(name, true, 1); });
         return saved;
       },
       [](const std::string& name) {
         tFixtureData fixture;
         fixture.Init();
         // Comparing with == is sound here because 24.5 has an exact binary form and so survives
         // being written and read without rounding. The same holds for the spring rate of 450.
         return fixture.ReadFixtureData(name) && fixture.Rec.Description == "Right front upright" &&
                fixture.Rec.TireDiam == 24.5 && fixture.Notes == std::vector<std::string>{"Shimmed 2 mm"};
       }},
      {"A-arm jig file", "lower.arm",
       [](const std::string& name, const tAround& around) {
         tJigAarmData jig;
         Init(jig, "Lower right A-arm", false, false);
         jig.Notes = {"Built 2026"};
         bool saved = false;
         around([&] { saved = SaveAarmFile(jig, name, 1); });
         return saved;
       },
       [](const std::string& name) {
         tJigAarmData jig;
         // Starts from another description, so that finding "Lower right A-arm" afterwards shows
         // it was read from the file.
         Init(jig, "Other", false, false);
         return ReadAarmFile(jig, name) && jig.AarmDescrip == "Lower right A-arm" &&
                jig.Notes == std::vector<std::string>{"Built 2026"};
       }},
      {"upright jig file", "upright_jig.fix",
       [](const std::string& name, const tAround& around) {
         tJigUprightData jig;
         Init(jig, "Right upright", false);
         jig.Notes = {"Upright note"};
         bool saved = false;
         around([&] { saved = SaveUprightFile(jig, name, 1); });
         return saved;
       },
       [](const std::string& name) {
         tJigUprightData jig;
         Init(jig, "Other", false);
         return OpenUprightJigFile(jig, name) && jig.Notes == std::vector<std::string>{"Upright note"};
       }},
      {"spring file", "front.spr",
       [](const std::string& name, const tAround& around) {
         tSpringForces spring = NamedSpring("Front coil-over");
         spring.SetSimpleRate(450.0);
         bool saved = false;
         around([&] { saved = spring.SaveSpringFile(name); });
         return saved;
       },
       [](const std::string& name) {
         tSpringForces spring = NamedSpring("Other");
         return spring.ReadSpringFile(name) && spring.GetSimpleRate() == 450.0;
       }},
  };
}

}  // namespace

// The three saves of a row build on each other: the normal one makes the old file, the one on a
// full disk must leave it unchanged, and the one in a locked folder must change nothing at all.
// Each row has a folder of its own, so that leftovers can be traced to one writer.
TEST_F(WriterTest, EverySaveIsWholeOrNotAtAll) {
  const tAround plain = [](const std::function<void()>& write) { write(); };
  const tAround diskFull = [](const std::function<void()>& write) {
    // Lifted again when the lambda ends, so the checks and the next preparation run without the
    // limit.
    testing_support::ScopedFileSizeLimit limit(10);
    write();
  };
  int k = 0;
  for (const tWriter& writer : Writers()) {
    SCOPED_TRACE(writer.what);
    const std::filesystem::path saves = folder.Path() / ("saves" + std::to_string(++k));
    std::filesystem::create_directory(saves);
    const std::string name = (saves / writer.file).string();
    // Reduced to the bare file name, because Entries returns names without their folder.
    const std::string backup = std::filesystem::path(BackupFileName(name)).filename().string();
    // Replaces the whole list before each save, so that no answers are left over from the one
    // before. With Yes to every question, a refused save comes from the write and not from a
    // declined replacement.
    const auto answerYes = [this] { messages->answers.assign(20, platform::Answer::Yes); };

    answerYes();
    // An assertion, not an expectation: without a first good file the later checks have nothing to
    // compare with, so the test ends here.
    ASSERT_TRUE(writer.save(name, plain));
    // Nothing stood here before, so even a backup would be one file too many.
    EXPECT_EQ(Entries(saves), std::set<std::string>{writer.file});
    EXPECT_TRUE(writer.reopen(name));
    std::filesystem::remove_all(saves / "again");
    const std::string old = ReadWholeFile(name);

    answerYes();
    EXPECT_FALSE(writer.save(name, diskFull));
    EXPECT_EQ(ReadWholeFile(name), old);
    // By now there is an older file, so a writer may have made its backup before the write failed.
    // Any other name, such as a temporary file, is an error.
    for (const std::string& entry : Entries(saves)) EXPECT_TRUE(entry == writer.file || entry == backup) << entry;

    // Taken after the save on a full disk, since that one may have added a backup. From here on
    // the list must stay exactly the same.
    const std::set<std::string> before = Entries(saves);
    answerYes();
    const tAround locked = [&saves](const std::function<void()>& write) {
      testing_support::UnwritableFolder unwritable(saves);
      // The write runs only if the lock really holds; otherwise the folder would be changed by an
      // ordinary save.
      if (!unwritable.Writable()) write();
    };
    {
      // Where the lock has no effect, as for a privileged account, the write above would be
      // skipped and `saved` would stay false, so the check below would pass without testing
      // anything. The probe has its own scope, so the folder is writable again when the next save
      // prepares its input.
      testing_support::UnwritableFolder probe(saves);
      if (probe.Writable()) continue;  // nothing to show where the folder cannot be locked
    }
    EXPECT_FALSE(writer.save(name, locked));
    EXPECT_EQ(ReadWholeFile(name), old);
    EXPECT_EQ(Entries(saves), before);
  }
}

// Only the platform layer opens a file for writing: everything else writes through its
// replacement (platform/file_replacement.h, platform/qt/image_files.h), so that no save
// cuts a file where a whole one stood.
TEST(WriterSources, NoProgramFileIsWrittenAroundTheReplacement) {
  // Matches calls that can write and lets reading through: std::ofstream and std::fstream are
  // found but std::ifstream is not; fopen(path, "r+") is found but fopen(path, "rb") is not. A
  // .save( counts only with an argument, so image.save(name) is found while a painter's save() is
  // not.
  const std::regex direct(
      R"(std::(o|)fstream\b|\bfopen\s*\([^;]*"[^"]*[wa+][^"]*"|QIODevice::(WriteOnly|ReadWrite|Append|Truncate))"
      R"(|QFile::(WriteOnly|ReadWrite|Append|Truncate)|\bQSaveFile\b|\bQImageWriter\b|\.save\s*\(\s*[^)\s])"
      R"(|\bO_(WRONLY|RDWR|CREAT|APPEND|TRUNC)\b|\bcreat\s*\(|copy_file\s*\()");
  std::vector<std::string> found;
  const std::filesystem::path root = ZARIRIZ_SOURCE_ROOT;
  for (const char* layer : {"app", "core", "geometry", "body", "jigs", "suspension", "views", "mainwindow", "tables",
                            "dataanalysis", "analyses"}) {
    // Throws when a listed folder does not exist, so a renamed layer fails the test instead of
    // dropping out of the search.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / layer)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      std::ifstream source(entry.path());
      std::string line;
      for (int number = 1; std::getline(source, line); ++number) {
        // Drops everything from the first // on, so that a comment may mention std::ofstream.
        // Without one, find returns npos and substr keeps the whole line.
        const std::string code = line.substr(0, line.find("//"));
        if (std::regex_search(code, direct))
          found.push_back(std::filesystem::relative(entry.path(), root).string() + ":" + std::to_string(number) +
                          ": " + line);
      }
    }
  }
  // All hits are gathered first, so one failure shows each place as path, line number and source
  // text.
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}
