// The main window's panels: created once at their designed places, then shown, hidden
// and placed by the screen-mode layouts (mainwindow/state/screen_modes.h), which work on
// their names; this file copies each layout onto the widgets.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <functional>
#include <unordered_set>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/forms/up_down.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/editing/fixture_panel.h"
#include "mainwindow/forms/assemble_panel_widgets.h"
#include "mainwindow/forms/fixture_panel_widgets.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/view_panels.h"
#include "mainwindow/state/screen_modes.h"
#include "platform/qt/control_fitting.h"
#include "platform/qt/keyboard_walk.h"
#include "platform/qt/readable_colours.h"

namespace {

// Edit: a line of words (a description); Number: a box that judges the number typed in it.
enum class Kind {
  Panel, Button, Memo, List, Grid, Paint, Label, Combo, Edit, Number, UpDown, Progress, Check, Radio, BarV, BarH
};

struct tWidgetEntry {
  const char* name;
  Kind kind;
  const char* parent;  // "" for the window's client area
  const char* caption;
  const char* hint = "";  // the tip shown while the pointer rests on the control
};

// The window's panels and the controls inside them that the layouts place.
constexpr tWidgetEntry kWidgets[] = {
    {"LoadDemoButton", Kind::Button, "", "Load &Demo"},
    {"LoadPackageButton", Kind::Button, "", "Load Pac&kage"},
    {"LoadVantelButton", Kind::Button, "", "Load Va&ntel car"},
    {"ReadMeButton", Kind::Button, "", "&Read Me"},
    {"NotesRedrawButton", Kind::Button, "", "&Redraw"},
    {"NumericDisPanel", Kind::Panel, "", ""},
    {"FixComputeButton", Kind::Button, "", "&Compute", "Calculate current chassis setting"},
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
    {"RideEdit", Kind::Number, "KeyboardPanel", ""},
    {"RideUpDown", Kind::UpDown, "KeyboardPanel", ""},
    {"RollLabel", Kind::Label, "KeyboardPanel", "Roll"},
    {"RollEdit", Kind::Number, "KeyboardPanel", ""},
    {"RollUpDown", Kind::UpDown, "KeyboardPanel", ""},
    {"PitchLabel", Kind::Label, "KeyboardPanel", "Pitch"},
    {"PitchEdit", Kind::Number, "KeyboardPanel", ""},
    {"PitchUpDown", Kind::UpDown, "KeyboardPanel", ""},
    {"PathComboBox", Kind::Combo, "KeyboardPanel", ""},
    {"NextButton", Kind::Button, "KeyboardPanel", "&Next", "Calculate next path position"},
    {"DudiRCButton", Kind::Button, "KeyboardPanel", "RC"},
    {"KeyboardProblemLabel", Kind::Label, "KeyboardPanel", ""},
    {"AnimateButton", Kind::Button, "KeyboardPanel", "&Animate"},
    {"NeedSolvePanel", Kind::Panel, "KeyboardPanel", ""},
    // The rear row is one line high: its caption stands at the row's start, its controls after it.
    {"RearDataPanel", Kind::Panel, "", ""},
    {"RearCaptionLabel", Kind::Label, "RearDataPanel", "Rear"},
    {"RearRideLabel", Kind::Label, "RearDataPanel", "Ride"},
    {"RearRideEdit", Kind::Number, "RearDataPanel", ""},
    {"RearRideUpDown", Kind::UpDown, "RearDataPanel", ""},
    {"RearRollLabel", Kind::Label, "RearDataPanel", "Roll"},
    {"RearRollEdit", Kind::Number, "RearDataPanel", ""},
    {"RearRollUpDown", Kind::UpDown, "RearDataPanel", ""},
    {"VehDynPanel", Kind::Panel, "", ""},
    {"VehDynLabel", Kind::Label, "VehDynPanel", "Veh Dyn step"},
    {"VehDynComboBox", Kind::Combo, "VehDynPanel", ""},
    {"VehDynButton", Kind::Button, "VehDynPanel", "Veh Dyn"},
    {"View3dPanel", Kind::Panel, "", ""},
    {"XcenterLabel", Kind::Label, "View3dPanel", "X"},
    {"XcenterEdit", Kind::Number, "View3dPanel", ""},
    {"XcenterUpDown", Kind::UpDown, "View3dPanel", ""},
    {"YcenterLabel", Kind::Label, "View3dPanel", "Y"},
    {"YcenterEdit", Kind::Number, "View3dPanel", ""},
    {"YcenterUpDown", Kind::UpDown, "View3dPanel", ""},
    {"ZcenterLabel", Kind::Label, "View3dPanel", "Z"},
    {"ZcenterEdit", Kind::Number, "View3dPanel", ""},
    {"ZcenterUpDown", Kind::UpDown, "View3dPanel", ""},
    {"GeoControlDialogButton", Kind::Button, "View3dPanel", "Geo&metry control"},
    {"ElevationEdit", Kind::Number, "View3dPanel", ""},
    {"RotationEdit", Kind::Number, "View3dPanel", ""},
    {"ScaleEdit", Kind::Number, "View3dPanel", ""},
    {"ElevationLabel", Kind::Label, "View3dPanel", "Elevation"},
    {"RotationLabel", Kind::Label, "View3dPanel", "Rotation"},
    {"ScaleLabel", Kind::Label, "View3dPanel", "Scale"},
    {"HomeComboBox", Kind::Combo, "View3dPanel", ""},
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
    {"MapPanel", Kind::Panel, "", ""},
    {"MapEdit", Kind::Number, "MapPanel", ""},
    {"MapUpDown", Kind::UpDown, "MapPanel", ""},
    {"MapRewindButton", Kind::Button, "MapPanel", "<<"},
    {"MapReverseButton", Kind::Button, "MapPanel", "<"},
    {"MapPauseButton", Kind::Button, "MapPanel", "P"},
    {"MapForwardButton", Kind::Button, "MapPanel", ">"},
    {"MapFastButton", Kind::Button, "MapPanel", ">>"},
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
    {"MouseRideScrollBar", Kind::BarV, "MouseControlPanel", ""},
    {"MouseRollScrollBar", Kind::BarH, "MouseControlPanel", ""},
    {"ViewControlPanel", Kind::Panel, "", ""},
    {"ViewControlPaintBox", Kind::Paint, "ViewControlPanel", ""},
    {"ViewControlDataPanel", Kind::Panel, "ViewControlPanel", ""},
    {"ViewConElevCaption", Kind::Label, "ViewControlDataPanel", "Elevation"},
    {"ViewConElevValueLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConRotCaption", Kind::Label, "ViewControlDataPanel", "Rotation"},
    {"ViewConRotValueLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConSpinCaption", Kind::Label, "ViewControlDataPanel", "Spin"},
    {"ViewConSpinValueLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConScaleCaption", Kind::Label, "ViewControlDataPanel", "Scale"},
    {"ViewConScaleValueLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConXcenCaption", Kind::Label, "ViewControlDataPanel", "X center"},
    {"ViewConXcenValueLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConYcenCaption", Kind::Label, "ViewControlDataPanel", "Y center"},
    {"ViewConYcenValueLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConZcenCaption", Kind::Label, "ViewControlDataPanel", "Z center"},
    {"ViewConZcenValueLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConRollCaption", Kind::Label, "ViewControlDataPanel", "Roll"},
    {"ViewConRollLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConTurnCaption", Kind::Label, "ViewControlDataPanel", "Turn"},
    {"ViewConTurnLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConSpinCaption", Kind::Label, "ViewControlDataPanel", "Spin"},
    {"ViewConSpinLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConEvalCaption", Kind::Label, "ViewControlDataPanel", "Evals"},
    {"ViewConEvalLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConSolverCaption", Kind::Label, "ViewControlDataPanel", "Solver"},
    {"ViewConSolverLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewConDetermCaption", Kind::Label, "ViewControlDataPanel", "Determ"},
    {"ViewConDetermLabel", Kind::Label, "ViewControlDataPanel", ""},
    {"ViewControlUpdateButton", Kind::Button, "ViewControlPanel", "Update"},
    {"ViewControlApplyButton", Kind::Button, "ViewControlPanel", "Apply"},
    {"ViewControlDebugButton", Kind::Button, "ViewControlPanel", "Debug"},
    {"ViewScalePanel", Kind::Panel, "ViewControlPanel", ""},
    {"ViewScaleScrollBar", Kind::BarH, "ViewScalePanel", ""},
    {"ViewRollPanel", Kind::Panel, "ViewControlPanel", ""},
    {"ViewRollScrollBar", Kind::BarV, "ViewRollPanel", ""},
    {"ViewSpinPanel", Kind::Panel, "ViewControlPanel", ""},
    {"ViewSpinScrollBar", Kind::BarV, "ViewSpinPanel", ""},
    {"ViewTurnPanel", Kind::Panel, "ViewControlPanel", ""},
    {"ViewTurnScrollBar", Kind::BarH, "ViewTurnPanel", ""},
    {"ViewTurnLabel", Kind::Label, "ViewTurnPanel", "TURN"},
    {"View3dRollPanel", Kind::Panel, "", ""},
    {"View3dRollScrollBar", Kind::BarV, "View3dRollPanel", ""},
    {"View3dTurnPanel", Kind::Panel, "", ""},
    {"View3dTurnLeftButton", Kind::Button, "View3dTurnPanel", "Left"},
    {"View3dTurnScrollBar", Kind::BarH, "View3dTurnPanel", ""},
    {"View3dTurnRightButton", Kind::Button, "View3dTurnPanel", "Right"},
    {"View3dSpinPanel", Kind::Panel, "", ""},
    {"View3dSpinCWButton", Kind::Button, "View3dSpinPanel", "CW"},
    {"View3dSpinScrollBar", Kind::BarV, "View3dSpinPanel", ""},
    {"View3dSpinCCWButton", Kind::Button, "View3dSpinPanel", "CCW"},
    {"View3dScalePanel", Kind::Panel, "", ""},
    {"View3dResetButton", Kind::Button, "View3dScalePanel", "Reset"},
    {"View3dScaleScrollBar", Kind::BarH, "View3dScalePanel", ""},
    {"View3dScaleRadioGroup", Kind::Radio, "View3dScalePanel", "Left mouse"},
    // The solver's readout of the main view's last turn, shown from the first turn on.
    {"View3dDebugPanel", Kind::Panel, "View3dScalePanel", ""},
    {"View3dDebugLabel", Kind::Label, "View3dDebugPanel", ""},
    {"EditPanel", Kind::Panel, "", ""},
    // The editor's command buttons stand in their own panel, which the edit screen's
    // layout places as a column or, where the editor is low, as a block of two columns.
    {"ButtonPanel", Kind::Panel, "EditPanel", ""},
    {"EditKeyboardButton", Kind::Button, "ButtonPanel", "&Keyboard"},
    {"EditComputeButton", Kind::Button, "ButtonPanel", "&Compute"},
    {"EditPrintButton", Kind::Button, "ButtonPanel", "&Print"},
    {"EditDrawButton", Kind::Button, "ButtonPanel", "&Draw"},
    {"EditSketchButton", Kind::Button, "ButtonPanel", "&Sketch"},
    {"EditHelpButton", Kind::Button, "ButtonPanel", "&Help"},
    {"LabelPanel", Kind::Panel, "EditPanel", "Points"},
    // The notes and the description take the place of the rows in the rows' panel.
    {"EditMemo", Kind::Memo, "LabelPanel", ""},
    {"DesignDescripLabel", Kind::Label, "LabelPanel", "Description"},
    {"DesignDescripEdit", Kind::Edit, "LabelPanel", ""},
    {"DesignPanel", Kind::Panel, "EditPanel", "Design"},
    {"DesignSliderPanel", Kind::Panel, "DesignPanel", ""},
    {"DesignScaleEdit", Kind::Number, "DesignSliderPanel", ""},
    {"DesignTimingLabel", Kind::Label, "DesignPanel", ""},
    {"AssembleNotesPanel", Kind::Panel, "EditPanel", "Assemble notes"},
    {"AssembleNotesMemo", Kind::Memo, "AssembleNotesPanel", ""},
    {"AssembleDoubleAAPanel", Kind::Panel, "EditPanel", "Assemble"},
    {"AssembleMacPanel", Kind::Panel, "AssembleDoubleAAPanel", "MacPherson Strut"},
    {"AssembleMacRadioGroup", Kind::Radio, "AssembleMacPanel", ""},
    {"AssembleUpperRadioGroup", Kind::Radio, "AssembleDoubleAAPanel", "Upper A-arm"},
    {"AssembleLowerRadioGroup", Kind::Radio, "AssembleDoubleAAPanel", "Lower A-arm"},
    {"AssembleTierodRadioGroup", Kind::Radio, "AssembleDoubleAAPanel", "Steering Tierod"},
    {"AssemblePaintBox", Kind::Paint, "AssembleDoubleAAPanel", ""},
    {"AssembleDoubleAAoptionCheckBox", Kind::Check, "AssembleDoubleAAPanel", "Show Notes"},
    {"AssembleNotesOptionCheckBox", Kind::Check, "AssembleNotesPanel", "Show Notes"},
    {"AssembleNotesButton", Kind::Button, "AssembleNotesPanel", "Facts"},
    {"JigAcceptPanel", Kind::Panel, "EditPanel", "Jig"},
    {"AssembleRearaxlePanel", Kind::Panel, "EditPanel", "Rear axle"},
    {"AssembleUpperLeftRadioGroup", Kind::Radio, "AssembleRearaxlePanel", "Left Upper"},
    {"AssembleLowerLeftRadioGroup", Kind::Radio, "AssembleRearaxlePanel", "Left Lower"},
    {"AssembleUpperRightRadioGroup", Kind::Radio, "AssembleRearaxlePanel", "Right Upper"},
    {"AssembleLowerRightRadioGroup", Kind::Radio, "AssembleRearaxlePanel", "Right Lower"},
    {"AssemblePanhardRadioGroup", Kind::Radio, "AssembleRearaxlePanel", "Panhard rod"},
    {"AssembleRearSteerRadioGroup", Kind::Radio, "AssembleRearaxlePanel", "Rear steer"},
    {"AssembleLowerLeftLabel", Kind::Label, "AssembleRearaxlePanel", "lower length"},
    {"AssembleLowerLeftEdit", Kind::Number, "AssembleRearaxlePanel", ""},
    {"AssembleLeftIndexLabel", Kind::Label, "AssembleRearaxlePanel", "Left Index"},
    {"AssembleLeftIndexEdit", Kind::Number, "AssembleRearaxlePanel", ""},
    {"AssembleLowerRightLabel", Kind::Label, "AssembleRearaxlePanel", "lower length"},
    {"AssembleLowerRightEdit", Kind::Number, "AssembleRearaxlePanel", ""},
    {"AssembleRightIndexLabel", Kind::Label, "AssembleRearaxlePanel", "Right Index"},
    {"AssembleRightIndexEdit", Kind::Number, "AssembleRearaxlePanel", ""},
    {"FixturePanel", Kind::Panel, "", "Fixture"},
    {"FixtureRotateEdit", Kind::Number, "FixturePanel", ""},
    {"FixtureRotateComboBox", Kind::Combo, "FixturePanel", ""},
    {"FixtureHalfTrackEdit", Kind::Number, "FixturePanel", ""},
    {"FixtureOffsetEdit", Kind::Number, "FixturePanel", ""},
    {"FixtureSpacerEdit", Kind::Number, "FixturePanel", ""},
    {"FixtureCamberEdit", Kind::Number, "FixturePanel", ""},
    {"FixtureToeEdit", Kind::Number, "FixturePanel", ""},
    {"FixtureLbjEdit", Kind::Number, "FixturePanel", ""},
    {"FixtureCasterEdit", Kind::Number, "FixturePanel", ""},
    {"EditFixturePanel", Kind::Panel, "", "Fixture points"},
    {"EditFixLBJPanel", Kind::Panel, "", "Lower ball joint"},
    {"GraphEditPanel", Kind::Panel, "", ""},
    {"GraphEditComboBox", Kind::Combo, "GraphEditPanel", ""},
    {"GraphEditSmartCheckBox", Kind::Check, "GraphEditPanel", "Smart"},
};

// The items of the radio groups, by the group's name.
QStringList RadioItems(const std::string& name) {
  const QStringList constraint{"Specify / Constraint", "Create / Solve"};
  if (name == "AssembleUpperRadioGroup")
    return constraint + QStringList{"Extend Inner mounts", "Slide inner mounts"};
  if (name == "View3dScaleRadioGroup") return {"Edit Car", "Edit Parts", "Move"};
  if (name == "AssembleTierodRadioGroup") return {"Specify / Constraint", "Solve for Toesteer"};
  if (name == "AssembleLowerRadioGroup" || name == "AssembleMacRadioGroup" || name == "AssembleRearSteerRadioGroup")
    return constraint;
  return constraint + QStringList{"Extend chassis mount"};
}

QWidget* MakeWidget(Kind kind, const char* name, const char* caption, QWidget* parent) {
  switch (kind) {
    case Kind::Radio:
      // The 3-D view's mouse choice lies along its short panel.
      return new TRadioGroup(caption, RadioItems(name),
                             name == std::string("View3dScaleRadioGroup") ? Qt::Horizontal : Qt::Vertical, parent);
    case Kind::BarV: return new QScrollBar(Qt::Vertical, parent);
    case Kind::BarH: return new QScrollBar(Qt::Horizontal, parent);
    // A panel one line high has no room for a title over its controls: it takes none, and
    // its controls' captions name it.
    case Kind::Panel: return new QGroupBox(caption, parent);
    case Kind::Button: return new QPushButton(caption, parent);
    case Kind::Memo: return new QPlainTextEdit(parent);
    case Kind::List: return new QListWidget(parent);
    case Kind::Grid: return new QTableWidget(parent);
    case Kind::Paint: return new TPaintBox(parent);
    case Kind::Label: return new QLabel(caption, parent);
    case Kind::Combo: return new QComboBox(parent);
    case Kind::Edit: return new QLineEdit(parent);
    case Kind::Number: return new TNumberEdit(parent);
    case Kind::UpDown: return new TUpDown(Qt::Vertical, parent);
    case Kind::Progress: return new QProgressBar(parent);
    case Kind::Check: {
      auto* box = new QPushButton(caption, parent);
      box->setCheckable(true);
      return box;
    }
  }
  return nullptr;
}

// Runs `work` once the event loop runs, once however often it is asked for before;
// `queued` is the owner's flag that it waits.
void OnceQueued(QObject& owner, bool& queued, std::function<void()> work) {
  if (queued) return;
  queued = true;
  QMetaObject::invokeMethod(
      &owner,
      [&queued, work = std::move(work)] {
        queued = false;
        work();
      },
      Qt::QueuedConnection);
}

// The rear row's caption at the row's start, where its first control's caption stands in
// the design, and the room it takes there: the row's controls stand that much further on.
constexpr int kRearCaptionLeft = 8, kRearCaptionTop = 4, kCaptionGap = 6;
int RearCaptionRoom(const QWidget& caption) { return platform::TextControlNeed(caption).width() + kCaptionGap; }

// The Zero button's width and the room it keeps from the problem label and the panel's end.
constexpr int kZeroWidth = 49, kZeroGap = 4;

// Values written into edits of the window (EditValueText).
struct tShownValue {
  const char* edit;
  double value;
  int decimals;
};
// How far right the texts of a panel's controls reach from its left edge, each at the width
// its text needs, and a margin: the least width of a panel whose controls keep their places.
// Controls hidden now count too, as a layout may show them.
int TextsExtent(const QWidget& panel) {
  constexpr int kMargin = 4;
  int extent = 0;
  for (const QWidget* control : panel.findChildren<QWidget*>()) {
    if (control->window() != panel.window()) continue;  // a combo box's list
    const QSize need = platform::TextControlNeed(*control);
    if (need.isValid())
      extent = std::max(extent, control->mapTo(&panel, QPoint(0, 0)).x() + need.width() + kMargin);
  }
  return extent;
}

// The width the path box needs to show its longest position name whole: the name, the
// margins of the box's text field (it is edited while a path runs) and the frame and the
// drop-down button the style puts around it.
int PathBoxWidth(const QComboBox& box) {
  const QFontMetrics metrics = box.fontMetrics();
  int widest = metrics.horizontalAdvance(box.currentText());
  for (int i = 0; i < box.count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(box.itemText(i)));
  if (widest == 0) return 0;
  QLineEdit field;
  field.setFont(box.font());
  field.setFrame(false);
  widest += field.minimumSizeHint().width() - field.fontMetrics().maxWidth();
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = true;
  return box.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), &box).width();
}

