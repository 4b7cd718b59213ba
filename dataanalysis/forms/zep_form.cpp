// The analysis window's controls, its start-up at each showing, its layout and its
// paint boxes. The menus and commands are in zep_form_menus.cpp.

#include "dataanalysis/forms/zep_form.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSpinBox>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/zep_data_box.h"
#include "dataanalysis/zep_feature_variable.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_hand_over.h"
#include "dataanalysis/zep_layout.h"
#include "dataanalysis/zep_plot_control.h"
#include "dataanalysis/zep_print.h"
#include "dataanalysis/zep_start_up.h"
#include "mainwindow/shell/logo_drawing.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/menu_shortcuts.h"
#include "platform/qt/painter_canvas.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kButtonHeight = 25;
// The state of PrepareForm that shows the graph, data box and buttons; 0 to 4 are its text, list
// and start screens.
constexpr int kPlotState = 7;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The greeting of the start screen.
constexpr const char* kWelcomeText =
    "Welcome to Kestrum3, the data-acquisition analysis of this program.\n\n"
    "The program includes demonstration data files; its documentation shows sample analyses of them.\n\n"
    "Add a variable to the graph by choosing it and a location, or by clicking it in the data box. "
    "The Auto Locate button switches the automatic placing of new variables on and off.";

QPushButton* NewPanelButton(QWidget* parent, const char* name, const QString& caption, int left, int width) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // A push button in a dialog is auto-default unless told otherwise, and Enter could then press
  // it.
  button->setAutoDefault(false);
  button->setGeometry(left, 0, width, kButtonHeight);
  return button;
}

