#include "core/file_path.h"

#include "core/file_names.h"
#include "core/text_routines.h"

#include <gtest/gtest.h>

// Only the file's own name is ever looked at: periods in folders (as `mktemp -d` makes
// them), hidden files, several periods, trailing periods and '\' between folders. One rule
// through every name helper: the periods a name begins with start the name, not an
// extension; a trailing period is an empty extension that a default completes.
TEST(FilePath, TakesNamesApartByTheirLastComponentOnly) {
  struct Case {
    const char* path;
    const char* namePart;
    const char* extension;
    const char* last;        // LastExtension(path)
    bool has;                // HasExtension(path)
    const char* withKng;     // WithExtension(path, ".kng")
    const char* withoutOne;  // WithExtension(path, "")
    const char* completed;   // WithDefaultExtension(path, ".pth")
    const char* stem;        // ExtractFileStem(path, true)
    const char* backup;      // BackupFileName(path)
  };
  const Case cases[] = {
      {"front.gem", "front.gem", ".gem", ".gem", true, "front.kng", "front", "front.gem", "front", "front.~ge"},
      {"/cars/front", "front", "", "", false, "/cars/front.kng", "/cars/front", "/cars/front.pth", "front",
       "/cars/front~"},
      {"/tmp/tmp.dyhOPkTjBp/sample", "sample", "", "", false, "/tmp/tmp.dyhOPkTjBp/sample.kng",
       "/tmp/tmp.dyhOPkTjBp/sample", "/tmp/tmp.dyhOPkTjBp/sample.pth", "sample", "/tmp/tmp.dyhOPkTjBp/sample~"},
      {"/home/john.doe/cars.2026/car.gem", "car.gem", ".gem", ".gem", true, "/home/john.doe/cars.2026/car.kng",
       "/home/john.doe/cars.2026/car", "/home/john.doe/cars.2026/car.gem", "car", "/home/john.doe/cars.2026/car.~ge"},
      {"C:\\Cars.2026\\front", "front", "", "", false, "C:\\Cars.2026\\front.kng", "C:\\Cars.2026\\front",
       "C:\\Cars.2026\\front.pth", "front", "C:\\Cars.2026\\front~"},
      {"/home/dax/cars.v1\\front", "front", "", "", false, "/home/dax/cars.v1\\front.kng",
       "/home/dax/cars.v1\\front", "/home/dax/cars.v1\\front.pth", "front", "/home/dax/cars.v1\\front~"},
      // The extension runs from the first period of the name.
      {"car.v2.gem", "car.v2.gem", ".v2.gem", ".gem", true, "car.kng", "car", "car.v2.gem", "car", "car.~v2"},
      {"C:\\Cars\\a.b.gem", "a.b.gem", ".b.gem", ".gem", true, "C:\\Cars\\a.kng", "C:\\Cars\\a",
       "C:\\Cars\\a.b.gem", "a", "C:\\Cars\\a.~b."},
      {"car..gem", "car..gem", "..gem", ".gem", true, "car.kng", "car", "car..gem", "car", "car.~.g"},
      // A hidden file's leading period starts its name: two of them in a folder keep
      // their own companions.
      {"/home/dax/.zaririz", ".zaririz", "", "", false, "/home/dax/.zaririz.kng", "/home/dax/.zaririz",
       "/home/dax/.zaririz.pth", ".zaririz", "/home/dax/.zaririz~"},
      {".hidden", ".hidden", "", "", false, ".hidden.kng", ".hidden", ".hidden.pth", ".hidden", ".hidden~"},
      {"/cars/.front.gem", ".front.gem", ".gem", ".gem", true, "/cars/.front.kng", "/cars/.front",
       "/cars/.front.gem", ".front", "/cars/.front.~ge"},
      {"..car", "..car", "", "", false, "..car.kng", "..car", "..car.pth", "..car", "..car~"},
      // A trailing period is an empty extension, which the default completes.
      {"/cars/CAR.", "CAR.", ".", ".", false, "/cars/CAR.kng", "/cars/CAR", "/cars/CAR.pth", "CAR", "/cars/CAR.~"},
      {"car.v2.", "car.v2.", ".v2.", ".", false, "car.kng", "car", "car.v2.pth", "car", "car.~v2"},
      {".hidden.", ".hidden.", ".", ".", false, ".hidden.kng", ".hidden", ".hidden.pth", ".hidden", ".hidden.~"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNamePart(c.path), c.namePart) << c.path;
    EXPECT_TRUE(NamesAFile(c.path)) << c.path;
    EXPECT_EQ(FileExtension(c.path), c.extension) << c.path;
    EXPECT_EQ(LastExtension(c.path), c.last) << c.path;
    EXPECT_EQ(HasExtension(c.path), c.has) << c.path;
    EXPECT_EQ(WithExtension(c.path, ".kng"), c.withKng) << c.path;
    EXPECT_EQ(WithExtension(c.path, ""), c.withoutOne) << c.path;
    EXPECT_EQ(WithDefaultExtension(c.path, ".pth"), c.completed) << c.path;
    EXPECT_EQ(ExtractFileStem(c.path, true), c.stem) << c.path;
    EXPECT_EQ(BackupFileName(c.path), c.backup) << c.path;
  }
}

// An empty name and one that names a folder never get an extension.
TEST(FilePath, ANameOfNoFileIsNeverGivenAnExtension) {
  for (const char* path :
       {"", "/", "/cars/", "cars.2026/", "C:\\Cars\\", "/cars/.", "/cars/..", ".", "..", "C:\\Cars.2026\\.."}) {
    EXPECT_FALSE(NamesAFile(path)) << path;
    EXPECT_FALSE(HasExtension(path)) << path;
    EXPECT_EQ(FileExtension(path), "") << path;
    EXPECT_EQ(LastExtension(path), "") << path;
    EXPECT_EQ(WithExtension(path, ".kng"), path) << path;
    EXPECT_EQ(WithDefaultExtension(path, ".pth"), path) << path;
  }
}