// The height a panel needs to hold its shown controls where they stand, with a margin.
int ContentHeight(const QWidget& panel) {
  constexpr int kMargin = 4;
  int bottom = panel.height() - kMargin;
  for (const QObject* child : panel.children())
    if (const auto* control = qobject_cast<const QWidget*>(child); control && !control->isWindow() && !control->isHidden())
      bottom = std::max(bottom, control->geometry().bottom() + 1);
  return bottom + kMargin;
}

void ShowValues(const TMainForm& form, std::initializer_list<tShownValue> values) {
  for (const tShownValue& shown : values)
    if (auto* edit = qobject_cast<TNumberEdit*>(form.ControlWidget(shown.edit)))
      edit->ShowValue(shown.value, QString::fromStdString(EditValueText(shown.value, shown.decimals)));
}

}  // namespace

// Asks the window to fit its controls again when one of them is moved, sized, shown or
// hidden by code of its own (a panel arranging its rows), as fitting follows every layout
// of the window's.
class tRefitOnPlacement : public QObject {
public:
  tRefitOnPlacement(QObject* parent, std::function<void()> refit) : QObject(parent), refit_(std::move(refit)) {}
  void Watch(QWidget& area) {
    for (QWidget* widget : area.findChildren<QWidget*>())
      if (!widget->isWindow() && watched_.insert(widget).second) {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this](QObject* gone) { watched_.erase(gone); });
      }
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide) refit_();
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void()> refit_;
  std::unordered_set<const QObject*> watched_;
};