void Place(QWidget* widget, const platform::CanvasRect& r) { widget->setGeometry(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

void TPictureBox::paintEvent(QPaintEvent*) {
  // Runs before the painter is opened because it may replace Picture: for the maps it calls
  // RenderMapsIfStale. A box that still has no picture is painted white.
  if (BeforePaint) BeforePaint();
  QPainter painter(this);
  if (Picture.isNull()) painter.fillRect(rect(), Qt::white);
  else painter.drawImage(0, 0, Picture);
}

TMultiZep::TMultiZep(QWidget* parent) : TDialogForm(parent) {
  setObjectName("MultiZep");
  setWindowTitle("ZEP");
  resize(1024, 740);
  // Pairs with ReleaseAnalysisWindow in the destructor.
  NewAnalysisWindow();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  layout->setMenuBar(MainMenu);
  Client = new QWidget(this);
  Client->setObjectName("Client");
  // The stretch of 1 gives Client the height that the menu and status bar leave. The layout
  // handles these three; what stands inside Client is placed by ApplyLayout and PrepareForm.
  layout->addWidget(Client, 1);
  ZepStatusBar = new QStatusBar(this);
  ZepStatusBar->setObjectName("ZepStatusBar");
  ZepStatusBar->setSizeGripEnabled(false);
  layout->addWidget(ZepStatusBar);
  BuildMenus();
  BuildControls();
  ConnectCommands();
  ExplainUnbuiltItems();
  // Its menus' keys (the cursor's arrows, the range's letters) run their items whatever box
  // has the focus.
  platform::GiveMenuShortcutsPrecedence(*this);
}

TMultiZep::~TMultiZep() {
  // The filter of the divider, the window and its keys goes before the controls it watches.
  delete utilityEvents_;
  // The child controls outlive this call, as the base QWidget deletes them afterwards, so their
  // destruction must not depend on the analysis window's state.
  ReleaseAnalysisWindow();
}

void TMultiZep::BuildControls() {
  PaintBox1 = new TPaintBox(Client);
  PaintBox1->setObjectName("PaintBox1");
  // ApplyLayout reads the box's left and top, here 8 and 32, as input for the first layout, and
  // then places the box by the result.
  PaintBox1->setGeometry(8, 32, 513, 145);
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { PaintGraph(canvas); };
  DataPaintBox = new TPaintBox(Client);
  DataPaintBox->setObjectName("DataPaintBox");
  // The values stand in columns under their names.
  DataPaintBox->setFont(platform::FixedPitchFont());
  // The canvas has a font of its own beside the widget's. Both get the same family, because
  // ApplyLayout measures the line height with the widget's font.
  DataPaintBox->CanvasFont.name = DataPaintBox->font().family().toStdString();
  DataPaintBox->OnPaint = [](platform::Canvas& canvas) { ShowDataBoxValues(nullptr, &canvas); };
  // The plot keeps its picture: the cursor comes and goes over it with the inverting pen.
  PaintBox1->RetainPicture = true;
  for (QWidget* box : std::initializer_list<QWidget*>{PaintBox1, DataPaintBox}) box->installEventFilter(this);
  // Without tracking, Qt reports mouse moves only while a button is held down.
  PaintBox1->setMouseTracking(true);
  DataScrollBar = new QScrollBar(Qt::Vertical, Client);
  DataScrollBar->setObjectName("DataScrollBar");
  MapPaintBox = new TPictureBox(Client);
  MapPaintBox->setObjectName("MapPaintBox");
  SubPaintBox = new TPictureBox(Client);
  SubPaintBox->setObjectName("SubPaintBox");
  for (TPictureBox* box : {MapPaintBox, SubPaintBox}) {
    box->installEventFilter(this);
    box->setMouseTracking(true);
    // The maps are drawn when one of them is about to be painted, not when Redraw asks for it, so
    // several requests in a row cost one rendering.
    box->BeforePaint = [this] { RenderMapsIfStale(); };
  }
  DampPaintBox = new TPaintBox(Client);
  DampPaintBox->setObjectName("DampPaintBox");
  DampPaintBox->RetainPicture = true;  // the dragged box stays over the picture
  DampPaintBox->installEventFilter(this);
  DampPaintBox->hide();
  LogoPaintBox = new TPaintBox(Client);
  LogoPaintBox->setObjectName("LogoPaintBox");
  LogoPaintBox->OnPaint = [this](platform::Canvas& canvas) { PaintLogo(canvas); };
  VariableComboBox = new QComboBox(Client);
  VariableComboBox->setObjectName("VariableComboBox");
  VariableComboBox->setMaxVisibleItems(30);

  ButtonPanel = new QWidget(Client);
  ButtonPanel->setObjectName("ButtonPanel");
  int left = 0;
  // Places the buttons from left to right with a gap of 2: Refresh at 0, Variable at 66, Plot at
  // 132. It moves left on by reference, so the order of the calls below is the order on the panel.
  const auto button = [&](const char* name, const QString& caption, int width) {
    QPushButton* b = NewPanelButton(ButtonPanel, name, caption, left, width);
    left += width + 2;
    return b;
  };
  RefreshButton = button("RefreshButton", "Refresh", 64);
  VariableButton = button("VariableButton", "Variable", 64);
  PlotButton = button("PlotButton", "Plo&t", 48);
  ClipButton = button("ClipButton", "Clip", 40);
  PrintButton = button("PrintButton", "Print", 44);
  AutoLocateButton = button("AutoLocateButton", "&Auto locate ON", 104);
  AnimationButton = button("AnimationButton", "&*", 28);
  QuitButton = button("QuitButton", "&Quit", 48);
  // By now left is the panel's full width: 440 for the eight buttons and 16 for their gaps, 456 in
  // all. ApplyLayout passes this width on to ResizeForm.
  ButtonPanel->setGeometry(0, 2, left, kButtonHeight);
  ViewingEdit = new TNumberEdit(Client);
  ViewingEdit->setObjectName("ViewingEdit");
  ViewingUpDown = new QSpinBox(Client);
  ViewingUpDown->setObjectName("ViewingUpDown");
  ViewingUpDown->setRange(-1000000, 1000000);
  ViewingEdit->hide();
  ViewingUpDown->hide();

  WindowPanel = new QWidget(Client);
  WindowPanel->setObjectName("WindowPanel");
  // A plain child widget does not fill its background by itself, so the red set below would not
  // show without this.
  WindowPanel->setAutoFillBackground(true);
  platform::PaintBackground(*WindowPanel, Qt::red, QPalette::Window);

  for (std::size_t k = 0; k < StatusPanels.size(); ++k) {
    StatusPanels[k] = new QLabel(Client);
    StatusPanels[k]->setObjectName(QString("StatusPanel%1").arg(k + 1));
    StatusPanels[k]->setFrameShape(QFrame::Panel);
    StatusPanels[k]->setFrameShadow(QFrame::Sunken);
    StatusPanels[k]->setFixedWidth(kStatusWidths[k]);  // until its first text (FitStatusCells)
    // This moves the label from Client to the status bar, which then owns it.
    ZepStatusBar->addWidget(StatusPanels[k]);
  }

  ZEPmemo = new QPlainTextEdit(Client);
  ZEPmemo->setObjectName("ZEPmemo");
  ZEPmemo->setReadOnly(true);
  ZEPmemo->setPlainText(kWelcomeText);
  ZEPListBox = new QListWidget(Client);
  ZEPListBox->setObjectName("ZEPListBox");
  const auto clientButton = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, Client);
    b->setObjectName(name);
    b->setAutoDefault(false);
    // PrepareForm centres these buttons by their widths, so they need their true size now.
    b->adjustSize();
    return b;
  };
  GraphButton = clientButton("GraphButton", "Gr&aph");
  PrintFromListBoxButton = clientButton("PrintFromListBoxButton", "Print");
  DoNotWelcomeButton = clientButton("DoNotWelcomeButton", "Do &Not show this message again");
  LoadDemoButton = clientButton("LoadDemoButton", "Load &Demo files");
  LoadPackageButton = clientButton("LoadPackageButton", "&Load Package of files");
  for (QWidget* hidden : std::initializer_list<QWidget*>{ZEPmemo, ZEPListBox, PrintFromListBoxButton,
                                                         DoNotWelcomeButton, LoadDemoButton, LoadPackageButton,
                                                         GraphButton, LogoPaintBox})
    hidden->hide();
}

