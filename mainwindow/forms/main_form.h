#pragma once
// The program's main window: the menus through which every command is reached, the
// paint box that draws the open files, the notes memo that lists them and the status
// line. Its state lives in MainWindowState (the window holds only its controls); it
// starts the program at its first activation and runs the shut-down when it closes.

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "geometry/geometry_unit_hooks.h"
#include "mainwindow/shell/menu_state.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/form_controls.h"
#include "mainwindow/state/main_window_hooks.h"
#include "platform/qt/action_menu_item.h"

class QAction;
class QFileDialog;
class QKeyEvent;
class QTimer;
class QImage;
class QMouseEvent;
class QPrinter;
class QRubberBand;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class TEditPanelWidgets;
class TDesignPanelWidgets;
class TFixturePanelWidgets;
class TAssemblePanelWidgets;
class TPaintBox;
class TDataPanelWidgets;
class TSpotEditWidgets;
class TGraphEditWidgets;
class tRefitOnPlacement;
struct tTableTextFormat;
class tGeometryUnit;
namespace platform {
class Canvas;
}

class TMainForm : public QMainWindow, public tMainWindowHooks {
  Q_OBJECT
public:
  explicit TMainForm(QWidget* parent = nullptr);
  ~TMainForm() override;

  // Files named on the command line, opened at the end of the start-up.
  void SetCommandLineFiles(std::vector<std::string> files) { commandLineFiles_ = std::move(files); }
  // The program's folder, with its separator; the folder of the executable by default.
  void SetProgramDir(std::string dir) { programDir_ = std::move(dir); }

  // The menu item of that name (its action), or null; tests drive the window through them.
  QAction* Command(const char* objectName) const;
  // The menu, submenu or popup of that name, or null.
  QMenu* Menu(const std::string& name) const;
  // Joins a command to the menu item `name`: from then on the item is enabled whenever
  // the menu rules allow (an item without a command stays disabled). False when no
  // command item has that name; the name is then listed by UnknownNames().
  bool ConnectCommand(const std::string& name, std::function<void()> command);
  bool ConnectCommand(const std::string& name, void (TMainForm::*command)());
  // Whether the menu item `name` has a command joined.
  bool HasCommand(const std::string& name) const;
  // The names that code asked for but that no menu item or control of the window carries.
  const std::set<std::string>& UnknownNames() const { return unknownNames_; }

  TPaintBox* PaintBox1;
  TPaintBox* LogoPaintBox;
  QPlainTextEdit* NotesMemo;
  QPlainTextEdit* StartMemo;
  QPushButton* DoNotWelcomeButton;
  // The open and save dialogs, made at their first use: building a file dialog (its
  // icons read from their pictures) is a third of what starting the window costs.
  QFileDialog& OpenDialog1();
  QFileDialog& SaveDialog1();
  // The animation's 50 ms tick (mainwindow/shell/animation_steps.h); tests stop it and tick by hand.
  QTimer* DelayTimer = nullptr;

  // The controls as last laid out (bounds, visibility, captions by name).
  const tFormControls& Controls() const { return controls_; }
  // The widget of that control name, or null.
  QWidget* ControlWidget(const std::string& name) const;
  // Prepares the keyboard panel for compute mode n (its captions and up-down buttons),
  // with takeValues also its values from the current file.
  void PreparePanel(int n, bool takeValues) override;
  // Hides the four rotation panels; parks or hides the paint boxes.
  void HideView3dPanels();
  void ParkPaintBoxes(bool show);
  // The visibility of the items that depend only on the program's configuration.
  void SetMenuVisibility() override;

