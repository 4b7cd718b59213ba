#pragma once
// The edit panel's own controls inside the main window's edit screen: the side
// buttons, the part buttons, the titles and the nine rows of X, Y and Z boxes. They
// show EditPanelState (mainwindow/editing/edit_panel_state.h) and hand every click and every
// finished entry to the model routines; the window owns them through Qt.

#include <QObject>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "mainwindow/editing/edit_panel_state.h"

class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TEditPanelRows;
class TNumberEdit;
class tMainWindowHooks;

class TEditPanelWidgets : public QObject {
public:
  // Builds the controls into the window's EditPanel and its LabelPanel.
  TEditPanelWidgets(QWidget* editPanel, QWidget* labelPanel, tMainWindowHooks& hooks);

  // Copies the panel's state onto the controls, with the change handlers off.
  void Apply();
  // The control of that name (Var5ZEdit, SuspensionButton, SideLabel, ...), or null.
  QWidget* Control(const std::string& name) const;

  // The part-name line of a jig edit: the part's name and the buttons that open and
  // save its jig file (the window runs the dialogs), shown for the jig edit numbers.
  std::function<void()> VarNameOpen, VarNameSave;
  // The jig's file name, part name and notes after its file was opened.
  void ShowJigNotes(const std::string& fileName, const std::string& description,
                    const std::vector<std::string>& notes);
  std::string VarNameText() const;
  // The notes memo's lines; none while it is empty.
  std::vector<std::string> JigNotesLines() const;

protected:
  // Entering a box, and double clicks on a box (the compare dialog) or a row's label.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct tRowWidgets {
    QWidget* panel = nullptr;
    QLabel* label = nullptr;
    std::array<TNumberEdit*, 3> boxes{};
    std::array<QWidget*, 3> upDowns{};
  };
  void BuildRow(int r, QWidget* labelPanel, const QFont& fixedPitch);
  void BuildUpDown(int r, tAxis axis, QWidget* rowPanel);
  TNumberEdit* Box(int r, tAxis axis) const;
  // The value in force of a box: typed, or given back when the box refused its text.
  void BoxEdited(int r, tAxis axis);
  void BoxFinished(int r, tAxis axis);
  // The rows' boxes move on by this much where a caption is wider than its column.
  int RowCaptionShift() const;
  void ApplyRow(int r, int shift);
  void ApplyColor(TNumberEdit& box, tBoxColor color);
  QPushButton* AddButton(const std::string& name, QWidget* parent);
  void BuildVarNameLine(QWidget* labelPanel);
  void ApplyVarNameLine();
  void ConnectOptionBoxes();

  QWidget* editPanel_;
  tMainWindowHooks& hooks_;
  std::array<tRowWidgets, kEditRows + 1> rows_{};
  QLabel* sideLabel_ = nullptr;
  QLabel* coordsLabel_ = nullptr;
  QLabel* filenameLabel_ = nullptr;
  std::array<QLabel*, 3> headings_{};  // "X fore-aft", "Y width", "Z vertical"
  std::map<std::string, QWidget*> controls_;
  // The check values, headings, name row and option panels around the rows.
  TEditPanelRows* lines_ = nullptr;
};