// ---- the hand-over ----

bool TMultiZep::AttachFile(const tZepRealDataArray& array) { return ::AttachFile(array); }
// The :: reaches the free function of the same name; without it the method would call itself
// without end.
void TMultiZep::AttachMap(const TDrawMap& map) { ::AttachMap(map); }
void TMultiZep::SetStartMode(int mode) { ::SetStartMode(mode); }

// ---- life ----

void TMultiZep::FormActivate() {
  CentreOnScreen();
  tAnalysisWindow& w = AnalysisState.Window;
  // The caller's fields are handed over before InitializeWindow, which runs the start-up and
  // prepares the menus.
  w.ProgramName = ProgramName;
  w.MenuOption = MenuOption;
  // Opens FormResize, which returns at once while this is false.
  w.LayoutReady = true;
  InitializeWindow();
}

void TMultiZep::FormDeactivate() {
  // The caller reads the option word back; the plot records go until the next showing.
  MenuOption = AnalysisState.Window.MenuOption;
  ReleaseWorkArrays();
  // PaintGraph tests this flag, so a late paint does not draw from the work arrays just released.
  AnalysisState.Window.WindowOpen = false;
}

void TMultiZep::InitializeWindow() {
  filling_ = true;
  StartAnalysisWindow();
  ShowVariableList();
  PrepareAllMenus();
  if (AnalysisState.Window.ShowWelcome) {
    // The welcome screen is set up first so that it stands behind the question; the plot state
    // follows once AskWelcome returns.
    PrepareForm(0);
    AskWelcome();
  }
  PrepareForm(kPlotState);
  AnalysisState.Window.ExtraMenu = false;
  PrepareAllMenus();
  // Follows PrepareForm because the layout sets the visibility of the maps and scroll bar only in
  // the plot state.
  ApplyLayout();
  ApplyStartMode();
  FinishAnalysisStartUp();
  PrepareAllMenus();
  filling_ = false;
  // Follows the layout because it measures PaintBox1, which has its new size only now.
  RedefineViewPlots();
  Redraw();
}

void TMultiZep::FormResize() {
  // Qt can send a resize before the window is shown, when there is nothing to lay out yet.
  if (!AnalysisState.Window.LayoutReady || !isVisible()) return;
  // The layout comes first: it stores DataBoxScrollShown, which PrepareForm reads to show or hide
  // the scroll bar.
  ApplyLayout();
  PrepareForm(AnalysisState.Window.FormState);
  // ApplyLayout has just put moved maps back beside the plot, and RedefineViewPlots places them
  // inside it again. Without moved maps this can wait, because PaintGraph lays the plot out at
  // each drawing.
  if (AnalysisState.Window.MapsMoved) RedefineViewPlots();
  Redraw();
}

// ---- screen states ----