void TMainForm::BuildControls() {
  QWidget* client = centralWidget();
  for (QWidget* existing : std::initializer_list<QWidget*>{PaintBox1, LogoPaintBox, NotesMemo, StartMemo,
                                                            DoNotWelcomeButton})
    widgets_[existing->objectName().toStdString()] = existing;
  for (const tWidgetEntry& entry : kWidgets) {
    QWidget* parent = *entry.parent ? widgets_.at(entry.parent) : client;
    QWidget* widget = MakeWidget(entry.kind, entry.name, entry.caption, parent);
    widget->setObjectName(entry.name);
    widgets_[entry.name] = widget;
    if (*entry.hint) widget->setToolTip(entry.hint);
  }
  const QStringList homeViews{"Standard", "Rear view", "Front view", "Side view", "Side Tire", "Plan (top) view", "Offset"};
  qobject_cast<QComboBox*>(widgets_.at("HomeComboBox"))->addItems(homeViews);
  qobject_cast<QComboBox*>(widgets_.at("FixtureRotateComboBox"))
      ->addItems({"Hub LBJ angle", "Hub Caster", "Lower Ball Joint - Angle", "Lower Ball Joint - Caster",
                  "Build Lower A-arm - LBJ angle", "Build Lower A-arm - Caster"});
  // The steps of the vehicle-dynamics explanation, for reading beside the rear data; the
  // explanation itself is stepped from the Analysis menu, so choosing here starts nothing.
  qobject_cast<QComboBox*>(widgets_.at("VehDynComboBox"))
      ->addItems({"&None", "1 Lateral force asts at CG", "2 Lateral force at tires", "3 Load Transfer at tires",
                  "4 Jacking force from suspension links", "5 Jacking Force at the FAP", "6 Jacking force at CG",
                  "7 Net Jacking force at CG", "8 Overturning Moment", "9 Torque acting about CG",
                  "10 Total Torque from LatG", "11 Springs balance forces and torque", "12 Net Spring Load",
                  "13 Net Vertical Load", "14 Spring Torque", "15 Total Spring Torque", "16 Net Torque"});
  QWidget* rearCaption = widgets_.at("RearCaptionLabel");
  rearCaption->setGeometry(QRect(QPoint(kRearCaptionLeft, kRearCaptionTop), platform::TextControlNeed(*rearCaption)));
  // Controls with a designed place stand there until a layout moves them.
  for (const auto& [name, widget] : widgets_)
    if (DesignedBounds(name).Width > 0) controls_[name];
  // The rear row's controls stand after its caption.
  const int room = RearCaptionRoom(*rearCaption);
  for (const auto& [name, widget] : widgets_)
    if (widget->parentWidget() == widgets_.at("RearDataPanel") && widget != rearCaption && controls_.All().count(name))
      controls_[name].Bounds.Left += room;
  // The readout's panel shows its colour; it waits for the main view's first turn.
  widgets_.at("View3dDebugPanel")->setAutoFillBackground(true);
  controls_.Hide("View3dDebugPanel");
  // Panels of the client area start hidden; the first layout shows what it uses.
  for (const auto& [name, widget] : widgets_)
    if (widget->parentWidget() == client) controls_.Hide(name);
  ApplyControls();
}

