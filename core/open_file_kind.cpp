#include "core/open_file_kind.h"

#include "core/program_identity.h"
#include "core/trace.h"
#include "platform/messages.h"

tOfferAnswer OfferToSave(const tOpenFileKind& kind, int n, tSaveOffer why) {
  if (n < 1 || n > kind.Count() || !kind.Changed(n)) return tOfferAnswer::Go;
  Trace(std::string("OfferToSave ") + kind.Name + " " + std::to_string(n));
  const bool closing = why == tSaveOffer::Closing;
  // Every way out can be taken back, so each offers Cancel; Enter, Esc, the box's close
  // button and nobody to ask all keep the work, as Cancel does. Only Yes and No are chosen.
  const platform::Answer answer =
      platform::AskQuestion(kind.Question(n), platform::Buttons::YesNoCancel, platform::Answer::Cancel);
  if (answer == platform::Answer::No) return tOfferAnswer::Go;
  if (answer != platform::Answer::Yes) return tOfferAnswer::Stay;

  // A file without a name of its own is saved under the one the user gives it; without
  // one (Cancel in the dialog) it stays open with its changes, and the way out stops.
  std::string newName;
  if (kind.NeedsName && kind.NeedsName(n)) {
    newName = platform::AskSaveName(kind.SaveAsDialog(n));
    if (newName.empty()) return tOfferAnswer::Stay;
  }
  // What the save says is said in one box; its questions (replace the old file?) are
  // asked as it goes.
  const std::string name = newName.empty() ? kind.FileName(n) : newName;
  platform::GatheredMessages said;
  bool saved = false;
  {
    platform::ScopedMessageRoute route(said);
    saved = newName.empty() ? kind.Save(n, why) : kind.SaveAs(n, newName);
  }
  if (saved) {
    said.ShowGathered();
    return tOfferAnswer::Go;
  }
  const std::string heading = platform::Lines(
      {"Did NOT save " + name, closing ? std::string("The file stays open with its changes.")
                                       : std::string(kGeometryProgram.Name) + " stays open: no file has been closed."});
  if (said.Texts().empty()) platform::ShowMessage(heading, platform::MessageKind::Warning);
  else said.ShowGathered(heading);
  return tOfferAnswer::Stay;
}
