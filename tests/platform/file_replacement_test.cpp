// Saving by replacement: any name that can be opened can be saved, nothing but the file
// itself is left beside it, and the backup copy keeps the old bytes in bounded memory.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/file_replacement.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

std::set<std::string> Entries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A file name of the most bytes a name may have here (255 on the usual file systems).
std::string LongestName(const TempFolder& folder) {
  const long most = ::pathconf(folder.Path().c_str(), _PC_NAME_MAX);
  return std::string(static_cast<std::size_t>(most > 0 ? most : 255) - 4, 'n') + ".gem";
}

}  // namespace

TEST(FileReplacement, TheLongestNameThatOpensIsSavedThroughAShortTemporaryBesideIt) {
  TempFolder folder;
  const std::string name = folder.File(LongestName(folder));
  WriteWholeFile(name, "old");
  platform::FileReplacement replacement;
  ASSERT_TRUE(replacement.Begin(name)) << std::strerror(errno);
  const std::set<std::string> during = Entries(folder.Path());
  ASSERT_EQ(during.size(), 2u);
  for (const std::string& entry : during) {
    if (folder.File(entry) != name) {
      EXPECT_LE(entry.size(), 40u) << entry;
    }
  }
  ASSERT_TRUE(platform::WriteAll(replacement.Descriptor(), "new"));
  ASSERT_TRUE(replacement.Commit());
  EXPECT_EQ(ReadWholeFile(name), "new");
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{LongestName(folder)});
}

TEST(FileReplacement, ABackupCopyKeepsTheOldBytesWhenTheFileIsReplaced) {
  TempFolder folder;
  const std::string name = folder.File("front.gem"), backup = folder.File("front.~ge");
  WriteWholeFile(backup, "older backup");
  WriteWholeFile(name, "old");
  ::chmod(name.c_str(), 0640);
  const auto copiers = {&platform::KeepCopyOfFile, &platform::StreamCopyOfFile};
  for (const auto copy : copiers) {
    ASSERT_TRUE(copy(name, backup));
    // Twice: a copy that is already the same file leaves no second name behind.
    ASSERT_TRUE(copy(name, backup));
    EXPECT_EQ(ReadWholeFile(backup), "old");
    EXPECT_EQ(std::filesystem::status(backup).permissions(), std::filesystem::status(name).permissions());
    ASSERT_TRUE(platform::ReplaceFileContents(name, "new"));
    EXPECT_EQ(ReadWholeFile(backup), "old");
    EXPECT_EQ(ReadWholeFile(name), "new");
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"front.gem", "front.~ge"}));
    WriteWholeFile(name, "old");
  }
}

TEST(FileReplacement, AStreamedCopyOfManyChunksIsWholeOrNotMadeAtAll) {
  TempFolder folder;
  const std::string name = folder.File("run.bin"), backup = folder.File("run.~bi");
  std::string bytes(3 * (1 << 20) + 5, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  WriteWholeFile(name, bytes);
  WriteWholeFile(backup, "older backup");
  {
    testing_support::ScopedFileSizeLimit diskFull(1 << 20);
    EXPECT_FALSE(platform::StreamCopyOfFile(name, backup));
  }
  EXPECT_EQ(ReadWholeFile(backup), "older backup");
  EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"run.bin", "run.~bi"}));
  ASSERT_TRUE(platform::StreamCopyOfFile(name, backup));
  EXPECT_EQ(ReadWholeFile(backup), bytes);
  EXPECT_FALSE(platform::KeepCopyOfFile(name, folder.File("missing/run.~bi")));
  EXPECT_FALSE(platform::KeepCopyOfFile(folder.File("missing.bin"), backup));
  EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{"run.bin", "run.~bi"}));
}

// A save killed while it wrote leaves its temporary file; the next save into the folder
// removes it once its process no longer runs, and leaves a running process's temporary
// file (this one's, another program's of that number) and every file of the user's.
TEST(FileReplacement, TheNextSaveRemovesTheLeftoverOfAKilledSaveAndNothingElse) {
  TempFolder folder;
  // A process that has ended: its number runs nothing now.
  const pid_t ended = ::fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  const std::string dead = std::to_string(ended), running = std::to_string(::getppid());
  const std::string leftovers[] = {".zaririz-" + dead + "-0.tmp", ".zaririz-" + dead + "-17.tmp"};
  const std::string kept[] = {
      ".zaririz-" + running + "-0.tmp",          // a copy of the program that still runs
      ".zaririz-1-0.tmp",                         // a process of that number runs
      ".zaririz-" + dead + "-0.tmp.gem",          // the user's files, whatever they look like
      "zaririz-" + dead + "-0.tmp", ".zaririz-" + dead + "-x.tmp", ".zaririz-" + dead + ".tmp",
      ".zaririz--" + dead + "-0.tmp", "front.gem"};
  for (const std::string& name : leftovers) WriteWholeFile(folder.File(name), std::string(1000, 'x'));
  for (const std::string& name : kept) WriteWholeFile(folder.File(name), "mine");
  // A folder of the pattern's name is nobody's temporary file either.
  std::filesystem::create_directory(folder.File(".zaririz-" + dead + "-5.tmp"));

  ASSERT_TRUE(platform::ReplaceFileContents(folder.File("front.gem"), "new"));
  std::set<std::string> expected(std::begin(kept), std::end(kept));
  expected.insert(".zaririz-" + dead + "-5.tmp");
  EXPECT_EQ(Entries(folder.Path()), expected);
  EXPECT_EQ(ReadWholeFile(folder.File("front.gem")), "new");
  for (const std::string& name : kept) {
    if (name != "front.gem") {
      EXPECT_EQ(ReadWholeFile(folder.File(name)), "mine") << name;
    }
  }
}