void TMultiZep::PrepareForm(int state) {
  // Kept so that FormResize can prepare the same screen again at the new size.
  AnalysisState.Window.FormState = state;
  const int W = Client->width(), H = Client->height();
  const std::initializer_list<QWidget*> plotControls{PaintBox1,    DataPaintBox, DataScrollBar, MapPaintBox,
                                                     SubPaintBox,  ButtonPanel,  WindowPanel,   VariableComboBox};
  const auto hide = [](std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->hide();
  };
  const auto placeWelcomeMemo = [&] {
    // Above a width of 600 the memo has a fixed size. Below it the memo shrinks with the window
    // and leaves room for the buttons: a client area of 500 by 400 gives a memo of 476 by 222.
    const int width = std::min(W, 600);
    if (W > 600) ZEPmemo->setGeometry(8, 24, 576, 320);
    else ZEPmemo->setGeometry(8, 24, width - 24, H - 178);
    ZEPmemo->setPlainText(kWelcomeText);
    ZEPmemo->show();
  };
  switch (state) {
    case 0:
    case 4: {
      placeWelcomeMemo();
      hide({GraphButton, ZEPListBox, PrintFromListBoxButton});
      hide(plotControls);
      // State 4 is the welcome text without the three buttons of state 0.
      if (state == 4) {
        hide({DoNotWelcomeButton, LoadDemoButton, LoadPackageButton});
        break;
      }
      // memoBottom is the memo's height, and the memo starts at 24. The offsets of 30 and 80
      // therefore put the buttons 6 and 56 below its lower edge.
      const int width = std::min(W, 600), memoBottom = ZEPmemo->height();
      DoNotWelcomeButton->move((width - DoNotWelcomeButton->width()) / 2, memoBottom + 30);
      LoadDemoButton->move(width / 3 - LoadDemoButton->width() / 2, memoBottom + 80);
      LoadPackageButton->move(2 * width / 3 - LoadPackageButton->width() / 2, memoBottom + 80);
      for (QWidget* w : {DoNotWelcomeButton, LoadDemoButton, LoadPackageButton}) w->show();
      break;
    }
    case 1:
      // The two buttons are centred on one third and two thirds of the width: at 900 wide, on 300
      // and 600.
      LoadDemoButton->move(W / 3 - LoadDemoButton->width() / 2, 2 * H / 3);
      LoadPackageButton->move(2 * W / 3 - LoadPackageButton->width() / 2, 2 * H / 3);
      LoadDemoButton->show();
      LoadPackageButton->show();
      LogoPaintBox->setGeometry((W - 480) / 2, 48, 480, 280);
      LogoPaintBox->show();
      hide({ZEPmemo, GraphButton, DoNotWelcomeButton, ZEPListBox, PrintFromListBoxButton});
      hide(plotControls);
      break;
    case 2:
      ZEPmemo->setGeometry(8, 48, W - 24, H - 128);
      ZEPmemo->show();
      GraphButton->move(8, 18);
      GraphButton->show();
      hide({DoNotWelcomeButton, LoadDemoButton, LoadPackageButton, LogoPaintBox, ZEPListBox, PrintFromListBoxButton});
      hide(plotControls);
      break;
    case 3:
      ZEPListBox->setGeometry(8, 48, W - 24, H - 128);
      ZEPListBox->show();
      PrintFromListBoxButton->setGeometry(80, 16, 75, 25);
      PrintFromListBoxButton->show();
      GraphButton->move(8, 16);
      GraphButton->show();
      hide({ZEPmemo, DoNotWelcomeButton, LoadDemoButton, LoadPackageButton, LogoPaintBox});
      hide(plotControls);
      break;
    case kPlotState:
      for (QWidget* w : std::initializer_list<QWidget*>{PaintBox1, DataPaintBox, ButtonPanel, WindowPanel, VariableComboBox})
        w->show();
      // The maps appear only if one was attached, and the scroll bar only if the last layout asked
      // for it.
      MapPaintBox->setVisible(AnalysisState.Window.MapAttached);
      SubPaintBox->setVisible(AnalysisState.Window.MapAttached);
      DataScrollBar->setVisible(AnalysisState.Window.DataBoxScrollShown);
      hide({ZEPmemo, GraphButton, ZEPListBox, PrintFromListBoxButton, LoadDemoButton, LoadPackageButton,
            DoNotWelcomeButton, LogoPaintBox});
      break;
    // An unknown state is reported, and apart from the two controls hidden here the screen stays
    // as it was.
    default:
      platform::ShowMessage("DERuvir  PrepareForm( " + std::to_string(state) + " ) is undefined",
                            platform::MessageKind::Error);
      hide({ZEPmemo, DoNotWelcomeButton});
      break;
  }
}

// ---- layout and drawing ----

