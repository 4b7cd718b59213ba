// The frame of the geometry control dialog: its pages and their tabs, the Options,
// Combinations and Replace combos menus, the buttons and the sizing.

#include "mainwindow/controls/forms/geometry2_control_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/forms/paint_box.h"
#include "core/program_options.h"
#include "geometry/display_option_strings.h"
#include "geometry/geometry_record.h"
#include "mainwindow/controls/control_dialog_display.h"
#include "mainwindow/controls/control_dialog_options.h"
#include "mainwindow/controls/forms/geo_show_ini_form.h"
#include "mainwindow/controls/forms/geometry2_controls.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

using geometry2::Working;

namespace {

// The least height of a page in pixels, also used for a page without a panel.
constexpr int kMinimumPageHeight = 320;
constexpr int kTabControlWidth = 545;
constexpr int kButtonPanelWidth = 80;
constexpr int kMargin = 8;
// The tab control is the page and 32 pixels of tabs and border.
constexpr int kTabExtra = 32;
constexpr int kScreenBottomGap = 100;
constexpr int kNoPageHelp = 2100;
constexpr int kOptionsMenuHelp = 2101;
constexpr int kDebugHelp = 2120;
// An index into pages_, not a tab number: Misc is page 13 on tab 12. It has no panel, yet its tab
// and menu item stay enabled.
constexpr int kMiscPage = 13;

// The order gives the tab numbers 0 to 12 that the tab column of pages_ refers to. It differs from
// the page order (Explanations is tab 11 but page 6), so a caption inserted here means renumbering
// that column.
const char* const kTabCaptions[] = {"Files",    "Values",    "Solid_Model", "Sketch",    "Screen Layout",
                                    "Iterations", "Colors",  "Forces",      "Tutorials", "Eye-Candy",
                                    "Old Parts", "Explanations", "Misc"};

// Falls back from the widget's screen to the primary one, and to 1024 by 768 when there is no
// screen at all.
QRect ScreenArea(const QWidget& widget) {
  const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

// The order of the steps matters: the panels must exist before pages_ stores their pointers,
// PlaceFontPanel needs the Colors page and the font panel, and BuildMenus reads the finished
// table.
TGeometry2controlForm::TGeometry2controlForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("Geometry2controlForm");
  HelpContext = kNoPageHelp;
  setWindowTitle("Geometry Control Dialog");
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu1");
  frame->setMenuBar(MainMenu);
  client_ = new QWidget(this);
  frame->addWidget(client_);

  GeoTabControl = new QWidget(client_);
  GeoTabControl->setObjectName("GeoTabControl");
  GeoTabBar = new QTabBar(GeoTabControl);
  GeoTabBar->setObjectName("GeoTabBar");
  for (const char* caption : kTabCaptions) GeoTabBar->addTab(caption);
  BuildFilesPage();
  BuildValuesPage();
  BuildForcesPage();
  BuildPartsPage();
  BuildSketchPage();
  BuildScreenLayoutPage();
  BuildExamplesPage();
  BuildIterationsPage();
  BuildColorPage();
  BuildFontPanel();
  PlaceFontPanel(ColorPanel);
  BuildSolidModelPage();
  BuildEyeCandyPage();
  BuildTutorialsPage();
  // The row number is the page number used by ShowPage, ShowPageContents and LastPage, so rows
  // must not be reordered alone. Each row gives the panel, tab, menu item name, menu caption and
  // help topic. Row 0 is a blank page without tab or menu item, which is why the loops over tabs
  // and menu items start at 1.
  pages_ = {
      {nullptr, -1, nullptr, nullptr, 2101},
      {GeoFilePanel, 0, "OptionsFiles", "&Files", 2110},
      {ValuesPanel, 1, "OptionsValues", "&Values", 2111},
      {SolidModelPanel, 2, "OptionsSolidModel", "&Parts - Solid-Model", 2122},
      {SketchPanel, 3, "OptionsSketch", "S&ketch", 2113},
      {ScreenLayoutPanel, 4, "OptionsScreenLayout", "&Screen layout", 2114},
      {ExamplesPanel, 11, "OptionsExplanations", "&Explanations", 2115},
      {IterPanel, 5, "OptionsIters", "&Iterations", 2116},
      {ColorPanel, 6, "OptionsColors", "&Colors", 2117},
      {ForcePanel, 7, "OptionsForces", "F&orces", 2118},
      {TutorialPanel, 8, "OptionsTutorials", "&Tutorials", 2123},
      {EyeCandyPanel, 9, "OptionsEyeCandy", "E&ye Candy", 2124},
      {PartsPanel, 10, "OptionsOldParts", "&Old Parts", 2112},
      {nullptr, 12, "OptionsMisc", "&Misc", 2119},
  };
  // A page whose panel is not built yet cannot be chosen.
  for (std::size_t page = 1; page < pages_.size(); ++page)
    GeoTabBar->setTabEnabled(pages_[page].tab, pages_[page].panel != nullptr || page == kMiscPage);
  // Turns the clicked tab into its page: tab 11 opens page 6. A click beside the tabs reports -1,
  // which matches no row from 1 on, and a disabled tab is refused.
  connect(GeoTabBar, &QTabBar::tabBarClicked, this, [this](int tab) {
    for (std::size_t page = 1; page < pages_.size(); ++page)
      if (pages_[page].tab == tab && GeoTabBar->isTabEnabled(tab)) ShowPage(static_cast<int>(page));
  });
  BuildButtons();
  BuildMenus();
  BuildPreviewPanel();
}

void TGeometry2controlForm::BuildButtons() {
  ButtonPanel = new QWidget(client_);
  ButtonPanel->setObjectName("ButtonPanel");
  auto* column = new QVBoxLayout(ButtonPanel);
  column->setContentsMargins(0, 0, 0, 0);
  AcceptButton = NewBoldButton("AcceptButton", "&Accept", "Use these choices");
  CancelButton = NewButton("CancelButton", "&Cancel", "Leave the choices as they were");
  DefaultButton = NewButton("DefaultButton", "&Default", "The standard choices");
  HelpButton = NewButton("HelpButton", "&Help");
  ShowButton = NewButton("ShowButton", "Show ini", "The option strings of these choices");
  PlotButton = NewButton("PlotButton", "Plot", "Preview the part last chosen");
  // The buttons are created on the form, so each is handed to ButtonPanel here and moves with it
  // when SizeForPage places the column.
  for (QPushButton* button : {AcceptButton, CancelButton, DefaultButton, HelpButton, ShowButton, PlotButton}) {
    button->setParent(ButtonPanel);
    column->addWidget(button);
  }
  column->addStretch();
  // Escape then takes the same path as Cancel and undoes the choices.
  SetEscapeButton(CancelButton);
  connect(AcceptButton, &QPushButton::clicked, this, &TGeometry2controlForm::AcceptButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TGeometry2controlForm::CancelButtonClick);
  connect(DefaultButton, &QPushButton::clicked, this, &TGeometry2controlForm::DefaultButtonClick);
  connect(HelpButton, &QPushButton::clicked, this, &TGeometry2controlForm::HelpButtonClick);
  connect(ShowButton, &QPushButton::clicked, this, &TGeometry2controlForm::ShowButtonClick);
}

void TGeometry2controlForm::BuildMenus() {
  QMenu* options = MainMenu->addMenu("&Options");
  options->menuAction()->setObjectName("OptionsMenu");
  options->menuAction()->setProperty(kHelpContextProperty, kOptionsMenuHelp);
  for (std::size_t page = 1; page < pages_.size(); ++page) {
    const tPage& p = pages_[page];
    QAction* item = options->addAction(p.menuCaption);
    item->setObjectName(p.menuItem);
    // F1 on a page, as its Help, shows the page's topic.
    item->setProperty(kHelpContextProperty, p.helpContext);
    if (p.panel) p.panel->setProperty(kHelpContextProperty, p.helpContext);
    item->setEnabled(p.panel != nullptr || page == kMiscPage);
    // The page number is captured by value, so each item keeps its own.
    connect(item, &QAction::triggered, this, [this, page] { ShowPage(static_cast<int>(page)); });
  }
  QAction* debug = options->addAction("Debug");
  debug->setObjectName("OptionsDebug");
  debug->setProperty(kHelpContextProperty, kDebugHelp);
  connect(debug, &QAction::triggered, this, &TGeometry2controlForm::OptionsDebugClick);

  QMenu* combinations = MainMenu->addMenu("&Combinations");
  combinations->menuAction()->setObjectName("CombinationMenu");
  QMenu* define = MainMenu->addMenu("&Replace combos");
  define->menuAction()->setObjectName("DefineMenu");
  // Combinations count from 1 to 9 and the arrays from 0, hence n - 1 throughout. The handlers
  // receive n itself.
  for (int n = 1; n <= 9; ++n) {
    const std::string number = std::to_string(n);
    comboItems_[n - 1] = combinations->addAction(QString::fromStdString("&" + number + " combo"));
    comboItems_[n - 1]->setObjectName(QString::fromStdString("Combo" + number));
    connect(comboItems_[n - 1], &QAction::triggered, this, [this, n] { ComboClick(n); });
    defineItems_[n - 1] = define->addAction(QString::fromStdString("&" + number + " define"));
    defineItems_[n - 1]->setObjectName(QString::fromStdString("Define" + number));
    connect(defineItems_[n - 1], &QAction::triggered, this, [this, n] { DefineClick(n); });
  }
  combinations->addSeparator();
  QAction* byDefault = combinations->addAction("&Default");
  byDefault->setObjectName("ComboDefault");
  // Default and Current share ComboClick with the numbered items, told apart by constants in place
  // of 1 to 9.
  connect(byDefault, &QAction::triggered, this, [this] { ComboClick(kDefaultCombination); });
  QAction* current = combinations->addAction("&Current");
  current->setObjectName("ComboCurrent");
  connect(current, &QAction::triggered, this, [this] { ComboClick(kCurrentCombination); });
}

// Prepares the dialog for a new session. The controls are kept not ready until the last line, so
// that filling them is not taken for the user's input. The state for Cancel is saved before the
// options are loaded and shown.
void TGeometry2controlForm::FormActivate() {
  const QRect screen = ScreenArea(*this);
  // Centres a nominal 639 by 535 window: on a 1920 by 1080 screen it goes to 640, 272. max keeps
  // the corner on a screen smaller than that.
  move(std::max(0, (screen.width() - 639) / 2), std::max(0, (screen.height() - 535) / 2));
  SetControlsReady(false);
  SolidModelChanged = Accepted = SpecialDisplayChanged = FontChanged = false;
  DefinitionNumber = 0;
  Preview.Activate();
  PlotPanel->hide();
  PlotButton->show();
  Control<TNumberEdit>("ScreenLayoutEdit").hide();
  // Some controls change the program's options at once; Cancel puts them back.
  opened_ = TakeControlDialogSnapshot();
  // Values put back one by one by LeaveUnchanged, besides the snapshot.
  given_ = {DudiRC, DudiInsCen, TracePoint, TraceOn, NewFont};
  const char* dataPot = ProgramOptions.SecondShockNames ? "2nd Shock" : "Data Poten";
  for (const auto& [check, box] : valueBoxes_) {
    box->show();
    if (box->objectName() == "DataPotenValueCheckBox") box->setText(dataPot);
  }
  Control<QCheckBox>("DataPotenPartCheckBox").setText(dataPot);
  Control<QLabel>("SolidModelDataPotLabel").setText(dataPot);
  LoadOptions();
  // Holds the eye candy level to the sketch level: SkCandy 3 with Sketch 2 gives 2. It reads the
  // working copy, so LoadOptions must have run.
  candyLevel_ = std::min(Working().SkCandy, Working().Sketch);
  tutorialLevel_ = Working().SkTutor;
  // Reopens the page shown last. ShowPage checks the number before using it as an index.
  ShowPage(ControlDialogState.LastPage);
  ShowCombinationMenu();
  // Index -1 leaves the box with nothing selected.
  ValueComboBox->setCurrentIndex(-1);
  Control<QComboBox>("PartsComboBox").setCurrentIndex(-1);
  FillTracePointList();
  Control<QCheckBox>("DudiRCCheckBox").setChecked(DudiRC);
  Control<QComboBox>("DudiInsCenComboBox").setCurrentIndex(DudiInsCen);
  ShowSpecialDisplays();
  RefreshAllTabs();
  for (int n = 1; n <= 5; ++n)
    GeoFileCheckBoxes[n - 1]->setText(QString::fromStdString("&" + std::to_string(n) + " " + FileNames[n - 1]));
  RotateValueCheckBox->hide();
  ValueScaleEdit->hide();
  ScaleUpDown->hide();
  Control<QCheckBox>("SketchFeaturesCheckBox").hide();
  SetControlsReady(true);
}

// Pairs with Preview.Activate() in FormActivate.
void TGeometry2controlForm::FormDeactivate() { Preview.Release(); }

void TGeometry2controlForm::FormResize() {
  // Resize events can arrive before the form is shown or its pages exist, when there is nothing to
  // lay out.
  if (isVisible() && !pages_.empty()) SizeForPage();
}

// Makes a page current: hides all panels, shows the one wanted, refills its controls and fits the
// form to it. The tabs, the Options menu and FormActivate all come through here.
void TGeometry2controlForm::ShowPage(int page) {
  currentPage_ = page;
  // Misc, page 13, is not remembered, so the next opening returns to the page recorded before it.
  if (page >= 0 && page <= 12) ControlDialogState.LastPage = page;
  const bool known = page >= 0 && page < static_cast<int>(pages_.size());
  for (const tPage& p : pages_)
    if (p.panel) p.panel->hide();
  // The font sample stands on two pages.
  if (page == 5) PlaceFontPanel(ScreenLayoutPanel);
  if (page == 8) PlaceFontPanel(ColorPanel);
  // Misc and unknown numbers skip this block: no panel appears and pageHeight_ keeps the height of
  // the page before.
  if (known && page != kMiscPage) {
    const tPage& p = pages_[static_cast<std::size_t>(page)];
    // Keeps the tab bar from reporting this change as its own signal while it is brought into line
    // with the page.
    QSignalBlocker quiet(GeoTabBar);
    if (p.tab >= 0) GeoTabBar->setCurrentIndex(p.tab);
    pageHeight_ = p.panel ? p.panel->sizeHint().height() : kMinimumPageHeight;
    if (p.panel) p.panel->show();
  }
  ShowPageContents(page);
  SizeForPage();
  // PageHelpContext reads currentPage_, so this relies on the assignment at the top.
  HelpButton->setProperty(kHelpContextProperty, PageHelpContext());
}

int TGeometry2controlForm::PageHeight() const { return std::max(kMinimumPageHeight, pageHeight_); }

// Lays out the whole form from the current page's height: tabs on the left, then the button
// column, then the preview panel if it takes any width. Called on a change of page and on a
// resize, so a size dragged by the user is replaced by the computed one.
void TGeometry2controlForm::SizeForPage() {
  if (sizing_) return;  // resizing the form reports a resize
  sizing_ = true;
  const int h = PageHeight();
  const int barHeight = GeoTabBar->sizeHint().height();
  // The widest of all panels counts, not just the current one, so changing pages alters the height
  // but not the width of the tab area. A panel of 600 gives 616; one of 500 gives 516 and so the
  // minimum of 545.
  int panelWidth = 0;
  for (const tPage& p : pages_)
    if (p.panel) panelWidth = std::max(panelWidth, p.panel->sizeHint().width());
  const int tabWidth = std::max(kTabControlWidth, panelWidth + 2 * kMargin);
  // The preview starts one margin right of the buttons: with tabs of 545 that is 545 + 24 + 80 =
  // 649. The width returned is added to the form's.
  const int previewWidth = PlacePreviewPanel(tabWidth + 3 * kMargin + kButtonPanelWidth, kMargin);
  const int width = tabWidth + 3 * kMargin + kButtonPanelWidth + previewWidth;
  const int height = MainMenu->sizeHint().height() + h + kTabExtra + 3 * kMargin;
  const QRect screen = ScreenArea(*this);
  int top = y();
  // The form moves only if its lower edge would come within 100 pixels of the screen's bottom. On
  // a screen 1080 high, a form 700 high at 300 ends at 1000, past 980, and goes to 190.
  if (top + height > screen.height() - kScreenBottomGap) top = std::max(0, (screen.height() - height) / 2);
  resize(width, height);
  move(x(), top);
  GeoTabControl->setGeometry(kMargin, kMargin, tabWidth, h + kTabExtra);
  GeoTabBar->setGeometry(0, 0, tabWidth, barHeight);
  // Hidden panels are sized as well; each fills the tab control below the tab bar.
  for (const tPage& p : pages_)
    if (p.panel) p.panel->setGeometry(kMargin, barHeight, tabWidth - 2 * kMargin, h + kTabExtra - barHeight);
  ButtonPanel->setGeometry(tabWidth + 2 * kMargin, kMargin, kButtonPanelWidth, h + kTabExtra);
  sizing_ = false;
}

// Refills the controls of one page, by its number in pages_. Ready is restored to what it was, so
// during FormActivate, which calls this through ShowPage, the controls stay off. Pages 0, 6 and 13
// have nothing to refill here.
void TGeometry2controlForm::ShowPageContents(int page) {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  switch (page) {
    case 1: ShowFilesTab(); break;
    case 2: ShowValuesTab(); break;
    case 3:
      InitComboSolidModel();
      ShowSolidModelTab();
      break;
    case 4:
      InitComboSketch();
      ShowSketchTab();
      break;
    case 5: ShowScreenLayout(); break;
    case 7:
      ShowIterations();
      ShowIterationCounts();
      break;
    case 8:
      // The samples read their colours while painting, so a repaint is all this page needs.
      Control<TPaintBox>("ColorPaintBox").update();
      Control<TPaintBox>("OriginalPaintBox").update();
      break;
    case 9: ShowForcesTab(); break;
    case 10:
      ShowTutorialTab();
      InitComboTutorial();
      break;
    case 11:
      InitComboEyeCandy();
      ShowEyeCandyTab();
      break;
    case 12:
      ShowPartsTab();
      ShowHighlight();
      break;
    default: break;
  }
  SetControlsReady(ready);
}

// Refills the pages after a whole set of options was replaced: on opening, on Default and on
// recalling a combination. It does not switch the controls off itself, so callers must do so
// first. The iteration page is left out and is refilled when it is opened.
void TGeometry2controlForm::RefreshAllTabs() {
  ShowFilesTab();
  ShowValuesTab();
  ShowPartsTab();
  ShowSketchTab();
  ShowScreenLayout();
  Control<TPaintBox>("ColorPaintBox").update();
  ShowForcesTab();
  ShowSolidModelTab();
  ShowEyeCandyTab();
  ShowTutorialTab();
  ShowSpecialDisplays();
}

void TGeometry2controlForm::AcceptButtonClick() {
  // Without a newly chosen font the stored drawing font is left untouched.
  if (FontChanged) ControlDialogState.DrawingFont = NewFont;
  UpdateOptions();
  // Set just before closing; FormActivate and LeaveUnchanged clear it, so it is true only after
  // Accept.
  Accepted = true;
  CloseForm(QDialog::Accepted);
}

void TGeometry2controlForm::CancelButtonClick() {
  LeaveUnchanged();
  CloseForm(QDialog::Rejected);
}

void TGeometry2controlForm::LeaveUnchanged() {
  // The part preview shows the program's detail level again.
  const bool detailChanged = DisplayOptions.GeoDisplayOptions.Detail != opened_.Display.GeoDisplayOptions.Detail;
  // detailChanged has to be worked out before this line, since the restore removes the difference
  // it looks for. RegenEdit has to come after it, to draw with the restored detail.
  RestoreControlDialogSnapshot(opened_);
  if (detailChanged && PlotPanel->isVisible()) RegenEdit();
  DudiRC = given_.DudiRC;
  DudiInsCen = given_.DudiInsCen;
  TracePoint = given_.TracePoint;
  TraceOn = given_.TraceOn;
  NewFont = given_.NewFont;
  DefinitionNumber = 0;
  FontChanged = SolidModelChanged = SpecialDisplayChanged = Accepted = false;
}

void TGeometry2controlForm::DefaultButtonClick() {
  // The defaults reach the program's options at once; Cancel puts them back.
  DefaultDisplayOptions();
  const bool ready = controlsReady_;
  SetControlsReady(false);
  // Brings the new defaults into the working copy, which the tutorial level and the pages are then
  // read from.
  LoadOptions();
  tutorialLevel_ = Working().SkTutor;
  RefreshAllTabs();
  SetControlsReady(ready);
}

// An index outside pages_ gives the general topic 2100; page 7 gives 2116.
int TGeometry2controlForm::PageHelpContext() const {
  const bool known = currentPage_ >= 0 && currentPage_ < static_cast<int>(pages_.size());
  return known ? pages_[static_cast<std::size_t>(currentPage_)].helpContext : kNoPageHelp;
}

void TGeometry2controlForm::HelpButtonClick() { ShowHelpTopic(PageHelpContext()); }

void TGeometry2controlForm::ShowButtonClick() {
  // Ignores a click that comes while the controls are being filled.
  if (!controlsReady_) return;
  TGeoShowIniForm viewer(this);
  // Encodes the working copy, so the viewer lists choices not yet accepted. Both strings must be
  // set before the modal call.
  viewer.ComboText = EncodeGeoCombo(ControlDialogState.Working);
  viewer.ParmsText = EncodeGeoParms(ControlDialogState.Working);
  platform::ShowModal(viewer);
}

void TGeometry2controlForm::OptionsDebugClick() {
  platform::ShowMessage("Geo2dialog  Geometry2controlForm size is " + std::to_string(width()) + " x " +
                        std::to_string(height()) + platform::kLineBreak + "ButtonPanel.Left is " +
                        std::to_string(ButtonPanel->x()));
}

// Recalls combination 1 to 9, the default or the current one. When the recall reports failure the
// pages are left as they are; otherwise all are refilled with the controls off, so the refill does
// not count as edits.
void TGeometry2controlForm::ComboClick(int n) {
  if (!RecallCombination(n)) return;
  const bool ready = controlsReady_;
  SetControlsReady(false);
  RefreshAllTabs();
  SetControlsReady(ready);
}

void TGeometry2controlForm::DefineClick(int n) {
  // Saving can change an item's caption or make it visible, so the menus are brought up to date
  // after a successful save.
  if (SaveCombination(n)) ShowCombinationMenu();
}

void TGeometry2controlForm::ShowCombinationMenu() {
  for (int n = 1; n <= 9; ++n) {
    const tCombinationItem item = CombinationItem(n);
    // Hides the slot in the Combinations menu alone. Its item under Replace combos stays, so the
    // slot can still be defined.
    if (!item.Visible) {
      comboItems_[n - 1]->setVisible(false);
      continue;
    }
    // An item without a caption keeps its present text in both menus, at first "&3 combo" and "&3
    // define" for slot 3.
    if (item.Caption) {
      comboItems_[n - 1]->setText(QString::fromStdString(*item.Caption));
      defineItems_[n - 1]->setText(QString::fromStdString(*item.Caption));
    }
    comboItems_[n - 1]->setVisible(true);
  }
}

#include "moc_geometry2_control_form.cpp"