QWidget* TMainForm::ControlWidget(const std::string& name) const {
  const auto found = widgets_.find(name);
  if (found != widgets_.end()) return found->second;
  unknownNames_.insert(name);
  return nullptr;
}

void TMainForm::RequestFit() {
  OnceQueued(*this, fitRequested_, [this] { platform::FitControls(*centralWidget()); });
}

void TMainForm::RequestLayout() {
  OnceQueued(*this, layoutRequested_, [this] {
    if (LaysOutOnResize()) PrepareForm(MainWindowState.CurrentForm);
  });
}

void TMainForm::StopRefitOnPlacement() {
  delete refitOnPlacement_;
  refitOnPlacement_ = nullptr;
}

void TMainForm::ApplyControl(const std::string& name) {
  // A layout that names a control the window lacks is reported by ControlWidget.
  QWidget* widget = ControlWidget(name);
  if (!widget) return;
  const tControl& control = controls_[name];
  const tBounds& b = control.Bounds;
  // A control of a panel that lays its controls out by their texts stays where that panel
  // puts it.
  const bool laidOut = widget->parentWidget() && widget->parentWidget()->layout();
  if (b.Width > 0 && b.Height > 0 && !laidOut) widget->setGeometry(b.Left, b.Top, b.Width, b.Height);
  widget->setEnabled(control.Enabled);
  if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
    button->setChecked(control.Checked);
  if (auto* upDown = qobject_cast<TUpDown*>(widget)) upDown->SetOrientation(control.Vertical ? Qt::Vertical : Qt::Horizontal);
  if (!control.Caption.empty()) {
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(QString::fromStdString(control.Caption));
    if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->setPlaceholderText(QString::fromStdString(control.Caption));
  }
  // A control the layout left no room (a negative size) is not drawn at its last place.
  widget->setVisible(control.Visible && b.Width >= 0 && b.Height >= 0);
  // Placed at the layout's pixels, the control is given the room its text needs once
  // the event loop runs, with what follows it in its row or column moved on.
  RequestFit();
}