void TMultiZep::ApplyLayout() {
  tZepLayoutInput input;
  // The layout works from the size of the whole window, not from that of Client.
  input.Width = width();
  input.Height = height();
  input.TextHeight = QFontMetrics(DataPaintBox->font()).height();
  input.PaintBoxLeft = PaintBox1->x();
  input.PaintBoxTop = PaintBox1->y();
  input.ButtonPanelWidth = ButtonPanel->width();
  const tZepLayout layout = ResizeForm(input);
  tAnalysisWindow& w = AnalysisState.Window;
  // Stored because the layout result is local to this method, while PrepareForm needs the scroll
  // bar's state later.
  w.DataBoxExtraLines = layout.DataBoxExtraLines;
  w.DataBoxScrollShown = layout.DataScrollShown;
  ButtonPanel->move(std::max(layout.ButtonPanelLeft, 0), ButtonPanel->y());
  // Placed from the panel's new position, so the panel has to be moved first. The spin box is
  // chained to this edit in the same way.
  ViewingEdit->setGeometry(ButtonPanel->geometry().right() + 8, ButtonPanel->y(), 80, kButtonHeight);
  // QRect::right() is the last column inside the rectangle, so adding 1 sets the spin box flush
  // against the edit.
  ViewingUpDown->setGeometry(ViewingEdit->geometry().right() + 1, ButtonPanel->y(), 18, kButtonHeight);
  ZepStatusBar->setFixedWidth(std::max(layout.StatusBarWidth, 0));
  FitStatusCells(input.Width);
  Place(WindowPanel, layout.WindowPanel);
  Place(PaintBox1, layout.PaintBox1);
  Place(DataPaintBox, layout.DataPaintBox);
  Place(DataScrollBar, layout.DataScrollBar);
  DataScrollBar->setRange(0, layout.DataScrollMaximum);
  VariableComboBox->setGeometry(layout.VariableComboLeft, 4, layout.VariableComboWidth, VariableComboBox->height());
  // The maps stand beside the plot until they are moved into it (PlaceMovedMaps).
  for (TPictureBox* map : {MapPaintBox, SubPaintBox})
    if (map->parentWidget() != Client) {
      // setParent hides a widget, so its state is noted before and put back after. isHidden is
      // asked, not isVisible, because the latter is also false when just a parent is hidden.
      const bool shown = !map->isHidden();
      map->setParent(Client);
      map->setVisible(shown);
    }
  Place(MapPaintBox, layout.MapPaintBox);
  Place(SubPaintBox, layout.SubPaintBox);
  // On the other screens the places are updated but nothing is shown, or the maps would appear
  // over the memo or the list.
  if (w.FormState == kPlotState) {
    MapPaintBox->setVisible(layout.MapBoxesShown);
    SubPaintBox->setVisible(layout.MapBoxesShown);
    DataScrollBar->setVisible(layout.DataScrollShown);
  }
}

void TMultiZep::RedefineViewPlots() {
  // The plot layout needs a canvas, and outside a paint event there is none. A one-pixel image
  // gives the painter something to work on, while the canvas is told the size of PaintBox1.
  QImage scratch(1, 1, QImage::Format_RGB32);
  QPainter painter(&scratch);
  platform::PainterCanvas canvas(painter, PaintBox1->width(), PaintBox1->height());
  LayOutPlotArea(PaintBox1->width(), PaintBox1->height(), canvas);
  ViewPlots.ClearFeatureWindows();
  // Maps moved into the plot follow its boxes.
  if (AnalysisState.Window.MapsMoved && AnalysisState.Window.MapAttached) PlaceMovedMaps();
}

void TMultiZep::PaintGraph(platform::Canvas& canvas) {
  const tAnalysisWindow& w = AnalysisState.Window;
  ForgetDrawnCursor();  // the picture starts blank
  // Nothing is drawn while the window is closed, painting is disabled or the window panel is being
  // dragged. The cursor is forgotten before this test because the picture is blank in these cases
  // too.
  if (!w.WindowOpen || !w.PaintEnabled || w.WindowPanelDrag) return;
  // The main window lays the shared plot boxes out for its own views whenever it paints:
  // the plot takes them back for itself first.
  LayOutPlotArea(canvas.Width(), canvas.Height(), canvas);
  DrawGraph(canvas);
  // The drawing wrote the cursor and range panels; they are shown once the paint is over.
  QMetaObject::invokeMethod(this, [this] { ShowStatus(); }, Qt::QueuedConnection);
}

void TMultiZep::PaintLogo(platform::Canvas& canvas) {
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen.color = platform::colors::Black;
  canvas.Rectangle({0, 0, canvas.Width(), canvas.Height()});
  DrawLogo(canvas, canvas.Width() / 2, canvas.Height() / 2);
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.TextOut(144, 80, "Version 3.04");
  // The second line stands one text height and 2 pixels below the first, so the lines stay clear
  // of each other if the font changes.
  canvas.TextOut(144, 80 + canvas.TextHeight("X") + 2, "Kestrum3");
}

