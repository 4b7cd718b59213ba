/*
 * Joins the track-map menu items, the map panel's edit and buttons, and its three paint boxes to
 * the functions that open, replay and draw maps. ConnectMapCommands looks items and controls up by
 * name, so the form's menus and controls must exist before it runs. Items whose reader or dialog
 * is not installed get no command but a hint with the reason. Afterwards control comes in through
 * Qt signals, paint callbacks and an event filter, which share MainWindowState and
 * MainWindowSettings. The TMainForm methods at the end go the other way: they bring the number box
 * and the paint boxes up to date with the map state.
 */
#include "mainwindow/forms/main_form_maps.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <climits>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/up_down.h"
#include "core/text_routines.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/maps/data_export_hook.h"
#include "mainwindow/maps/forms/map_merge_form.h"
#include "mainwindow/maps/map_analysis_window.h"
#include "mainwindow/maps/map_commands.h"
#include "mainwindow/maps/map_displays.h"
#include "mainwindow/maps/map_replay.h"
#include "mainwindow/reports/further_commands.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/state/program_settings.h"
#include "platform/qt/image_files.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

constexpr const char* kNoOpener = "Needs the track-map reader of the data analysis, not installed.";
constexpr const char* kNoDialog = "Needs the map-analysis dialog of the data analysis, not installed.";
constexpr const char* kNoZepWindow = "Needs the data-analysis window, not installed.";
constexpr const char* kNoExport = "Needs the data export dialog of the data analysis, not installed.";

// Does nothing for a name that no item carries, and leaves an item that already has a command with
// its own hint. The reason goes into both tips, as the tool tip shows at the item and the status
// tip in the status line.
void ExplainWaitingItem(TMainForm& form, const char* name, const char* reason) {
  QAction* action = form.Command(name);
  if (!action || form.HasCommand(name)) return;
  action->setToolTip(reason);
  action->setStatusTip(reason);
}

// The settings are read at each call, so a command that calls this when clicked starts in the
// folder chosen last. With MapOpenDir empty the program's own folder is used.
std::string MapFolder() {
  const std::string& folder = MainWindowSettings.MapOpenDir;
  return folder.empty() ? MainWindowState.ProgramDir : folder;
}

// Clicks on the map box or the sub-map box pick the map point nearest to them.
class tMapBoxMouse : public QObject {
public:
  // The parent is the box being watched, so Qt deletes the filter together with the box. The form
  // is held by reference and must live as long as the filter.
  tMapBoxMouse(TMainForm& form, QObject* parent, bool subMap = false) : QObject(parent), form_(form), subMap_(subMap) {}

protected:
  // The event is cast only after its type is known, since paint and resize events come through
  // here too. A left press is used up by returning true, so the box itself does not see it. Other
  // buttons, moves and releases pass on unchanged, as does the second press of a double click,
  // which Qt sends as a type of its own.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        const QPoint at = mouse->position().toPoint();
        if (subMap_)
          SubPaintBoxMouseDown(at.x(), at.y(), form_);
        else
          MapPaintBoxMouseDown(at.x(), at.y(), form_);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  TMainForm& form_;
  bool subMap_;
};

// Data/Maps > "Merge ZEP with Map data".
void MapMergeZEPmenuClick(TMainForm& form) {
  std::unique_ptr<tMapMerge> merge = MergeOfOpenFiles();
  // Without a merge the function ends here, before any window state is changed.
  if (!merge) return;
  MainWindowState.FitFormsToMain = false;
  TGeoMapMergeForm merging(&form);
  // The dialog takes over the merge, which is freed with the dialog when this function returns.
  merging.Merge = std::move(merge);
  platform::ShowModal(merging);
}

