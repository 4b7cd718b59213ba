#pragma once
// The assemble panels' own controls inside the main window's AssembleDoubleAAPanel,
// AssembleMacPanel, AssembleRearaxlePanel and JigAcceptPanel (the panels and their radio
// groups are the window's): the target boxes with their labels, the height label, and
// the Compute, Accept, Cancel and Help buttons with their "need" panels. A button whose
// command is not built is disabled and its hint says why. They show AssemblePanelState
// (mainwindow/editing/assemble_panels.h) and hand every click and entry to the model routines.

#include <QObject>
#include <map>
#include <string>

class QWidget;
class TMainForm;
enum class tAssembleBox;

class TAssemblePanelWidgets : public QObject {
public:
  explicit TAssemblePanelWidgets(TMainForm& form);

  // Copies the panels' state onto the controls, with the handlers off.
  void Apply();
  // A control of the panels (AssembleCamberEdit, AssembleHeightLabel, ...), or null.
  QWidget* Control(const std::string& name) const;

private:
  void BuildBoxes();
  void BuildButtons();
  // The panels lay their controls out by their texts, in grids.
  void ArrangeFront();
  void ArrangeRear();
  void ConnectGroups();
  QWidget* Add(QWidget* widget, const std::string& name);
  // A target box and its label in the panel.
  void AddBox(tAssembleBox box, const char* caption, const char* hint, QWidget* panel);

  TMainForm& form_;
  bool applying_ = false;
  int paintBoxRedraws_ = 0;
  std::map<std::string, QWidget*> controls_;
};
