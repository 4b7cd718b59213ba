// The Graph menu's graph counts, marker, graph dialogs and the memo screen's save and
// curve-fit openers; the data, spot edit and graph edit panels with the mouse on the
// data graphs; Edit > "&Graphical"; and the Utility, Clipboard items beside them. The
// work is in mainwindow/results/ (graph_commands.h, data_panel.h, spot_edit.h,
// graph_edit.h, graph_utility_commands.h); here the items are joined, the rooms above
// the results lent to them, and the forms shown.

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>

#include "core/forms/paint_box.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/data_iteration.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/results/forms/data_panel_widgets.h"
#include "mainwindow/results/forms/graph_edit_widgets.h"
#include "mainwindow/results/forms/save_text_file_form.h"
#include "mainwindow/results/forms/spot_edit_widgets.h"
#include "mainwindow/results/graph_commands.h"
#include "mainwindow/results/graph_utility_commands.h"
#include "mainwindow/results/results_services.h"
#include "mainwindow/results/table_forms.h"
#include "mainwindow/shell/screen_layout_commands.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/qt/image_files.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"

namespace {

constexpr int kGraphEditScreen = 10;

// Items whose windows are not built yet, with the reason their hint gives.
constexpr std::pair<const char*, const char*> kUnbuiltGraphItems[] = {
    {"GraphCurveFitMenu", "Needs the curve-fit dialog, which is not built yet."},
};

}  // namespace

// Installs the services and builds the panel objects before joining the items to their commands.
// The loop that sets hints has to stay after the curve-fit item's connection, because it asks
// which items already have a command.
void TMainForm::ConnectResultsCommands() {
  // The four callbacks are matched by position, so their order has to follow that of the services
  // they fill. The second and fourth return the user's answer to the caller.
  InstallResultsServices({[](tMainWindowHooks& hooks) { ComputeDataIteration(hooks); },
                          [](tMainWindowHooks& hooks) { return AskCancelSpecialDisplays(hooks); },
                          [](tMainWindowHooks& hooks) { RefreshAfterPointEdit(hooks); },
                          [](int mode, tMainWindowHooks& hooks) { return AskIterationLimits(mode, hooks); }});
  const auto control = [this](const std::string& name) { return ControlWidget(name); };
  dataPanel_ = new TDataPanelWidgets(control, *this, this);
  spotEdit_ = new TSpotEditWidgets(ControlWidget("SpotEditPanel"), *this);
  // qobject_cast gives null when the control is absent or of another class, and that null is
  // passed on to the panel object.
  graphEdit_ = new TGraphEditWidgets(ControlWidget("GraphEditPanel"),
                                     qobject_cast<QComboBox*>(ControlWidget("GraphEditComboBox")),
                                     qobject_cast<QAbstractButton*>(ControlWidget("GraphEditSmartCheckBox")), *this);

  // The number is the count of graphs handed to ShowDataGraphs; there is no entry for five.
  const std::pair<const char*, int> counts[] = {{"GraphData1menu", 1},
                                                {"GraphData2menu", 2},
                                                {"GraphData3menu", 3},
                                                {"GraphData4menu", 4},
                                                {"GraphData6menu", 6}};
  // The init capture n = n is needed because a structured binding cannot be captured by its plain
  // name before C++20.
  for (const auto& [name, n] : counts) ConnectCommand(name, [this, n = n] { ShowDataGraphs(n, *this); });
  ConnectCommand("GraphNoneMenu", [this] { HideDataGraphs(*this); });
  // The Graph menu's data-marker pair and the View menu's twins run the same routines.
  for (const char* item : {"GraphDataMarkerSetMenu", "ViewScreenDataMarkerShow"})
    ConnectCommand(item, [this] { SetDataMarker(*this); });
  for (const char* item : {"GraphDataMarkerOffMenu", "ViewScreenDataMarkerNo"})
    ConnectCommand(item, [this] { ClearDataMarker(*this); });
  // Names are built from the number: n = 3 joins "GraphDialog3menu" to GraphDialog(3).
  for (int n = 1; n <= 6; ++n)
    ConnectCommand("GraphDialog" + std::to_string(n) + "menu", [this, n] { GraphDialog(n, *this); });
  ConnectCommand("GraphSaveCSVmenu", &TMainForm::GraphSaveCSVmenuClick);
  if (CurveFitInstalled())
    ConnectCommand("GraphCurveFitMenu", [this] {
      std::vector<std::string> lines;
      if (auto* memo = qobject_cast<QPlainTextEdit*>(ControlWidget("PackageMemo"))) {
        const QString text = memo->toPlainText();
        // Splitting an empty string would give one empty line; the test keeps lines at size zero,
        // so an empty memo reaches GraphCurveFit as no lines at all.
        if (!text.isEmpty())
          for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
      }
      GraphCurveFit(lines);
    });
  // An item that has its command by now keeps its own hint; only an item still without one is
  // given the reason. With the curve-fit dialog installed, GraphCurveFitMenu is therefore passed
  // over.
  for (const auto& [name, reason] : kUnbuiltGraphItems)
    if (QAction* action = Command(name); action && !HasCommand(name)) {
      action->setToolTip(reason);
      action->setStatusTip(reason);
    }
  if (QMenu* graph = Menu("GraphSubMenu")) graph->setToolTipsVisible(true);

  ConnectCommand("EditGraphical", [this] { PrepareForm(kGraphEditScreen); });
  ConnectCommand("UtilityFirstLoad", [this] { UtilityFirstLoadClick(*this); });
  ConnectCommand("UtilityMinimalOptions", [] { UtilityMinimalOptionsClick(); });
  ConnectCommand("UtilityCurrentCompute", [] {
    // Runs before the report is asked for, so the text shown is made after the verification.
    DoComputeVerify();
    platform::ShowMessage(CurrentComputeReport());
  });
  ConnectCommand("UtilityShowChrs", [this] { UtilityShowChrsClick(*this); });
  ConnectCommand("UtilityProgramStatus", [] { platform::ShowMessage(ProgramStatusReport()); });
  ConnectCommand("ClipboardLargeJPEG", &TMainForm::ClipboardLargeJPEGClick);
  ConnectCommand("ClipboardDialog", [this] {
    const std::string name =
        RunSaveDialog({"Save a picture", "Pictures (*.BMP *.bmp *.JPG *.jpg)", programDir_, "BMP", "", true});
    if (!name.empty()) platform::ShowMessage("SavePictureDialog NYI");
  });
}

