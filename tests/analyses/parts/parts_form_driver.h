#pragma once
// Driving the part displays' forms as the Analysis menu opens them: typing into a number
// edit, the memo's text, and a form shown on a request, scripted, then closed with Done.

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"
#include "tests/support/form_driver.h"

namespace parts_testing {

inline void TypeInto(TNumberEdit& edit, const QString& text) {
  edit.selectAll();
  edit.insert(text);
  emit edit.editingFinished();
}

inline std::string MemoText(TAnalysisFrameForm& form) { return form.Memo1->toPlainText().toStdString(); }

template <class Form>
void Drive(tAnalysisRequest& request, const char* dialog, const std::function<void(Form&)>& script) {
  bool shown = false;
  testing_support::ScopedFormScript driver([&](QDialog& d) {
    shown = true;
    auto& form = dynamic_cast<Form&>(d);
    EXPECT_THAT(form.MissingLayoutControls(), ::testing::IsEmpty());
    script(form);
    testing_support::Click(d, "DoneButton");
  });
  ASSERT_TRUE(ShowAnalysisDialog(dialog, request));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(request.Accepted);
}

}  // namespace parts_testing
