#pragma once
// The design panel's own controls inside the edit panel's DesignPanel: eight caption
// lines, six value boxes with spin buttons and start-value labels, Implement and
// Cancel, and the design slider in DesignSliderPanel. They show DesignPanelState
// (mainwindow/editing/design_panel_state.h) and hand every entry and click to the model
// routines; the window owns them through Qt.

#include <QObject>
#include <map>
#include <string>

class QWidget;
class tMainWindowHooks;

class TDesignPanelWidgets : public QObject {
public:
  TDesignPanelWidgets(QWidget* designPanel, QWidget* sliderPanel, QWidget* scaleEdit, tMainWindowHooks& hooks);

  // Copies the panel's state onto the controls, with the change handlers off.
  void Apply();
  // The control of that name (Design3Edit, ImplementButton, DesignSliderScrollBar, ...), or null.
  QWidget* Control(const std::string& name) const;

private:
  void BuildLine(int k, QWidget* panel);
  void BuildSlider(QWidget* sliderPanel, QWidget* scaleEdit);

  tMainWindowHooks& hooks_;
  bool applying_ = false;
  std::map<std::string, QWidget*> controls_;
};
