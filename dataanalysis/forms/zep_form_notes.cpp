// The analysis window's notes over its graphic, the clipboard note maker and the
// constants editor.

#include "dataanalysis/forms/edit_constants_form.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_notes.h"
#include "platform/qt/modal.h"

void TMultiZep::ConnectNotesCommands() {
  // The notes editor and the note maker are installed windows; without them the items
  // stay disabled and say why.
  if (NotesEditorInstalled()) ConnectCommand("EditNotes", [] { OpenZepNotesEditor(0); });
  if (NoteMakerInstalled()) ConnectCommand("EditNotemaker", [] { ShowNoteMaker(); });
  ConnectCommand("JunkEditConstants", [this] {
    TEditConsForm form(this);
    platform::ShowModal(form);
  });
}