  // The window's side of the model routines.
  void PrepareForm(int mode) override;
  void PrepareMenus() override;
  void UpdateGeometryFilenames(bool toNormalScreen) override;
  void SetStatusText(const std::string& text) override;
  void ShowNotes(const std::vector<std::string>& lines) override;
  void SetDrawingFont(const platform::Font& font) override;
  void KeyboardCompute() override;
  void DisplaySuspension(bool clear) override;
  void ShowKeyboardValues() override;
  void ShowRearKeyboardValues() override;
  void ShowRecentLists() override;
  void ShowViewValues() override;
  // The 3-D view panels' readout of the main view's last turn, its panel yellow near a
  // singular view (main_form_layout.cpp).
  void ShowView3dReadout();
  // Loads the view panels from the main 3-D view and puts their bars at rest (main_form_parts.cpp).
  void UpdateViewPanelAngles() override;
  // After the main picture is drawn: the view control's preview takes the main view when
  // it was changed elsewhere, its bars back at rest, and shows it.
  void FollowMainViewInPreview();
  void UpdateFixtureVariables() override;
  // The fixture screen's panels and picture (main_form_fixture.cpp).
  void ShowFixturePanel() override;
  void DrawFixture(const std::function<void(platform::Canvas&)>& draw) override;
  TFixturePanelWidgets* FixturePanel() const { return fixturePanel_; }
  void ShowPanelStartValues() override;
  void UpdateGeoRearFilenames() override;
  void PaintRearFiles() override;
  // The table of values, the data graphs and their listings (main_form_tables.cpp).
  void ShowTableOfValues() override;
  void PrintTextLines(const std::vector<std::string>& lines, const tTextHeadings& headings = {}) override;
  void ShowPackageMemo(const std::vector<std::string>& lines) override;
  void DrawDataGraphs() override;
  void FillDataVariableCombos() override;

  // Utility > "&Initial Options" (also run at the end of the start-up while Welcome is on)
  // and Utility > "As&ymmetry Alert".
  void UtilityInitialOptionsClick();
  void UtilityAsymAlertClick();
  // The font of the window and of its editing, label, design and notes controls
  // (Utility > "Font"); each activation takes the window's own font into it.
  QFont MasterFont;
  void ApplyMasterFont();
  // The keyboard panel and the redraw of the computed files (main_form_keyboard.cpp).
  void SetProblemLabel(const std::string& text) override;
  std::string ProblemLabel() const override;
  void SetNeedSolve(bool need) override;
  void SetNeedDataUpdate(bool need) override;
  void PaintFiles() override;
  // The dialogs the computations ask through, and the listing screen (main_form_compute.cpp).
  bool GetIterationLimits(int mode, TSuspensionGeometryRecord& record, int& orderChanged) override;
  bool GetLeftRightValues(const std::string& caption, const std::string& description, double& left,
                          double& right) override;
  void ShowListing(const std::vector<std::string>& lines) override;
  void ShowPathNames() override;
  void ShowPathName(const std::string& name) override;
  platform::Font DrawingFont() const override;
  // The solid-model point dialog of the mouse box (main_form_render.cpp).
  tPointDialogAnswer ProcessPointDialog(const tPointDialogRequest& request) override;
  // The edit panel: rebuilt for the edit number and shown (main_form_edit.cpp).
  void PrepareEditPanel() override;
  void ShowEditPanel() override;
  // The compare-edit dialog of a point (main_form_edit_handlers.cpp).
  int CompareEditPoint(int number, tGeoPoint& point, const tGeoPoint& origin) override;
  // A control of the edit panel by name (Var5ZEdit, SuspensionButton, ...), or null.
  QWidget* EditPanelControl(const std::string& name) const;
  // The animation's progress bar and the 3-D panel's texts (main_form_animation.cpp,
  // main_form_view_control.cpp).
  void ShowAnimationProgress() override;
  void ShowViewText(const std::string& control, const std::string& text) override;
  // The map panel and the map box, a replay's JPEG frame and the map-file dialog
  // (main_form_maps.cpp).
  void ShowMapState() override;
  void DrawMapDisplay() override;
  bool SaveWindowJpeg(const std::string& fileName, std::string& error) override;
  std::string PickMapFileName(const std::string& initialDir) override;

  // Files > "Print Graphic": the graphic, with the data graphs beside it when the user
  // asks, on one printer page (main_form_print.cpp).
  void PrintCanvas();
  // Rear > "Print Graphic": the rear files on one printer page, as the rear paint box
  // draws them.
  void PrintRearGraphic();
  // Build > "&Print Fixture": the fixture of the edited sides on one printer page.
  void PrintFixture();
  // Whether a resize lays the panels out again ("&Double Maximum" keeps its enlarged
  // picture until a fixed size is chosen).
  bool LaysOutOnResize() const { return permitResizeLayout_; }
  // The mouse box drawn over the main paint box until the next redraw, or null.
  const QRubberBand* MouseBand() const { return mouseBand_; }

protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The arrow keys, Enter and "=" of the keyboard panel.
  void keyPressEvent(QKeyEvent* event) override;
  // The main paint box's mouse: the mouse box, and the control dialog on the right button.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Menu items by object name over the window's actions; a name that is a control of
  // the window sets that control.
  class tWindowMenuItems : public tMenuItems {
  public:
    explicit tWindowMenuItems(TMainForm& form) : form_(form) {}
    platform::MenuItem& Item(const std::string& name) override;

