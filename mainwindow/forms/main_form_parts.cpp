// The Parts menu's tools in the main window (the first group's part edits, the point
// backup, the setup programs and the jig census), the Files menu's fancy printouts, and
// the panels that turn the 3-D picture about the screen axes. The work is in
// mainwindow/parts_menu/ and mainwindow/shell/view_panels.h.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/forms/paint_box.h"
#include "core/forms/radio_group.h"
#include "core/forms/print_text_form.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/files/points_files.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/state/graphic_notes_windows.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/forms/main_form_dialog_commands.h"
#include "mainwindow/parts_menu/compare_uprights.h"
#include "mainwindow/parts_menu/parts_menu_commands.h"
#include "suspension/solved_values.h"
#include "mainwindow/parts_menu/setup_programs.h"
#include "mainwindow/shell/view_panels.h"
#include "mainwindow/tools/forms/geo_edit_form.h"
#include "geometry/geometry_record.h"
#include "jigs/upright_compare/forms/compare_uprights_form.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

// The screen number FancyPrint asks PrepareForm for; the value must agree with the numbering
// PrepareForm uses.
constexpr int kPrintScreen = 9;

// Builds the listing first, so when FancyPrintLines returns false the user stays on the present
// screen with the notes untouched. After that the order is fixed: the screen is prepared, the
// lines are shown, and then the print dialog gets the form's own NotesMemo. The dialog is a local
// that borrows this memo and is gone once the modal call returns.
void FancyPrint(TMainForm& form, tPrintoutKind kind, tPrintoutOptions options) {
  std::vector<std::string> lines;
  if (!FancyPrintLines(kind, options, lines)) return;
  form.PrepareForm(kPrintScreen);
  form.ShowNotes(lines);
  TPrintText dialog(&form);
  dialog.PassMemo = form.NotesMemo;
  platform::ShowModal(dialog);
}

// Items that wait for a window of another part of the program, with the reason.
const std::pair<const char*, const char*> kWaiting[] = {
    {"ClipboardNotemaker", "Needs the note maker of the data analysis, not installed."},
    {"ClipboardNotes", "Needs the graphic notes editor of the data analysis, not installed."},
    {"EditUserDefinedOpen", "User-defined editing is not available in this version."},
};

// Range and start value are set before the signal is connected, so setting up a bar does not run
// its handler. A name that is missing, or that belongs to another kind of control, is passed over
// without a message. Once connected, a value written by the program also emits valueChanged if it
// differs from the old one, which is why later writes go through Quietly.
void ConnectBar(TMainForm& form, const char* name, int minimum, int maximum, int start,
                std::function<void(int)> change) {
  auto* bar = qobject_cast<QScrollBar*>(form.ControlWidget(name));
  if (!bar) return;
  bar->setRange(minimum, maximum);
  bar->setValue(start);
  QObject::connect(bar, &QScrollBar::valueChanged, &form, std::move(change));
}

// The lambda drops the checked flag that clicked carries, so handlers need no parameter. The form
// is the connection's context object, so Qt ends the connection when the form is destroyed.
void ConnectButton(TMainForm& form, const char* name, std::function<void()> click) {
  if (auto* button = qobject_cast<QAbstractButton*>(form.ControlWidget(name)))
    QObject::connect(button, &QAbstractButton::clicked, &form, [click = std::move(click)] { click(); });
}

// The preview and its data panel show the view control's present state.
void ShowViewControl(TMainForm& form) {
  // Labels are found by name and a missing one is skipped. The box gets update() rather than
  // repaint(), so several changes in a row, as in a drag, can merge into one paint.
  for (const tViewControlText& shown : ViewControlValueTexts())
    if (auto* label = qobject_cast<QLabel*>(form.ControlWidget(shown.Label)))
      label->setText(QString::fromStdString(shown.Text));
  if (QWidget* box = form.ControlWidget("ViewControlPaintBox")) box->update();
}

// Runs `write` with the panels' change handlers held off, as the program's own writes
// into its controls must not act as the user's.
void Quietly(const std::function<void()>& write) {
  // The old value is kept instead of assuming true, so calls can nest: an inner call finds false,
  // puts false back, and the outer call stays quiet until its own end.
  const bool ready = MainWindowState.EditsLive;
  MainWindowState.EditsLive = false;
  write();
  MainWindowState.EditsLive = ready;
}

