// The Edit menu's items that choose what the edit panel edits and open its help and
// measuring aids (its reasonableness report is joined with the listings); the panel's
// Help, Draw, Sketch and Print buttons and its jig files; the numeric display combo; and
// the small Utility and Compute commands beside them.
// Items whose dialog is not part of the program yet stay disabled and say what they
// wait for.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <optional>

#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"
#include "core/forms/print_text_form.h"
#include "core/program_options.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/editing/edit_computations.h"
#include "mainwindow/editing/edit_jig_files.h"
#include "mainwindow/editing/edit_menu_commands.h"
#include "mainwindow/editing/edit_panel_buttons.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/forces_editor_hook.h"
#include "mainwindow/editing/forms/edit_panel_widgets.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/editing/suspension_type_commands.h"
#include "mainwindow/editing/utility_toggles.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/jig_tools/forms/calculator_openers.h"
#include "mainwindow/shell/numeric_display.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

// A menu item and the text that tells the user why it does nothing.
struct tUnbuiltItem {
  const char* name;
  const char* reason;
};
// These reasons are a fallback. Several of the items also get a real command in
// ConnectEditMenuCommands when their dialog is installed, and then the text here is not used.
constexpr tUnbuiltItem kUnbuiltItems[] = {
    {"EditCoords", "Needs the coordinate-systems dialog, not built yet."},
    {"EditLimits", "Needs the limits-of-wheel-travel editor, not built yet."},
    {"EditHubCenter", "Needs the hub-centre analysis, not built yet."},
    {"EditAxisCalculator", "Needs the axis calculator, not built yet."},
    {"EditCGcalculate", "Needs the CG calculation, not built yet."},
    {"EditSpringForces", "Needs the spring and force editor, not built yet."},
    {"EditShockForces", "Needs the spring and force editor, not built yet."},
    {"EditPotenForces", "Needs the spring and force editor, not built yet."},
    {"EditThirdForce", "Needs the spring and force editor, not built yet."},
    {"EditMass", kNoActionHint},
};

// Qt's form of a "pattern description|pattern" filter, both letter cases accepted.
std::string QtFilter(const std::string& filter) {
  // The first word of the description is dropped and the pattern is given twice, as written and in
  // lower case: "Open Jig files|*.JIG" becomes "Jig files (*.JIG *.jig)". Without a bar, find
  // returns npos and npos + 1 wraps to 0, so the whole text serves as both pattern and
  // description. A description without a space is kept whole in the same way.
  const std::string pattern = filter.substr(filter.find('|') + 1);
  std::string lower = pattern;
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string description = filter.substr(0, filter.find('|'));
  return description.substr(description.find(' ') + 1) + " (" + pattern + " " + lower + ")";
}

// Reads the text of a named child widget that has a text() method, such as a QLabel or QLineEdit.
// A missing widget, or one of another type, gives an empty string, so a printout gets a blank
// instead of failing.
template <class T>
std::string TextOf(const QObject& window, const std::string& name) {
  const auto* control = window.findChild<T*>(QString::fromStdString(name));
  return control ? control->text().toStdString() : std::string();
}

// Hands the releases of the mouse over a table's cells to a handler.
class tCellReleaseFilter : public QObject {
public:
  // The grid is made the filter's parent, so Qt deletes the filter along with it and the grid_
  // reference does not outlive the table.
  tCellReleaseFilter(QTableWidget& grid, std::function<void(int x, int y, int column, int row)> released)
      : QObject(&grid), grid_(grid), released_(std::move(released)) {}
  // Meant to be installed on the table's viewport: columnAt and rowAt expect viewport coordinates,
  // and the event's position is relative to the widget watched. A release beside the cells gives
  // -1 for the column or row. The base class's false is returned, so the table still handles the
  // release itself.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      released_(at.x(), at.y(), grid_.columnAt(at.x()), grid_.rowAt(at.y()));
    }
    return QObject::eventFilter(watched, event);
  }

private:
  QTableWidget& grid_;
  std::function<void(int, int, int, int)> released_;
};

// File numbers count from 1, so with no file open this is false for every value of nGeoFeature.
bool CurrentFileValid() {
  const auto& st = MainWindowState;
  return st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles;
}

}  // namespace

