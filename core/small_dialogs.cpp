/*
 * Forwards each dialog call to a replaceable function in one shared set of hooks. A call whose
 * hook is empty returns the cancelled answer.
 */
#include "core/small_dialogs.h"

#include "platform/program_state.h"

namespace {

// Built on first use, so code that runs during static initialization in another source file
// already finds it constructed.
tSmallDialogHooks& Hooks() {
  static tSmallDialogHooks hooks;
  return hooks;
}

// The program starts without dialogs: the forms library installs them.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { Hooks() = {}; });

}  // namespace

tSmallDialogHooks InstallSmallDialogHooks(tSmallDialogHooks hooks) {
  // The old set is moved out before the new one takes its place; a caller can install the returned
  // set again to restore it.
  auto previous = std::move(Hooks());
  Hooks() = std::move(hooks);
  return previous;
}

bool InputRealDialog(const std::string& caption, const std::string& prompt, double& value) {
  // The test comes first because calling an empty std::function throws.
  return Hooks().InputReal && Hooks().InputReal(caption, prompt, value);
}

bool InputRealDialog(const std::string& caption, const std::string& prompt, double& value,
                     const tRealDialogLimit& limit) {
  if (Hooks().InputRealWithin) return Hooks().InputRealWithin(caption, prompt, value, limit);
  // The question works on a copy, so an answer below the limit leaves the caller's value alone.
  double answer = value;
  if (!InputRealDialog(caption, prompt, answer)) return false;
  // The negated comparisons also refuse NaN. With a minimum of 0, an answer of 0 passes only when
  // AboveMinimum is false.
  if (limit.AboveMinimum ? !(answer > limit.Minimum) : !(answer >= limit.Minimum)) return false;
  value = answer;
  return true;
}

bool InputNameDialog(const std::string& caption, const std::string& prompt, std::string& name) {
  return Hooks().InputName && Hooks().InputName(caption, prompt, name);
}

bool AcceptOrCancelDialog(bool closeBoxAnswer) {
  return Hooks().AcceptOrCancel && Hooks().AcceptOrCancel(closeBoxAnswer);
}

bool PickDirectoryDialog(const std::string& startDirectory, std::string& picked) {
  return Hooks().PickDirectory && Hooks().PickDirectory(startDirectory, picked);
}

void PrintTextDialog(const std::vector<std::string>& lines, const tTextHeadings& headings) {
  if ((headings.Lines > 0 || headings.LabelWidth > 0) && Hooks().PrintHeadedText) Hooks().PrintHeadedText(lines, headings);
  else if (Hooks().PrintText) Hooks().PrintText(lines);
}

bool GraphDataDialog(const std::string& graphName, bool doGraph, TGraphDataRecord& record) {
  return Hooks().GraphData && Hooks().GraphData(graphName, doGraph, record);
}

int PaletteDialog(int colorNumber, int backColorNumber, bool showExtraColors) {
  return Hooks().Palette ? Hooks().Palette(colorNumber, backColorNumber, showExtraColors) : -1;
}