// Qt emits valueChanged only when the position differs, so writing 0 to a bar that stands at 0
// does nothing, while a bar at 35 would run its handler with 0. Callers therefore wrap this in
// Quietly.
void SetBar(TMainForm& form, const char* name, int position) {
  if (auto* bar = qobject_cast<QScrollBar*>(form.ControlWidget(name))) bar->setValue(position);
}

// The preview's mouse: a left-button drag moves the preview's centre.
class tPreviewMouse : public QObject {
public:
  // The box is the QObject parent and deletes the filter with itself, which is why
  // ConnectViewPanels can create it with new and keep no pointer. The form must outlive the box's
  // mouse events, since it is held by reference.
  tPreviewMouse(TMainForm& form, TPaintBox& box) : QObject(&box), form_(form), box_(box) { box.installEventFilter(this); }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false passes the event on to the box, so painting, resizing and the rest go on as
    // usual.
    if (watched != &box_) return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
      return false;
    // The cast is valid because the test above leaves just the three mouse event types.
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    // The button is read at the press alone: for a move event Qt's button() reports no button, so
    // what kind of drag is under way has to be remembered from the press.
    if (type == QEvent::MouseButtonPress)
      ViewControlMouseDown(at.x(), at.y(), mouse->button() == Qt::LeftButton, mouse->button() == Qt::RightButton);
    else if (type == QEvent::MouseMove)
      ViewControlMouseMove(at.x(), at.y());
    else
      ViewControlMouseUp(form_);
    ShowViewControl(form_);
    // True ends the event here, so the box's own mouse handlers do not see it.
    return true;
  }

private:
  TMainForm& form_;
  TPaintBox& box_;
};

// Wires two sets of controls: the ViewControl ones change the preview and redraw it, the View3d
// ones act on the main picture. The local tables die when this function returns, so each lambda
// copies its axis or step and keeps just a reference to the form.
void ConnectViewPanels(TMainForm& form) {
  using enum tScreenAxis;
  const std::pair<const char*, tScreenAxis> previewBars[] = {
      {"ViewRollScrollBar", Roll}, {"ViewTurnScrollBar", Turn}, {"ViewSpinScrollBar", Spin}};
  for (const auto& [name, bound] : previewBars)
    ConnectBar(form, name, -180, 180, 0, [&form, axis = bound](int p) {
      ViewControlBarChange(axis, p, form);
      ShowViewControl(form);
    });
  // The start value of 10 is the low end of the range and lasts only until the
  // UpdateViewPanelAngles call at the end of this function, which sets the bar to 100.
  ConnectBar(form, "ViewScaleScrollBar", 10, 400, 10, [&form](int p) {
    ViewControlScaleChange(p);
    ShowViewControl(form);
  });
  const std::pair<const char*, tScreenAxis> mainBars[] = {
      {"View3dRollScrollBar", Roll}, {"View3dTurnScrollBar", Turn}, {"View3dSpinScrollBar", Spin}};
  for (const auto& [name, bound] : mainBars)
    ConnectBar(form, name, -180, 180, 0, [&form, axis = bound](int p) { View3dBarChange(axis, p, form); });
  ConnectBar(form, "View3dScaleScrollBar", 0, 400, 100, [&form](int p) {
    View3dScaleChange(p, form);
    ShowViewControl(form);
  });
  // The sign gives the direction of a button's step: left turn and clockwise spin take 5 degrees
  // off, their opposites add 5. Each click is a relative step, so two clicks on the right turn
  // button ask for 5 and then 5 more.
  const std::tuple<const char*, tScreenAxis, double> buttons[] = {
      {"View3dTurnLeftButton", Turn, -5.0}, {"View3dTurnRightButton", Turn, 5.0},
      {"View3dSpinCWButton", Spin, -5.0},   {"View3dSpinCCWButton", Spin, 5.0}};
  for (const auto& [name, boundAxis, boundDegrees] : buttons)
    ConnectButton(form, name, [&form, axis = boundAxis, degrees = boundDegrees] { View3dStep(axis, degrees, form); });
  ConnectButton(form, "ViewControlUpdateButton", [&form] { form.UpdateViewPanelAngles(); });
  ConnectButton(form, "View3dResetButton", [&form] { form.UpdateViewPanelAngles(); });
  ConnectButton(form, "ViewControlApplyButton", [&form] {
    ViewControlApply(form);
    ShowViewControl(form);
  });
  ConnectButton(form, "ViewControlDebugButton", [] { ViewControlDebugClick(); });
  if (auto* group = qobject_cast<TRadioGroup*>(form.ControlWidget("View3dScaleRadioGroup"))) {
    // The index is read when the click arrives, so the handler gets the choice as it stands then.
    QObject::connect(group, &TRadioGroup::Click, &form, [&form, group] { View3dLeftMouseClick(group->ItemIndex(), form); });
  }
  if (auto* box = qobject_cast<TPaintBox*>(form.ControlWidget("ViewControlPaintBox"))) {
    box->OnPaint = [](platform::Canvas& canvas) { DrawViewControl(canvas); };
    new tPreviewMouse(form, *box);
  }
  // Comes last, when the bars, radio group and paint box are wired, so the panels start out
  // showing the program's present state.
  form.UpdateViewPanelAngles();
}