void ConnectMapFiles(TMainForm& form) {
  // The Data/Maps menu and the Reports menu's "Load &Map file" open maps alike.
  if (!MapOpenerInstalled()) {
    for (std::string name : {"MapOpenMenu", "ReportOpenMapmenu", "MapCloseMenu"})
      ExplainWaitingItem(form, name.c_str(), kNoOpener);
    for (int n = 1; n <= 9; ++n)
      for (const char* prefix : {"MapReUsed", "MapUsed"})
        ExplainWaitingItem(form, (prefix + std::to_string(n) + "menu").c_str(), kNoOpener);
    return;
  }
  // MapFolder is called inside the command and not here, so a map folder chosen later in the
  // session counts at the next click.
  for (const char* name : {"MapOpenMenu", "ReportOpenMapmenu"})
    form.ConnectCommand(name, [&form] { PickMapFile(MapFolder(), form); });
  form.ConnectCommand("MapCloseMenu", [&form] { CloseMapFile(form); });
  // For n = 2 the names are "MapReUsed2menu" and "MapUsed2menu", and both open recent map 2. The
  // number is captured by value because the loop variable is gone when the item is clicked.
  for (int n = 1; n <= 9; ++n)
    for (const char* prefix : {"MapReUsed", "MapUsed"})
      form.ConnectCommand(prefix + std::to_string(n) + "menu", [&form, n] { OpenRecentMap(n, form); });
}

// A control that is missing or of another type fails its cast and is skipped, while the rest of
// the panel is still connected.
void ConnectMapPanel(TMainForm& form) {
  if (auto* edit = qobject_cast<TNumberEdit*>(form.ControlWidget("MapEdit"))) {
    // The box judges the point number; a refused one leaves the point from before the edit.
    edit->SetWholeNumberRange(0, INT_MAX);
    // Both signals of the edit end here. While typing, the value is passed on only if UpOnChange
    // is set; at the end of the edit, only if the box holds a number. With UpOnChange off, typing
    // 125 therefore moves the map once, when the edit ends, and not at 1, 12 and 125. While
    // EditsLive is false neither signal has an effect.
    auto typed = [&form, edit](bool onChange) {
      auto& st = MainWindowState;
      if (!st.EditsLive || (onChange ? !MainWindowSettings.UpOnChange : !edit->HoldsNumber())) return;
      MapEditTyped(edit->TextInForce().toStdString(), form);
    };
    QObject::connect(edit, &TNumberEdit::ValueEdited, &form, [typed] { typed(true); });
    QObject::connect(edit, &TNumberEdit::EditEnded, &form, [typed] { typed(false); });
  }
  if (auto* upDown = qobject_cast<TUpDown*>(form.ControlWidget("MapUpDown")))
    QObject::connect(upDown, &TUpDown::Click, &form, [&form](bool up) { MapUpDownClick(up, form); });
  const std::pair<const char*, tMapButton> buttons[] = {{"MapRewindButton", tMapButton::Rewind},
                                                        {"MapReverseButton", tMapButton::Reverse},
                                                        {"MapPauseButton", tMapButton::Pause},
                                                        {"MapForwardButton", tMapButton::Forward},
                                                        {"MapFastButton", tMapButton::Fast}};
  // The button's value is copied into the handler, which runs long after the loop and its
  // variables are gone.
  for (const auto& [name, button] : buttons)
    if (auto* push = qobject_cast<QPushButton*>(form.ControlWidget(name)))
      QObject::connect(push, &QPushButton::clicked, &form, [b = button] { MapReplayButton(b); });
  if (auto* box = qobject_cast<TPaintBox*>(form.ControlWidget("MapPaintBox"))) {
    // With a map open the box shows the map; otherwise it keeps its special display. The
    // track is drawn once for the box's size, the cursor and the labels over it at each paint.
    const auto showsMap = [] { return MainWindowState.PermitAutoPaint && MainWindowState.MapOpen; };
    // The size is read each time the key is asked for, so a resized box gives a new key. Without a
    // map the key is one fixed text whatever the size.
    box->UnderlayKey = [box, showsMap] {
      return showsMap() ? MapTrackKey(box->width(), box->height()) : std::string("no map shown");
    };
    box->OnPaintUnderlay = [box, showsMap](platform::Canvas& canvas) {
      if (showsMap()) DrawMapTrack(canvas, box->width(), box->height());
    };
    // There are three cases: nothing is drawn while PermitAutoPaint is off, the marks are drawn
    // over the track when a map is open, and special display 1 is drawn otherwise. The sub-map box
    // and the display box below follow the same order with displays 2 and 3.
    box->OnPaint = [box](platform::Canvas& canvas) {
      if (!MainWindowState.PermitAutoPaint) return;
      if (MainWindowState.MapOpen)
        DrawMapMarks(canvas, box->width(), box->height());
      else
        DrawSpecialDisplayBox(1, canvas);
    };
    box->installEventFilter(new tMapBoxMouse(form, box));
  }
  if (auto* box = qobject_cast<TPaintBox*>(form.ControlWidget("SubPaintBox"))) {
    // With a map open the box shows the sub-map around the cursor; otherwise its special display.
    box->OnPaint = [box](platform::Canvas& canvas) {
      if (!MainWindowState.PermitAutoPaint) return;
      if (MainWindowState.MapOpen)
        DrawSubMapBox(canvas, box->width(), box->height());
      else
        DrawSpecialDisplayBox(2, canvas);
    };
    // The last argument sends clicks to the sub-map's handler; the coordinates are those within
    // this box.
    box->installEventFilter(new tMapBoxMouse(form, box, true));
  }
  // This box gets no mouse filter, so a click on it does not pick a map point.
  if (auto* box = qobject_cast<TPaintBox*>(form.ControlWidget("DampPaintBox"))) {
    // With a map open the box shows the chosen map display; otherwise its special display.
    box->OnPaint = [box](platform::Canvas& canvas) {
      if (!MainWindowState.PermitAutoPaint) return;
      if (MainWindowState.MapOpen)
        DrawMapDisplay(canvas, box->width(), box->height());
      else
        DrawSpecialDisplayBox(3, canvas);
    };
  }
}

}  // namespace

