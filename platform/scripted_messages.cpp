/*
 * Stands in for message boxes: texts and questions go into `log`, and replies come from queues the
 * test fills beforehand. The variants with details run the plain call first and then complete the
 * entry it has just added. ScopedScriptedMessages puts such a handler in place and holds the
 * earlier one until its destructor.
 */
#include "platform/scripted_messages.h"

namespace platform {

void ScriptedMessageHandler::Show(MessageKind kind, const std::string& text) {
  CheckNotPainting(text);
  // Buttons and answer are mere fillers here; isQuestion false tells readers to ignore them.
  log.push_back({false, kind, Buttons::YesNo, text, Answer::Ok, {}});
}

Answer ScriptedMessageHandler::Ask(const std::string& text, Buttons buttons, Answer safeAnswer) {
  CheckNotPainting(text);
  Answer answer = safeAnswer;
  // An empty script is no failure here: the safe answer is given and the question counted, so a
  // test can check the count.
  if (answers.empty()) {
    ++unscriptedQuestions;
  } else {
    answer = answers.front();
    answers.pop_front();
  }
  log.push_back({true, MessageKind::Information, buttons, text, answer, {}});
  return answer;
}

std::string ScriptedMessageHandler::AskSaveName(const SaveNameQuestion& question) {
  // Recorded before the queue is looked at, so a cancelled dialog is listed too.
  saveNameQuestions.push_back(question);
  if (saveNames.empty()) return "";
  std::string name = saveNames.front();
  saveNames.pop_front();
  return name;
}

void ScriptedMessageHandler::ShowWithDetails(MessageKind kind, const std::string& text, const std::string& details) {
  Show(kind, text);
  // Relies on Show having added its entry last.
  log.back().details = details;
}

Answer ScriptedMessageHandler::AskWithDetails(const std::string& text, const std::string& details, Buttons buttons,
                                              Answer safeAnswer) {
  const Answer answer = Ask(text, buttons, safeAnswer);
  log.back().details = details;
  return answer;
}

std::vector<std::string> ScriptedMessageHandler::Texts() const {
  std::vector<std::string> texts;
  for (const auto& entry : log) texts.push_back(entry.text);
  return texts;
}

std::vector<std::string> ScriptedMessageHandler::Questions() const {
  std::vector<std::string> texts;
  for (const auto& entry : log)
    if (entry.isQuestion) texts.push_back(entry.text);
  return texts;
}

std::vector<std::string> ScriptedMessageHandler::Messages() const {
  std::vector<std::string> texts;
  for (const auto& entry : log)
    if (!entry.isQuestion) texts.push_back(entry.text);
  return texts;
}

ScopedScriptedMessages::ScopedScriptedMessages(std::initializer_list<Answer> answers) {
  auto handler = std::make_unique<ScriptedMessageHandler>();
  handler->answers.assign(answers.begin(), answers.end());
  // Taken before the move empties `handler`; the pointer does not own.
  handler_ = handler.get();
  previous_ = InstallMessageHandler(std::move(handler));
}

// Nested scopes must end in reverse order, or the wrong handler is put back.
ScopedScriptedMessages::~ScopedScriptedMessages() { InstallMessageHandler(std::move(previous_)); }

}  // namespace platform