// The notes panel beside the assemble panel: its two "Show Notes" boxes and "Facts".
void ConnectNotesPanel(TMainForm& form) {
  for (const char* name : {"AssembleNotesOptionCheckBox", "AssembleDoubleAAoptionCheckBox"})
    if (auto* box = qobject_cast<QAbstractButton*>(form.ControlWidget(name)))
      QObject::connect(box, &QAbstractButton::clicked, &form, [&form](bool checked) { ShowNotesClick(checked, form); });
  if (QWidget* facts = form.ControlWidget("AssembleNotesButton")) facts->setToolTip("Add Dimensions to Notes");
  ConnectButton(form, "AssembleNotesButton", [&form] {
    // The lines are made before the memo is looked up and outside Quietly, so EditsLive is off
    // just for the writing. Nothing clears the memo, so a second press adds the facts again below
    // the first set.
    const std::vector<std::string> lines = UprightFactsLines();
    auto* memo = qobject_cast<QPlainTextEdit*>(form.ControlWidget("AssembleNotesMemo"));
    if (!memo) return;
    Quietly([&] {
      for (const std::string& line : lines) memo->appendPlainText(QString::fromStdString(line));
    });
  });
}

}  // namespace

// Commands are connected first and the reasons for idle items are written after them, because that
// step asks HasCommand which items are still without one. A new command for an item listed in
// kWaiting must therefore be connected above that loop.
void ConnectPartsMenuCommands(TMainForm& form) {
  // The lambda keeps a reference to the table entry, so the list behind PartEditItems must live as
  // long as the form's commands.
  for (const tPartEditItem& item : PartEditItems())
    form.ConnectCommand(item.Item, [&form, &item] { EditPartClick(item, form); });
  using enum tPrintoutKind;
  // The two flags tell the printouts apart: both false for static and parts, the second true for
  // dynamic, the first true for blank.
  form.ConnectCommand("FilesFancyPrintStatic", [&form] { FancyPrint(form, Geometry, {false, false}); });
  form.ConnectCommand("FilesFancyPrintParts", [&form] { FancyPrint(form, Parts, {false, false}); });
  form.ConnectCommand("FilesFancyPrintDynamic", [&form] { FancyPrint(form, Geometry, {false, true}); });
  form.ConnectCommand("FilesFancyPrintBlank", [&form] { FancyPrint(form, Geometry, {true, false}); });
  // Said in words, as the Rear menu's twin says it, rather than as a note to ourselves.
  form.ConnectCommand("FilesFancyPrintSetup",
                      [] { platform::ShowMessage("The setup options of the fancy print are not available yet."); });
  form.ConnectCommand("FilesExtraEdit", [&form] {
    // The work is passed in as a callback that receives the file to edit. PlotView keeps a
    // reference to that file, which holds because the dialog is a local and is shown modally
    // inside the callback.
    SpecialEditingClick(form, [&form](tGeometryUnit& file) {
      TGeoEditForm dialog(&form);
      dialog.FileName = file.Geometry().Suspension_File_Name;
      dialog.Metric = file.Geometry().Metric_Units;
      dialog.GraphicFont = form.PaintBox1->CanvasFont;
      dialog.PlotView = [&file](platform::Canvas& canvas, const std::array<double, 7>& view) {
        // The size is taken from the canvas at each drawing, so the picture follows the dialog
        // when its plot area changes.
        file.Show3dsuspension({.ViewMode = 1, .Switch = true, .FirstSwitch = true, .SecondSwitch = true,
                               .Width = canvas.Width(), .Height = canvas.Height()},
                              view, canvas);
      };
      platform::ShowModal(dialog);
    });
  });
  form.ConnectCommand("EditPartsBackupMenu", [] { BackupPointsClick(); });
  form.ConnectCommand("EditPartsRestoreMenu", [&form] { RestorePointsClick(form); });
  form.ConnectCommand("EditPartsComparePointsMenu", [&form] { ComparePointsClick(form); });
  // Captures just the form by reference, so the copies held by the two setup commands stay valid
  // after this function returns.
  const auto readPoints = [&form] { ReadPointsFile(true, form); };
  form.ConnectCommand("EditPartsZuvurOdiz",
                      [&form, readPoints] { SetupProgramClick(tSetupProgram::Aarm, form, readPoints); });
  form.ConnectCommand("EditPartsVuduzIdir",
                      [&form, readPoints] { SetupProgramClick(tSetupProgram::Rearaxle, form, readPoints); });
  form.ConnectCommand("EditPartsJigStatus", [] { JigStatusClick(); });
  form.ConnectCommand("EditPartsJigFix", [] { CompareFixAndJigClick(); });
  form.ConnectCommand("EditPartsShowSetup", [] { ShowSetupValuesClick(); });
  // The jig files on disk: fixtures of uprights and spindles, and A-arm jigs.
  for (const auto& [item, bound] : {std::pair{"EditPartsJigPreviewUprights", "FIX"}, std::pair{"EditPartsJigPreviewAarms", "ARM"}})
    form.ConnectCommand(item, [&form, kind = bound] {
      // The folder is looked up at each click, so a default directory chosen later takes effect;
      // with none set, the program's own directory is used. The kind is a pointer to a string
      // literal, which outlives the list in the loop header.
      TVemoPreviewForm dialog(&form);
      const std::string& folder = MainWindowSettings.OpenSaveDir;
      dialog.PreviewDir = folder.empty() ? MainWindowState.ProgramDir : folder;
      dialog.PreviewKind = kind;
      platform::ShowModal(dialog);
    });
  // The upright jig compared and turned on a copy of the current file; nothing comes back.
  form.ConnectCommand("EditPartsCompareUprights", [&form] {
    auto& st = MainWindowState;
    // Without an open file there is no record to fetch, so this test must stand before GeoFile.
    if (st.nGeoFiles < 1) return;
    TSuspensionGeometryRecord& g = st.GeoFile(st.nGeoFeature).Geometry();
    // Called on the open file's record itself, before the copy is taken; a false result ends the
    // command with no dialog.
    if (!PrepareUprightComparison(g)) return;
    TGeo_CompareUprightsForm dialog(&form);
    dialog.Compare.Geometry = g;
    dialog.Compare.Corners = tSolvedPosition(g).ClosedCorners();
    dialog.GraphicsFont = form.PaintBox1->CanvasFont;
    platform::ShowModal(dialog);
  });
  form.ConnectCommand("EditPartsJigVerify", [] { VerifyJigSolutionClick(); });
  form.ConnectCommand("EditPartsJigSwap", [&form] { SwapJigGraphicsClick(form); });
  form.ConnectCommand("EditPartsJigSolidModel", [&form] { JigSolidModelClick(form); });
  form.ConnectCommand("EditPartsChassisAdjacent", [&form] { ChassisToMountsClick(form); });
  const std::pair<const char*, tJigListing> listings[] = {{"EditPartsJigDebug", tJigListing::DoubleAA},
                                                          {"EditPartsJigDebugBellCrank", tJigListing::BellCrank},
                                                          {"EditPartsJigDebugDragLink", tJigListing::DragLink},
                                                          {"EditPartsJigDebugRearaxle", tJigListing::Rearaxle}};
  // The listing is copied into the lambda because the table is local to this function.
  for (const auto& [item, bound] : listings) form.ConnectCommand(item, [listing = bound] { JigDebugClick(listing); });
  // Notes over the graphic: the editor starts a note in the mouse box as it stands.
  if (NotesEditorInstalled())
    form.ConnectCommand("ClipboardNotes", [&form] {
      auto& st = MainWindowState;
      st.FitFormsToMain = false;
      tNotesEditorRequest request;
      // Both corners of the mouse box are passed as they are, so the end may lie left of or above
      // the start.
      request.NoteDragX1 = st.MouseBoxStartX, request.NoteDragY1 = st.MouseBoxStartY;
      request.NoteDragX2 = st.MouseBoxEndX, request.NoteDragY2 = st.MouseBoxEndY;
      ShowNotesEditor(request);
      // With a geometry file open the suspension is displayed again; with none, a plain repaint of
      // the main box is enough.
      if (st.nGeoFiles > 0) GEOdisplaySuspension(true, form);
      else form.PaintBox1->update();
    });
  if (NoteMakerInstalled()) form.ConnectCommand("ClipboardNotemaker", [] { ShowNoteMaker(); });
  // The reason goes only to an item that exists and has no command. With the note maker installed,
  // ClipboardNotemaker already has its command here and keeps its own hint.
  for (const auto& [item, reason] : kWaiting)
    if (QAction* action = form.Command(item); action && !form.HasCommand(item)) {
      action->setToolTip(reason);
      action->setStatusTip(reason);
    }
  for (int k = 1; k <= 9; ++k)
    if (QAction* action = form.Command(("EditUserDefinedUsed" + std::to_string(k)).c_str())) {
      action->setToolTip("User-defined editing is not available in this version.");
      action->setStatusTip(action->toolTip());
    }
  // The hint is set through the widget and the click through ConnectButton, each with its own
  // lookup, so a form without this button passes both by.
  if (QWidget* dudi = form.ControlWidget("DudiRCButton")) dudi->setToolTip("Dudi the current R.C. location");
  ConnectButton(form, "DudiRCButton", [&form] { DudiRCPoints(form); });
  ConnectNotesPanel(form);
  ConnectViewPanels(form);
}

