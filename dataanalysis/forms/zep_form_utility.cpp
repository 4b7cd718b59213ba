// The analysis window's look and layout: the Utility, X-axis, Screen Layout, Maps, Help and
// Junk commands, the file colours, the animation of the cursor, the divider between the
// plot and the boxes beside it, the selection box dragged on the window, and the start
// screen's buttons. A cancelled colour, font or file dialog changes nothing.

#include <cmath>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "core/forms/paint_box.h"
#include "core/program_identity.h"
#include "core/small_dialogs.h"
#include "core/trace.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_graph.h"
#include "dataanalysis/zep_menu_table.h"
#include "dataanalysis/zep_utility.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/utility/forms/utility_fonts.h"
#include "platform/messages.h"
#include "platform/qt/control_fitting.h"
#include "platform/qt/modal.h"
#include "platform/qt/readable_colours.h"

namespace {

std::string N(int n) { return std::to_string(n); }

// The folder the map dialogs start in: where maps were last opened, else the program's.
std::string DefaultFolder() {
  const std::string& folder = MainWindowSettings.MapOpenDir;
  return folder.empty() ? MainWindowState.ProgramDir : folder;
}

// Any colour, from the colour dialog started on `color`: false when cancelled.
bool AskAnyColor(QWidget* parent, platform::Color& color) {
  QColorDialog dialog(QColor(color.r, color.g, color.b), parent);
  dialog.setObjectName("ColorDialog1");
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (platform::ShowModal(dialog) != QDialog::Accepted) return false;
  const QColor chosen = dialog.currentColor();
  color = {static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
           static_cast<std::uint8_t>(chosen.blue())};
  return true;
}

}  // namespace

// The mouse on the divider panel and on the window outside its controls, and the arrow
// keys that no menu took.
class TMultiZep::tUtilityEvents : public QObject {
public:
  explicit tUtilityEvents(TMultiZep& zep) : QObject(&zep), zep_(zep) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseMove:
      case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == zep_.WindowPanel) return Divider(event->type(), *mouse);
        if (watched == zep_.Client) return Selection(event->type(), *mouse);
        break;
      }
      case QEvent::KeyPress:
        if (watched == &zep_) return ArrowKey(*static_cast<QKeyEvent*>(event));
        break;
      default: break;
    }
    return false;
  }

private:
  // Dragging the divider widens the plot and narrows the boxes beside it; the plot is
  // drawn again once the button is up.
  bool Divider(QEvent::Type type, const QMouseEvent& mouse) {
    tAnalysisWindow& w = AnalysisState.Window;
    QWidget* panel = zep_.WindowPanel;
    const auto paint = [panel](Qt::GlobalColor color) { platform::PaintBackground(*panel, color, QPalette::Window); };
    if (type == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton) {
      w.WindowPanelDrag = true;
      panel->setCursor(Qt::SizeHorCursor);
      paint(Qt::blue);
    } else if (type == QEvent::MouseMove && w.WindowPanelDrag) {
      const int x = panel->x() + mouse.position().toPoint().x();
      QWidget* plot = zep_.PaintBox1;
      // The plot keeps some width, the boxes beside it their room.
      if (x - plot->x() - 12 < 20 || x + 12 >= zep_.Client->width() - 20) return true;
      plot->resize(x - plot->x() - 12, plot->height());
      QWidget* boxes[] = {zep_.DataPaintBox, zep_.MapPaintBox, zep_.SubPaintBox};
      for (QWidget* box : boxes) box->move(x + 12, box->y());
      if (!AnalysisState.Plot.ShowDataBox) {
        const int width = zep_.Client->width() - zep_.DataPaintBox->x() - 12;
        for (QWidget* box : boxes) box->resize(width, box->height());
      }
      zep_.VariableComboBox->move(zep_.DataPaintBox->x(), zep_.VariableComboBox->y());
      panel->move(x, panel->y());
    } else if (type == QEvent::MouseButtonRelease && mouse.button() == Qt::LeftButton && w.WindowPanelDrag) {
      paint(Qt::red);
      panel->unsetCursor();
      w.WindowPanelDrag = false;
      zep_.RedefineViewPlots();
      zep_.Redraw();
    }
    return true;
  }

  // A box dragged on the window, drawn on the plot in the plot's coordinates; it stays
  // stored once the button is up.
  bool Selection(QEvent::Type type, const QMouseEvent& mouse) {
    tZepCursorMarks& m = ZepCursor;
    const QPoint at = zep_.PaintBox1->mapFrom(zep_.Client, mouse.position().toPoint());
    const auto draw = [this] { zep_.PaintBox1->DrawOver([](platform::Canvas& c) { DrawSelectionRectangle(c); }); };
    if (type == QEvent::MouseButtonPress) {
      m.StartSelection(at.x(), at.y());
    } else if (type == QEvent::MouseMove && m.SelectionActive) {
      if (m.SelectionDrawn) draw();
      m.SelectionX2 = at.x();
      m.SelectionY2 = at.y();
      draw();
      m.SelectionDrawn = true;
    } else if (type == QEvent::MouseButtonRelease && m.SelectionActive) {
      if (m.SelectionDrawn) draw();
      m.SelectionActive = m.SelectionDrawn = false;
    }
    return true;
  }

  bool ArrowKey(const QKeyEvent& key) {
    static const std::pair<int, const char*> kArrows[] = {{Qt::Key_Left, "ZEPmain Left arrow"},
                                                          {Qt::Key_Up, "ZEPmain Up arrow"},
                                                          {Qt::Key_Right, "ZEPmain Right arrow"},
                                                          {Qt::Key_Down, "ZEPmain Down arrow"}};
    if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier) return false;
    for (const auto& [code, text] : kArrows)
      if (key.key() == code) {
        // Only the trace hears of an arrow key no menu took: a box at every press would stop
        // the user at each step.
        Trace(text);
        return true;
      }
    return false;
  }

  TMultiZep& zep_;
};

