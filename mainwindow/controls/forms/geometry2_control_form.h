#pragma once
// "Geometry Control Dialog": the one dialog in which the user chooses what the main
// window shows. Its pages edit the working copy of the display options
// (mainwindow/controls/control_dialog_options.h); Accept puts the copy into the program's
// options and renews the current option strings. Cancel and the close box leave the
// program as the dialog found it, also what some controls change at once (the special
// displays, the solid model's switches, the defaults), and hand back what they were given. The Combinations menu recalls stored pairs into the copy, Replace combos
// stores the copy under a name. Only the main window opens it, through
// DoGeometry2dialog (mainwindow/forms/main_form_control_dialogs.h), which hands it the
// files and reads its answers afterwards.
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
#include <cassert>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/forms/up_down.h"
#include "geometry/display_options.h"
#include "mainwindow/controls/control_dialog_preview.h"
#include "mainwindow/controls/control_dialog_snapshot.h"
#include "platform/canvas.h"

struct TSuspensionGeometryRecord;
struct tValueCheck;
struct tPartRow;
struct tStyleRow;
class QGridLayout;
class QScrollBar;
class QVBoxLayout;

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
  // In and out: the traced point (0 or below none), and whether the files take it.
  int TracePoint = 0;
  bool TraceOn = false;
  // In and out: the font of the main window's drawings, and whether it was changed.
  platform::Font NewFont;
  bool FontChanged = false;
  // Out.
  bool SpecialDisplayChanged = false;
  bool SolidModelChanged = false;
  bool Accepted = false;
  int DefinitionNumber = 0;  // the explanation chosen, 0 none
  // The preview of the solid-model part last chosen on the Solid_Model, Eye-Candy or
  // Tutorials page (its MasterEditPick), shown beside the buttons after Plot.
  tPartPreview Preview;

  // Pages: 1 Files, 2 Values, 3 Solid_Model, 4 Sketch, 5 Screen Layout, 6 Explanations,
  // 7 Iterations, 8 Colors, 9 Forces, 10 Tutorials, 11 Eye-Candy, 12 Old Parts, 13 Misc.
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

  // The part preview: its panel, paint box and the bars that turn it (degrees).
  QWidget* PlotPanel;
  TPaintBox* PlotPaintBox;
  QScrollBar* ElevationScrollBar;
  QScrollBar* RotationScrollBar;
  QScrollBar* SpinAngleScrollBar;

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

  // The other pages; their controls are found by name.
  QWidget* PartsPanel;
  QWidget* SketchPanel;
  QWidget* ScreenLayoutPanel;
  QWidget* ExamplesPanel;
  QWidget* IterPanel;
  QWidget* ColorPanel;
  QWidget* FontPanel;  // shown on the Screen Layout and Colors pages
  QWidget* SolidModelPanel;
  QWidget* EyeCandyPanel;
  QWidget* TutorialPanel;
  // The overall level of the Eye-Candy page while the dialog is open.
  int CandyLevel() const { return candyLevel_; }
  // The overall level of the Tutorials page while the dialog is open.
  int TutorialLevel() const { return tutorialLevel_; }

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  struct tPage {
    QWidget* panel;
    int tab;  // index of its tab, -1 none
    const char* menuItem;
    const char* menuCaption;
    int helpContext;
  };
  // The pages whose rows set a part's drawing style.
  enum class tStylePage { Sketch, SolidModel, EyeCandy };
  struct tStyleRowControls {
    const tStyleRow* row;
    QLabel* label;
    QLabel* secondLabel;
    QComboBox* combo;
    std::vector<TPaintBox*> boxes;
    std::vector<TNumberEdit*> edits;
  };
  struct tPartRowControls {
    const tPartRow* row;
    QCheckBox* shown;
    TPaintBox* color;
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
  // The refresh of a page of its own when it is shown.
  void ShowPageContents(int page);
  void SetControlsReady(bool ready) { controlsReady_ = ready; }
  // A control of the pages by its name; every name asked for is built with its page.
  template <class Widget>
  Widget& Control(const char* name) const {
    auto* widget = findChild<Widget*>(name);
    assert(widget != nullptr);
    return *widget;
  }
  void AcceptButtonClick();
  void CancelButtonClick();
  // Cancel and the close box: the program and the answers as the dialog found them.
  void LeaveUnchanged();
  void DefaultButtonClick();
  void HelpButtonClick();
  // The topic of the page on show, which Help shows.
  int PageHelpContext() const;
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

  // Old Parts page (geometry2_parts_page.cpp).
  void BuildPartsPage();
  void ShowPartsTab();
  void ShowHighlight();
  void PartCheckBoxClick(const tPartRowControls& row);
  void PartPaintBoxClick(const tPartRowControls& row);
  void ColorByFileCheckBoxClick(QCheckBox* box, QCheckBox* twin);
  void PartsComboBoxChange(const QString& text);
  void HighlightComboBoxChange(const QString& text);
  void HighlightWidthEditChange(double value);
  void HighStyleComboBoxChange(const QString& text);

  // The rows of the Sketch, Solid_Model and Eye-Candy pages (geometry2_style_rows.cpp).
  void BuildStyleRows(QWidget* parent, QGridLayout* grid, const std::vector<tStyleRow>& rows, tStylePage page);
  std::vector<tStyleRowControls>& StyleRows(tStylePage page);
  int StyleLevel(tStylePage page) const;
  void ShowStyleRow(tStyleRowControls& row, tStylePage page);
  void ShowStyleRows(tStylePage page);
  void StyleComboChange(tStyleRowControls& row, tStylePage page);
  void StyleColourClick(tStyleRowControls& row, std::size_t box, tStylePage page);
  void StyleSizeChange(tStyleRowControls& row, std::size_t edit, tStylePage page);
  void PaintStyleBox(const tStyleRowControls& row, std::size_t box, tStylePage page, platform::Canvas& canvas);
  void InitializeSizesClick(tStylePage page);
  void DetailLevelClick(TRadioGroup* group);

  // Sketch page (geometry2_sketch_page.cpp).
  void BuildSketchPage();
  void InitComboSketch();
  void ShowSketchTab();
  void SketchComboBoxChange(const QString& text);
  void CarTypeComboBoxChange(QComboBox* combo, const char* name, tStylePage page);
  void SketchFeaturesCheckBoxClick();

  // Screen Layout page with the trace point and the special displays, and the
  // Explanations page (geometry2_layout_pages.cpp).
  void BuildScreenLayoutPage();
  void BuildExamplesPage();
  void FillTracePointList();
  void ShowScreenLayout();
  void ScreenLayoutComboBoxChange(const QString& text);
  void ScreenLayoutEditChange(double value);
  void TracePointComboBoxChange(const QString& text);
  void SpecialDisplayCheckBoxClick();
  void SpecialDisplayComboBoxChange(int slot, int index);
  void ShowSpecialDisplays();
  void ExamplesRadioGroupClick();
  void ShowDefinition(int number);
  void ExamplesHelpButtonClick();

  // Colors, Font and Iterations pages (geometry2_colors_iterations_pages.cpp).
  void BuildColorPage();
  void BuildFontPanel();
  void BuildIterationsPage();
  void PlaceFontPanel(QWidget* page);
  void ColorChoiceClick(bool background);
  void SetColors(int fore, int back);
  void FontButtonClick();
  void ShowIterations();
  void ShowIterationCounts();
  void IterationSwitchClick(int axis, bool checked);
  void IterationValueChange(int axis, int value, double number);

  // Solid_Model and Eye-Candy pages (geometry2_solid_pages.cpp).
  void BuildSolidModelPage();
  void BuildEyeCandyPage();
  void InitComboSolidModel();
  void ShowSolidModelTab();
  void InitComboEyeCandy();
  void ShowEyeCandyTab();
  void OverallLevelChange(const QString& text, tStylePage page);
  void RenderingSwitchClick(bool TGeoDisplayOptionsRecord::* field, bool checked);
  void SolidHighlightNameChange(int k, const QString& text);

  // The part preview (geometry2_preview_panel.cpp).
  void BuildPreviewPanel();
  // Places the preview beside the buttons on the pages that show it once Plot was
  // pressed; the width it takes.
  int PlacePreviewPanel(int left, int top);
  tPreviewSources PreviewSources() const;
  void PlotButtonClick();
  void HomeButtonClick();
  void PreviewAngleChange(double tPartPreview::* angle, int position);
  // Rebuilds the picture of the current pick and repaints it.
  void RegenEdit();
  // A row of the solid-model pages asks for its part.
  void PickPreviewPart(int pick, bool right, bool left);

  // Tutorials page (geometry2_tutorials_page.cpp).
  void BuildTutorialsPage();
  void ShowTutorialTab();
  void InitComboTutorial();
  void UpdateTutorialRow(std::size_t row);
  void TutorialRowComboChange(std::size_t row);
  void TutorialRowColourClick(std::size_t row);
  void TutorialComboBoxChange(const QString& text);
  void TutorialHighlightComboBoxChange(const QString& text);
  void TutorialHighStyleComboBoxChange(const QString& text);
  void TutorialHighlightWidthEditChange(double width);
  void TutorialTraceWidthComboBoxChange(const QString& text);
  void TutorialTracePointComboBoxChange(const QString& text);

  std::vector<tPage> pages_;  // by page number 0 to 13
  std::vector<std::pair<const tValueCheck*, QCheckBox*>> valueBoxes_;
  std::vector<tForceRow> forceRows_;
  std::vector<tPartRowControls> partRows_;
  std::vector<tStyleRowControls> sketchRows_, solidRows_, candyRows_;
  QVBoxLayout* screenLayoutFontSlot_ = nullptr;
  QVBoxLayout* colorFontSlot_ = nullptr;
  int candyLevel_ = 0;
  int tutorialLevel_ = 0;
  // While set, a refresh of a tutorial row gives the row the page's level.
  bool tutorialPropagate_ = false;
  // While set, a refresh of a style page's rows gives every row the page's level.
  bool propagate_ = false;
  std::array<QAction*, 9> comboItems_{};
  std::array<QAction*, 9> defineItems_{};
  QWidget* client_;
  int currentPage_ = 0;
  int pageHeight_ = 0;
  bool controlsReady_ = false;
  bool sizing_ = false;
  // What the dialog may change, and the answers it was given, as it found them.
  tControlDialogSnapshot opened_;
  struct tGiven {
    bool DudiRC = false;
    int DudiInsCen = 0, TracePoint = 0;
    bool TraceOn = false;
    platform::Font NewFont;
  } given_;
};
