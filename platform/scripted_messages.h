#pragma once
// A message handler for tests: records every text and answers questions from a
// script. Install it with ScopedScriptedMessages for the length of a test. A text or
// question that comes while a paint is in progress sounds the paint alarm
// (messages.h), which the test programs turn into a failure.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace platform {

struct RecordedMessage {
  bool isQuestion = false;
  MessageKind kind = MessageKind::Information;
  Buttons buttons = Buttons::YesNo;
  std::string text;
  Answer answer = Answer::Ok;
  std::string details;  // what a box kept behind its Details button
};

class ScriptedMessageHandler : public MessageHandler {
public:
  std::vector<RecordedMessage> log;
  std::deque<Answer> answers;  // taken from the front; when empty, the safe answer
  int unscriptedQuestions = 0;
  // The names the save dialogs are given, from the front; when empty, each is cancelled.
  std::deque<std::string> saveNames;
  std::vector<SaveNameQuestion> saveNameQuestions;  // every save dialog asked for

  void Show(MessageKind kind, const std::string& text) override;
  Answer Ask(const std::string& text, Buttons buttons, Answer safeAnswer) override;
  void ShowWithDetails(MessageKind kind, const std::string& text, const std::string& details) override;
  Answer AskWithDetails(const std::string& text, const std::string& details, Buttons buttons,
                        Answer safeAnswer) override;
  std::string AskSaveName(const SaveNameQuestion& question) override;

  std::vector<std::string> Texts() const;
  std::vector<std::string> Questions() const;
  std::vector<std::string> Messages() const;  // shown texts, not questions
};

// Installs a scripted handler and restores the previous one when it ends.
class ScopedScriptedMessages {
public:
  explicit ScopedScriptedMessages(std::initializer_list<Answer> answers = {});
  ~ScopedScriptedMessages();
  ScopedScriptedMessages(const ScopedScriptedMessages&) = delete;
  ScopedScriptedMessages& operator=(const ScopedScriptedMessages&) = delete;

  ScriptedMessageHandler& operator*() { return *handler_; }
  ScriptedMessageHandler* operator->() { return handler_; }

private:
  ScriptedMessageHandler* handler_;
  std::unique_ptr<MessageHandler> previous_;
};

}  // namespace platform