void TMainForm::FollowMainViewInPreview() {
  // The angle bars go to 0 after the preview has taken the main view, quietly, or each move would
  // turn the preview again. The scale bar is left as it is. The redraw below runs in either case,
  // so labels and picture are refreshed even when the preview was already up to date.
  if (PreviewBehindMainView()) {
    Quietly([this] {
      PreviewTakesMainView();
      for (const char* bar : {"ViewRollScrollBar", "ViewTurnScrollBar", "ViewSpinScrollBar"}) SetBar(*this, bar, 0);
    });
  }
  ShowViewControl(*this);
}

void TMainForm::UpdateViewPanelAngles() {
  // The leading colons in the next call pick the free function; without them the name would mean
  // this method, which would call itself without end. That call and the control writes share one
  // quiet stretch, so no bar handler acts on a half-updated set.
  Quietly([this] {
    ::UpdateViewPanelAngles();
    for (const char* bar : {"ViewRollScrollBar", "ViewTurnScrollBar", "ViewSpinScrollBar", "View3dRollScrollBar",
                            "View3dTurnScrollBar", "View3dSpinScrollBar"})
      SetBar(*this, bar, 0);
    SetBar(*this, "ViewScaleScrollBar", 100);
    SetBar(*this, "View3dScaleScrollBar", 100);
    // The panels show the mouse mode as it stands, whichever menu or panel set it.
    if (auto* group = qobject_cast<TRadioGroup*>(ControlWidget("View3dScaleRadioGroup"))) {
      // A negative item means no radio button matches the present mouse mode, and the group is
      // then cleared instead of showing an old choice.
      if (const int item = View3dLeftMouseItem(); item >= 0)
        group->SetItemIndex(item);
      else
        group->ClearSelection();
    }
  });
  ShowViewControl(*this);
}