void TMainForm::ApplyControls() {
  for (const auto& [name, control] : controls_.All()) ApplyControl(name);
  PlaceZeroButton();
  platform::FitControls(*centralWidget());
  if (!refitOnPlacement_) {
    // A control whose text changes is fitted again (the keeper watches the controls made
    // later too).
    platform::KeepControlsFitted(*centralWidget());
    refitOnPlacement_ = new tRefitOnPlacement(this, [this] { RequestFit(); });
  }
  refitOnPlacement_->Watch(*centralWidget());
}

void TMainForm::PrepareForm(int mode) {
  // The data column is as wide as the texts of its panels need; the assemble and jig
  // panels beside or under the rows as large as their layouts need.
  for (const char* panel : {"DataPanel", "ViewControlPanel", "View3dDebugPanel"})
    if (QWidget* widget = ControlWidget(panel)) controls_[panel].LeastWidth = TextsExtent(*widget);
  if (const auto* path = qobject_cast<const QComboBox*>(ControlWidget("PathComboBox")))
    controls_["PathComboBox"].LeastWidth = PathBoxWidth(*path);
  if (assemblePanel_ && mode == kEditScreen)
    for (const char* panel : {"AssembleDoubleAAPanel", "AssembleRearaxlePanel", "JigAcceptPanel"}) {
      const TAssemblePanelWidgets::tLeastSizes least = assemblePanel_->LeastSizes(panel);
      tControl& control = controls_[panel];
      control.LeastWidth = least.Least.width();
      control.LeastHeight = least.Least.height();
      control.LineWidth = least.Line.isValid() ? least.Line.width() : 0;
      control.LineHeight = least.Line.isValid() ? least.Line.height() : 0;
    }
  // What the editor's panels need is measured on the layout itself (below).
  for (const char* panel : {"DesignPanel", "LabelPanel"}) controls_[panel].LeastWidth = controls_[panel].LeastHeight = 0;
  LayoutScreenMode(controls_, mode, width(), height(), *this);
  // The views beside the main graphic write in its font.
  const bool extraViews = MainWindowState.ExtraEditViews && (mode == 7 || mode == 10);
  for (const char* name : kMainPaintBoxes)
    if (QWidget* box = ControlWidget(name); box && box != PaintBox1 && name != std::string("SimulatePaintBox"))
      if (extraViews || name == std::string("PlanViewPaintBox") || name == std::string("SideViewPaintBox"))
        box->setFont(PaintBox1->font());
  ApplyControls();
  if (NeedsMoreRoom(mode)) {
    LayoutScreenMode(controls_, mode, width(), height(), *this);
    ApplyControls();
  }
  if (fixturePanel_) {
    fixturePanel_->PlaceBesideBoxes();
    fixturePanel_->ShowPicture(mode == kFixtureScreen);
  }
  ShowResultsPanels();
  // Tab walks the screen as it now reads: the keyboard's ride, roll, pitch and steer in turn.
  platform::OrderTabsAsRead(*this);
  if (QAction* copy = Command("ClipboardCopyBox"))
    copy->setShortcut(controls_.Visible("PaintBox1") ? QKeySequence("Ctrl+C") : QKeySequence());
}