// Joins the items and buttons, and adds the few widgets that are made in code. The order matters:
// commands of installed dialogs are joined before the table of unbuilt items is walked, because
// HasCommand decides there which items get a reason. ConnectEditCommands has to come first, since
// it creates editPanel_. A second call would wrap the paint handler again and add the label and
// combo twice.
void TMainForm::ConnectEditMenuCommands() {
  // The number is copied into the handler, which runs long after the loop has ended.
  for (const tEditMenuChoice& choice : EditMenuChoices())
    ConnectCommand(choice.item, [this, n = choice.editNumber] { ChooseEditNumber(n, *this); });
  for (const tEditHelpItem& help : EditHelpItems())
    ConnectCommand(help.item, [this, help] {
      // Tests the first character, so an empty status text leaves the status line alone; the
      // pointer itself must not be null.
      if (*help.status) SetStatusText(help.status);
      TDialogForm::ShowHelpTopic(help.context);
    });
  for (const tTypeCommand& command : TypeCommands())
    ConnectCommand(command.item, [this, click = command.click] { click(*this); });
  ConnectCommand("EditShowType", [] { EditShowTypeClick(); });
  ConnectCommand("EditCloseEdit", [this] { EditCloseEditClick(*this); });
  ConnectCommand("EditExtra1", [] { platform::ShowMessage("RazOvuva  Edit: Extra #1 NYI"); });
  ConnectCommand("EditExtra2", [] { platform::ShowMessage("RazOvuva  Edit: Extra #2 NYI"); });
  ConnectCommand("EditTrackCalculator", [] { EditTrackCalculatorClick(); });
  const std::pair<const char*, int> wheelCalculators[] = {
      {"EditWheelCalculatorBoth", 0}, {"EditWheelCalculatorRight", 1}, {"EditWheelCalculatorLeft", 2}};
  // The side is copied under a new name because a structured binding cannot be captured directly
  // before C++20.
  for (const auto& [item, side] : wheelCalculators)
    ConnectCommand(item, [this, s = side] { EditWheelCalculatorClick(s, PaintBox1->CanvasFont); });
  ConnectCommand("EditFractions", [this] { ShowFractionTable(*this); });
  ConnectCommand("UtilityFractionsMenu", [this] { ShowFractionTable(*this); });

  // The arrow of Dudi Point is drawn once over the picture; the next repaint removes it.
  auto arrow = std::make_shared<std::optional<platform::CanvasPoint>>();
  // Wraps the handler already set on the box, so the picture's own handler must be in place by
  // now; setting OnPaint later would lose the arrow. The arrow is drawn after the picture, or the
  // picture would cover it. It is held by a shared pointer because this handler and the menu
  // command both use it after this method has returned.
  PaintBox1->OnPaint = [picture = PaintBox1->OnPaint, arrow](platform::Canvas& canvas) {
    if (picture) picture(canvas);
    if (*arrow) DrawDudiArrow(canvas, **arrow);
    arrow->reset();
  };
  ConnectCommand("EditDudiPoint", [this, arrow] {
    *arrow = DudiPointPixel();
    // With no pixel for the point nothing is repainted. Otherwise the repaint draws at once and
    // the handler above then clears the arrow.
    if (*arrow) PaintBox1->repaint();
  });

  // The force editor's pages, once the editor is installed.
  if (ForcesEditorInstalled()) {
    const std::pair<const char*, int> pages[] = {
        {"EditSpringForces", 0}, {"EditShockForces", 1}, {"EditPotenForces", 2}, {"EditThirdForce", 3}};
    // The number selects the editor's page, so the springs open page 0 and the third force page 3.
    for (const auto& [item, page] : pages) ConnectCommand(item, [this, p = page] { DoEditForces(p, *this); });
  }
  // The calculators beside the car, once their dialogs are installed.
  for (const char* item : {"EditHubCenter", "EditAxisCalculator", "EditCGcalculate", "EditLimits", "EditCoords"})
    if (const tAnalysisRow* row = FindAnalysisRow(item); row && AnalysisDialogInstalled(row->Dialog))
      ConnectCommand(item, [this, row] { OpenAnalysisRow(*row, *this); });
  // Items that received a command above are skipped, as are names without a menu action.
  for (const tUnbuiltItem& item : kUnbuiltItems)
    if (QAction* action = Command(item.name); action && !HasCommand(item.name)) {
      action->setToolTip(item.reason);
      action->setStatusTip(item.reason);
    }
  // Qt menus do not show their actions' tool tips by default, so the reasons would otherwise
  // appear only in the status line.
  if (QMenu* menu = Menu("EditSubMenu")) menu->setToolTipsVisible(true);

  // The edit panel's command buttons.
  const auto button = [this](const char* name) { return qobject_cast<QPushButton*>(ControlWidget(name)); };
  connect(button("EditHelpButton"), &QPushButton::clicked, this, [this] {
    // A context of 0 means there is no topic to open.
    if (const int context = EditHelpButtonClick(*this)) TDialogForm::ShowHelpTopic(context);
  });
  connect(button("EditDrawButton"), &QPushButton::clicked, this, [this] { EditDrawButtonClick(*this); });
  connect(button("EditSketchButton"), &QPushButton::clicked, this, [this] { EditSketchButtonClick(*this); });
  connect(button("EditPrintButton"), &QPushButton::clicked, this, &TMainForm::EditPrintButtonClick);
  // Keyboard computes and leaves the editing; Compute computes and keeps the panel.
  connect(button("EditKeyboardButton"), &QPushButton::clicked, this, [this] { EditKeyboardButtonClick(*this); });
  connect(button("EditComputeButton"), &QPushButton::clicked, this, [this] { EditComputeButtonClick(*this); });
  if (editPanel_) {
    editPanel_->VarNameOpen = [this] { VarNameOpenButtonClick(); };
    editPanel_->VarNameSave = [this] { VarNameSaveButtonClick(); };
  }
  auto* notesFile = new QLabel(ControlWidget("AssembleNotesPanel"));
  notesFile->setObjectName("AssembleNotesFileLabel");
  // The label covers y 16 to 31; VarNameOpenButtonClick places the notes memo directly below it,
  // at 32.
  notesFile->setGeometry(12, 16, 300, 16);

  // The numeric display beside the listings.
  auto* numeric = new QComboBox(ControlWidget("NumericDisPanel"));
  numeric->setObjectName("NumericComboBox");
  for (const char* item : NumericComboItems()) numeric->addItem(item);
  numeric->setGeometry(0, 0, 281, 21);
  // Selects the entry whose code equals the stored setting. If several match, the last one wins;
  // if none does, the first entry stays selected, as Qt chose it when the items were added.
  for (int k = 0; k < numeric->count(); ++k)
    if (NumericDisplayCodeOf(numeric->itemText(k).toStdString()) == ProgramOptions.SystemFraction)
      numeric->setCurrentIndex(k);
  // The activated signal comes only from the user's choice, so setting the index in code does not
  // run the change handler.
  connect(numeric, &QComboBox::activated, this, [this, numeric](int index) {
    if (MainWindowState.EditsLive) NumericComboBoxChange(numeric->itemText(index).toStdString(), *this);
  });

  ConnectCommand("UtilityAllowAutoPaintOn", [this] { SetAllowAutoPaint(true, *this); });
  ConnectCommand("UtilityAllowAutoPaintOff", [this] { SetAllowAutoPaint(false, *this); });
  ConnectCommand("UtilityDoMotionRatioOn", [this] { SetMotionRatio(true, *this); });
  ConnectCommand("UtilityDoMotionRatioOff", [this] { SetMotionRatio(false, *this); });
  ConnectCommand("UtilityShowUndo", [] { UtilityShowUndoClick(); });
  ConnectCommand("UtilityCurrentDateMenu", [] { UtilityCurrentDateMenuClick(); });
  ConnectCommand("ComputeResetMenu", [] { ComputeResetMenuClick(); });
  if (auto* grid = qobject_cast<QTableWidget*>(ControlWidget("TableStringGrid")))
    grid->viewport()->installEventFilter(new tCellReleaseFilter(*grid, [this](int x, int y, int column, int row) {
      TableStringGridMouseUp(x, y, column, row, *this);
    }));
}

