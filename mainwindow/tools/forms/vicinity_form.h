#pragma once
// "Vicinity Check": a folder list, the geometry files selected in the chosen folder and
// the statistics of their main points. Enter on a folder of the list makes it the chosen
// folder, a double click also selects its files; Select Files lists its .gem files and
// Process Points reads them. The chosen folder stays for the next opening.
//   TVicinityForm form; platform::ShowModal(form);

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"

class TVicinityForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TVicinityForm(QWidget* parent = nullptr);

  // The folder list: ".." for the folder above, then the folders in the chosen one.
  QListWidget* DirListBox;
  QLabel* DirectoryLabel;
  QWidget *FilesPanel, *ResultsPanel, *ButtonPanel;
  QLabel *CountLabel, *ProcessLabel;
  QListWidget *FilesListBox, *ResultsListBox;
  QComboBox* HighlightComboBox;
  TPaintBox* PaintBox1;
  QPushButton *QuitButton, *SelectFilesButton, *ProcessButton;
  QCheckBox* PlotCheckBox;

  // The folder whose files Select Files lists.
  const std::string& Folder() const { return folder_; }

protected:
  void FormActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FormResize() override;

private:
  void DirListBoxChange(QListWidgetItem* item);
  void DirListBoxDblClick(QListWidgetItem* item);
  void SelectFilesButtonClick();
  void ProcessButtonClick();
  void HighlightComboBoxChange(int index);
  void PaintBox1Paint(platform::Canvas& canvas);
  // Makes the folder the chosen one and lists its folders.
  void ChooseFolder(const std::string& folder);

  std::string folder_;
};
