// The Utility menu's form sizes and fonts: the window set to fixed sizes for screen
// shots and picture series, its paint box enlarged beyond the screen, the size
// messages, and the fonts of the window's controls and drawings. A cancelled font
// dialog, or a drawing font declined at the Terminal question, changes nothing.

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "core/forms/paint_box.h"
#include "mainwindow/controls/drawing_font_question.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/menu_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/utility/form_sizes.h"
#include "mainwindow/utility/forms/utility_fonts.h"
#include "platform/messages.h"

namespace {

std::string FontName(const QFont& font) { return font.family().toStdString(); }

}  // namespace

void TMainForm::SetFixedFormSize(int width, int height, QPoint frameCorner) {
  permitResizeLayout_ = true;
  const bool wasNormal = windowState() == Qt::WindowNoState;
  setWindowState(Qt::WindowNoState);
  // A window's position is its frame's: the title bar stays on the screen to move it by.
  const auto place = [this, width, height, frameCorner] {
    resize(width, height);
    move(frameCorner);
  };
  place();
  // A window that was maximised stands normal, with the frame of that state, only once the
  // window manager has drawn it so; what it restores then gives way to the size asked for.
  if (!wasNormal) AfterNextExposure(place);
  PrepareMenus();
  PrepareForm(MainWindowState.CurrentForm);
}

void TMainForm::UtilityFormSizeDoubleClick() {
  const tBounds box = controls_.Get("PaintBox1").Bounds;
  const tPixelSize original{box.Width, box.Height};
  SetFixedFormSize(3000, 2000);
  // Later resizes would lay the panels out again over the enlarged paint box.
  permitResizeLayout_ = false;
  const tPixelSize doubled = DoubledPaintBox(original);
  tBounds& placed = controls_["PaintBox1"].Bounds;
  placed = {placed.Left, placed.Top, doubled.Width, doubled.Height};
  ApplyControl("PaintBox1");
  controls_.Show("View3dPanel", false);
  ApplyControl("View3dPanel");
  platform::ShowMessage(platform::Lines(DoubleMaximumLines({width(), height()}, original, doubled)));
}

void TMainForm::ConnectFormSizeCommands() {
  for (const tFixedFormSize& size : FixedFormSizes())
    ConnectCommand(size.Item, [this, &size] { SetFixedFormSize(size.Width, size.Height); });
  ConnectCommand("UtilityFormSizeDouble", &TMainForm::UtilityFormSizeDoubleClick);
  const std::pair<const char*, Qt::WindowState> states[] = {{"UtilityFormSizeNormal", Qt::WindowNoState},
                                                            {"UtilityFormSizeMaximize", Qt::WindowMaximized}};
  for (const auto& [name, wanted] : states)
    ConnectCommand(name, [this, state = wanted] {
      setWindowState(state);
      PrepareMenus();
      PrepareForm(MainWindowState.CurrentForm);
    });
  // A resize runs no command: the sizes these menus name are read as each of them opens.
  for (const char* name : {"UtilitySubMenu", "UtilityFormSize"})
    if (QMenu* menu = Menu(name))
      connect(menu, &QMenu::aboutToShow, this, [this] {
        ::ShowFormSizeCaptions(menuItems_, {width(), height(), isMaximized(), PaintBox1->width(), PaintBox1->height()});
      });
  ConnectCommand("UtilityFormSizeShowSize", [this] {
    const tBounds box = controls_.Get("PaintBox1").Bounds;
    platform::ShowMessage(platform::Lines(ShowSizeLines({width(), height()}, {box.Width, box.Height})));
  });
}

void TMainForm::ApplyMasterFont() {
  setFont(MasterFont);
  std::vector<std::string> names{"EditPanel", "LabelPanel"};
  for (int row = 1; row <= 9; ++row) names.push_back("Var" + std::to_string(row) + "Panel");
  for (const char* name :
       {"EditComboBoxPanel", "EditComboBox2Panel", "EditComboBox3Panel", "VarNamePanel", "DesignPanel", "NotesMemo",
        "DescripLabel", "DescripEdit", "NotesLabel", "PointsLabel", "tsPointsGrid"})
    names.emplace_back(name);
  for (const std::string& name : names) {
    QWidget* control = ControlWidget(name);
    if (!control) control = EditPanelControl(name);
    if (control) control->setFont(MasterFont);
    else unknownNames_.insert(name);
  }
}

bool TMainForm::ChooseControlFont(const tFontItem& item, QFont& chosen) {
  QWidget* first = ControlWidget(item.controls.front());
  if (!first) return false;
  if (!item.message.empty()) platform::ShowMessage(platform::Lines(item.message));
  if (!ChooseFont(this, first->font(), chosen)) return false;
  if (item.drawing && !AcceptDrawingFont(FontName(chosen))) return false;
  for (const char* name : item.controls)
    if (QWidget* control = ControlWidget(name)) GiveFont(*control, chosen);
  return true;
}

void TMainForm::ConnectFontCommands() {
  ConnectCommand("UtilityFontMenu", [this] {
    platform::ShowMessage(platform::Lines({"Current MasterFont is " + FontName(MasterFont),
                                           "MasterFont size is " + std::to_string(MasterFont.pointSize()),
                                           "NotesMemo.Font is " + FontName(NotesMemo->font()),
                                           "This also changes several Labels and the Geometry Points grid."}));
    QFont chosen;
    if (!ChooseFont(this, MasterFont, chosen)) return;
    MasterFont = chosen;
    ApplyMasterFont();
  });
  ConnectCommand("UtilityPaintBoxFontMenu", [this] {
    const QFont current = PaintBox1->font();
    QFont chosen;
    if (ChooseControlFont({{"Current primary PaintBox font is " + FontName(current),
                            "Font size is " + std::to_string(current.pointSize())},
                           {"PaintBox1", "PaintBox2", "MapPaintBox", "SubPaintBox", "DampPaintBox"},
                           true},
                          chosen))
      MainWindowSettings.FontSize = chosen.pointSize();
  });
  ConnectCommand("UtilitySpecialFontMenu", [this] {
    QFont chosen;
    ChooseControlFont({{"Current Map PaintBox(s) font is " + FontName(ControlWidget("MapPaintBox")->font())},
                       {"DampPaintBox", "MapPaintBox", "SubPaintBox"},
                       true},
                      chosen);
  });
  ConnectCommand("UtilityListBoxFontMenu", [this] {
    QFont chosen;
    ChooseControlFont({{"Current ListBox font is " + FontName(ControlWidget("ListBox1")->font()),
                        "This is used for Comparing geometry files and most Reports."},
                       {"ListBox1"},
                       false},
                      chosen);
  });
  ConnectCommand("UtilityNotesMemoFontMenu", [this] {
    QFont chosen;
    ChooseControlFont({{"Current NotesMemo font is " + FontName(NotesMemo->font()),
                        "This is used for printing geometry and Fancy Print."},
                       {"NotesMemo"},
                       false},
                      chosen);
  });
  ConnectCommand("UtilityTableFontMenu", [this] {
    QFont chosen;
    ChooseControlFont({{}, {"TableStringGrid"}, false}, chosen);
  });
}