bool TMainForm::NeedsMoreRoom(int mode) {
  bool again = false;
  // A row laid out in one line (the keyboard's, the 3-D panel's) keeps the width its texts
  // need there: a line longer than the room it has lays the screen out in two lines.
  for (const char* name : {"KeyboardPanel", "View3dPanel"})
    if (const QWidget* panel = ControlWidget(name); panel && panel->isVisible() && controls_.Bounds(name).Height <= kPanelLine) {
      controls_[name].LeastWidth = TextsExtent(*panel);
      again = again || controls_[name].LeastWidth > controls_.Bounds(name).Width;
    }
  if (mode != kEditScreen) return again;
  // A panel of the editor that its controls made larger than the layout gave it (a design's
  // slider, captions stacked over their boxes or too long for the room beside the rows, rows
  // over a panel under them) has the editor laid out again around it.
  std::vector<const char*> panels = kEditorSidePanels;
  panels.push_back("LabelPanel");
  for (const char* name : panels)
    if (const QWidget* panel = ControlWidget(name); panel && panel->isVisible()) {
      tControl& control = controls_[name];
      if (const int need = ContentHeight(*panel); need > control.Bounds.Height) {
        control.LeastHeight = need;
        again = true;
      }
      if (name == std::string("DesignPanel") && panel->width() > control.Bounds.Width) {
        control.LeastWidth = panel->width();
        again = true;
      }
    }
  return again;
}

