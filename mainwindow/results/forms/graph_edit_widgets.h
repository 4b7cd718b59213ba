#pragma once
// The graph edit panel's controls inside GraphEditPanel: the point chooser and the smart
// scaling box (the window's), and, made here, the scale and coordinate boxes, the X, Y,
// Z and length scroll bars, the side buttons, Reset, "&Iterative limits" and the labels
// of the length, check value, count, time and the smart scaling of the last graph drawn.
// Every entry goes to mainwindow/results/graph_edit.h; Apply shows GraphEditState.

#include <array>
#include <map>
#include <string>
#include <QObject>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;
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
  QLineEdit* scaleEdit_ = nullptr;
  std::array<QLineEdit*, 3> edits_{};
  std::array<QScrollBar*, 4> bars_{};
  std::map<std::string, QWidget*> controls_;
};
