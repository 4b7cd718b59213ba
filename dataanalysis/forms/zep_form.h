#pragma once
// The data-analysis window: the channels of up to five data arrays plotted in bands
// against points, time, distance or another channel, the track map beside them. The
// window keeps no state of its own: it shows the analysis state (AnalysisState) and runs
// the model's operations on it. A caller makes the window, hands over the arrays, the map,
// the option word and the start mode, shows it modally and reads the option word back.
// Each command changes state, prepares the menus and redraws; a menu item whose command
// is not built yet is disabled and says so.

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/forms/dialog_form.h"
#include "dataanalysis/track_map.h"
#include "dataanalysis/zep_cursor.h"
#include "mainwindow/shell/menu_state.h"
#include "mainwindow/shell/menu_table.h"

class QComboBox;
class TNumberEdit;
class QSpinBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QScrollBar;
class QStatusBar;
class QTimer;
class TPaintBox;

// A box that shows a picture drawn beforehand: the track map and its sub-map, which are
// drawn together.
class TPictureBox : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;
  QImage Picture;
  // Brings the picture up to date before it is shown.
  std::function<void()> BeforePaint;

protected:
  void paintEvent(QPaintEvent* event) override;
};

class TMultiZep : public TDialogForm {
  Q_OBJECT
public:
  explicit TMultiZep(QWidget* parent = nullptr);
  ~TMultiZep() override;

  // ---- the hand-over ----
  std::string ProgramName;  // the settings section; callers give "ZEP_TVX3"
  int MenuOption = 0;       // 0 quick, 1 full, 2 developer menu; read back after closing
  bool AttachFile(const tZepRealDataArray& array);
  void AttachMap(const TDrawMap& map);
  void SetStartMode(int mode);

  // The screen states: 0 welcome, 1 logo, 2 text, 3 list, 4 welcome text only, 7 plot.
  void PrepareForm(int state);

  // The menus by item name, for the rules and for tests.
  QAction* Command(const std::string& name) const;
  bool HasCommand(const std::string& name) const;
  // Names the rules or the commands used that no item carries.
  const std::set<std::string>& UnknownNames() const { return unknownNames_; }

  QMenuBar* MainMenu;
  QMenu* DataPopupMenu;
  QWidget* Client;
  TPaintBox* PaintBox1;
  TPaintBox* DataPaintBox;
  TPaintBox* LogoPaintBox;
  QScrollBar* DataScrollBar;
  TPictureBox* MapPaintBox;
  TPictureBox* SubPaintBox;
  // The driver activity map: its mouse places the cursor and drags the selection box. No
  // screen state of this window shows it.
  TPaintBox* DampPaintBox;
  QComboBox* VariableComboBox;
  // The viewing angle, shown once it is set: typed, or stepped by 5 degrees.
  TNumberEdit* ViewingEdit;
  QSpinBox* ViewingUpDown;
  QWidget* ButtonPanel;
  QWidget* WindowPanel;
  // The slider: a whole-number value typed or stepped by the up-down, and its step. The
  // panel is kept out of every screen state; its boxes answer as they would on screen.
  QWidget* SliderPanel = nullptr;
  TNumberEdit* SliderEdit = nullptr;
  QSpinBox* SliderUpDown = nullptr;
  TNumberEdit* SliderDeltaEdit = nullptr;
  QStatusBar* ZepStatusBar;
  std::array<QLabel*, 5> StatusPanels{};
  // The status cells' widths by design: the feature file, the feature variable, the
  // cursor, the range and the message.
  static constexpr std::array<int, 5> kStatusWidths{200, 100, 80, 120, 200};
  QPlainTextEdit* ZEPmemo;
  QListWidget* ZEPListBox;
  QPushButton *GraphButton, *PrintFromListBoxButton, *DoNotWelcomeButton, *LoadDemoButton, *LoadPackageButton;
  QPushButton *RefreshButton, *VariableButton, *PlotButton, *ClipButton, *PrintButton, *AutoLocateButton,
      *AnimationButton, *QuitButton;
  // Moves the cursor while the animation runs: one tick is drawn before the next is asked for.
  QTimer* AnimationTimer = nullptr;
  // The start screen's popups of the demo and package buttons.
  QMenu *DemoPopupMenu = nullptr, *PackagePopupMenu = nullptr;

  // Draws on the plot, the maps and the data box as they stand: the cursor and the
  // selection rectangles, without drawing the plot again.
  void DrawOnCursorSurfaces(const std::function<void(const tCursorSurfaces&)>& draw);
  // The height of a line of the data box in its font.
  int DataBoxLineHeight() const;
  // Every menu prepared from the window's state, the file menus with them: after every
  // command and every change of the attached files.
  void PrepareAllMenus();

protected:
  void FormActivate() override;
  // Esc closes nothing: the plots and the cursor are the user's work, left by Quit, Files >
  // Exit or the close box only.
  void reject() override {}
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  class tItems;

