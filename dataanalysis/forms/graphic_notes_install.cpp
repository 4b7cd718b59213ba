/*
 * Registers one callback for the notes editor and one for the note maker; each call builds a fresh
 * form on the stack, shows it modally and destroys it on return, with the editor's request copied
 * in before it is shown.
 */
#include "dataanalysis/forms/graphic_notes_install.h"

#include "dataanalysis/forms/note_maker_form.h"
#include "dataanalysis/forms/notes_form.h"
#include "mainwindow/state/graphic_notes_windows.h"
#include "platform/qt/modal.h"

void InstallGraphicNotesWindows() {
  InstallNotesEditorWindow([](const tNotesEditorRequest& request) {
    TNotesForm form;
    form.NoteMode = request.NoteMode;
    form.NoteDragX1 = request.NoteDragX1;
    form.NoteDragY1 = request.NoteDragY1;
    form.NoteDragX2 = request.NoteDragX2;
    form.NoteDragY2 = request.NoteDragY2;
    form.NoteCursorPoint = request.NoteCursorPoint;
    form.NoteCursorValue = request.NoteCursorValue;
    platform::ShowModal(form);
  });
  InstallNoteMakerWindow([] {
    TNoteMakerForm form;
    platform::ShowModal(form);
  });
}
