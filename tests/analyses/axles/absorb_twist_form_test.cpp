// The bearing-twist frame: it names the file, says its help is not written, resizes
// its buttons along the right edge, and closes without computing anything.

#include <gtest/gtest.h>

#include "analyses/axles/forms/absorb_twist_form.h"
#include "analyses/axles/forms/axle_forms_install.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

TEST(AbsorbTwistForm, ShowsItsFrameAndComputesNothing) {
  InstallAxleForms();
  platform::ScopedScriptedMessages said;
  tAnalysisRequest request;
  request.Record.Suspension_File_Name = "twist.gem";
  request.Record.RearAxle_Type = true;
  bool ran = false;
  testing_support::ScopedFormScript script([&](QDialog& dialog) {
    ran = true;
    auto& form = dynamic_cast<TGeoSolidAbsorbTwistForm&>(dialog);
    EXPECT_EQ(form.windowTitle(), "Solid-Axle Absorb Twist Analysis of twist.gem");
    EXPECT_TRUE(said->Messages().empty());
    testing_support::Click(form, "HelpButton");
    EXPECT_EQ(said->Messages(), std::vector<std::string>{"Help NYI"});
    form.resize(900, 600);
    EXPECT_EQ(form.DoneButton->x(), form.width() - 96);
    EXPECT_EQ(form.MultiplePanel->x(), form.width() - 96);
    testing_support::Click(form, "DoneButton");
  });
  ASSERT_TRUE(ShowAnalysisDialog("TGeoSolidAbsorbTwistForm", request));
  EXPECT_TRUE(ran);
  EXPECT_FALSE(request.Accepted);
}