// The pointers are tested because they are set in ConnectResultsCommands; a call made before that
// does nothing. The data panel is not applied from here.
void TMainForm::ShowResultsPanels() {
  if (spotEdit_) spotEdit_->Apply();
  if (graphEdit_) graphEdit_->Apply();
}

// Takes a snapshot of the memo's lines and gives it to the save form, so the form works on its own
// copy and not on the memo. An empty memo is passed to the check as no lines, not as one empty
// line.
void TMainForm::GraphSaveCSVmenuClick() {
  std::vector<std::string> lines;
  if (auto* memo = qobject_cast<QPlainTextEdit*>(ControlWidget("PackageMemo"))) {
    const QString text = memo->toPlainText();
    if (!text.isEmpty())
      for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
  }
  if (!MemoHoldsEnoughToSave(lines)) return;
  // Changed only after the memo has passed the check, so a refused save leaves the flag as it was;
  // it is set before the form is constructed.
  MainWindowState.FitFormsToMain = false;
  TSaveTextFileForm form(this);
  form.Lines = std::move(lines);
  platform::ShowModal(form);
}

// Runs the paint box's own paint handler against an image instead of the screen, then writes that
// image as a JPEG. An empty name from the save dialog ends the command before anything is drawn.
void TMainForm::ClipboardLargeJPEGClick() {
  const std::string name =
      RunSaveDialog({"Save a JPEG file", "*.JPG files (*.JPG *.jpg)", programDir_, "JPG", "", true});
  if (name.empty()) return;
  // The picture is drawn offscreen at the enlarged size: the paint box itself stays where
  // it is, so the window never moves or flickers while the file is made.
  const int width = PaintBox1->width() * 19 / 10, height = PaintBox1->height() * 2;
  // The width is multiplied before it is divided, so integer arithmetic keeps the factor 1.9: a
  // paint box of 800 by 600 gives an image of 1520 by 1200.
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so whatever the handler leaves unpainted would
  // otherwise be garbage in the file.
  image.fill(Qt::white);
  {
    // The inner block ends the painter's life before the image is saved; a QPainter must be
    // finished with its device before the device is used elsewhere.
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, width, height, &image);
    // The handler starts from the paint box's font and pen, as set on the box, rather than from
    // the canvas's defaults.
    canvas.font = PaintBox1->CanvasFont;
    canvas.pen = PaintBox1->CanvasPen;
    // With no handler set, nothing is drawn and the plain white image is still saved.
    if (PaintBox1->OnPaint) PaintBox1->OnPaint(canvas);
  }
  std::string error;
  if (!platform::SaveJpegFile(image, name, error)) {
    platform::ShowMessage("The picture could not be saved as " + name + platform::kLineBreak + error,
                          platform::MessageKind::Error);
    return;
  }
  platform::ShowMessage(
      platform::Lines({"Save Large Jpeg finished SaveToFile", "OriginalLeft " + std::to_string(PaintBox1->x()),
                       "OriginalTop " + std::to_string(PaintBox1->y()), "CanvasWidth " + std::to_string(width),
                       "CanvasHeight " + std::to_string(height), "Filename " + name}));
}
