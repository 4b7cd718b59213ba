// The main window's panels: created once at their designed places, then shown, hidden
// and placed by the screen-mode layouts (mainwindow/screen_modes.h), which work on
// their names; this file copies each layout onto the widgets.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/keyboard_panel.h"
#include "mainwindow/screen_modes.h"

namespace {

enum class Kind { Panel, Button, Memo, List, Grid, Paint, Label, Combo, Edit, UpDown, Progress, Check };

struct tWidgetEntry {
  const char* name;
  Kind kind;
  const char* parent;  // "" for the window's client area
  const char* caption;
};

// The window's panels and the controls inside them that the layouts place.
constexpr tWidgetEntry kWidgets[] = {
    {"LoadDemoButton", Kind::Button, "", "Load &Demo"},
    {"LoadPackageButton", Kind::Button, "", "Load &Package"},
    {"LoadVantelButton", Kind::Button, "", "Load &Vantel car"},
    {"ReadMeButton", Kind::Button, "", "&Read Me"},
    {"NotesRedrawButton", Kind::Button, "", "&Redraw"},
    {"NumericDisPanel", Kind::Panel, "", "Numeric display"},
    {"FixComputeButton", Kind::Button, "", "&Compute"},
    {"PrintListBoxButton", Kind::Button, "", "&Print"},
    {"PrintMemoButton", Kind::Button, "", "&Print"},
    {"PackageMemo", Kind::Memo, "", ""},
    {"ListBox1", Kind::List, "", ""},
    {"DescripLabel", Kind::Label, "", "Description"},
    {"DescripEdit", Kind::Edit, "", ""},
    {"PointsLabel", Kind::Label, "", "Points"},
    {"tsPointsGrid", Kind::Grid, "", ""},
    {"NotesLabel", Kind::Label, "", "Notes"},
    {"KeyboardPanel", Kind::Panel, "", ""},
    {"RideLabel", Kind::Label, "KeyboardPanel", "Ride"},
    {"RideEdit", Kind::Edit, "KeyboardPanel", ""},
    {"RideUpDown", Kind::UpDown, "KeyboardPanel", ""},
    {"RollLabel", Kind::Label, "KeyboardPanel", "Roll"},
    {"RollEdit", Kind::Edit, "KeyboardPanel", ""},
    {"RollUpDown", Kind::UpDown, "KeyboardPanel", ""},
    {"PitchLabel", Kind::Label, "KeyboardPanel", "Pitch"},
    {"PitchEdit", Kind::Edit, "KeyboardPanel", ""},
    {"PathComboBox", Kind::Combo, "KeyboardPanel", ""},
    {"NextButton", Kind::Button, "KeyboardPanel", "&Next"},
    {"DudiRCButton", Kind::Button, "KeyboardPanel", "RC"},
    {"KeyboardProblemLabel", Kind::Label, "KeyboardPanel", ""},
    {"AnimateButton", Kind::Button, "KeyboardPanel", "&Animate"},
    {"NeedSolvePanel", Kind::Panel, "KeyboardPanel", ""},
    {"RearDataPanel", Kind::Panel, "", "Rear"},
    {"VehDynPanel", Kind::Panel, "", "Vehicle dynamics"},
    {"View3dPanel", Kind::Panel, "", ""},
    {"XcenterLabel", Kind::Label, "View3dPanel", "X"},
    {"XcenterEdit", Kind::Edit, "View3dPanel", ""},
    {"XcenterUpDown", Kind::UpDown, "View3dPanel", ""},
    {"YcenterLabel", Kind::Label, "View3dPanel", "Y"},
    {"YcenterEdit", Kind::Edit, "View3dPanel", ""},
    {"YcenterUpDown", Kind::UpDown, "View3dPanel", ""},
    {"ZcenterLabel", Kind::Label, "View3dPanel", "Z"},
    {"ZcenterEdit", Kind::Edit, "View3dPanel", ""},
    {"ZcenterUpDown", Kind::UpDown, "View3dPanel", ""},
    {"GeoControlDialogButton", Kind::Button, "View3dPanel", "&Geometry control"},
    {"TablePanel", Kind::Panel, "", ""},
    {"TableStringGrid", Kind::Grid, "TablePanel", ""},
    {"TableMemo", Kind::Memo, "TablePanel", ""},
    {"ProgressBar1", Kind::Progress, "", ""},
    {"PaintBox2", Kind::Paint, "", ""},
    {"PlanViewPaintBox", Kind::Paint, "", ""},
    {"SideViewPaintBox", Kind::Paint, "", ""},
    {"MapPaintBox", Kind::Paint, "", ""},
    {"SubPaintBox", Kind::Paint, "", ""},
    {"DampPaintBox", Kind::Paint, "", ""},
    {"SimulatePaintBox", Kind::Paint, "", ""},
    {"MapPanel", Kind::Panel, "", "Map"},
    {"SpotEditPanel", Kind::Panel, "", "Spot edit"},
    {"DataPanel", Kind::Panel, "", ""},
    {"DataXvarComboBox", Kind::Combo, "DataPanel", ""},
    {"DataUpdatePanel", Kind::Panel, "DataPanel", ""},
    {"DataWideButton", Kind::Button, "DataPanel", "Wide"},
    {"DataYvarComboBox", Kind::Combo, "DataPanel", ""},
    {"DataYvar2ComboBox", Kind::Combo, "DataPanel", ""},
    {"DataYvar3ComboBox", Kind::Combo, "DataPanel", ""},
    {"DataYvar4ComboBox", Kind::Combo, "DataPanel", ""},
    {"DataYvar5ComboBox", Kind::Combo, "DataPanel", ""},
    {"DataYvar6ComboBox", Kind::Combo, "DataPanel", ""},
    {"DataPaintBox", Kind::Paint, "DataPanel", ""},
    {"Data2PaintBox", Kind::Paint, "DataPanel", ""},
    {"Data3PaintBox", Kind::Paint, "DataPanel", ""},
    {"Data4PaintBox", Kind::Paint, "DataPanel", ""},
    {"Data5PaintBox", Kind::Paint, "DataPanel", ""},
    {"Data6PaintBox", Kind::Paint, "DataPanel", ""},
    {"MouseControlPanel", Kind::Panel, "", ""},
    {"MousePaintBox", Kind::Paint, "MouseControlPanel", ""},
    {"ViewControlPanel", Kind::Panel, "", ""},
    {"ViewControlPaintBox", Kind::Paint, "ViewControlPanel", ""},
    {"View3dRollPanel", Kind::Panel, "", ""},
    {"View3dTurnPanel", Kind::Panel, "", ""},
    {"View3dSpinPanel", Kind::Panel, "", ""},
    {"View3dScalePanel", Kind::Panel, "", ""},
    {"EditMemo", Kind::Memo, "", ""},
    {"DesignDescripLabel", Kind::Label, "", "Description"},
    {"DesignDescripEdit", Kind::Edit, "", ""},
    {"EditPanel", Kind::Panel, "", ""},
    {"EditKeyboardButton", Kind::Button, "EditPanel", "&Keyboard"},
    {"EditComputeButton", Kind::Button, "EditPanel", "&Compute"},
    {"EditPrintButton", Kind::Button, "EditPanel", "&Print"},
    {"EditDrawButton", Kind::Button, "EditPanel", "&Draw"},
    {"EditSketchButton", Kind::Button, "EditPanel", "&Sketch"},
    {"EditHelpButton", Kind::Button, "EditPanel", "&Help"},
    {"LabelPanel", Kind::Panel, "EditPanel", "Points"},
    {"ButtonPanel", Kind::Panel, "EditPanel", ""},
    {"DesignPanel", Kind::Panel, "EditPanel", "Design"},
    {"DesignSliderPanel", Kind::Panel, "DesignPanel", ""},
    {"DesignTimingLabel", Kind::Label, "DesignPanel", ""},
    {"AssembleNotesPanel", Kind::Panel, "EditPanel", "Assemble notes"},
    {"AssembleNotesMemo", Kind::Memo, "AssembleNotesPanel", ""},
    {"AssembleDoubleAAPanel", Kind::Panel, "EditPanel", "Assemble"},
    {"AssembleMacPanel", Kind::Panel, "AssembleDoubleAAPanel", "MacPherson"},
    {"AssembleUpperRadioGroup", Kind::Panel, "AssembleDoubleAAPanel", "Upper"},
    {"AssemblePaintBox", Kind::Paint, "AssembleDoubleAAPanel", ""},
    {"JigAcceptPanel", Kind::Panel, "EditPanel", "Jig"},
    {"AssembleRearaxlePanel", Kind::Panel, "EditPanel", "Rear axle"},
    {"FixturePanel", Kind::Panel, "", "Fixture"},
    {"EditFixturePanel", Kind::Panel, "", "Fixture points"},
    {"EditFixLBJPanel", Kind::Panel, "", "Lower ball joint"},
    {"GraphEditPanel", Kind::Panel, "", "Graph edit"},
    {"GraphEditComboBox", Kind::Combo, "GraphEditPanel", ""},
    {"GraphEditSmartCheckBox", Kind::Check, "GraphEditPanel", "Smart"},
};

QWidget* MakeWidget(Kind kind, const char* caption, QWidget* parent) {
  switch (kind) {
    case Kind::Panel: return new QGroupBox(caption, parent);
    case Kind::Button: return new QPushButton(caption, parent);
    case Kind::Memo: return new QPlainTextEdit(parent);
    case Kind::List: return new QListWidget(parent);
    case Kind::Grid: return new QTableWidget(parent);
    case Kind::Paint: return new TPaintBox(parent);
    case Kind::Label: return new QLabel(caption, parent);
    case Kind::Combo: return new QComboBox(parent);
    case Kind::Edit: return new QLineEdit(parent);
    case Kind::UpDown: return new QSpinBox(parent);
    case Kind::Progress: return new QProgressBar(parent);
    case Kind::Check: {
      auto* box = new QPushButton(caption, parent);
      box->setCheckable(true);
      return box;
    }
  }
  return nullptr;
}

}  // namespace

