/*
 * Exercises the program's messages and questions with nobody at the screen. ShowMessage and the
 * Ask functions hand their text to the handler in force at that moment. The tests put a scripted
 * handler there, which logs each text and answers from a list, lay routes over it that take the
 * messages and pass questions down, or use the real message box handler with a modal runner in the
 * user's place. What is installed holds beyond the calling function, so scopes have to nest, and a
 * handler installed by hand has to be put back by hand.
 */
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "platform/help_topics.h"
#include "platform/messages.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"

using namespace platform;

TEST(Messages, ScriptedHandlerRecordsTextsAndAnswersFromItsScript) {
  ScopedScriptedMessages script({Answer::Yes, Answer::No});
  ShowMessage("first", MessageKind::Error);
  EXPECT_TRUE(AskYesNo("sure?"));
  // The safe answer here is yes, yet the scripted No is returned: the safe answer counts only when
  // the script has none left.
  EXPECT_FALSE(AskYesNo("really?", true));
  // Script exhausted: the safe answer is taken and counted.
  EXPECT_TRUE(AskYesNo("once more?", true));
  // Texts() holds messages and questions in the order they came, Messages() only those that asked
  // nothing.
  EXPECT_EQ(script->Texts(), (std::vector<std::string>{"first", "sure?", "really?", "once more?"}));
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"first"});
  EXPECT_EQ(script->log[0].kind, MessageKind::Error);
  EXPECT_EQ(script->unscriptedQuestions, 1);
}

TEST(Messages, OkCancelIsTrueOnlyForOkAndCancelsWhenUnscripted) {
  ScopedScriptedMessages script({Answer::Ok, Answer::Cancel});
  EXPECT_TRUE(AskOkCancel("show?"));
  EXPECT_FALSE(AskOkCancel("show?"));
  // Both scripted answers are used up, so this one is cancelled and an unattended question
  // confirms nothing.
  EXPECT_FALSE(AskOkCancel("show?"));
  EXPECT_EQ(script->log[0].buttons, Buttons::OkCancel);
}

TEST(Messages, ScopedHandlerRestoresThePreviousOne) {
  ScopedScriptedMessages outer;
  {
    ScopedScriptedMessages inner;
    ShowMessage("inner");
    EXPECT_EQ(inner->log.size(), 1u);
  }
  ShowMessage("outer");
  // The single entry also shows that the inner handler passed nothing on to the outer one while it
  // stood.
  EXPECT_EQ(outer->Texts(), std::vector<std::string>{"outer"});
}

// A borrowed handler that keeps the texts and passes questions on to the one before it.
class KeepingTexts : public MessageHandler {
public:
  std::vector<std::string> texts;
  // Bound when the object is built, to the handler in force then. Each one must therefore be built
  // before its own route is laid, and must not outlive the handler it found. In the test below,
  // inner finds outer and outer finds the script.
  MessageHandler& passOn = CurrentMessageHandler();
  void Show(MessageKind, const std::string& text) override { texts.push_back(text); }
  Answer Ask(const std::string& text, Buttons buttons, Answer safe) override { return passOn.Ask(text, buttons, safe); }
};

TEST(Messages, RouteTakesTheTextsWhileItLivesAndNests) {
  ScopedScriptedMessages script({Answer::Yes});
  KeepingTexts outer;
  {
    ScopedMessageRoute outerRoute(outer);
    ShowMessage("to the outer route");
    KeepingTexts inner;
    {
      ScopedMessageRoute innerRoute(inner);
      ShowMessage("to the inner route");
      // The question goes from inner to outer to the script. Ask adds nothing to texts, so it
      // appears in the script's log alone.
      EXPECT_TRUE(AskYesNo("passed on twice?"));
    }
    ShowMessage("to the outer route again");
    EXPECT_EQ(inner.texts, std::vector<std::string>{"to the inner route"});
  }
  ShowMessage("to the installed handler");
  EXPECT_EQ(outer.texts, (std::vector<std::string>{"to the outer route", "to the outer route again"}));
  EXPECT_EQ(script->Texts(), (std::vector<std::string>{"passed on twice?", "to the installed handler"}));
}

