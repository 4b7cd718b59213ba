// The main window's edit panel: its controls in the edit screen, the rebuild the
// screen layouts ask for, and the Edit menu's automatic update. Files > Edit geometry
// and Compute > Edit Geometry reach the panel through the edit screen's layout.

#include "mainwindow/design_panel_state.h"
#include "mainwindow/edit_panel.h"
#include "mainwindow/forms/design_panel_widgets.h"
#include "mainwindow/forms/edit_panel_widgets.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/main_window_state.h"
#include "mainwindow/symmetry_command.h"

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
}

void TMainForm::PrepareEditPanel() {
  if (editPanel_) ::PrepareEditPanel(*this);
}

void TMainForm::ShowEditPanel() {
  // The edit screen's layout gives the design panel its place; it shows while the
  // panel has values for the part edited.
  controls_.Show("DesignPanel", MainWindowState.Display.KingpinDisplayShown && DesignPanelState.PanelShown);
  ApplyControl("DesignPanel");
  if (designPanel_) designPanel_->Apply();
  controls_.Show("LabelPanel", EditPanelState.LabelPanelShown || MainWindowState.nGeoFiles > 0);
  ApplyControl("LabelPanel");
  if (editPanel_) editPanel_->Apply();
}

QWidget* TMainForm::EditPanelControl(const std::string& name) const {
  return editPanel_ ? editPanel_->Control(name) : nullptr;
}
