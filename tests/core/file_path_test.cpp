#include "core/file_path.h"

#include <gtest/gtest.h>

// Only the file's own name is ever looked at: periods in folders (as `mktemp -d` makes
// them), hidden files, several periods, trailing periods and '\' between folders.
TEST(FilePath, TakesNamesApartByTheirLastComponentOnly) {
  struct Case {
    const char* path;
    const char* namePart;
    const char* extension;
    const char* last;        // LastExtension(path)
    const char* withKng;     // WithExtension(path, ".kng")
    const char* withoutOne;  // WithExtension(path, "")
    const char* completed;   // WithDefaultExtension(path, ".pth")
  };
  const Case cases[] = {
      {"front.gem", "front.gem", ".gem", ".gem", "front.kng", "front", "front.gem"},
      {"/cars/front", "front", "", "", "/cars/front.kng", "/cars/front", "/cars/front.pth"},
      {"/tmp/tmp.dyhOPkTjBp/sample", "sample", "", "", "/tmp/tmp.dyhOPkTjBp/sample.kng", "/tmp/tmp.dyhOPkTjBp/sample",
       "/tmp/tmp.dyhOPkTjBp/sample.pth"},
      {"/home/john.doe/cars.2026/car.gem", "car.gem", ".gem", ".gem", "/home/john.doe/cars.2026/car.kng",
       "/home/john.doe/cars.2026/car", "/home/john.doe/cars.2026/car.gem"},
      {"C:\\Cars.2026\\front", "front", "", "", "C:\\Cars.2026\\front.kng", "C:\\Cars.2026\\front",
       "C:\\Cars.2026\\front.pth"},
      {"/home/dax/cars.v1\\front", "front", "", "", "/home/dax/cars.v1\\front.kng", "/home/dax/cars.v1\\front",
       "/home/dax/cars.v1\\front.pth"},
      // The extension runs from the first period of the name.
      {"car.v2.gem", "car.v2.gem", ".v2.gem", ".gem", "car.kng", "car", "car.v2.gem"},
      {"C:\\Cars\\a.b.gem", "a.b.gem", ".b.gem", ".gem", "C:\\Cars\\a.kng", "C:\\Cars\\a", "C:\\Cars\\a.b.gem"},
      // A hidden file is all extension: nothing is appended, and saving refuses it.
      {"/home/dax/.zaririz", ".zaririz", ".zaririz", ".zaririz", "/home/dax/.kng", "/home/dax/", "/home/dax/.zaririz"},
      {"/cars/car.", "car.", ".", ".", "/cars/car.kng", "/cars/car", "/cars/car."},
      {"car..gem", "car..gem", "..gem", ".gem", "car.kng", "car", "car..gem"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNamePart(c.path), c.namePart) << c.path;
    EXPECT_TRUE(NamesAFile(c.path)) << c.path;
    EXPECT_EQ(FileExtension(c.path), c.extension) << c.path;
    EXPECT_EQ(LastExtension(c.path), c.last) << c.path;
    EXPECT_EQ(HasExtension(c.path), *c.extension != '\0') << c.path;
    EXPECT_EQ(WithExtension(c.path, ".kng"), c.withKng) << c.path;
    EXPECT_EQ(WithExtension(c.path, ""), c.withoutOne) << c.path;
    EXPECT_EQ(WithDefaultExtension(c.path, ".pth"), c.completed) << c.path;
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