TEST(Messages, AGatheringShowsOneBoxOfTheGravestKindAndPassesQuestionsOn) {
  ScopedScriptedMessages script({Answer::Yes});
  GatheredMessages said;
  {
    const ScopedMessageRoute route(said);
    ShowMessage("first");
    EXPECT_TRUE(AskYesNo("go on?"));
    ShowMessage("second", MessageKind::Error);
  }
  // The route has ended, yet nothing has been shown: the gathering keeps its texts until
  // ShowGathered is called.
  EXPECT_TRUE(script->Messages().empty());
  said.ShowGathered("heading");
  // The call above emptied the gathering, so this one shows no box, not even for its heading.
  said.ShowGathered("nothing left");
  ASSERT_EQ(script->Messages(), std::vector<std::string>{Lines({"heading", "first", "second"})});
  EXPECT_EQ(script->log.back().kind, MessageKind::Error);
  EXPECT_EQ(script->Questions(), std::vector<std::string>{"go on?"});
}

TEST(Messages, LinesJoinsWithTheLineBreak) {
  EXPECT_EQ(Lines({"a", "", "c"}), "a\n\nc");
  EXPECT_EQ(Lines({}), "");
}

TEST(Messages, OnlyPrintableTextReachesTheUser) {
  // Each byte that cannot be shown becomes one question mark, so the marks count bytes and not
  // characters: the surrogate's three bytes give three. A C1 control gives two although it is
  // well-formed UTF-8. The nul is added as a string of length one because a literal turned into a
  // std::string ends at its first nul.
  const std::pair<std::string, std::string> cases[] = {
      {"plain text\twith a tab\nand a line", "plain text\twith a tab\nand a line"},
      {"ASCII lines only\nx= 1.5", "ASCII lines only\nx= 1.5"},
      {"bell\a and nul" + std::string(1, '\0') + " and delete\x7f", "bell? and nul? and delete?"},
      {"25.4 mm \xc2\xb0 \xe2\x80\x94 caf\xc3\xa9", "25.4 mm \xc2\xb0 \xe2\x80\x94 caf\xc3\xa9"},  // UTF-8 stays
      {"cut \xe2\x80", "cut ??"},                                                        // an unfinished sequence
      {"overlong \xc0\xaf, surrogate \xed\xa0\x80, C1 \xc2\x85", "overlong ??, surrogate ???, C1 ??"},
      {"\xff\xfe\xf8", "???"},
  };
  ScopedScriptedMessages script;
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(PrintableText(text), shown) << text;
    script->log.clear();
    ShowMessage(text);
    // The script is empty, so the safe answer comes back and is ignored; only the text that
    // reached the handler matters.
    AskYesNo(text);
    EXPECT_EQ(script->Texts(), (std::vector<std::string>{shown, shown}));
  }
}

TEST(Messages, MessageBoxHandlerMapsButtonsToAnswers) {
  MessageBoxHandler handler;
  std::string seenText;
  // The runner stands in for the dialog's own loop: it gets the box and returns the code of the
  // button a user would have pressed. The cast to a reference throws if the dialog is not a
  // message box.
  ScopedModalRunner runner([&](QDialog& dialog) {
    auto& box = dynamic_cast<QMessageBox&>(dialog);
    seenText = box.text().toStdString();
    EXPECT_NE(box.button(QMessageBox::Cancel), nullptr);
    return static_cast<int>(QMessageBox::Cancel);
  });
  // The safe answer differs from the pressed button, so a handler that merely returned the safe
  // answer would fail.
  EXPECT_EQ(handler.Ask("Save?", Buttons::YesNoCancel, Answer::No), Answer::Cancel);
  EXPECT_EQ(seenText, "Save?");
}

