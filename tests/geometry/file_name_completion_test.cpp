// The readers and writers of this layer complete a name typed without its extension
// from the file's own name, also in a folder whose name holds a period, and refuse a
// name that names a folder with one message, writing nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "geometry/current_car_file.h"
#include "geometry/demo_geometry.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "geometry/path_data.h"
#include "geometry/spring_forces.h"
#include "geometry/table_file.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

namespace {

std::unique_ptr<TSuspensionGeometryRecord> Car() {
  auto record = std::make_unique<TSuspensionGeometryRecord>();
  DemoSolidAxleSteer(*record, false);
  record->Suspension_File_Name.clear();  // only the name given is ever written
  return record;
}

struct tNamedFile {
  const char* what;
  const char* extension;
  std::function<bool(const std::string&)> save;
  std::function<bool(const std::string&)> read;  // none where the reader takes a name as it is
};

const tNamedFile kFiles[] = {
    {"path", ".pth", [](const std::string& name) { return tPathData().SavePathData(name, true); },
     [](const std::string& name) { return tPathData().ReadPathData(name); }},
    {"user tables", ".tbl",
     [](const std::string& name) {
       tGeoTable tables;
       tables.Init(true);
       return tables.SaveGeoTable(name, true);
     },
     [](const std::string& name) {
       tGeoTable tables;
       tables.Init(true);
       return tables.ReadGeoTable(name);
     }},
    // The spring reader opens a name as it is given.
    {"spring", ".spr", [](const std::string& name) { return NamedSpring("Coil").SaveSpringFile(name); }, nullptr},
    {"geometry", ".gem",
     [](const std::string& name) { return SaveNewGeometryFile(*Car(), name, true, false, false, false); }, nullptr},
    {"current car", ".gem", [](const std::string& name) { return SaveCurrentCarFile(*Car(), name, false); }, nullptr},
    {"steering program", ".kng", [](const std::string& name) { return SaveTorvaneFile(*Car(), name); }, nullptr},
};

}  // namespace

TEST(FileNameCompletion, ANameWithoutExtensionInADottedFolderGetsTheKindsExtension) {
  for (const tNamedFile& file : kFiles) {
    testing_support::TempFolder folder;
    const std::string cars = folder.File("cars.2026");
    std::filesystem::create_directory(cars);
    platform::ScopedScriptedMessages messages;
    ASSERT_TRUE(file.save(cars + "/car")) << file.what;
    EXPECT_TRUE(std::filesystem::is_regular_file(cars + "/car" + file.extension)) << file.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cars), {}), 1) << file.what;
    if (file.read) {
      EXPECT_TRUE(file.read(cars + "/car")) << file.what;
    }
  }
}

TEST(FileNameCompletion, AFolderIsRefusedWithOneMessageAndNothingIsWritten) {
  for (const tNamedFile& file : kFiles) {
    testing_support::TempFolder folder;
    const std::string cars = folder.File("cars.2026");
    std::filesystem::create_directory(cars);
    for (const std::string& name : {cars + "/", cars + "/.."}) {
      platform::ScopedScriptedMessages messages;
      EXPECT_FALSE(file.save(name)) << file.what << " " << name;
      EXPECT_EQ(messages->Messages().size(), 1u) << file.what << " " << name;
      EXPECT_TRUE(messages->Questions().empty()) << file.what << " " << name;
      if (file.read) {
        platform::ScopedScriptedMessages readMessages;
        EXPECT_FALSE(file.read(name)) << file.what << " " << name;
        EXPECT_EQ(readMessages->Messages().size(), 1u) << file.what << " " << name;
      }
    }
    EXPECT_TRUE(std::filesystem::is_empty(cars)) << file.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << file.what;
  }
}
