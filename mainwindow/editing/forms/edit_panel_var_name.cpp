// The part-name line of the edit panel's jig edits (TEditPanelWidgets): the part's name,
// the Open and Save buttons of its jig file and the "Draw body" box of the upright, and
// the notes of the jig beside the assemble panel.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "mainwindow/editing/edit_jig_files.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/forms/edit_panel_rows.h"
#include "mainwindow/editing/forms/edit_panel_widgets.h"
#include "mainwindow/state/main_window_state.h"

namespace {

// The window's control of that name (a panel built by the window's layout), or null.
template <class T>
T* WindowControl(QWidget& inside, const char* name) {
  return inside.window()->findChild<T*>(name);
}

}  // namespace

void TEditPanelWidgets::BuildVarNameLine(QWidget* labelPanel) {
  auto* panel = new QWidget(labelPanel);
  panel->setObjectName("VarNamePanel");
  panel->hide();
  controls_["VarNamePanel"] = panel;
  auto* label = new QLabel("Part name", panel);
  label->setObjectName("VarNameLabel");
  label->setGeometry(0, 2, 60, 18);
  auto* edit = new QLineEdit(panel);
  edit->setObjectName("VarNameEdit");
  edit->setGeometry(64, 0, 196, 21);
  controls_["VarNameEdit"] = edit;
  // The name is kept when the user leaves the box, not while typing.
  connect(edit, &QLineEdit::editingFinished, this, [edit] {
    if (!MainWindowState.EditsLive || !edit->isModified()) return;
    edit->setModified(false);
    StoreJigPartName(edit->text().toStdString());
  });
  const std::pair<const char*, const char*> buttons[] = {{"VarNameOpenButton", "Open"}, {"VarNameSaveButton", "Save"}};
  int left = 266;
  for (const auto& [name, caption] : buttons) {
    QPushButton* button = AddButton(name, panel);
    button->setText(caption);
    button->setGeometry(left, 0, 50, 21);
    left += 54;
  }
  Control("VarNameOpenButton")->setToolTip("Open a file with points");
  Control("VarNameSaveButton")->setToolTip("Save a file with suspension points");
  connect(static_cast<QPushButton*>(Control("VarNameOpenButton")), &QPushButton::clicked, this, [this] {
    if (VarNameOpen) VarNameOpen();
  });
  connect(static_cast<QPushButton*>(Control("VarNameSaveButton")), &QPushButton::clicked, this, [this] {
    if (VarNameSave) VarNameSave();
  });
  auto* draw = new QCheckBox("Draw body", panel);
  draw->setObjectName("JigDrawCheckBox");
  draw->setToolTip("View as Installed");
  draw->setGeometry(left + 4, 0, 90, 21);
  controls_["JigDrawCheckBox"] = draw;
}

void TEditPanelWidgets::ApplyVarNameLine() {
  const auto& panel = EditPanelState;
  // The rows' preparation says whether the line shows, where and with what name.
  QWidget* line = Control("VarNamePanel");
  line->setGeometry(8, PanelRowTop(panel.VarNamePosition), 460, 22);
  line->setVisible(panel.VarNameShown);
  auto* edit = static_cast<QLineEdit*>(Control("VarNameEdit"));
  if (!edit->hasFocus()) edit->setText(QString::fromStdString(panel.VarName));
  Control("JigDrawCheckBox")->setVisible(panel.JigDrawShown);
}

void TEditPanelWidgets::ShowJigNotes(const std::string& fileName, const std::string& description,
                                     const std::vector<std::string>& notes) {
  auto& st = MainWindowState;
  const bool live = st.EditsLive;
  st.EditsLive = false;
  auto* notesPanel = WindowControl<QWidget>(*editPanel_, "AssembleNotesPanel");
  if (notesPanel && notesPanel->isVisible()) {
    if (auto* file = WindowControl<QLabel>(*editPanel_, "AssembleNotesFileLabel"))
      file->setText(QString::fromStdString(fileName));
    auto* memo = WindowControl<QPlainTextEdit>(*editPanel_, "AssembleNotesMemo");
    if (memo && !notes.empty()) {
      QStringList lines;
      for (const std::string& line : notes) lines << QString::fromStdString(line);
      memo->setPlainText(lines.join('\n'));
    }
  }
  EditPanelState.VarName = description;
  static_cast<QLineEdit*>(Control("VarNameEdit"))->setText(QString::fromStdString(description));
  st.EditsLive = live;
}

std::string TEditPanelWidgets::VarNameText() const {
  return static_cast<QLineEdit*>(Control("VarNameEdit"))->text().toStdString();
}

std::vector<std::string> TEditPanelWidgets::JigNotesLines() const {
  std::vector<std::string> lines;
  const auto* memo = editPanel_->window()->findChild<QPlainTextEdit*>("AssembleNotesMemo");
  if (!memo || memo->toPlainText().isEmpty()) return lines;
  for (const QString& line : memo->toPlainText().split('\n')) lines.push_back(line.toStdString());
  return lines;
}
