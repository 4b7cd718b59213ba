#pragma once
// The setup form of a double A-arm corner: the deltas of the mounts A, C, D, F and of the
// steering point T in edits with up-downs, the adjustment commands in its menus, the
// values before and after the change, and the four-quadrant plot of the corner
// (analyses/setup/setup_session.h does the work). Opened for temporary changes it hands
// its delta record back; opened in Build mode its Compute writes the solved corner into
// its record copy. Cancel and the close box hand nothing back.
//   TGeoSetupForm form; form.Session.Record = ...; form.Session.Deltas = ...;
//   form.Session.Side = side; form.Session.BuildMode = build; platform::ShowModal(form);
//   if (form.Session.Accepted) ...

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

#include "analyses/setup/setup_session.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/up_down.h"

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class TPaintBox;

class TGeoSetupForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoSetupForm(QWidget* parent = nullptr);
  ~TGeoSetupForm() override;

  tSetupSession Session;

  // A point panel: the name and the X, Y, Z delta edits with their up-downs.
  struct tPointPanel {
    QWidget* Panel;
    QLabel* Name;
    std::array<TNumberEdit*, 3> Edits;
    std::array<TUpDown*, 3> UpDowns;
  };
  std::array<tPointPanel, kSetupMountCount> PointPanels;  // A, C, D, F, T
  // A single value: tie-rod length, loaded radius, pivot rod.
  struct tValuePanel {
    QWidget* Panel;
    TNumberEdit* Edit;
    TUpDown* UpDown;
    int Index;  // in the delta record
  };
  tValuePanel TierodPanel, SquashPanel, RodPanel;

  QLabel *LowerBaseLabel, *UpperBaseLabel, *LowerCurrentLabel, *UpperCurrentLabel;
  QLabel* AdjustPanel;
  QLabel *FileNameLabel, *DescriptionLabel, *SideLabel, *PlotSideLabel, *ModeLabel;
  QWidget* SettingsPanel;
  std::array<QLabel*, 14> ValueLabels;  // Original camber ... Static instant centre
  QWidget* ButtonPanel;
  QPushButton *ComputeButton, *CancelButton, *ZeroButton, *SetupButton, *DoneButton, *HelpButton;
  QCheckBox* DrawArcCheckBox;
  QWidget* PlotPanel;
  TNumberEdit* ScaleEdit;
  TPaintBox* PaintBox1;
  QPlainTextEdit* Memo1;
  QMenuBar* MainMenu;
  QMenu* LowerPopup;
  QMenu* UpperPopup;

  // The operations other parts of the form call.
  void ShowSetupValues();
  void RefreshSetup();
  void ArrangeControls();
  void PaintSetupPlots();
  void PrintSetupPlots();

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void BuildMenus();
  void BuildAdjustMenu(QMenu* menu, tSetupMount mount, const char* prefix, bool popupItems);
  void BuildPanels();
  QAction* AddItem(QMenu* menu, const QString& caption, const char* name, std::function<void()> action);
  // Runs one user action: everything it says comes in one box, then the values are shown.
  void Act(const std::function<void()>& action);
  void ShowValues();
  void DeltaEditChange(std::size_t index, double value);
  void DeltaUpDownClick(std::size_t index, TNumberEdit* edit, bool up);
  void ShowMessageOfPoint(const std::string& text, const t3Dpoint& point);

  bool guard_ = false;     // the handlers of the edits act only while it is on
  bool painting_ = false;  // the plots are drawn once activation has finished
  bool showCoords_ = true;
  QAction* showCoordsItem_ = nullptr;
  QAction* showTItem_ = nullptr;
  std::vector<QAction*> buildOnlyItems_;
};
