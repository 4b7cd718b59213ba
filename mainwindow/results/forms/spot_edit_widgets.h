#pragma once
// The spot edit panel's controls inside SpotEditPanel: the point chooser, the X, Y and
// Z boxes with their arrows and the labels of the values before editing, and "Undo".
// Every entry goes to mainwindow/results/spot_edit.h; Apply shows SpotEditState. The boxes
// judge what is typed as every number box does: a refused text stays red and the point
// keeps the value from before the typing.

#include <array>
#include <map>
#include <string>
#include <QObject>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class TNumberEdit;
class tMainWindowHooks;

class TSpotEditWidgets : public QObject {
public:
  TSpotEditWidgets(QWidget* panel, tMainWindowHooks& hooks);

  // Copies the panel's state onto the controls, with their handlers quiet.
  void Apply();
  // The control of that name (SpotXEdit, SpotEditUndoButton, ...), or null.
  QWidget* Control(const std::string& name) const;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  tMainWindowHooks& hooks_;
  QComboBox* combo_ = nullptr;
  std::array<TNumberEdit*, 3> edits_{};
  std::array<QLabel*, 3> origLabels_{};
  std::map<std::string, QWidget*> controls_;
};