  private:
    TMainForm& form_;
    std::map<std::string, std::unique_ptr<platform::MenuItem>> items_;
  };
  class tControlMenuItem : public platform::MenuItem {
  public:
    tControlMenuItem(TMainForm& form, std::string name) : form_(form), name_(std::move(name)) {}
    void SetCaption(const std::string& caption) override { form_.controls_[name_].Caption = caption; }
    void SetChecked(bool checked) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    std::string Caption() const override { return form_.controls_[name_].Caption; }
    bool Checked() const override { return form_.controls_[name_].Checked; }
    bool Visible() const override { return form_.controls_[name_].Visible; }
    bool Enabled() const override { return form_.controls_[name_].Enabled; }

  private:
    TMainForm& form_;
    std::string name_;
  };

  // Moves the window, frame and all as far as the frame is known, wholly onto the screen
  // that shows most of it, as the window manager does a dialog.
  void PullWhollyOntoScreen();
  // Runs `then` when the window system next shows the window anew: its frame is then known
  // as the window manager draws it in the window's present state.
  void AfterNextExposure(std::function<void()> then);
  // Every picture box on show is drawn again once the window next paints, from what the
  // screen then shows: a new screen may leave a box where and as large as it was.
  void DrawPicturesAnew();
  // A signal panel of the window (need-solve, data-update) red or plain.
  void ShowPanelRed(const char* name, bool red);
  void BuildMenus();
  void BuildMenusFrom(std::span<const tMenuEntry> table, bool popups);
  void ConnectMenuCommands();
  void ConnectFilesCommands();
  void ConnectSampleCommands();
  // Old geometry files, the path, packages, points files and previews (main_form_other_files.cpp).
  void ConnectOtherFileCommands();
  void ConnectPathCommands();
  // Opens each file named on the command line by its type.
  void OpenCommandLineFiles();
  void ConnectDisplayOptionCommands();
  void ConnectRearCommands();
  void PaintBox2Paint(platform::Canvas& canvas);
  // The View, Graph and Utility commands of the screen layouts (main_form_view.cpp), the
  // mouse box (main_form_mouse.cpp), the clipboard and image files (main_form_images.cpp)
  // and printing (main_form_print.cpp).
  void ConnectViewCommands();
  void ConnectMouseCommands();
  // The mouse control panel (main_form_mouse_control.cpp), the utility commands beside
  // it (main_form_utility.cpp) and the Help menu with its help screen (main_form_help.cpp).
  void ConnectMouseControl();
  void DrawMousePanel() override;
  void ConnectUtilityCommands();
  // The Utility menu's units, option settings, colours and calculators
  // (main_form_utility_options.cpp), and its form sizes and fonts (main_form_utility_sizes.cpp).
  void ConnectUtilityOptionCommands();
  void ConnectFormSizeCommands();
  void ConnectFontCommands();
  // The window normal, its own area `width` by `height`, its frame's corner (title bar and
  // all) at `frameCorner`, the screen's top left unless given; the panels laid out again.
  void SetFixedFormSize(int width, int height, QPoint frameCorner = {});
  void UtilityFormSizeDoubleClick();
  // The Build menu's own commands, the fixture files of the Edit menu and the screen-share
  // sizes of the Utility menu (main_form_build.cpp).
  void ConnectBuildMenuCommands();
  // The window at the screen's top left, `percent` of the screen's width and height.
  void SetScreenSize(int percent);
  // A font item: its message (none when empty), the dialog started from the first
  // control's font, the Terminal question for drawings, and the font given to the controls.
  struct tFontItem {
    std::vector<std::string> message;
    std::vector<const char*> controls;
    bool drawing;
  };
  bool ChooseControlFont(const tFontItem& item, QFont& chosen);
  void ConnectHelpCommands();
  void ConnectImageCommands();
  void ConnectPrintCommands();
  void ConnectFixtureCommands();
  void ConnectTableCommands();
  // Table > "Save Table content &As ..." (and its View twin) in one of the three forms.
  void SaveTableContentAs(const tTableTextFormat& format);
  void PreviewTableFiles(const char* kind);
  // The Graph menu, the data, spot edit and graph edit panels, and the Utility, Clipboard
  // and Edit items beside them (main_form_results.cpp).
  void ConnectResultsCommands();
  void GraphSaveCSVmenuClick();
  void ClipboardLargeJPEGClick();
  // The panels' controls show the results' state after a layout.
  void ShowResultsPanels();
  // Graph n (1 to 6) on a printer page of its own.
  void PrintDataGraph(int n);
  // The shaded 3-D window (main_form_render.cpp).
  void ConnectRenderCommands();
  void AnalysisRender3DClick();
  void GraphSetScaleClick(int n);
  void ViewScreenRealEstateClick();
  void UtilityOpenDebugMenuClick();
  void PaintBox1MouseDown(const QMouseEvent& event);
  void PaintBox1MouseMove(const QMouseEvent& event);
  void PaintBox1MouseUp(const QMouseEvent& event);
  enum class tPicture { Box, Graphic, Screen };
  // The picture as the screen shows it; null when the mouse box is wanted and not valid.
  QImage TakePicture(tPicture picture) const;
  void CopyPicture(tPicture picture);
  void SavePicture(tPicture picture, bool jpeg, int traceCode);
  void ConnectComputeCommands();
  // Compute > "Dax Paint Boxes": where each paint box of the window stands.
  void ComputePaintBoxesClick();
  // Utility > "&Debug geometry dialog" and "Memory usage check" (main_form_debug.cpp).
  void ConnectDebugCommands();
  void DoGeometryDebug();
  // The Analysis menu and the Parts menu's part editors, each item joined to its opener
  // or disabled with what it waits for (main_form_analysis.cpp).
  void ConnectAnalysisCommands();
  // Once every room has joined its commands: the tips of the items that still wait.
  void ExplainWaitingAnalysisItems();
  void ConnectEditCommands();
  void ConnectNotesBoxes();
  // The assemble panels' boxes and buttons of a jig edit (main_form_assemble.cpp).
  void ConnectAssembleCommands();
  // The Edit menu's items, the edit panel's command buttons and jig files, the numeric
  // display and the small Utility commands beside them (main_form_edit_menu.cpp).
  void ConnectEditMenuCommands();
  void EditPrintButtonClick();
  void VarNameOpenButtonClick();
  void VarNameSaveButtonClick();
  // The delay timer and the animation's commands; the 3-D panel and the View menu's view
  // commands.
  void ConnectAnimationCommands();
  void ConnectViewControlCommands();
  // Utility > "Determine F&ont size ...": the fonts of the window and of the main picture.
  void UtilityFontSizeClick();
  // The hints of the Compute menu's items that have no command yet.
  void ExplainUnbuiltComputeItems();
  void BuildControls();
  // Copies the laid-out state of the controls onto their widgets, each then given the room
  // its text needs (platform/qt/control_fitting.h): all of them at once, or one, whose
  // fitting waits for the event loop so that a run of single changes is fitted once.
  void ApplyControls();
  void ApplyControl(const std::string& name);
  // Measures what the panels of the screen just laid out and fitted need beyond the room
  // the layout gave them; true when the screen must be laid out again around them.
  bool NeedsMoreRoom(int mode);
  // Lays the current screen out again once the event loop runs (a caption grew longer
  // than its line holds).
  void RequestLayout();
  void RequestFit();
  void StopRefitOnPlacement();

