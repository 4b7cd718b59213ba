#pragma once
// The design panel's own controls inside the edit panel's DesignPanel: eight caption
// lines, six value boxes with spin buttons and start-value labels, Implement and
// Cancel, and the design slider in DesignSliderPanel. They show DesignPanelState
// (mainwindow/editing/design_panel_state.h) and hand every entry and click to the model
// routines; the window owns them through Qt.

#include <QObject>
#include <map>
#include <string>

class QEvent;
class QWidget;
class tMainWindowHooks;

class TDesignPanelWidgets : public QObject {
public:
  TDesignPanelWidgets(QWidget* designPanel, QWidget* sliderPanel, QWidget* scaleEdit, tMainWindowHooks& hooks);

  // Copies the panel's state onto the controls, with the change handlers off.
  void Apply();
  // The control of that name (Design3Edit, ImplementButton, DesignSliderScrollBar, ...), or null.
  QWidget* Control(const std::string& name) const;

protected:
  // Any move, resize or show of the panel or of the slider's controls the window
  // places arranges the panel again for its width.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // One line per design line when the panel is wide enough; otherwise each caption
  // over its value box, spin button and start value, shown lines packed from the top.
  void Arrange();
  void ArrangeSlider(bool wide);
  // Whether a slider of that width holds its caption on the row of its scale box.
  bool SliderCaptionBesideScale(int width) const;
  void Place(const char* name, int left, int top, int width, int height);

  void BuildLine(int k, QWidget* panel);
  void BuildSlider(QWidget* sliderPanel, QWidget* scaleEdit);

  tMainWindowHooks& hooks_;
  QWidget* designPanel_;
  bool applying_ = false, arranging_ = false;
  std::map<std::string, QWidget*> controls_;
};