void TMultiZep::ConnectUtilityCommands() {
  utilityEvents_ = new tUtilityEvents(*this);
  for (QObject* watched : std::initializer_list<QObject*>{WindowPanel, Client, this})
    watched->installEventFilter(utilityEvents_);
  const auto relayout = [this](std::function<void()> change) {
    return [this, change = std::move(change)] {
      change();
      ApplyLayout();
      RedefineViewPlots();
    };
  };
  tAnalysisState& st = AnalysisState;

  // ---- colours ----
  ConnectCommand("UtilityBackgroundWhite", [] { UseWhiteBackground(); });
  ConnectCommand("UtilityBackgroundBlack", [] { UseBlackBackground(); });
  ConnectCommand("UtilityBackgroundPalette",
                 [] { ChooseBackgroundColor(PaletteDialog(st.Plot.BackgroundColor, st.Plot.BackgroundColor, false)); });
  ConnectCommand("UtilityBoldColor",
                 [] { ChooseBoldColor(PaletteDialog(st.Plot.ForegroundColor, st.Plot.BackgroundColor, false)); });
  ConnectCommand("UtilityHorizontalColor", [] {
    ChooseHorizontalScaleColor(PaletteDialog(st.View.HorizontalScaleColor, st.Plot.BackgroundColor, false));
  });
  JoinCommand("UtilityCursorColor", [this] {
    const int color = PaletteDialog(st.View.CursorColor, st.Plot.BackgroundColor, false);
    if (color < 0 || color == st.View.CursorColor) return;
    DrawOnCursorSurfaces([&](const tCursorSurfaces& s) { StepCursor([&] { st.View.CursorColor = color; }, s); });
    PrepareAllMenus();
  });
  ConnectCommand("UtilityColorByVariable", [] { st.Plot.Color_Option = false; });
  ConnectCommand("UtilityColorByFile", [] { st.Plot.Color_Option = true; });
  for (int k = 1; k <= MaxAnalysisFiles; ++k) {
    ConnectCommand("FilesFColor" + N(k), [k] { AskFileColorOption(k); });
    ConnectCommand("DataPopupColorFile" + N(k), [k] { AskFileColor(k); });
  }
  ConnectCommand("DataPopupColorOnly", [] { AskFileColor(1); });
  const std::pair<const char*, platform::Color tAnalysisView::*> dividerColors[] = {
      {"UtilityDividerColor", &tAnalysisView::DividerColor},
      {"UtilityDividerAltColor", &tAnalysisView::DividerAltColor}};
  for (const auto& [name, member] : dividerColors)
    ConnectCommand(name, [this, m = member] { AskAnyColor(this, st.View.*m); });

  // ---- scales, grid, cursor, dividers ----
  ConnectCommand("UtilityVerticalOptionColor", [] { st.View.VerticalScaleOption = 0; });
  ConnectCommand("UtilityVerticalOptionWhite", [] { st.View.VerticalScaleOption = 1; });
  ConnectCommand("UtilityShowGridLines", [] { st.View.ShowGridLines = true; });
  ConnectCommand("UtilityHideGridLines", [] { st.View.ShowGridLines = false; });
  ConnectCommand("UtilityShowFilenames", [] { st.View.ShowFilenames = !st.View.ShowFilenames; });
  const std::pair<const char*, int> delays[] = {{"UtilityAnimationDelayNone", 1},
                                                {"UtilityAnimationDelayTwenty", 20},
                                                {"UtilityAnimationDelayFifty", 50},
                                                {"UtilityAnimationDelayHundred", 100},
                                                {"UtilityAnimationDelayTwoHundred", 200}};
  for (const auto& [name, delay] : delays)
    JoinCommand(name, [this, d = delay] {
      st.View.AnimationDelay = d;
      PrepareAllMenus();
    });
  // Five options back to their defaults; the next drawing shows them.
  JoinCommand("UtilityDefaultOptions", [] { DefaultUtilityOptions(); });
  const std::pair<const char*, int> dividers[] = {
      {"UtilityDividerNone", 0},  {"UtilityDividerOne", 1},  {"UtilityDividerTwo", 2},
      {"UtilityDividerThree", 3}, {"UtilityDividerFour", 4}, {"UtilityDividerFive", 5},
      {"UtilityDividerSeven", 7}, {"UtilityDividerNine", 9}, {"UtilityDividerBig", 15}};
  for (const auto& [name, width] : dividers)
    ConnectCommand(name, [this, w = width] {
      st.View.DividerWidth = w;
      RedefineViewPlots();
    });
  ConnectCommand("UtilityDividerWidthFull", [] { st.View.DividerFullWidth = true; });
  ConnectCommand("UtilityDividerWidthPlot", [] { st.View.DividerFullWidth = false; });
  ConnectCommand("UtilitySwapXaxis", [] { st.Plot.SwapXYaxis = false; });
  ConnectCommand("UtilitySwapYaxis", [] { st.Plot.SwapXYaxis = true; });
  JoinCommand("UtilityPlotFont", [this] {
    QFont chosen;
    if (ChooseFont(this, PaintBox1->font(), chosen)) GiveFont(*PaintBox1, chosen);
  });
  JoinCommand("UtilityDebug", [this] {
    const tDebugFacts facts{Client->width(),    Client->height(),    PaintBox1->x(), PaintBox1->y(),
                            PaintBox1->width(), PaintBox1->height(), false};
    PaintBox1->DrawOver([&](platform::Canvas& c) {
      c.brush = {platform::colors::White, platform::BrushStyle::Solid};
      c.pen.color = platform::Color{255, 0, 0};
      c.Rectangle({0, 0, c.Width() - 1, c.Height() - 1});
      for (const tDebugLine& line : DebugTextLines(facts)) c.TextOut(1, line.Y, line.Text);
    });
  });

  // ---- mouse and animation ----
  ConnectCommand("UtilityMouseLive", [] { st.Window.LiveMouse = true; });
  ConnectCommand("UtilityMouseDead", [] { st.Window.LiveMouse = false; });
  ConnectCommand("UtilityMouseToggle", [] { st.Window.LiveMouse = !st.Window.LiveMouse; });
  AnimationTimer = new QTimer(this);
  AnimationTimer->setObjectName("AnimationTimer");
  // Single shot: the next tick is asked for only after this one has drawn, so ticks never
  // queue behind a slow drawing.
  AnimationTimer->setSingleShot(true);
  AnimationTimer->setInterval(100);
  connect(AnimationTimer, &QTimer::timeout, this, [this] { AnimationTimerTick(); });
  const auto animate = [this](void (*change)()) {
    return [this, change] {
      change();
      PrepareAllMenus();
      if (AnalysisState.Window.Animating && !AnimationTimer->isActive()) AnimationTimer->start();
    };
  };
  JoinCommand("UtilityAnimationStart", animate(&StartCursorAnimation));
  JoinCommand("UtilityAnimationStop", animate(&StopCursorAnimation));
  JoinCommand("UtilityAnimationToggle", animate(&ToggleCursorAnimation));
  connect(AnimationButton, &QPushButton::clicked, this, animate(&ToggleCursorAnimation));

  // ---- X-axis ----
  const std::pair<const char*, int> axes[] = {
      {"XaxisPoints", GraphByPoints}, {"XaxisTime", GraphByTime}, {"XaxisDistance", 0}};
  for (const auto& [name, code] : axes) ConnectCommand(name, [c = code] { GraphByAxis(c); });
  for (int k = 1; k <= 9; ++k) ConnectCommand("XaxisVar" + N(k), [k] { XaxisVariable(k); });
  ConnectCommand("XaxisFeatureVar", [] { XaxisFeatureVariable(); });
  for (int k = 0; k <= 9; ++k) ConnectCommand("XaxisSieveVar" + N(k), [k] { SetSieveVariable(k); });
  ConnectCommand("XaxisSieveFeatureVar", [] { SetSieveVariable(st.Variables.FeatureVar); });
  ConnectCommand("XaxisSieveNone", [] { SetSieveVariable(-1); });
  ConnectCommand("XaxisSieveAbove", [] { SetSieveSign(1); });
  ConnectCommand("XaxisSieveBelow", [] { SetSieveSign(-1); });
  ConnectCommand("XaxisSieveValue", [] { AskSieveValue(); });
  ConnectCommand("XaxisExplicitMin", [] { AskExplicitMinimum(); });
  ConnectCommand("XaxisExplicitMax", [] { AskExplicitMaximum(); });
  ConnectCommand("XaxisExplicitNone", [] { ExplicitRangeOff(); });

  // ---- screen layouts ----
  const std::pair<const char*, int> layouts[] = {{"ScreenLayoutFull", 13},         {"ScreenLayoutTall", 14},
                                                 {"ScreenLayoutMapsTop", 8},       {"ScreenLayoutMapsBottom", 5},
                                                 {"ScreenLayoutWide", 1},          {"ScreenLayoutDoubleTop", 15},
                                                 {"ScreenLayoutDoubleBottom", 16}, {"ScreenLayoutDoubleOneColumn", 17},
                                                 {"ScreenLayoutDAMP", 18}};
  for (const auto& [name, layout] : layouts)
    ConnectCommand(name, relayout([this, l = layout] {
                     PrepareForm(7);
                     st.View.ScreenLayout = l;
                   }));
  JoinCommand("ScreenLayoutDisplay",
              [this] { PaintBox1->DrawOver([](platform::Canvas& c) { ViewPlots.ShowViewPlots(true, c); }); });
  JoinCommand("ScreenLayoutRefresh", [this] {
    PrepareForm(st.Window.FormState);
    RedefineViewPlots();
    Redraw();
  });

  // ---- maps ----
  JoinCommand("MapsOpen", [this] {
    AskFileName("Open a Vemo Map file", "*.MAP Vemo map files (*.MAP *.map)", "MAP", false, "MapOpenDialog",
                DefaultFolder());
  });
  JoinCommand("MapsSave", [] {
    platform::ShowMessage(st.Window.MapAttached ? "DERuvir  SaveMapFile does not work properly yet.  SaveAs does work"
                                                : "You must Open a Map file before Saving");
  });
  JoinCommand("MapsSaveAs", [this] {
    if (!st.Window.MapAttached) {
      platform::ShowMessage("You must Open a Map file before Saving");
      return;
    }
    const std::string name =
        AskFileName("Save a Vemo Map file", "*.MAP files (*.MAP *.map)", "MAP", true, "MapSaveDialog", DefaultFolder());
    if (!name.empty()) st.Window.ZepMap.SaveMapFile(name, true);
  });
  JoinCommand("MapsPreview", [this] {
    TVemoPreviewForm preview(this);
    preview.PreviewKind = "MAP";
    preview.PreviewDir = DefaultFolder();
    platform::ShowModal(preview);
  });
  ConnectCommand("MapsDAMPoptionFeature", [] { st.Window.DampDataOption = 1; });
  ConnectCommand("MapsDAMPoptionMap", [] { st.Window.DampDataOption = 0; });
  ConnectCommand("MapsMovePaintBox1", [this] { MoveMapsToSubPlot(); });
  JoinCommand("MapsPrint", [] { platform::ShowMessage("DERuvir  Maps-Print  NYI"); });

  // ---- help ----
  for (const tZepHelpTopic& topic : ZepHelpTopics()) JoinCommand(topic.Item, [t = topic.Context] { ShowHelpTopic(t); });
  JoinCommand("HelpMapID", [] {
    double id = 100.0;
    if (InputRealDialog("Get Map ID number", "ZEPhelp map ID", id) && std::isfinite(id) && std::fabs(id) < 1e9)
      ShowHelpTopic(static_cast<int>(std::lround(id + 0.1)));
  });
  JoinCommand("HelpAbout", [] { platform::ShowMessage(platform::Lines(AboutLines(kDataAnalysisProgram))); });

  // ---- the window's size and fonts ----
  for (const tFormSizeItem& size : FormSizeItems())
    ConnectCommand(size.Name, relayout([this, w = size.Width, h = size.Height] {
                     showNormal();
                     FitStatusBar(w);
                     setGeometry(0, 0, w, h);
                     PrepareForm(7);
                   }));
  ConnectCommand("JunkFormSizeNormal", relayout([this] {
                   showNormal();
                   PrepareForm(7);
                 }));
  ConnectCommand("JunkFormSizeMaximize", relayout([this] {
                   showMaximized();
                   PrepareForm(7);
                 }));
  JoinCommand("JunkFormSizeShowSize",
              [this] { platform::ShowMessage("DERuvir form size is " + N(width()) + " by " + N(height())); });
  const std::pair<const char*, QWidget*> fonts[] = {
      {"JunkFontData", DataPaintBox}, {"JunkFontListBox", ZEPListBox}, {"JunkFontForm", this}};
  for (const auto& [name, control] : fonts)
    ConnectCommand(name, [this, c = control] {
      QFont chosen;
      if (!ChooseFont(this, c->font(), chosen)) return;
      GiveFont(*c, chosen);
      // The data box's lines follow its font.
      if (c != ZEPListBox) ApplyLayout();
    });

  ConnectStartScreen();
}

