#pragma once
// Lets the user choose a folder from a volume box and a folder tree.
//   TPickDir form; form.StartDirectory = folder; platform::ShowModal(form);
//   if (form.Accepted) folder = form.PickedDirectory;

#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QTreeView>

#include "core/forms/dialog_form.h"

class TPickDir : public TDialogForm {
  Q_OBJECT
public:
  explicit TPickDir(QWidget* parent = nullptr);

  // In: the folder to open at (empty: the current folder).
  std::string StartDirectory;
  // Out: the folder chosen.
  std::string PickedDirectory;
  // True after Pick; false after Cancel and after the close box.
  bool Accepted = false;

  QComboBox* DriveComboBox1;
  QTreeView* DirectoryListBox1;
  QLabel* ResultLabel;
  QPushButton* PickButton;
  QPushButton* CancelButton;

  // The folder the tree shows; setting it counts as the user's choice.
  QString Directory() const;
  void SetDirectory(const QString& folder);

protected:
  void FormActivate() override;

private:
  void DriveComboBox1Change(int index);
  void DirectoryListBox1Change();
  void PickButtonClick();
  void CancelButtonClick();
  void MoveTreeTo(const QString& folder);

  QFileSystemModel* folders_;
  bool selected_ = false;
  bool filling_ = false;
};
