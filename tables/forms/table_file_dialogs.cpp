#include "tables/forms/table_file_dialogs.h"

#include <QFileDialog>

#include "platform/qt/modal.h"

namespace {

std::string Chosen(QFileDialog& dialog) {
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first().toStdString();
}

}  // namespace

std::string AskTableFileToOpen(QWidget* parent, const QString& folder) {
  QFileDialog dialog(parent, "Open a Geometry Table file", folder, "*.TBL Geometry Table file (*.TBL *.tbl)");
  dialog.setObjectName("TableOpenDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix("TBL");
  return Chosen(dialog);
}

std::string AskTableFileToSave(QWidget* parent, const QString& folder, const QString& current) {
  QFileDialog dialog(parent, "Save a Geo Table file", folder, "*.TBL Geo Table files (*.TBL *.tbl)");
  dialog.setObjectName("TableSaveDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("tbl");
  dialog.selectFile(current);
  return Chosen(dialog);
}
