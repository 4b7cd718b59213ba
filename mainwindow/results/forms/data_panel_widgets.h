#pragma once
// The data panel's controls as the user drives them: the X and Y choosers, "Update"
// (made here, inside DataUpdatePanel), "Width", and the six graphs' paint boxes, whose
// left button opens a graph's dialog and whose other buttons zoom it. They hand every
// choice to mainwindow/results/data_panel.h and graph_commands.h; the window owns them
// through Qt.

#include <array>
#include <functional>
#include <string>
#include <QObject>

class QComboBox;
class QPushButton;
class QWidget;
class tMainWindowHooks;

class TDataPanelWidgets : public QObject {
public:
  // `control` finds the window's controls by name.
  TDataPanelWidgets(const std::function<QWidget*(const std::string&)>& control, tMainWindowHooks& hooks,
                    QObject* parent);

  // The choosers show the X kind and the graphs' variables (the Y lists are refilled
  // from the current file's results), without running their handlers.
  void ShowVariables();

  QPushButton* DataUpdateButton = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void YvarChanged(int n);

  tMainWindowHooks& hooks_;
  QComboBox* xCombo_ = nullptr;
  std::array<QComboBox*, 6> yCombos_{};
  std::array<QWidget*, 6> boxes_{};
};
