#include "geometry/asymmetry_question.h"

#include <utility>

#include "platform/program_state.h"

namespace {

AsymmetryQuestionHook& InstalledHook() {
  static AsymmetryQuestionHook hook;
  return hook;
}

// The program starts with the plain question: the forms library installs the form.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { InstalledHook() = {}; });

}  // namespace

AsymmetryQuestionHook InstallAsymmetryQuestion(AsymmetryQuestionHook hook) {
  return std::exchange(InstalledHook(), std::move(hook));
}

platform::Answer AskAsymmetryQuestion(const tAsymmetryQuestion& question) {
  if (InstalledHook()) return InstalledHook()(question);
  return platform::AskQuestion(question.Text, platform::Buttons::YesNoCancel, platform::Answer::No);
}
