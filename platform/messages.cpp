#include "platform/messages.h"

#include <iostream>

namespace platform {
namespace {

std::unique_ptr<MessageHandler>& Installed() {
  static std::unique_ptr<MessageHandler> handler;
  return handler;
}

MessageHandler& Current() {
  static StderrMessageHandler fallback;
  auto& installed = Installed();
  return installed ? *installed : static_cast<MessageHandler&>(fallback);
}

const char* KindWord(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error: return "error";
    case MessageKind::Warning: return "warning";
    case MessageKind::Note: return "note";
    case MessageKind::Information: break;
  }
  return "information";
}

const char* AnswerWord(Answer answer) {
  switch (answer) {
    case Answer::Ok: return "OK";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Cancel: return "Cancel";
    case Answer::Help: return "Help";
  }
  return "?";
}

}  // namespace

void ShowMessage(const std::string& text, MessageKind kind) { Current().Show(kind, text); }

Answer AskQuestion(const std::string& text, Buttons buttons, Answer safeAnswer) {
  return Current().Ask(text, buttons, safeAnswer);
}

bool AskYesNo(const std::string& text, bool safeAnswerIsYes) {
  return AskQuestion(text, Buttons::YesNo, safeAnswerIsYes ? Answer::Yes : Answer::No) == Answer::Yes;
}

bool AskOkCancel(const std::string& text) {
  return AskQuestion(text, Buttons::OkCancel, Answer::Cancel) == Answer::Ok;
}

std::unique_ptr<MessageHandler> InstallMessageHandler(std::unique_ptr<MessageHandler> handler) {
  auto previous = std::move(Installed());
  Installed() = std::move(handler);
  return previous;
}

void StderrMessageHandler::Show(MessageKind kind, const std::string& text) {
  std::cerr << "[" << KindWord(kind) << "] " << text << std::endl;
}

Answer StderrMessageHandler::Ask(const std::string& text, Buttons, Answer safeAnswer) {
  std::cerr << "[question] " << text << std::endl
            << "[answered " << AnswerWord(safeAnswer) << " without asking]" << std::endl;
  return safeAnswer;
}

std::string Lines(std::initializer_list<std::string> lines) { return Lines(std::span<const std::string>(lines.begin(), lines.size())); }

std::string Lines(std::span<const std::string> lines) {
  std::string joined;
  bool first = true;
  for (const auto& line : lines) {
    if (!first) joined += kLineBreak;
    joined += line;
    first = false;
  }
  return joined;
}

}  // namespace platform
