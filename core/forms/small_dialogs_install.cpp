/*
 * Connects the model's dialog hooks to real forms. The functions share one pattern: build a form
 * on the stack, copy the caller's values in, show it modally, then read the answer from the form
 * before it is destroyed. Where an answer comes back through a reference, it is written only after
 * acceptance, so a cancelled dialog leaves the caller's variable as it was. InstallSmallDialogs
 * gathers the functions into one set of hooks and hands it over.
 */
#include "core/forms/small_dialogs_install.h"

#include "core/forms/accept_cancel_form.h"
#include "core/forms/get_name_form.h"
#include "core/forms/get_real_form.h"
#include "core/forms/graph_data_form.h"
#include "core/forms/memo_lines.h"
#include "core/forms/palette_form.h"
#include "core/forms/pick_dir_form.h"
#include "core/forms/print_text_form.h"
#include "core/small_dialogs.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"

namespace {

// A null limit leaves the edit's range as the form made it. Returns whether the form was accepted.
bool InputRealWithin(const std::string& caption, const std::string& prompt, double& value,
                     const tRealDialogLimit* limit) {
  TGetRealForm form;
  form.CaptionText = caption;
  form.DescripText = prompt;
  form.Value = value;
  if (limit) {
    tNumberRange range;
    range.Minimum = limit->Minimum;
    range.AboveMinimum = limit->AboveMinimum;
    range.What = limit->What;
    // The range is in place before the form is shown, so it holds from the first edit.
    form.ValueEdit->SetRange(range);
  }
  {
    // Asked for in the middle of an action, the dialog still says what it refuses as the
    // user leaves its box.
    const platform::ScopedDialogWithUser speaking;
    // The enclosing block ends the speaking scope as soon as the dialog closes, before the result
    // is read.
    platform::ShowModal(form);
  }
  if (form.Accepted) value = form.Value;
  return form.Accepted;
}

bool InputReal(const std::string& caption, const std::string& prompt, double& value) {
  return InputRealWithin(caption, prompt, value, nullptr);
}

bool InputName(const std::string& caption, const std::string& prompt, std::string& name) {
  TGetNameForm form;
  form.CaptionText = caption;
  form.DescripText = prompt;
  form.NameText = name;
  platform::ShowModal(form);
  if (form.Accepted) name = form.NameText;
  return form.Accepted;
}

bool AcceptOrCancel(bool closeBoxAnswer) {
  TAcceptCancelForm form;
  // Preset so that closing without either button gives the answer the caller chose for the close
  // box.
  form.Accepted = closeBoxAnswer;
  platform::ShowModal(form);
  return form.Accepted;
}

bool PickDirectory(const std::string& startDirectory, std::string& picked) {
  TPickDir form;
  form.StartDirectory = startDirectory;
  platform::ShowModal(form);
  if (form.Accepted) picked = form.PickedDirectory;
  return form.Accepted;
}

int Palette(int colorNumber, int backColorNumber, bool showExtraColors) {
  TPaletteForm form;
  form.ColorNumber = colorNumber;
  form.BackColorNumber = backColorNumber;
  form.ShowExtraColors = showExtraColors;
  platform::ShowModal(form);
  // No acceptance is checked here: the caller gets whatever number the form holds at the end,
  // which is the colorNumber passed in if the form never changed it.
  return form.ColorNumber;
}

bool GraphData(const std::string& graphName, bool doGraph, TGraphDataRecord& record) {
  TGeoGraphDataDialogForm form;
  form.GraphName = graphName;
  form.DoGraph = doGraph;
  // The form edits its own copy of the record, so changes dropped by a cancel never reach the
  // caller.
  form.GraphData = record;
  platform::ShowModal(form);
  if (form.Accepted) record = form.GraphData;
  return form.Accepted;
}

void PrintHeadedText(const std::vector<std::string>& lines, const tTextHeadings& headings) {
  // Texts of the model come in columns: a fixed-pitch memo keeps them aligned.
  QPlainTextEdit memo;
  memo.setFont(platform::FixedPitchFont());
  SetMemoLines(memo, lines);
  TPrintText form;
  // The form gets only a pointer. The memo is declared before the form and so is destroyed after
  // it, which keeps the pointer valid for the form's whole life; keep that order.
  form.PassMemo = &memo;
  form.Headings = headings;
  platform::ShowModal(form);
}

void PrintText(const std::vector<std::string>& lines) { PrintHeadedText(lines, {}); }

}  // namespace

void InstallSmallDialogs() {
  tSmallDialogHooks hooks;
  hooks.InputReal = InputReal;
  // The hook takes the limit by reference while the shared function takes a pointer, where null
  // means no limit. The address is needed only during the call, because the dialog has closed by
  // the time it returns.
  hooks.InputRealWithin = [](const std::string& caption, const std::string& prompt, double& value,
                             const tRealDialogLimit& limit) { return InputRealWithin(caption, prompt, value, &limit); };
  hooks.InputName = InputName;
  hooks.AcceptOrCancel = AcceptOrCancel;
  hooks.PickDirectory = PickDirectory;
  hooks.PrintText = PrintText;
  hooks.PrintHeadedText = PrintHeadedText;
  hooks.GraphData = GraphData;
  hooks.Palette = Palette;
  InstallSmallDialogHooks(std::move(hooks));
}