  // The keyboard panel's own controls and handlers, and the paint boxes of the redraw.
  void BuildKeyboardPanel();
  void KeyboardUpDownClick(const char* upDownName, bool up);
  void ZeroButtonClick();
  // The Zero button where it covers no other control of the keyboard panel: after the
  // problem label's text, in the panel's one line or in its second.
  void PlaceZeroButton();
  // Whether the keyboard panel holds its Zero button (a one-line panel may not, after its
  // problem label's text).
  bool KeyboardLineHolds() const;
  void ComputeButtonClick();

  void FormActivate();
  void InitializeProgram();
  // A window the user left standing normal starts where it was left; one left maximised,
  // or never left yet, starts maximised.
  void PutBackWhereLeft();
  // The window's state and bounds into the settings, for the next start.
  void KeepPlace();
  // The initial options of a first start, once the message loop runs.
  void FinishFirstStart();
  void FormResize();
  void DoNotWelcomeButtonClick();
  void NotesRedrawButtonClick();
  void ConnectScreenButtons();

  void FilesOpenMenuClick();
  void FilesEditOneMenuClick();
  void FilesEditMenuClick(int k);
  void FilesSaveMenuClick();
  void FilesSaveAsMenuClick();
  void FilesUserSaveAsMenuClick();
  void FilesCloseMenuClick();
  void FilesCloseAllMenuClick();
  void FilesCloseMiddleMenuClick(int k);
  void FilesPrintMenuClick();
  void FilesGridDisplayClick();
  void FilesSaveCurrentCarMenuClick();
  void FilesSaveTorvaneMenuClick();
  void FilesBumpSteerMenuClick();
  void FilesExitMenuClick();
  void FilesUsedMenuClick(int k);
  void QuitQuitClick();
  // The printed listing of an open file in the notes, shown for printing.
  void PrintFileListing(const tGeometryUnit& file);