// Both map boxes call this before they paint. The first call renders both maps and clears the
// flag; the second finds nothing to do.
void TMultiZep::RenderMapsIfStale() {
  if (mapsStale_) RenderMaps();
}

void TMultiZep::RenderMaps() {
  // Cleared even when the maps cannot be drawn, so the attempt is not repeated at every paint. The
  // next Redraw raises it again.
  mapsStale_ = false;
  if (!AnalysisState.Window.MapAttached || !MapPaintBox->isVisible()) return;
  const auto render = [](TPictureBox* box) {
    // At least 1 by 1, because a painter cannot open on an empty image.
    box->Picture = QImage(std::max(box->width(), 1), std::max(box->height(), 1), QImage::Format_RGB32);
    box->Picture.fill(Qt::white);
  };
  render(MapPaintBox);
  render(SubPaintBox);
  // The painters are opened after both pictures have been replaced, as each holds on to the image
  // it was given. They are declared before the canvases and so outlive them.
  QPainter mapPainter(&MapPaintBox->Picture), subPainter(&SubPaintBox->Picture);
  platform::PainterCanvas map(mapPainter, MapPaintBox->Picture.width(), MapPaintBox->Picture.height(),
                              &MapPaintBox->Picture);
  platform::PainterCanvas sub(subPainter, SubPaintBox->Picture.width(), SubPaintBox->Picture.height(),
                              &SubPaintBox->Picture);
  DrawMaps(map, sub);
}

void TMultiZep::Redraw() {
  // This box retains its picture, hence Invalidate here where the other boxes get a plain update.
  PaintBox1->Invalidate();
  DataPaintBox->update();
  // Raised before the updates, so that the paints they cause render the maps afresh.
  mapsStale_ = true;
  MapPaintBox->update();
  SubPaintBox->update();
  ShowStatus();
  ShowFeatureFileChannels();
  filling_ = true;
  // FeatureVar serves directly as the row, which holds because ShowVariableList adds the names in
  // the order of MasterList. Setting the index raises the same signal as a choice by the user, so
  // filling_ marks it as the program's own.
  VariableComboBox->setCurrentIndex(AnalysisState.Variables.FeatureVar);
  filling_ = false;
  AutoLocateButton->setText(AnalysisState.View.AutoLocate ? "&Auto locate ON" : "&Auto locate OFF");
}

void TMultiZep::ShowStatus() { FitStatusCells(width()); }

// Fills the combo with one row for each name, in order, so that row and variable number agree.
// Clearing and adding change the current index, hence filling_. New rows start out visible and
// enabled, so the feature file's selection is applied again at the end.
void TMultiZep::ShowVariableList() {
  filling_ = true;
  VariableComboBox->clear();
  for (const std::string& name : AnalysisState.Variables.MasterList) VariableComboBox->addItem(Q(name));
  filling_ = false;
  ShowFeatureFileChannels();
}

void TMultiZep::ShowFeatureFileChannels() {
  // Either cast gives null if the combo has another kind of view or model, and each pointer is
  // tested before use.
  auto* list = qobject_cast<QListView*>(VariableComboBox->view());
  auto* items = qobject_cast<QStandardItemModel*>(VariableComboBox->model());
  // Before the plot records are made every name is offered.
  const bool linked = AnalysisState.Variables.Count() > 0 && AnalysisState.Files.Feature();
  for (int row = 0; row < VariableComboBox->count(); ++row) {
    const bool offered = !linked || FeatureFileHolds(row);
    // A row is out of step when "hidden" equals "offered": hidden though offered, or visible
    // though not. Rows already right are left alone, which matters because each Redraw comes
    // through here.
    if (list && list->isRowHidden(row) == offered) list->setRowHidden(row, !offered);
    // Hiding a row affects the open list alone. Disabling the item as well makes the arrow keys
    // and the wheel pass over it while the list is closed.
    if (QStandardItem* item = items ? items->item(row) : nullptr; item && item->isEnabled() != offered)
      item->setEnabled(offered);
  }
}

tWindowFacts TMultiZep::Facts() const {
  // The values are matched by position, so their order must follow the members of tWindowFacts:
  // the window's size, whether it is maximized, then the plot box's size.
  return {width(), height(), isMaximized(), PaintBox1->width(), PaintBox1->height()};
}

#include "moc_zep_form.cpp"
