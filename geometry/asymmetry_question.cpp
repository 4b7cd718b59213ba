#include "geometry/asymmetry_question.h"

#include <utility>

namespace {

AsymmetryQuestionHook& InstalledHook() {
  static AsymmetryQuestionHook hook;
  return hook;
}

}  // namespace

AsymmetryQuestionHook InstallAsymmetryQuestion(AsymmetryQuestionHook hook) {
  return std::exchange(InstalledHook(), std::move(hook));
}

platform::Answer AskAsymmetryQuestion(const tAsymmetryQuestion& question) {
  if (InstalledHook()) return InstalledHook()(question);
  return platform::AskQuestion(question.Text, platform::Buttons::YesNoCancel, platform::Answer::No);
}