// Collects what the panel shows into a tEditPrintout, has EditPrintoutLines turn it into text, and
// puts that text into PackageMemo for the print dialog. The values come from the widgets, so they
// print as they stand on the screen, including figures typed but not yet computed.
void TMainForm::EditPrintButtonClick() {
  if (!VerifyPrintFileOpen()) return;
  auto& st = MainWindowState;
  const tEditPanelState& state = EditPanelState;
  tEditPrintout panel;
  panel.FileName = st.GeoFile(st.nGeoFeature).Geometry().Suspension_File_Name;
  panel.SideCaption = TextOf<QLabel>(*this, "SideLabel");
  panel.EditTitle = state.EditPartName;
  panel.EditNumber = st.EditNumber;
  if (const auto* memo = qobject_cast<QPlainTextEdit*>(ControlWidget("EditMemo")))
    for (const QString& line : memo->toPlainText().split('\n')) panel.Notes.push_back(line.toStdString());
  // Rows count from 1 like the widget names, and element 0 is not filled. Row 3 reads Var3Label,
  // Var3XEdit, Var3YEdit, Var3ZEdit and Check3Label.
  for (int r = 1; r <= 9; ++r) {
    const std::string n = std::to_string(r);
    tPrintoutRow& row = panel.Rows[static_cast<std::size_t>(r)];
    row.Variable = state.RowVariable[static_cast<std::size_t>(r)];
    row.Label = TextOf<QLabel>(*this, "Var" + n + "Label");
    row.X = TextOf<QLineEdit>(*this, "Var" + n + "XEdit");
    row.Y = TextOf<QLineEdit>(*this, "Var" + n + "YEdit");
    row.Z = TextOf<QLineEdit>(*this, "Var" + n + "ZEdit");
    row.Check = TextOf<QLabel>(*this, "Check" + n + "Label");
  }
  for (int r = 1; r <= 6; ++r) {
    const std::string n = std::to_string(r);
    tPrintoutDesignRow& row = panel.Design[static_cast<std::size_t>(r)];
    row.Label = TextOf<QLabel>(*this, "Design" + n + "Label");
    const auto* edit = findChild<QLineEdit*>(QString::fromStdString("Design" + n + "Edit"));
    // In Qt isVisible is false when any parent is hidden, so with the design panel closed every
    // row is marked as not visible, though its text is still copied.
    row.EditVisible = edit && edit->isVisible();
    row.Text = edit ? edit->text().toStdString() : "";
  }
  auto* memo = qobject_cast<QPlainTextEdit*>(ControlWidget("PackageMemo"));
  QStringList text;
  for (const std::string& line : EditPrintoutLines(panel)) text << QString::fromStdString(line);
  // Replaces whatever the memo held before.
  memo->setPlainText(text.join('\n'));
  TPrintText form(this);
  form.PassMemo = memo;
  platform::ShowModal(form);
  // Runs after the dialog closes, whether or not anything was printed.
  UpdateEditGraph(*this);
}