// Each optional window is asked for once, here, so an item's choice between a command and a hint
// holds for as long as the form does.
void ConnectMapCommands(TMainForm& form) {
  ConnectMapFiles(form);
  if (MapAnalysisWindowInstalled()) {
    for (const char* name : {"ComputeMapMenuShow", "MapComputeShowMenu"})
      form.ConnectCommand(name, [&form] { MapAnalysisDialog(form); });
  } else {
    for (const char* name : {"ComputeMapMenuShow", "MapComputeShowMenu"}) ExplainWaitingItem(form, name, kNoDialog);
  }
  if (DataAnalysisWindowInstalled()) form.ConnectCommand("MapZEPanalysisMenu", [] { ZepAnalyseMap(); });
  else ExplainWaitingItem(form, "MapZEPanalysisMenu", kNoZepWindow);
  if (DataExportDialogInstalled())
    form.ConnectCommand("MapMergeZEPmenu", [&form] { MapMergeZEPmenuClick(form); });
  else
    ExplainWaitingItem(form, "MapMergeZEPmenu", kNoExport);
  form.ConnectCommand("MapSaveMenu", [] { MapSaveNotice(false); });
  form.ConnectCommand("MapSaveAsMenu", [] { MapSaveNotice(true); });
  form.ConnectCommand("MapComputeOnlyMenu", [] { MapComputeOnlyNotice(); });
  form.ConnectCommand("MapStopAnimationMenu", [] { MapStopAnimation(); });
  // Both map items choose the map folder alike.
  for (const char* name : {"MapSetDefaultMenu", "ReportMapSetDefaultMenu"})
    form.ConnectCommand(name, [&form] { ChooseMapFolder(form); });
  for (const char* name : {"MapPreviewMenu", "ReportMapPreviewMenu"})
    form.ConnectCommand(name, [&form] {
      TVemoPreviewForm preview(&form);
      preview.PreviewDir = MapFolder();
      preview.PreviewKind = "MAP";
      platform::ShowModal(preview);
    });
  const std::pair<const char*, int> displays[] = {{"MapDisplayFlyingCarpetMenu", 1},
                                                  {"MapDisplayDriverActivityMenu", 2},
                                                  {"MapDisplayCockpitViewMenu", 3},
                                                  {"MapDisplaySpecialViewMenu", 4},
                                                  {"MapDisplayControlsViewMenu", 5}};
  for (const auto& [name, n] : displays) form.ConnectCommand(name, [&form, k = n] { ChooseMapDisplay(k, form); });
  // The help on other loggers' data.
  for (const tMapHelpItem& help : MapHelpItems())
    form.ConnectCommand(help.item, [&form, help] {
      form.SetStatusText(help.status);
      TDialogForm::ShowHelpTopic(help.context);
    });
  // The readers of other loggers' files that this version does not have say so.
  const std::pair<const char*, const char*> notices[] = {
      {"MapNewDizuvMenu", "RazOvuva:  Maps: New: Dizuv  Not Yet Implemented"},
      {"MapNewCDSmenu", "RazOvuva:  Maps: New: CDS binary  Not Yet Implemented"},
      {"MapNewMatlabMenu", "RazOvuva:  Maps: New: MATLAB needs the AllowMatlab option"},
      {"MapNewASCIIblankMenu", "RazOvuva:  Maps: New: ASCII blank-separated  Not Available in this version"},
      {"MapNewASCIIcommaMenu", "RazOvuva:  Maps: New: ASCII comma-separated  NYI"},
      {"MapNewASCIIpreprocessMenu", "RazOvuva:  Maps: New: ASCII test file  Not Available in this version"},
      {"MapNewPlovasarovelMenu", "RazOvuva:  Maps: New: Plova ASCII comma-separated  NYI"}};
  // Joining a command that only shows a message still counts as having one, so the menu rules may
  // enable these items.
  for (const auto& [name, text] : notices) form.ConnectCommand(name, [t = text] { platform::ShowMessage(t); });
  // Re-drawing the map from the menu does nothing in this version: the item stays disabled.
  if (QAction* edit = form.Command("MapEditMenu")) {
    const char* reason = "Re-drawing the map from this menu is not available in this version.";
    edit->setToolTip(reason);
    edit->setStatusTip(reason);
  }
  // Qt menus do not show their items' tool tips unless told to; without this the reasons set above
  // would appear only as status tips.
  if (QMenu* menu = form.Menu("MapSubMenu")) menu->setToolTipsVisible(true);
  ConnectMapPanel(form);
}

