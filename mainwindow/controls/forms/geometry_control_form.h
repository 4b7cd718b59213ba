#pragma once
// "GeometryControlForm": the older, one-page geometry control dialog beside the tabbed
// "Geometry Control Dialog". It shows a share of the display options (files, values,
// the sketch style of ten parts, frame of reference, parts and theory lines with their
// colours, screen layout, highlighted part) on the working copy of
// mainwindow/controls/geometry_dialog_options.h: Accept stores the copy into the program's
// options and the current option strings; Cancel, Esc and the close box leave the
// program as the dialog found it, also after Default, which puts the defaults into the
// program's options at once. Its Combinations menu recalls the first strings of the
// stored pairs in its own format, Replace combos saves the copy under a name.
//
// Handlers of the check boxes, lists and edits act only while ControlsReady is set:
// every routine that fills controls from the copy clears it meanwhile, so filling
// never writes back. The colour boxes act on every click.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <array>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/forms/up_down.h"
#include "geometry/combination_string.h"
#include "mainwindow/controls/control_dialog_snapshot.h"

class TGeometryControlForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeometryControlForm(QWidget* parent = nullptr);

  // In: the number of open front files and their names (shortened).
  int FileCount = 0;
  std::array<std::string, 5> FileNames;
  // In and out: the main window's roll-centre marks ("&Dudi RC").
  bool DudiRC = false;
  // Out.
  bool Accepted = false;

  bool ControlsReady() const { return controlsReady_; }

  QMenuBar* MainMenu;
  QCheckBox* SketchFeaturesCheckBox;
  QComboBox* CarTypeComboBox;
  QComboBox* ScreenLayoutComboBox;
  QComboBox* HighlightComboBox;
  TRadioGroup* FrameOfReferenceRadioGroup;
  TNumberEdit* ValueScaleEdit;
  TUpDown* ScaleUpDown;
  TNumberEdit* HighWidthEdit;
  QCheckBox* DudiRCCheckBox;

protected:
  void FormActivate() override;

private:
  using tAccess = int& (*)(tGeometryDialogOptions&);
  // Cancel, Esc and the close box: the program and the answers as the dialog found them.
  void LeaveUnchanged();
  tControlDialogSnapshot opened_;
  bool givenDudiRC_ = false;

  // A part or theory line of the parts panel: its check box sets the option, its colour
  // box edits the colour; the check mark shows an option of 1 or more, or exactly 1.
  struct tPartRow {
    const char* box;
    const char* caption;
    const char* paintBox;
    const char* boxText;
    tAccess option;
    tAccess color;
    bool exactlyOne;
    QCheckBox* check = nullptr;
    TPaintBox* paint = nullptr;
  };
  // One of the ten rows of the sketch panel.
  struct tSketchRow {
    const char* label;
    const char* comboBox;
    const char* paintBox;
    int TGeoDisplayOptionsRecord::* option;
    int TGeoDisplayOptionsRecord::* color;
    QLabel* caption = nullptr;
    QComboBox* combo = nullptr;
    TPaintBox* paint = nullptr;
  };
  struct tValueRow {
    QCheckBox* check;
    int TGeoDisplayOptionsRecord::* field;
  };

  void SetControlsReady(bool ready) { controlsReady_ = ready; }
  TGeoDisplayOptionsRecord& Working();
  // The colour choice of a row, on the background colour: true (and the colour stored)
  // when the user picked one from the basic palette.
  bool ProcessColorSelection(int& color);

  // The frame (geometry_control_form.cpp).
  void BuildMenus();
  QWidget* BuildButtons();
  void AcceptButtonClick();
  void CancelButtonClick();
  void DefaultButtonClick();
  void ComboClick(int n);
  void DefineClick(int n);
  void ShowComboMenu();
  void RefreshDialog();

  // Files, values, frame of reference, layout and highlight (geometry_control_form.cpp).
  QWidget* BuildFilePanel();
  QWidget* BuildValuesPanel();
  QWidget* BuildLayoutPanel();
  QWidget* BuildHighlightPanel();
  void ShowFileRow(int n);
  void ShowValuesPanel();
  void ShowLayout();
  void GeoFileCheckBoxClick(int n);
  void FilePaintBoxClick(int n);
  void ValueCheckBoxClick(const tValueRow& row);
  void ValueFlagClick(QCheckBox* box, bool TGeoDisplayOptionsRecord::* field);
  void ValueScaleEditChange(double value);
  void ScaleUpDownClick(bool up);
  void FrameOfReferenceClick();
  void ScreenLayoutChange(const QString& text);
  void HighlightChange(const QString& text);
  void HighWidthEditChange(double value);
  void DudiRCCheckBoxClick();

  // Parts and sketch panels (geometry_control_parts.cpp).
  QWidget* BuildPartsPanel();
  QWidget* BuildSketchPanel();
  void ShowPartsPanel();
  void ShowHighlight();
  void ShowSketchRow(tSketchRow& row);
  void PartCheckBoxClick(tPartRow& row);
  void PartPaintBoxClick(tPartRow& row);
  void BaseCarCheckBoxClick();
  void SketchFeaturesClick();
  void CarTypeChange(const QString& text);
  void SketchComboChange(tSketchRow& row, const QString& text);
  void SketchPaintBoxClick(tSketchRow& row);

  std::array<QCheckBox*, 5> fileChecks_{};
  std::array<TPaintBox*, 5> filePaints_{};
  std::vector<tValueRow> valueRows_;
  QCheckBox* derivatives_ = nullptr;
  QCheckBox* rotate_ = nullptr;
  std::vector<tPartRow> partRows_;
  QCheckBox* baseCarCheck_ = nullptr;
  TPaintBox* baseCarPaint_ = nullptr;
  QCheckBox* colorByFile_ = nullptr;
  QCheckBox* showPointID_ = nullptr;
  std::vector<tSketchRow> sketchRows_;
  std::array<QAction*, 9> comboItems_{};
  std::array<QAction*, 9> defineItems_{};
  bool controlsReady_ = false;
};