void TMainForm::BuildControls() {
  QWidget* client = centralWidget();
  for (QWidget* existing : std::initializer_list<QWidget*>{PaintBox1, LogoPaintBox, NotesMemo, StartMemo,
                                                            DoNotWelcomeButton})
    widgets_[existing->objectName().toStdString()] = existing;
  for (const tWidgetEntry& entry : kWidgets) {
    QWidget* parent = *entry.parent ? widgets_.at(entry.parent) : client;
    QWidget* widget = MakeWidget(entry.kind, entry.caption, parent);
    widget->setObjectName(entry.name);
    widgets_[entry.name] = widget;
  }
  // Panels of the client area start hidden; the first layout shows what it uses.
  for (const auto& [name, widget] : widgets_)
    if (widget->parentWidget() == client) controls_.Hide(name);
  ApplyControls();
}

QWidget* TMainForm::ControlWidget(const std::string& name) const {
  const auto found = widgets_.find(name);
  return found == widgets_.end() ? nullptr : found->second;
}

void TMainForm::ApplyControl(const std::string& name) {
  QWidget* widget = ControlWidget(name);
  if (!widget) return;
  const tControl& control = controls_[name];
  const tBounds& b = control.Bounds;
  if (b.Width > 0 && b.Height > 0) widget->setGeometry(b.Left, b.Top, b.Width, b.Height);
  widget->setEnabled(control.Enabled);
  if (!control.Caption.empty()) {
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(QString::fromStdString(control.Caption));
    if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->setPlaceholderText(QString::fromStdString(control.Caption));
  }
  widget->setVisible(control.Visible);
}

void TMainForm::ApplyControls() {
  for (const auto& [name, control] : controls_.All()) ApplyControl(name);
}

void TMainForm::PrepareForm(int mode) {
  LayoutScreenMode(controls_, mode, width(), height(), *this);
  ApplyControls();
  if (QAction* copy = Command("ClipboardCopyBox"))
    copy->setShortcut(controls_.Visible("PaintBox1") ? QKeySequence("Ctrl+C") : QKeySequence());
}

void TMainForm::PreparePanel(int n, bool takeValues) {
  ::PreparePanel(controls_, n, takeValues, *this);
  ApplyControls();
}

void TMainForm::HideView3dPanels() {
  ::HideView3dPanels(controls_);
  ApplyControls();
}

void TMainForm::ParkPaintBoxes(bool show) {
  ::ParkPaintBoxes(controls_, show);
  ApplyControls();
}

void TMainForm::SetMenuVisibility() {
  ::SetMenuVisibility(menuItems_);
  controls_.Show("MapPanel", MainWindowState.MapOpen && MainWindowState.CurrentForm > 0);
  ApplyControl("MapPanel");
}
