/*
 * Puts one question about a point whose two sides differ, first as a plain message and then
 * through a form, and checks the answer that comes back. Without a form the answer comes from
 * scripted messages; once InstallGeometryForms has run, a modal runner receives the dialog and
 * presses its buttons. The installed form outlives the test that installed it, so the form tests
 * declare PlainQuestionAfterTest first and its destructor puts the plain question back.
 */
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "geometry/asymmetry_question.h"
#include "geometry/forms/asymmetry_form.h"
#include "geometry/forms/geometry_forms.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"

using platform::Answer;

namespace {

tAsymmetryQuestion PointQuestion() {
  return {5, "O_Geomty point 5 is Asymmetric", {{"X", 1.0, 1.5}, {"Y", 2.0, 2.0}, {"Z", 3.25, 3.0}}};
}

// Restores the plain question when a test that installed the form ends.
struct PlainQuestionAfterTest {
  ~PlainQuestionAfterTest() { InstallAsymmetryQuestion({}); }
};

}  // namespace

TEST(AsymmetryQuestion, WithoutAFormItIsAPlainYesNoCancelQuestion) {
  platform::ScopedScriptedMessages script({Answer::Cancel});
  EXPECT_EQ(AskAsymmetryQuestion(PointQuestion()), Answer::Cancel);
  ASSERT_EQ(script->log.size(), 1u);
  EXPECT_EQ(script->log[0].text, "O_Geomty point 5 is Asymmetric");
  EXPECT_EQ(script->log[0].buttons, platform::Buttons::YesNoCancel);
  // Nobody to ask: the data is left as it is.
  EXPECT_EQ(AskAsymmetryQuestion(PointQuestion()), Answer::No);
}

TEST(AsymmetryForm, ShowsTheQuestionAndBothSidesAndReturnsTheButtonPressed) {
  PlainQuestionAfterTest restore;
  InstallGeometryForms();
  for (const auto& choice : {std::pair{"YesButton", Answer::Yes}, std::pair{"NoButton", Answer::No},
                             std::pair{"CancelButton", Answer::Cancel}}) {
    const char* button = choice.first;
    const Answer expected = choice.second;
    // Filled inside the runner, where the dialog can be reached, and declared inside the loop so
    // that cells starts empty for each button.
    QString shownText;
    QStringList cells;
    platform::ScopedModalRunner runner([&](QDialog& dialog) {
      shownText = dialog.findChild<QLabel*>("QuestionLabel")->text();
      auto* table = dialog.findChild<QTableWidget*>("ValuesTable");
      for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < 3; ++column) cells << table->item(row, column)->text();
      dialog.findChild<QPushButton*>(button)->click();
      // The click has already set the result, so the runner hands it on without an event loop.
      return dialog.result();
    });
    EXPECT_EQ(AskAsymmetryQuestion(PointQuestion()), expected) << button;
    EXPECT_EQ(shownText, "O_Geomty point 5 is Asymmetric");
    // Rows keep the question's order with three decimals, and Y is listed although its sides are
    // equal.
    EXPECT_EQ(cells, (QStringList{"X", "1.000", "1.500", "Y", "2.000", "2.000", "Z", "3.250", "3.000"}));
  }
}

TEST(AsymmetryForm, ClosingTheWindowCancels) {
  PlainQuestionAfterTest restore;
  InstallGeometryForms();
  platform::ScopedModalRunner runner([](QDialog& dialog) {
    dialog.reject();
    return dialog.result();
  });
  EXPECT_EQ(AskAsymmetryQuestion({320, "wheelbase", {}}), Answer::Cancel);
}