  void BuildMenus();
  void BuildMenusFrom(std::span<const tMenuEntry> table, bool popups);
  void BuildControls();
  void ConnectCommands();
  void ConnectViewCommands();
  void ConnectDataCommands();
  void ConnectRangeCommands();
  void ConnectLookCommands();
  void ConnectCursorCommands();
  void ConnectFileCommands();
  void ConnectAxisCommands();
  void ConnectLayoutCommands();
  void ConnectNotesCommands();
  // A logged run: opening data files, laps, bookmarks, conditioning, turns, gears, exports.
  void ConnectLapCommands();
  void ConnectConditioningCommands();
  void ConnectMapCommands();
  void ConnectExportCommands();
  // The file named in the window's open or save dialog; empty when it is cancelled.
  // The dialog can carry a name (tests find it by that) and start in a folder.
  std::string AskFileName(const std::string& title, const std::string& filter, const std::string& extension,
                          bool save, const char* dialogName = nullptr, const std::string& folder = {});
  // The memo state with these lines.
  void ShowMemoLines(const std::vector<std::string>& lines);
  // The menu items as the rules set them.
  tMenuItems& MenuItems();
  void ConnectViewingControls();
  void ConnectSliderControls();
  // Prepared-plot listing and preview, printing, the clipboard and bitmaps, the utilities.
  void ConnectPlotsCommands();
  // The plot as the screen shows it, painted first when it is out of date.
  const QImage& CurrentPlotPicture();
  // The Data menu's value lists, rescale, zero, units, peaks and valleys, and the variable dialog.
  void ConnectVariableCommands();
  void ShowVariableDialog();
  void ConnectDialogCommands();
  // The Utility, X-axis, Screen Layout, Maps, Help and Junk commands, the file colours, the
  // animation, the divider drag, the selection box on the form and the start screen.
  void ConnectUtilityCommands();
  void ConnectStartScreen();
  void AnimationTimerTick();
  void FitStatusBar(int windowWidth);
  // The status bar's cells for a window that wide, showing status panels 1 to 5: sized by
  // their texts.
  void FitStatusCells(int windowWidth);
  // The maps moved into free boxes of the plot (the wide layout when it has none).
  void MoveMapsToSubPlot();
  void PlaceMovedMaps();
  void UseWideLayout();
  class tUtilityEvents;
  QObject* utilityEvents_ = nullptr;  // a tUtilityEvents, freed before the controls it watches
  void ShowViewingAngle();
  // A cursor step: the cursor moves without the plot being drawn again.
  void ConnectCursorCommand(const std::string& name, std::function<void()> step);
  bool PlotMouse(QEvent* event);
  bool MapMouse(bool subMap, QEvent* event);
  bool DampMapMouse(QEvent* event);
  bool DataBoxMouse(QEvent* event);
  bool DataBoxDoubleClick(QEvent* event);
  // Joins a command to its item: the item is enabled (as the rules allow) and runs the
  // change, then the menus are prepared and the window redrawn.
  void ConnectCommand(const std::string& name, std::function<void()> change);
  void RunCommand(const std::function<void()>& change);
  // Joins a handler that draws for itself to its item.
  void JoinCommand(const std::string& name, std::function<void()> handler);
  // Joins a command to a button of the button panel: enabled, it runs the change.
  void JoinButton(QPushButton* button, std::function<void()> change);
  void ExplainUnbuiltItems();

  void InitializeWindow();
  void ApplyLayout();
  void RedefineViewPlots();
  // Every picture of the window drawn again at its next paint: however many changes (the
  // steps of a resize) come between two paints, each picture is drawn once.
  void Redraw();
  // The maps drawn again, at once or (Redraw) when they are next shown or drawn on.
  void RenderMaps();
  void RenderMapsIfStale();
  void ShowStatus();
  // The channel list: every master variable at its own index.
  void ShowVariableList();
  // The list offers the feature file's own channels: the others are hidden and out of
  // reach of the keys.
  void ShowFeatureFileChannels();
  void PaintGraph(platform::Canvas& canvas);
  void PaintLogo(platform::Canvas& canvas);
  tWindowFacts Facts() const;

  std::map<std::string, QAction*> actions_;
  std::map<std::string, QMenu*> menus_;
  std::shared_ptr<tItems> items_;  // shared: its type is complete only where the menus are built
  std::set<std::string> unknownNames_;
  // The window's small dialogs, installed while it lives.
  std::shared_ptr<void> dialogChoosers_;
  bool filling_ = false;  // the window fills its own controls: their handlers keep still
  bool mapsStale_ = false;  // the maps' pictures are to be drawn again before they are used
};
