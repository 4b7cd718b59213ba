#pragma once
// Open files whose results are written by the test: each file's results store holds the
// vectors the test gives, so a table or graph can be checked against known numbers.

#include <gtest/gtest.h>

#include <vector>

#include "core/data_array.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/scripted_messages.h"

namespace testing_support {

class StoredResultsTest : public ::testing::Test {
protected:
  ~StoredResultsTest() override {
    for (int f = 1; f <= MaxGeoFiles; ++f) MainWindowState.GeoFile(f).Done();
    MainWindowState.nGeoFiles = MainWindowState.nGeoFileX = 0;
  }
  // Opens `count` empty files (file 1 current).
  void OpenFiles(int count) {
    for (int f = 1; f <= count; ++f) {
      MainWindowState.GeoFile(f).Init(false);
      MakeResultsStore(Record(f));
    }
    MainWindowState.nGeoFiles = MainWindowState.nGeoFileX = count;
    MainWindowState.nGeoFeature = 1;
  }
  TSuspensionGeometryRecord& Record(int f) { return MainWindowState.GeoFile(f).Geometry(); }
  // Appends a position whose elements are -99 except those given (element, value).
  void Store(int f, std::initializer_list<std::pair<int, double>> values) {
    std::vector<double> vector(static_cast<std::size_t>(kResultsVectorLast) + 1, -99.0);
    for (const auto& [element, value] : values) vector[static_cast<std::size_t>(element)] = value;
    Record(f).tResults->StoreNextVector(vector);
  }

  platform::ScopedScriptedMessages messages;
};

}  // namespace testing_support
