/*
 * Edits a working copy of the plot options, look_, through a checkable menu and shows the result
 * in a small preview. Activation loads the copy from the window, menu items change it, and Refresh
 * then sets the check marks and asks for a repaint. The preview's paint callback reads look_ and
 * preview_ when it runs, so no picture has to be passed around. Dragging in the preview moves only
 * the preview's cursor. Accept is the one step that writes the copy back.
 */
#include "dataanalysis/forms/plot_dialog_form.h"

#include <QAction>
#include <QColorDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/forms/paint_box.h"
#include "core/small_dialogs.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kHelpContext = 1920;
constexpr int kPreviewWidth = 420, kPreviewHeight = 260;

QColor QtColor(const platform::Color& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

TPlotDialogForm::TPlotDialogForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("PlotDialogForm");
  setWindowTitle("Plot Dialog");
  HelpContext = kHelpContext;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu");
  layout->setMenuBar(MainMenu);
  AppearancePaintBox = new TPaintBox(this);
  AppearancePaintBox->setObjectName("AppearancePaintBox");
  AppearancePaintBox->setFixedSize(kPreviewWidth, kPreviewHeight);
  // The callback reads look_ afresh at each paint, so a change shows as soon as update() is
  // called. It holds this, which is sound because the paint box is a child of the form.
  AppearancePaintBox->OnPaint = [this](platform::Canvas& canvas) {
    preview_.CursorDrawn = false;  // every paint starts on a blank picture
    DrawPlotPreview(canvas, look_, preview_);
  };
  AppearancePaintBox->installEventFilter(this);
  layout->addWidget(AppearancePaintBox);
  auto* buttons = new QWidget(this);
  buttons->setObjectName("ButtonPanel");
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  DefaultButton = NewButton("DefaultButton", "Default");
  HelpButton = NewButton("HelpButton", "&Help");
  for (QPushButton* button : {AcceptButton, CancelButton, DefaultButton, HelpButton}) row->addWidget(button);
  layout->addWidget(buttons);
  SetEscapeButton(CancelButton);
  BuildMenu();

  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    // The options are written here, before the form closes, so ShowPlotDialog has no need of the
    // dialog's result.
    look_.ToWindow();
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(DefaultButton, &QPushButton::clicked, this, [this] {
    // Defaults go into the working copy only, and Cancel still drops them.
    look_.SetDefaults();
    Refresh();
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

// Ties a menu item to one change of look_ and registers it under its name for Item and
// UpdateChecks. The change functions need no repaint of their own.
QAction* TPlotDialogForm::AddItem(QMenu* menu, const char* name, const char* caption, std::function<void()> change) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  connect(action, &QAction::triggered, this, [this, change = std::move(change)] {
    change();
    // Runs even when a colour dialog was cancelled. Qt toggles a checkable item on the click
    // itself, and UpdateChecks puts the mark back to what look_ says.
    Refresh();
  });
  items_[name] = action;
  return action;
}

void TPlotDialogForm::BuildMenu() {
  QMenu* colors = MainMenu->addMenu("&Colors");
  QMenu* background = colors->addMenu("&Background");
  AddItem(background, "ColorBackgroundWhite", "&White", [this] { look_.SetWhiteBackground(); });
  AddItem(background, "ColorBackgroundBlack", "&Black", [this] { look_.SetBlackBackground(); });
  AddItem(background, "ColorBackgroundColor", "&Color ...", [this] {
    const int code = PaletteDialog(look_.BackgroundColor, look_.BackgroundColor, false);
    // Code 0 is a valid colour, so only a negative result means that nothing is to change.
    if (code >= 0) look_.ChooseBackground(code);
  });
  AddItem(colors, "ColorBoldColor", "B&old color ...", [this] {
    const int code = PaletteDialog(look_.ForegroundColor, look_.BackgroundColor, false);
    if (code >= 0) look_.ChooseBold(code);
  });
  QMenu* vertical = colors->addMenu("&Vertical scale");
  AddItem(vertical, "ColorVerticalColor", "Draw &Color", [this] { look_.VerticalScaleOption = 1; });
  AddItem(vertical, "ColorVerticalBackground", "&Background color", [this] { look_.VerticalScaleOption = 0; });
  AddItem(colors, "ColorHorizontal", "&Horizontal scale ", [this] { ChooseColorNumber(look_.HorizontalScaleColor, true); });

  QMenu* cursor = MainMenu->addMenu("C&ursor");
  QMenu* width = cursor->addMenu("&Width ...");
  AddItem(width, "CursorWidthFull", "&Full", [this] { look_.CursorWidth = 0; });
  AddItem(width, "CursorWidthNarrow", "&Narrow", [this] { look_.CursorWidth = 1; });
  AddItem(cursor, "CursorMenuColor", "&Color ...", [this] { ChooseColorNumber(look_.CursorColor, true); });

  QMenu* divider = MainMenu->addMenu("&Divider");
  QMenu* height = divider->addMenu("&Height ...");
  AddItem(height, "DividerHeightNone", "&None", [this] { look_.DividerWidth = 0; });
  AddItem(height, "DividerHeight1", "&1 pixel", [this] { look_.DividerWidth = 1; });
  for (int h = 2; h <= 9; ++h) {
    const std::string name = "DividerHeight" + std::to_string(h), caption = "&" + std::to_string(h) + " pixels";
    // The two strings live for one turn of the loop. That is enough, since the object name, the
    // caption and the map key are all copied. h is captured by value for the same reason.
    AddItem(height, name.c_str(), caption.c_str(), [this, h] { look_.DividerWidth = h; });
  }
  AddItem(height, "DividerHeightBig", "&Big 15 pixels", [this] { look_.DividerWidth = 15; });
  AddItem(divider, "DividerMenuColor", "&Color ...", [this] { ChooseColorValue(look_.DividerColor); });
  AddItem(divider, "DividerMenuAltColor", "&Alt. color ...", [this] { ChooseColorValue(look_.DividerAltColor); });
  QMenu* dividerWidth = divider->addMenu("&Width ...");
  AddItem(dividerWidth, "DividerWidthFull", "&Full width", [this] { look_.DividerFullWidth = true; });
  AddItem(dividerWidth, "DividerWidthPlot", "&Plot width", [this] { look_.DividerFullWidth = false; });
  AddItem(divider, "DividerMenuTurnColor", "&Turn color ...", [this] { ChooseColorValue(look_.TurnColor); });

  QMenu* location = MainMenu->addMenu("&Location");
  // Only the switch is turned off. SpecialLayout keeps its number, which UpdateChecks ignores
  // while the switch is off.
  AddItem(location, "LocationDefault", "&Default equal-size", [this] { look_.SpecialLayoutOn = false; });
  const std::pair<const char*, const char*> layouts[] = {
      {"LocationStandard", "&Standard"}, {"LocationOneHighlight", "&One highlight"}, {"LocationTwoHighlights", "&Two highlights"}};
  for (int n = 0; n < 3; ++n)
    AddItem(location, layouts[n].first, layouts[n].second, [this, n] {
      // Both fields must be set, as the layout number counts only with the switch on. "One
      // highlight" gives true and 1.
      look_.SpecialLayoutOn = true;
      look_.SpecialLayout = n;
    });
  // Done once the map holds every item, so that UpdateChecks can set a mark on each of them.
  for (auto& [name, action] : items_) action->setCheckable(true);
}

// An unknown name gives null here, whereas the lookup in UpdateChecks throws.
QAction* TPlotDialogForm::Item(const std::string& name) const {
  const auto found = items_.find(name);
  return found == items_.end() ? nullptr : found->second;
}

// option refers to a field of look_, so the assignment changes the working copy itself. A negative
// code leaves it alone.
void TPlotDialogForm::ChooseColorNumber(std::int32_t& option, bool onlyWhenDifferent) {
  const int code = PaletteDialog(option, look_.BackgroundColor, false);
  if (code < 0 || (onlyWhenDifferent && code == option)) return;
  option = code;
}

void TPlotDialogForm::ChooseColorValue(platform::Color& option) {
  QColorDialog dialog(QtColor(option), this);
  dialog.setObjectName("ColorDialog1");
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  // If the dialog was accepted but reports no valid selected colour, the colour it currently shows
  // is taken instead.
  const QColor chosen = dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor();
  option = {static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
            static_cast<std::uint8_t>(chosen.blue())};
}

// Sets the marks from look_ alone, never from the item clicked, so they also come out right after
// Default or a reload.
void TPlotDialogForm::UpdateChecks() {
  const tPlotAppearance& l = look_;
  // at() throws for a name that is not in the map, so a name changed in BuildMenu must be changed
  // here too.
  const auto check = [this](const char* name, bool on) { items_.at(name)->setChecked(on); };
  check("ColorBackgroundWhite", l.BackgroundColor == 0);
  check("ColorBackgroundBlack", l.BackgroundColor == 15);
  // Exactly one of the three background marks is on: 0 marks White, 15 marks Black, and any other
  // code, such as 4, marks Color.
  check("ColorBackgroundColor", l.BackgroundColor != 0 && l.BackgroundColor != 15);
  // This item opens a dialog and has no on or off state, so the mark Qt put on it when clicked is
  // removed again.
  check("ColorBoldColor", false);
  check("ColorVerticalColor", l.VerticalScaleOption == 1);
  check("ColorVerticalBackground", l.VerticalScaleOption == 0);
  check("ColorHorizontal", false);
  check("CursorWidthFull", l.CursorWidth == 0);
  check("CursorWidthNarrow", l.CursorWidth == 1);
  check("CursorMenuColor", false);
  check("DividerHeightNone", l.DividerWidth == 0);
  // Widths 1 to 9 have an item each, besides None for 0 and Big for 15. A width such as 12 would
  // leave the whole group unmarked.
  for (int h = 1; h <= 9; ++h) check(("DividerHeight" + std::to_string(h)).c_str(), l.DividerWidth == h);
  check("DividerHeightBig", l.DividerWidth == 15);
  for (const char* name : {"DividerMenuColor", "DividerMenuAltColor", "DividerMenuTurnColor"}) check(name, false);
  check("DividerWidthFull", l.DividerFullWidth);
  check("DividerWidthPlot", !l.DividerFullWidth);
  check("LocationDefault", !l.SpecialLayoutOn);
  check("LocationStandard", l.SpecialLayoutOn && l.SpecialLayout == 0);
  check("LocationOneHighlight", l.SpecialLayoutOn && l.SpecialLayout == 1);
  check("LocationTwoHighlights", l.SpecialLayoutOn && l.SpecialLayout == 2);
}

void TPlotDialogForm::Refresh() {
  UpdateChecks();
  // update() only schedules the paint, so several changes in a row can end in one repaint.
  AppearancePaintBox->update();
}

void TPlotDialogForm::FormActivate() {
  CentreOnScreen();
  preview_.Frame(AppearancePaintBox->width(), AppearancePaintBox->height());
  dragging_ = false;
  // The copy is loaded anew at each activation, so choices that were not accepted do not come
  // back.
  look_ = tPlotAppearance::FromWindow();
  Refresh();
}

bool TPlotDialogForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != AppearancePaintBox) return TDialogForm::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  // Only these three event types get past this test, which is what makes the cast to QMouseEvent
  // below valid.
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return TDialogForm::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // During a move button() reports no button, so the flag has to remember that the left one is
  // down. The press itself falls through and places the cursor at once.
  if (mouse->button() == Qt::LeftButton && type == QEvent::MouseButtonPress) dragging_ = true;
  if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
    // The release ends the drag without moving the cursor, which stays where the last press or
    // move put it.
    dragging_ = false;
    return true;
  }
  if (!dragging_) return true;
  const QPoint at = mouse->position().toPoint();
  // The cursor position goes into preview_, not look_, so dragging changes no option.
  preview_.CursorX = preview_.CursorXForMouse(at.x(), at.y(), look_.SwapXYaxis);
  AppearancePaintBox->update();
  return true;
}

void ShowPlotDialog() {
  TPlotDialogForm form;
  platform::ShowModal(form);
}

#include "moc_plot_dialog_form.cpp"
