// The fuzz targets' seeds that the program writes are stored as its writers make them
// now: a change of a format shows here until tools/write_fuzz_corpus writes them again.

#include <gtest/gtest.h>

#include "fuzz/fuzz_corpus_writers.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(FuzzCorpus, TheStoredSeedsAreWhatTheProgramsWritersMake) {
  testing_support::TempFolder folder;
  platform::ScopedScriptedMessages script;
  for (const fuzz_corpus::tCorpusWriter& writer : fuzz_corpus::CorpusWriters()) {
    const fuzz_corpus::tSeeds seeds = writer.Seeds(folder.File("seed.dat"));
    EXPECT_FALSE(seeds.empty()) << writer.Target;
    for (const auto& [name, bytes] : seeds) {
      const std::string stored =
          testing_support::ReadWholeFile(std::string(ZARIRIZ_FUZZ_CORPUS) + "/" + writer.Target + "/" + name);
      EXPECT_TRUE(stored == bytes) << writer.Target << "/" << name
                                   << " is not the writer's seed (run tools/write_fuzz_corpus)";
    }
  }
  EXPECT_TRUE(script->Messages().empty());
}

}  // namespace
