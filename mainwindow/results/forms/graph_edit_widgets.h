#pragma once
// The graph edit panel's controls inside GraphEditPanel: the point chooser and the smart
// scaling box (the window's), and, made here, the scale and coordinate boxes, the X, Y,
// Z and length scroll bars, the side buttons, Reset, "&Iterative limits" and the labels
// of the length, check value, count, time and the smart scaling of the last graph drawn.
// Every entry goes to mainwindow/results/graph_edit.h; Apply shows GraphEditState. The
// scale and coordinate boxes judge what is typed as every number box does: a refused text
// stays red and the panel keeps the value from before the typing.

#include <array>
#include <map>
#include <string>
#include <QObject>

class QAbstractButton;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;
class TNumberEdit;
class tMainWindowHooks;

class TGraphEditWidgets : public QObject {
public:
  TGraphEditWidgets(QWidget* panel, QComboBox* pointCombo, QAbstractButton* smartBox, tMainWindowHooks& hooks);

  // Copies the panel's state onto the controls, with their handlers quiet.
  void Apply();
  // The control of that name (GraphEditXScrollBar, GraphEditDebug1Label, ...), or null.
  QWidget* Control(const std::string& name) const;

private:
  QLabel* NewLabel(QWidget* panel, const std::string& name, const char* caption, int left, int top, int width);
  QPushButton* NewButton(QWidget* panel, const std::string& name, const char* caption, int left, int top, int width);
  void Keep(QWidget* widget, const std::string& name);

  tMainWindowHooks& hooks_;
  QComboBox* combo_;
  TNumberEdit* scaleEdit_ = nullptr;
  std::array<TNumberEdit*, 3> edits_{};
  std::array<QScrollBar*, 4> bars_{};
  std::map<std::string, QWidget*> controls_;
};