void TMainForm::PlaceZeroButton() {
  // The controls' first layout comes before the keyboard panel has its Zero button.
  if (!widgets_.count("ZeroButton")) return;
  const tBounds& box = controls_.Bounds("KeyboardProblemLabel");
  // Two lines: after the label in the second.
  tBounds zero{std::max(400, box.Right() + kZeroGap), 25, kZeroWidth, kPanelLine};
  if (controls_.Bounds("KeyboardPanel").Height <= kPanelLine) {
    const int textEnd = box.Left + platform::TextControlNeed(*ControlWidget("KeyboardProblemLabel")).width();
    zero = {std::max(box.Right(), textEnd) + kZeroGap, 0, kZeroWidth, kPanelLine};
  }
  controls_.Place("ZeroButton", zero);
  ApplyControl("ZeroButton");
}

bool TMainForm::KeyboardLineHolds() const {
  const tBounds& panel = controls_.Bounds("KeyboardPanel");
  return panel.Height > kPanelLine || controls_.Bounds("ZeroButton").Right() + kZeroGap <= panel.Width;
}

void TMainForm::PreparePanel(int n, bool takeValues) {
  ::PreparePanel(controls_, n, takeValues, *this);
  ApplyControls();
  if (!KeyboardLineHolds()) RequestLayout();
}