// Picks the jig file kind for the part and sides being edited, asks for a file, loads it into the
// panel and shows its notes. It does nothing without a valid current file.
void TMainForm::VarNameOpenButtonClick() {
  const auto& st = MainWindowState;
  if (!CurrentFileValid() || !editPanel_) return;
  if (QWidget* notes = ControlWidget("AssembleNotesPanel"))
    if (QWidget* memo = ControlWidget("AssembleNotesMemo"))
      memo->setGeometry(12, 32, std::max(0, notes->width() - 24), std::max(0, notes->height() - 40));
  const std::optional<tJigFileDialog> dialog = JigOpenDialog(st.EditNumber, st.Display.EditSides);
  if (!dialog) {
    platform::ShowMessage(JigOpenNotBuiltText(st.EditNumber, st.EditJigMode));
    return;
  }
  const std::string name = RunOpenDialog(
      {dialog->title, QtFilter(dialog->filter), MainWindowSettings.OpenSaveDir, dialog->defaultExtension, "", true});
  // An empty name means that no file was chosen, and the panel stays as it is.
  if (name.empty()) return;
  // When nothing comes back from the load, the notes shown before are left in place.
  if (const std::optional<tJigNotes> shown = OpenJigFileIntoPanel(name, *this))
    editPanel_->ShowJigNotes(shown->FileName, shown->Description, shown->Notes);
}

// The counterpart of VarNameOpenButtonClick, with the same checks but the dialog for saving. The
// variable names and notes are read from the panel only after a file name has been given, so a
// cancelled dialog writes nothing.
void TMainForm::VarNameSaveButtonClick() {
  const auto& st = MainWindowState;
  if (!CurrentFileValid() || !editPanel_) return;
  const std::optional<tJigFileDialog> dialog = JigSaveDialog(st.EditNumber, st.Display.EditSides);
  if (!dialog) {
    platform::ShowMessage(JigSaveNotBuiltText(st.EditNumber));
    return;
  }
  const std::string name = RunSaveDialog(
      {dialog->title, QtFilter(dialog->filter), MainWindowSettings.OpenSaveDir, dialog->defaultExtension, "", true});
  if (!name.empty()) SaveJigFileFromPanel(name, editPanel_->VarNameText(), editPanel_->JigNotesLines());
}
