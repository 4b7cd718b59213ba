#pragma once
// "Geometry Control Dialog": the one dialog in which the user chooses what the main
// window shows. Its pages edit the working copy of the display options
// (mainwindow/control_dialog_options.h); Accept puts the copy into the program's
// options and renews the current pair of option strings, Cancel and the close box
// drop it. The Combinations menu recalls stored pairs into the copy, Replace combos
// stores the copy under a name. Only the main window opens it, through
// DoGeometry2dialog, which hands it the files and reads its answers afterwards.
//
// Handlers of the controls act only while ControlsReady is set: every routine that
// fills controls from the copy clears it meanwhile, so filling never writes back.
// The colour boxes act regardless.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <array>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/forms/up_down.h"
#include "geometry/display_options.h"

struct TSuspensionGeometryRecord;
struct tValueCheck;
class TMainForm;

class TGeometry2controlForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeometry2controlForm(QWidget* parent = nullptr);

  // In: the open front files, their names (shortened) and the size of the main
  // drawing area, which the Value by Location form shows.
  int FileCount = 0;
  std::array<std::string, 5> FileNames;
  int ViewWidth = 0, ViewHeight = 0;
  // In: the current file's record, whose values store the Value by Location form
  // shows; none without files.
  TSuspensionGeometryRecord* GeometryRecord = nullptr;
  // In and out: the roll-centre marks and the instant-centre marker.
  bool DudiRC = false;
  int DudiInsCen = 0;
  // Out.
  bool SpecialDisplayChanged = false;
  bool SolidModelChanged = false;
  bool Accepted = false;

  // Pages: 1 Files, 2 Values, 9 Forces, 13 Misc; the others are shown by pages of
  // their own once they are built, and their tabs and menu items are disabled.
  void ShowPage(int page);
  int CurrentPage() const { return currentPage_; }
  bool ControlsReady() const { return controlsReady_; }

  QMenuBar* MainMenu;
  QWidget* GeoTabControl;
  QTabBar* GeoTabBar;
  QWidget* ButtonPanel;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  QPushButton* DefaultButton;
  QPushButton* HelpButton;
  QPushButton* ShowButton;
  QPushButton* PlotButton;

  // Files page.
  QWidget* GeoFilePanel;
  std::array<QCheckBox*, 5> GeoFileCheckBoxes{};
  std::array<TPaintBox*, 5> FilePaintBoxes{};
  QCheckBox* FileColorByFileCheckBox;
  // Paints file box n (1 to 5) as the page shows it.
  void ShowFileRow(int n, platform::Canvas& canvas);

  // Values page.
  QWidget* ValuesPanel;
  QCheckBox* ValueDisplayCheckBox;
  QCheckBox* ValueLocationCheckBox;
  QComboBox* ValueComboBox;
  QCheckBox* RideRollValueCheckBox;
  QCheckBox* DerivativesValueCheckBox;
  QCheckBox* RotateValueCheckBox;
  TNumberEdit* ValueScaleEdit;
  TUpDown* ScaleUpDown;

  // Forces page.
  QWidget* ForcePanel;
  TRadioGroup* ForceRadioGroup;
  TRadioGroup* ForceProblemRadioGroup;
  QCheckBox* ForceSAEunitsCheckBox;
  QCheckBox* ForceShowVectorsCheckBox;
  QCheckBox* ForceCenterUseCheckBox;
  std::array<TNumberEdit*, 6> ForceInputEdits{};   // X, Y, Z force; XY, YZ, ZX torque
  std::array<TNumberEdit*, 3> ForceCenterEdits{};  // X, Y, Z
  QLabel* CalculateForceLabel;
  QPushButton* WhyNotButton;
  // Paints the colour box of a force member as the page shows it.
  void ShowForceRow(tForceMember member, platform::Canvas& canvas);

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  struct tPage {
    QWidget* panel;
    int tab;  // index of its tab, -1 none
    const char* menuItem;
    const char* menuCaption;
    int helpContext;
  };
  struct tForceRow {
    tForceMember member;
    const char* name;  // "Upright" ... as in the control names
    const char* caption;
    const char* boxText;
    QCheckBox* shown;
    TPaintBox* color;
    QCheckBox* amount;
  };

  // The frame.
  void BuildMenus();
  void BuildButtons();
  void SizeForPage();
  void RefreshAllTabs();
  void SetControlsReady(bool ready) { controlsReady_ = ready; }
  void AcceptButtonClick();
  void CancelButtonClick();
  void DefaultButtonClick();
  void HelpButtonClick();
  void ShowButtonClick();
  void OptionsDebugClick();
  void ComboClick(int n);
  void DefineClick(int n);
  void ShowCombinationMenu();
  int PageHeight() const;

  // Files and Values pages (geometry2_files_values_pages.cpp).
  void BuildFilesPage();
  void BuildValuesPage();
  void ShowFilesTab();
  void ShowValuesTab();
  void GeoFileCheckBoxClick(int n);
  void FilePaintBoxClick(int n);
  void FileColorByFileCheckBoxClick();
  void ValueFlagClick(QCheckBox* box, bool TGeoDisplayOptionsRecord::* field, bool refresh);
  void ValueCheckBoxClick(const tValueCheck& check, QCheckBox* box);
  void SetValueCode(bool checked, const char* label, int& field);
  void ValueComboBoxChange(const QString& text);
  void ValueScaleEditChange(double value);
  void ScaleUpDownClick(bool up);

  // Forces page (geometry2_forces_page.cpp).
  void BuildForcesPage();
  void ShowForcesTab();
  void ShowForceStatus(bool explain);
  void ForceMemberClick(const tForceRow& row);
  void ForceAmountClick(const tForceRow& row);
  void ForceColorClick(const tForceRow& row);
  void ForceInputChange(int k, double value);
  void ForceCenterChange(int k, double value);

  std::vector<tPage> pages_;  // by page number 0 to 13
  std::vector<std::pair<const tValueCheck*, QCheckBox*>> valueBoxes_;
  std::vector<tForceRow> forceRows_;
  std::array<QAction*, 9> comboItems_{};
  std::array<QAction*, 9> defineItems_{};
  QWidget* client_;
  int currentPage_ = 0;
  int pageHeight_ = 0;
  bool controlsReady_ = false;
  bool sizing_ = false;
  // The solid model's rendering switches as the dialog found them, for Cancel.
  TGeoDisplayOptionsRecord savedRendering_;
};

// Opens the dialog on the options of the window's files and applies its answers.
void DoGeometry2dialog(TMainForm& window);