void TMainForm::ShowViewValues() {
  const tView3d& v = MainWindowState.View;
  ShowValues(*this, {{"ElevationEdit", v.Elevation, 1},
                     {"RotationEdit", v.Rotation, 1},
                     {"ScaleEdit", v.ViewScale, 3},
                     {"XcenterEdit", v.ViewXcenter, 1},
                     {"YcenterEdit", v.ViewYcenter, 1},
                     {"ZcenterEdit", v.ViewZcenter, 1}});
  if (auto* home = qobject_cast<QComboBox*>(ControlWidget("HomeComboBox"))) home->setCurrentText("Standard");
  ShowView3dReadout();
}

void TMainForm::ShowView3dReadout() {
  const tView3dReadout readout = View3dReadout();
  if (readout.Text.empty()) return;
  QWidget* panel = ControlWidget("View3dDebugPanel");
  const QPalette& scale = ControlWidget("View3dScalePanel")->palette();
  if (readout.NearSingular) platform::PaintBackground(*panel, Qt::yellow, QPalette::Window);
  else if (scale.isBrushSet(QPalette::Active, QPalette::Window))
    platform::PaintBackground(*panel, scale.color(QPalette::Window), QPalette::Window);
  else platform::ClearBackground(*panel, QPalette::Window);
  auto* label = qobject_cast<QLabel*>(ControlWidget("View3dDebugLabel"));
  label->setText(QString::fromStdString(readout.Text));
  controls_["View3dDebugLabel"].Caption = readout.Text;
  // The scale panel's row is laid out again around the readout, as wide as its longest
  // text yet, so that it does not wobble with each digit; the rest of the screen and the
  // bars being dragged stay where they are.
  tControl& room = controls_["View3dDebugPanel"];
  room.LeastWidth = std::max(room.LeastWidth, TextsExtent(*panel));
  if (room.Visible && room.Bounds.Width >= room.LeastWidth) return;
  room.Visible = true;
  LayoutRotationBars(controls_);
  for (const char* name : {"View3dScaleScrollBar", "View3dDebugPanel", "View3dDebugLabel", "View3dScaleRadioGroup"})
    ApplyControl(name);
}

void TMainForm::ShowPanelStartValues() {
  if (auto* scale = qobject_cast<TNumberEdit*>(ControlWidget("DesignScaleEdit"))) scale->ShowValue(10.0, " 10.0");
  if (auto* map = qobject_cast<TNumberEdit*>(ControlWidget("MapEdit"))) map->ShowValue(0.0, "  0");
  if (auto* path = qobject_cast<QComboBox*>(ControlWidget("PathComboBox"))) path->clear();
  for (const auto& [name, widget] : widgets_)
    if (auto* group = qobject_cast<TRadioGroup*>(widget); group && name.rfind("Assemble", 0) == 0)
      group->SetItemIndex(0);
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