  // The Rear and Vehicle menus (main_form_rear.cpp).
  void GeoRearVehDynOpenMenuClick();
  void GeoRearSaveMenuClick();
  void GeoRearSaveAsMenuClick();
  void GeoRearCloseMenuClick();
  void GeoRearCloseAllMenuClick();
  void GeoRearCloseLastMenuClick();
  void GeoRearSetDefaultDirectoryMenuClick();
  void GeoRearPrintMenuClick();
  void GeoRearFancyPrintClick(const tPrintoutOptions& options);
  void GeoRearUsedMenuClick(int k);
  void GeoRearPreviewFilesMenuClick();
  void VehicleOpenMenuClick();

  // The open or save dialog set up for one command; "" when cancelled.
  struct tFileDialogSetup {
    std::string title, filter, folder, defaultExtension, proposedName;
    bool setFolder = true;
  };
  std::string RunOpenDialog(const tFileDialogSetup& setup);
  std::string RunSaveDialog(const tFileDialogSetup& setup);

  std::vector<std::string> commandLineFiles_;
  std::string programDir_;
  QFileDialog* openDialog_ = nullptr;
  QFileDialog* saveDialog_ = nullptr;
  // The dialog, made with its name and the program's folder when first asked for.
  QFileDialog& FileDialog(QFileDialog*& dialog, const char* name);
  bool activated_ = false;
  bool placeKept_ = false;  // from the end of the start-up on, the window's place goes into the settings
  bool fitRequested_ = false;  // a fit of the controls waits for the event loop
  bool layoutRequested_ = false;  // a layout of the screen waits for the event loop
  tRefitOnPlacement* refitOnPlacement_ = nullptr;  // asks for a fit when code of its own places a control
  // The status line's own text while a hint of a menu item or control stands over it.
  QString textUnderHint_;
  bool hintShown_ = false;
  // While true a resize lays the panels out again; "&Double Maximum" clears it so that
  // its enlarged paint box stays, a fixed size or the next activation sets it again.
  bool permitResizeLayout_ = true;
  std::array<std::unique_ptr<platform::ActionMenuItem>, 9> geometryUsedItems_;
  mutable tFormControls controls_;
  std::map<std::string, QWidget*> widgets_;
  std::map<std::string, QAction*> actions_;
  std::map<std::string, QMenu*> menus_;
  mutable std::set<std::string> unknownNames_;
  tWindowMenuItems menuItems_{*this};
  QRubberBand* mouseBand_ = nullptr;
  TEditPanelWidgets* editPanel_ = nullptr;
  TDesignPanelWidgets* designPanel_ = nullptr;
  TFixturePanelWidgets* fixturePanel_ = nullptr;
  TAssemblePanelWidgets* assemblePanel_ = nullptr;
  TDataPanelWidgets* dataPanel_ = nullptr;
  TSpotEditWidgets* spotEdit_ = nullptr;
  TGraphEditWidgets* graphEdit_ = nullptr;
  std::unique_ptr<QPrinter> printer_;
};
