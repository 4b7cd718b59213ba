#pragma once
// The assemble panels' own controls inside the main window's AssembleDoubleAAPanel,
// AssembleMacPanel, AssembleRearaxlePanel and JigAcceptPanel (the panels and their radio
// groups are the window's): the target boxes with their labels, the height label, and
// the Compute, Accept, Cancel and Help buttons with their "need" panels. A button whose
// command is not built is disabled and its hint says why. They show AssemblePanelState
// (mainwindow/editing/assemble_panels.h) and hand every click and entry to the model routines.

#include <QObject>
#include <QSize>
#include <map>
#include <string>

class QLayout;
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

  // The least size of a panel's layout, and of its layout in one line where it has one (an
  // empty size where not): the front panel lays its controls out in one line, lower, where
  // it is at least that line's width.
  struct tLeastSizes {
    QSize Least, Line;
  };
  tLeastSizes LeastSizes(const std::string& panel);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildBoxes();
  void BuildButtons();
  // The panels lay their controls out by their texts, in grids.
  void ArrangeFront();
  void ArrangeRear();
  // Puts the front panel's blocks in its grid: the choices over the targets and buttons, or
  // all in one line.
  void PlaceFrontBlocks(bool inLine);
  void ConnectGroups();
  QWidget* Add(QWidget* widget, const std::string& name);
  // A target box and its label in the panel.
  void AddBox(tAssembleBox box, const char* caption, const char* hint, QWidget* panel);

  TMainForm& form_;
  bool applying_ = false;
  // The front panel's blocks of controls, how its grid holds them, and its least width in
  // one line.
  QLayout *frontChoices_ = nullptr, *frontTargets_ = nullptr, *frontButtons_ = nullptr;
  bool frontInLine_ = false;
  int frontLineWidth_ = 0;
  int paintBoxRedraws_ = 0;
  std::map<std::string, QWidget*> controls_;
};