void TMultiZep::FitStatusBar(int windowWidth) {
  // The status bar, sized to the old width, would hold the window wider than asked: the
  // cells are sized for the new width.
  ZepStatusBar->setMinimumWidth(0);
  ZepStatusBar->setMaximumWidth(QWIDGETSIZE_MAX);
  // What the client area's controls needed at the old size is measured again at the new.
  Client->setMinimumSize(0, 0);
  FitStatusCells(windowWidth);
  // The window's least size follows now, before it is resized.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  layout()->activate();
}

void TMultiZep::FitStatusCells(int windowWidth) {
  // Each cell shows its status text, as wide as its design where the bar has the room and
  // never narrower than its text: a narrow window gives each cell its text's width and the
  // message cell the rest, where a message longer than that gives up its end to "...",
  // which the cell's tip shows whole.
  std::array<QString, kStatusWidths.size()> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    texts[k] = QString::fromStdString(AnalysisState.Window.StatusPanels[static_cast<int>(k) + 1]);
    if (StatusPanels[k]->text() != texts[k]) StatusPanels[k]->setText(texts[k]);
  }
  // The bar is the window's width less 12; its own margins and the room between its cells
  // are what it needs beyond its cells now.
  int cells = 0;
  for (const QLabel* panel : StatusPanels) cells += panel->width();
  // The bar keeps the sizes it last measured until its next layout pass: measured afresh, its
  // least width holds the cells as they are now, whatever was set since.
  for (QLayout* part : ZepStatusBar->findChildren<QLayout*>()) part->invalidate();
  if (QLayout* bar = ZepStatusBar->layout()) bar->invalidate();
  const int room = windowWidth - 12 - std::max(ZepStatusBar->minimumSizeHint().width() - cells, 0);
  std::array<int, kStatusWidths.size()> need{}, designed{};
  int designedTotal = 0, needTotal = 0;
  for (std::size_t k = 0; k < StatusPanels.size(); ++k) {
    need[k] = texts[k].isEmpty() ? 8 : platform::TextControlNeed(*StatusPanels[k]).width();
    designed[k] = std::max(kStatusWidths[k], need[k]);
    designedTotal += designed[k];
    needTotal += need[k];
  }
  const bool roomy = designedTotal <= room;
  const std::size_t message = StatusPanels.size() - 1;
  std::array<int, kStatusWidths.size()> width = roomy ? designed : need;
  if (!roomy) {
    width[message] = std::max(room - (needTotal - need[message]), 8);
    // Where the bar lacks room even for the other cells' texts (a long file name at a large
    // text size), the widest of them gives up its end too, so that no cell runs over the next.
    int over = -room;
    for (const int w : width) over += w;
    while (over > 0) {
      std::size_t widest = message;
      for (std::size_t k = 0; k < message; ++k)
        if (widest == message || width[k] > width[widest]) widest = k;
      const int cut = std::min(over, width[widest] - 8);
      if (cut <= 0) break;
      width[widest] -= cut;
      over -= cut;
    }
  }
  for (std::size_t k = 0; k < StatusPanels.size(); ++k) {
    QLabel& cell = *StatusPanels[k];
    if (cell.width() != width[k] || cell.minimumWidth() != width[k]) cell.setFixedWidth(width[k]);
    if (width[k] < need[k]) {
      const int padding = need[k] - cell.fontMetrics().horizontalAdvance(texts[k]);
      cell.setText(cell.fontMetrics().elidedText(texts[k], Qt::ElideRight, width[k] - padding));
    }
    cell.setToolTip(cell.text() == texts[k] ? QString() : texts[k]);
  }
}

