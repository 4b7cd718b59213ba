#pragma once
// How the rooms' installers show a dialog of one file: on a copy of the current record
// with the window's drawing font and, where the dialog has it, the open file itself (to
// draw its solid model).

#include <QApplication>

#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/qt/modal.h"

namespace current_record_forms {

template <class Form>
void Fill(Form& form, const tAnalysisRequest& request) {
  form.Record = request.Record;
  form.Font = request.Font;
  if constexpr (requires { form.File = request.File; }) form.File = request.File;
}

}  // namespace current_record_forms

// A dialog that only reads the copy: nothing comes back.
template <class Form>
void ShowOnCurrentRecord(const tAnalysisRequest& request) {
  Form form(QApplication::activeWindow());
  current_record_forms::Fill(form, request);
  platform::ShowModal(form);
}

// A dialog that edits the copy: it is handed back when the dialog accepts.
template <class Form>
void EditOnCurrentRecord(tAnalysisRequest& request) {
  Form form(QApplication::activeWindow());
  current_record_forms::Fill(form, request);
  platform::ShowModal(form);
  request.Accepted = form.Accepted;
  if (form.Accepted) request.Record = form.Record;
}