// The box gets both the number and the text it came from, so the text can be shown as MapView
// holds it.
void TMainForm::ShowMapState() {
  if (auto* edit = qobject_cast<TNumberEdit*>(ControlWidget("MapEdit"))) {
    double point = 0.0;
    TextToReal(MapView.MapEditText, point);
    edit->ShowValue(point, QString::fromStdString(MapView.MapEditText));
  }
  // update() only asks for a repaint, so several calls in a row can end in one drawing. Hidden
  // boxes are passed over, since Qt paints them when they are shown.
  for (const char* name : {"MapPaintBox", "SubPaintBox"})
    if (QWidget* box = ControlWidget(name); box && box->isVisible()) box->update();
  // Inside the class this name means the method below, which requests a repaint. The free function
  // of the same name, called from the box's OnPaint, does the drawing.
  DrawMapDisplay();
}

void TMainForm::DrawMapDisplay() {
  if (QWidget* box = ControlWidget("DampPaintBox"); box && box->isVisible()) box->update();
}

// grab() renders the window with its child widgets as they are now; success and the error text
// come from SaveJpegFile.
bool TMainForm::SaveWindowJpeg(const std::string& fileName, std::string& error) {
  return platform::SaveJpegFile(grab().toImage(), fileName, error);
}

// Only asks for a name and opens nothing; the caller loads the file.
std::string TMainForm::PickMapFileName(const std::string& initialDir) {
  return RunOpenDialog({"Open a Map file", "*.MAP Map file (*.MAP *.map)", initialDir, "MAP", "", true});
}
