#include "core/file_path.h"

#include <gtest/gtest.h>

TEST(FilePath, TakesNamesApartAfterTheirFolders) {
  struct Case {
    const char* path;
    const char* namePart;
    bool hasExtension;
    const char* withKng;
  };
  const Case cases[] = {
      {"front.gem", "front.gem", true, "front.kng"},
      {"/cars/front", "front", false, "/cars/front.kng"},
      {"/home/john.doe/car", "car", false, "/home/john.doe/car.kng"},  // a period in a folder
      {"C:\\Cars\\a.b.gem", "a.b.gem", true, "C:\\Cars\\a.kng"},        // from the first period on
      {"/cars/.gem", ".gem", true, "/cars/.kng"},
      {"/cars/", "", false, "/cars/.kng"},
      {"", "", false, ".kng"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNamePart(c.path), c.namePart) << c.path;
    EXPECT_EQ(HasExtension(c.path), c.hasExtension) << c.path;
    EXPECT_EQ(WithExtension(c.path, ".kng"), c.withKng) << c.path;
  }
}