// Help shows the question's topic and the question stays for its answer: a script's Help
// has the question asked again, and the desktop's box does not close on it.
TEST(Messages, AQuestionsHelpShowsItsTopicAndTheQuestionWaitsForItsAnswer) {
  std::vector<int> topics;
  // The previous handler is kept to be put back at the end. This one refers to the local topics
  // and would be left with a dead reference if it stayed installed.
  const HelpHandler previous = InstallHelpHandler([&](int context) { topics.push_back(context); });
  {
    ScopedScriptedMessages script({Answer::Help, Answer::Help, Answer::Yes});
    // One call uses up all three answers: each Help shows topic 1902 and asks again, and only the
    // Yes returns.
    EXPECT_EQ(AskWithHelp("Leave?", 1902, Answer::No), Answer::Yes);
    EXPECT_EQ(topics, (std::vector<int>{1902, 1902}));
    ASSERT_EQ(script->Questions().size(), 3u);
    EXPECT_EQ(script->log[0].buttons, Buttons::YesNoHelp);
    EXPECT_EQ(QuestionHelpContext(), 0);
    // One who only ever presses Help is taken as nobody answering.
    script->answers.assign(1000, Answer::Help);
    EXPECT_EQ(AskWithHelp("Leave?", 1902, Answer::No), Answer::No);
  }
  topics.clear();
  // The script went with its block, so the desktop's handler is installed here, and before owns
  // the one it replaced until that is put back.
  auto before = InstallMessageHandler(std::make_unique<MessageBoxHandler>());
  bool closed = false;
  ScopedModalRunner runner([&](QDialog& dialog) {
    auto& box = dynamic_cast<QMessageBox&>(dialog);
    QObject::connect(&box, &QDialog::finished, [&] { closed = true; });
    // Clicked before the runner returns Yes: had Help closed the box, finished would already have
    // set the flag.
    box.button(QMessageBox::Help)->click();
    EXPECT_FALSE(closed);
    return static_cast<int>(QMessageBox::Yes);
  });
  EXPECT_EQ(AskWithHelp("Leave Tarvix3?", 1902, Answer::No), Answer::Yes);
  EXPECT_EQ(topics, std::vector<int>{1902});
  InstallMessageHandler(std::move(before));
  InstallHelpHandler(previous);
}

// A text with details: the box keeps them behind its Details button, a script records
// them, a gathering shows them with the texts it gathered, and a handler without a place
// for them shows the text alone.
TEST(Messages, DetailsStayBehindTheText) {
  {
    ScopedScriptedMessages script({Answer::Yes});
    ShowMessageWithDetails("Left tie rod cannot reach.", "the list", MessageKind::Warning);
    EXPECT_TRUE(AskYesNoWithDetails("Stop?", "the list again"));
    EXPECT_EQ(script->Texts(), (std::vector<std::string>{"Left tie rod cannot reach.", "Stop?"}));
    EXPECT_EQ(script->log[0].details, "the list");
    EXPECT_EQ(script->log[1].details, "the list again");

    // What is said inside is gathered and shown as one message, and its details must survive that
    // detour.
    InOneBox([] { ShowMessageWithDetails("gathered", "behind"); });
    EXPECT_EQ(script->log.back().text, "gathered");
    EXPECT_EQ(script->log.back().details, "behind");

    KeepingTexts keeping;
    {
      ScopedMessageRoute route(keeping);
      // KeepingTexts overrides nothing for details, so the base class's handling applies: Show
      // gets the text and the details are lost.
      ShowMessageWithDetails("alone", "dropped");
    }
    EXPECT_EQ(keeping.texts, std::vector<std::string>{"alone"});
  }
  MessageBoxHandler handler;
  std::string details;
  ScopedModalRunner runner([&](QDialog& dialog) {
    details = dynamic_cast<QMessageBox&>(dialog).detailedText().toStdString();
    return static_cast<int>(QMessageBox::Ok);
  });
  handler.ShowWithDetails(MessageKind::Warning, "text", "inside");
  // The desktop's box comes once the loop comes round.
  EXPECT_TRUE(details.empty());
  // The runner is called in here, not in ShowWithDetails, so it and the string it fills by
  // reference must still be alive.
  QApplication::processEvents();
  EXPECT_EQ(details, "inside");
}
