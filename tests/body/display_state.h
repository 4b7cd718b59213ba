#pragma once
// A test that may change the display options and the plot boxes; both are back at
// their start state after it.

#include <gtest/gtest.h>

#include "core/view_plots.h"
#include "geometry/display_options.h"

namespace body_testing {

class DisplayStateTest : public ::testing::Test {
protected:
  void SetUp() override {
    GeoDisplayOptions = {};
    ViewPlots.Reset();
  }
  void TearDown() override {
    GeoDisplayOptions = {};
    ViewPlots.Reset();
  }
};

}  // namespace body_testing
