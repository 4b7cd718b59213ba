#pragma once
// What the axle dialog tests share: a sample car with its computed position put at the
// design, and an installed axle dialog opened on a request as the opener hands it over,
// driven by the test while it is shown.

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <string>

#include "analyses/axles/forms/axle_forms_install.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "tests/support/form_driver.h"
#include "tests/tables/verify_fixture.h"
#include "tests/tables/reports/report_fixtures.h"

namespace axle_tests {

// The sample read; its computed points are the design's, the left ones at their true places.
inline TSuspensionGeometryRecord DesignPositionOf(const std::string& sample) {
  verify_testing::tVerifiedCar car(verify_testing::SampleFile(sample));
  EXPECT_TRUE(car.loaded) << sample;
  TSuspensionGeometryRecord r = car.g();
  if (!r.Model || !r.Model->pValues) report_testing::GiveSolvedModel(r);
  for (int n = 0; n < 100; ++n) {
    r.CurrentPoints[n] = r.Points[n];
    r.CurrentPoints[n + 100] = MirrorPoint(r.Points[n + 100]);
  }
  return r;
}

template <class Form>
void OpenAxleDialog(const char* dialog, tAnalysisRequest& request, const std::function<void(Form&)>& drive) {
  InstallAxleForms();
  bool ran = false;
  testing_support::ScopedFormScript script([&](QDialog& shown) {
    ran = true;
    drive(dynamic_cast<Form&>(shown));
  });
  ASSERT_TRUE(ShowAnalysisDialog(dialog, request));
  EXPECT_TRUE(ran) << dialog;
}

}  // namespace axle_tests