void TMultiZep::AnimationTimerTick() {
  if (!AnalysisState.Window.Animating || !AnalysisState.Window.WindowOpen) return;
  AnimationTimer->setInterval(std::max(AnalysisState.View.AnimationDelay, 1));
  bool goOn = false;
  DrawOnCursorSurfaces([&](const tCursorSurfaces& s) { goOn = CursorAnimationTick(s); });
  if (goOn) AnimationTimer->start();
  else PrepareAllMenus();
}

void TMultiZep::UseWideLayout() {
  const tPlotBox* third = ViewPlots.Box(3);
  if (third && third->InUse) return;
  AnalysisState.View.ScreenLayout = 1;
  RedefineViewPlots();
  PrepareAllMenus();
  Redraw();
}

void TMultiZep::MoveMapsToSubPlot() {
  if (!AnalysisState.Window.MapAttached) {
    platform::ShowMessage("DERuvir  Must open a Map before re-locating the map.");
    return;
  }
  UseWideLayout();
  ViewPlots.ClearFeatureWindows();
  PlaceMovedMaps();
  RenderMaps();
  MapPaintBox->update();
  SubPaintBox->update();
  DataPaintBox->resize(DataPaintBox->width(), PaintBox1->height());
}

void TMultiZep::PlaceMovedMaps() {
  tAnalysisWindow& w = AnalysisState.Window;
  // Each map takes a free box of the plot, when the layout has one.
  const auto place = [this](TPictureBox* box, std::int32_t& window) {
    std::int32_t n = 0;
    ViewPlots.PickFeatureWindow(n);
    if (n < 1) return;
    AnalysisState.Window.MapsMoved = true;
    window = n;
    const tPlotBox* plot = ViewPlots.Box(n);
    if (!plot || !plot->InUse) return;
    // The map is a picture inside the plot, over one of its boxes.
    if (box->parentWidget() != PaintBox1) {
      const bool shown = !box->isHidden();
      box->setParent(PaintBox1);
      box->setVisible(shown);
    }
    box->setGeometry(plot->LeftX, plot->TopY, plot->RightX - plot->LeftX, plot->BottomY - plot->TopY);
    box->raise();
  };
  place(MapPaintBox, w.MapViewPlot);
  place(SubPaintBox, w.SubMapViewPlot);
}

void TMultiZep::ConnectStartScreen() {
  DemoPopupMenu = menus_.at("DemoPopupMenu");
  PackagePopupMenu = menus_.at("PackagePopupMenu");
  const auto hideButtons = [this] {
    LoadDemoButton->hide();
    LoadPackageButton->hide();
  };
  JoinCommand("DemoPopup1", hideButtons);
  for (int k = 2; k <= 4; ++k)
    JoinCommand("DemoPopup" + N(k), [hideButtons] {
      hideButtons();
      platform::ShowMessage("DERuvir needs Dizuv capability to Load this Demo file.");
    });
  JoinCommand("PackagePopupOpen", [this] {
    AskFileName("Open a Package file", "*.PKG Package files (*.PKG *.pkg)", "PKG", false, "PackageOpenDialog",
                DefaultFolder());
  });
  const auto popupBeside = [this](QPushButton* button, QMenu* menu) {
    connect(button, &QPushButton::clicked, this, [this, button, menu] {
      menu->popup(Client->mapToGlobal(QPoint(button->geometry().right() + 1 + 4, button->geometry().bottom() + 1)));
    });
  };
  popupBeside(LoadDemoButton, DemoPopupMenu);
  popupBeside(LoadPackageButton, PackagePopupMenu);
}
