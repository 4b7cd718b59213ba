// The main window's edit panel: its controls in the edit screen, the rebuild the
// screen layouts ask for, the Design menu's designs and the Edit menu's automatic
// update. Files > Edit geometry and Compute > Edit Geometry reach the panel through
// the edit screen's layout.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>
#include <string>
#include <vector>

#include "mainwindow/editing/design_panel.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_row_handlers.h"
#include "mainwindow/editing/forms/design_panel_widgets.h"
#include "mainwindow/editing/forms/edit_panel_widgets.h"
#include "mainwindow/editing/symmetry_command.h"
#include "mainwindow/forms/assemble_panel_widgets.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"

namespace {

// Joins the Design menu's items to their designs; each checks the suspension its design suits.
void ConnectDesignCommands(TMainForm& form) {
  for (const tDesignCommand& command : DesignCommands())
    form.ConnectCommand(command.Item, [&form, &command] { RunDesignCommand(command, form); });
  // The outside measuring system's item says only that it is not there.
  form.ConnectCommand("DesignTamselMenu", [] {
    platform::ShowMessage("Design: Tamsel Measurements: the outside measuring system is not part of this version.");
  });
  // The point the upright turns about in the build targets 13 to 16.
  const char* rotations[] = {"BuildRotationContactMenu", "BuildRotationHubMenu", "BuildRotationLowerBJMenu",
                             "BuildRotationUpperBJMenu", "BuildRotationSteeringMenu"};
  for (int k = 0; k < 5; ++k)
    form.ConnectCommand(rotations[k], [&form, k] {
      MainWindowState.Display.BuildRotation = k;
      form.PrepareMenus();
    });
}

}  // namespace

void TMainForm::ConnectEditCommands() {
  editPanel_ = new TEditPanelWidgets(ControlWidget("EditPanel"), ControlWidget("LabelPanel"), *this);
  designPanel_ = new TDesignPanelWidgets(ControlWidget("DesignPanel"), ControlWidget("DesignSliderPanel"),
                                         ControlWidget("DesignScaleEdit"), *this);
  ConnectDesignCommands(*this);
  const auto autoUpdate = [this](bool on) {
    MainWindowState.AllowAutoUpdate = on;
    PrepareMenus();
  };
  ConnectCommand("EditAllowAutoUpdateOn", [autoUpdate] { autoUpdate(true); });
  ConnectCommand("EditAllowAutoUpdateOff", [autoUpdate] { autoUpdate(false); });
  ConnectCommand("BuildSymmetry", [this] { BuildSymmetryClick(*this); });
  ConnectNotesBoxes();
}

// The notes memo and the description box store what the user types into the file.
void TMainForm::ConnectNotesBoxes() {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(ControlWidget("EditMemo")))
    connect(memo, &QPlainTextEdit::textChanged, this, [memo] {
      if (!MainWindowState.EditsLive) return;
      std::vector<std::string> lines;
      for (const QString& line : memo->toPlainText().split('\n')) lines.push_back(line.toStdString());
      const std::vector<std::string> typed = lines;
      EditMemoChange(lines);
      // A blank eleventh line is taken away again, and a refused line with it. The cursor
      // goes back to where the user was, before the keys that were given back.
      if (lines != typed) {
        QStringList keptLines;
        for (const std::string& line : lines) keptLines << QString::fromStdString(line);
        const QString kept = keptLines.join('\n');
        const qsizetype added = memo->toPlainText().size() - kept.size();
        const qsizetype place = std::clamp<qsizetype>(memo->textCursor().position() - added, 0, kept.size());
        const QSignalBlocker quiet(memo);
        memo->setPlainText(kept);
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(static_cast<int>(place));
        memo->setTextCursor(cursor);
      }
    });
  if (auto* description = qobject_cast<QLineEdit*>(ControlWidget("DesignDescripEdit")))
    connect(description, &QLineEdit::textEdited, this,
            [](const QString& text) { DesignDescripEditChange(text.toStdString()); });
}

void TMainForm::PrepareEditPanel() {
  if (editPanel_) ::PrepareEditPanel(*this);
}

void TMainForm::ShowEditPanel() {
  // The editor takes its new bounds first: its rows and part buttons are placed by its size.
  ApplyControl("EditPanel");
  // The edit screen's layout gives the design panel its place; it shows while the
  // panel has values for the part edited.
  controls_.Show("DesignPanel", MainWindowState.Display.KingpinDisplayShown && DesignPanelState.PanelShown);
  ApplyControl("DesignPanel");
  if (designPanel_) designPanel_->Apply();
  if (assemblePanel_) assemblePanel_->Apply();
  controls_.Show("LabelPanel", EditPanelState.LabelPanelShown || MainWindowState.nGeoFiles > 0);
  ApplyControl("LabelPanel");
  if (editPanel_) editPanel_->Apply();
  // The memo and the description box stand in the rows' panel, in the rows' place: under
  // the panel's side and coordinates line, the memo under the description, and above the
  // file line and Undo at the panel's foot.
  const tEditPanelState& panel = EditPanelState;
  const tBounds edit = controls_.Bounds("EditPanel"), label = controls_.Bounds("LabelPanel");
  int top = 0, foot = label.Height;
  for (const char* name : {"SideLabel", "CoordsLabel"})
    if (const QWidget* header = EditPanelControl(name); header && !header->isHidden())
      top = std::max(top, header->geometry().bottom() + 1);
  for (const char* name : {"FilenameLabel", "UndoEditButton"})
    if (const QWidget* below = EditPanelControl(name); below && !below->isHidden())
      foot = std::min(foot, below->y());
  const int description = std::max(32, top + 4);
  controls_.Place("DesignDescripLabel", {8, description, 72, 13});
  controls_.Place("DesignDescripEdit", {80, description, label.Width - 88, 21});
  controls_.Show("DesignDescripLabel", panel.DescriptionShown);
  controls_.Show("DesignDescripEdit", panel.DescriptionShown);
  const int memoTop = std::max(panel.MemoTop, panel.DescriptionShown ? description + 26 : top + 4);
  controls_.Place("EditMemo", {8, memoTop, label.Width - 16,
                               std::min(edit.Height - panel.MemoHeightMargin, foot - 4 - memoTop)});
  controls_.Show("EditMemo", panel.MemoShown);
  for (const char* name : {"EditMemo", "DesignDescripLabel", "DesignDescripEdit"}) ApplyControl(name);
  QStringList lines;
  for (const std::string& line : panel.MemoLines) lines << QString::fromStdString(line);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(ControlWidget("EditMemo")); memo && memo->toPlainText() != lines.join('\n'))
    memo->setPlainText(lines.join('\n'));
  if (auto* description = qobject_cast<QLineEdit*>(ControlWidget("DesignDescripEdit")))
    description->setText(QString::fromStdString(panel.Description));
  // The pictures show the part now edited, wherever the screen before left their boxes.
  DrawPicturesAnew();
}

QWidget* TMainForm::EditPanelControl(const std::string& name) const {
  return editPanel_ ? editPanel_->Control(name) : nullptr;
}
