/*
 * Sets up Qt's file dialog for opening or saving a table file, shows it modally and hands back the
 * chosen path as a std::string. Both functions pick captions, filter and suffix by `quick` and
 * leave the showing and the reading of the result to Chosen, so an empty string means that no file
 * was picked.
 */
#include "tables/forms/table_file_dialogs.h"

#include <QFileDialog>

#include "platform/qt/modal.h"

namespace {

std::string Chosen(QFileDialog& dialog) {
  // Acceptance alone is not enough: first() needs a non-empty list, so that is checked too.
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

std::string AskTableFileToOpen(QWidget* parent, const QString& folder, bool quick) {
  QFileDialog dialog(parent, quick ? "Open a Geometry Quick Table file" : "Open a Geometry Table file", folder,
                     quick ? "*.TBQ Geometry Quick Table file (*.TBQ *.tbq)" : "*.TBL Geometry Table file (*.TBL *.tbl)");
  dialog.setObjectName("TableOpenDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(quick ? "TBQ" : "TBL");
  return Chosen(dialog);
}

std::string AskTableFileToSave(QWidget* parent, const QString& folder, const QString& current, bool quick) {
  QFileDialog dialog(parent, quick ? "Save a Quick Table file" : "Save a Geo Table file", folder,
                     quick ? "*.TBQ Quick Table files (*.TBQ *.tbq)" : "*.TBL Geo Table files (*.TBL *.tbl)");
  dialog.setObjectName("TableSaveDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(quick ? "tbq" : "tbl");
  dialog.selectFile(current);
  return Chosen(dialog);
}
