#include "mainwindow/editing/forms/edit_panel_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "core/forms/number_edit.h"
#include "mainwindow/editing/edit_option_edits.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_row_handlers.h"
#include "mainwindow/editing/edit_row_values.h"
#include "mainwindow/editing/forms/edit_panel_rows.h"
#include "mainwindow/editing/panel_edit_history.h"
#include "mainwindow/editing/point_edit.h"
#include "mainwindow/editing/undo_points.h"
#include "mainwindow/state/main_window_hooks.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/state/screen_modes.h"
#include "platform/messages.h"
#include "platform/qt/control_fitting.h"
#include "platform/qt/fixed_pitch_font.h"

namespace {

// A row: its caption, then each box with its up-down, 80 pixels a column; a caption
// wider than its column moves the boxes on by as much (see RowCaptionShift).
constexpr int kRowHeight = 22, kRowWidth = 593, kBoxWidth = 63, kButtonHeight = 25, kPartButtonWidth = 75;
constexpr int kBoxLeft[] = {220, 300, 380};
constexpr int kUpDownWidth = 14;
const char* const kHeadings[] = {"X fore-aft", "Y width", "Z vertical"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// What a row's box can hold by what the row shows: the camber and the toe of the camber
// row are a wheel's angles; anything else takes any figure a geometry file holds.
tNumberRange RangeOfRowBox(int code, tAxis axis) {
  if (code != kCamberToeRow || axis == tAxis::Z) return {};
  return WheelAngle(axis == tAxis::X ? "The camber" : "The toe");
}

// The panel refuses the text as the box refuses one that is no number: the box turns red,
// the value before the typing is given back, and this is said once when it is left.
void Refuse(TNumberEdit& box, const std::string& text) {
  box.SetBackground(Qt::red);
  platform::ShowMessage(EntryRefusal(text));
}

}  // namespace

TEditPanelWidgets::TEditPanelWidgets(QWidget* editPanel, QWidget* labelPanel, tMainWindowHooks& hooks)
    : QObject(editPanel), editPanel_(editPanel), hooks_(hooks) {
  const std::pair<const char*, void (*)(tMainWindowHooks&)> sides[] = {{"LeftSideButton", LeftSideButtonClick},
                                                                       {"RightSideButton", RightSideButtonClick},
                                                                       {"BothSidesButton", BothSidesButtonClick}};
  // Placed with the editor's command buttons (Apply).
  for (const auto& [name, click] : sides) {
    QPushButton* button = AddButton(name, editPanel);
    connect(button, &QPushButton::clicked, this, [this, click = click] { click(hooks_); });
  }
  for (const tPartButton& part : EditPanelState.PartButtons) {
    QPushButton* button = AddButton(part.Name, editPanel);
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, name = std::string(part.Name)] { PartButtonClick(name, hooks_); });
  }
  sideLabel_ = new QLabel(labelPanel);
  sideLabel_->setObjectName("SideLabel");
  // Two lines above the first row.
  sideLabel_->setGeometry(100, 21, 110, 15);
  coordsLabel_ = new QLabel(labelPanel);
  coordsLabel_->setObjectName("CoordsLabel");
  coordsLabel_->setGeometry(100, 36, 110, 15);
  controls_["SideLabel"] = sideLabel_;
  controls_["CoordsLabel"] = coordsLabel_;
  for (int k = 0; k < 3; ++k) {
    auto* heading = new QLabel(kHeadings[k], labelPanel);
    heading->setGeometry(kBoxLeft[k] + 4, 28, kBoxWidth + 8, 16);
    headings_[static_cast<std::size_t>(k)] = heading;
  }
  const QFont fixedPitch = platform::FixedPitchFont();
  for (int r = 1; r <= kEditRows; ++r) BuildRow(r, labelPanel, fixedPitch);
  filenameLabel_ = new QLabel(labelPanel);
  filenameLabel_->setObjectName("FilenameLabel");
  controls_["FilenameLabel"] = filenameLabel_;
  filenameLabel_->hide();
  QPushButton* undo = AddButton("UndoEditButton", labelPanel);
  undo->setText("&Undo editing");
  undo->setToolTip("Undo changes to a variable");
  undo->hide();
  connect(undo, &QPushButton::clicked, this, [this] { UndoEditButtonClick(hooks_); });
  lines_ = new TEditPanelRows(labelPanel, controls_);
  BuildVarNameLine(labelPanel);
  ConnectOptionBoxes();
}

// The option panels' combos take a code when the user picks one of their lines; their
// check boxes when the user ticks them. What a choice and its refresh find wrong (the
// attachment check can object twice to one code) is said in one box.
void TEditPanelWidgets::ConnectOptionBoxes() {
  using tComboChange = void (*)(const std::string&, tMainWindowHooks&);
  using tCheckClick = void (*)(bool, tMainWindowHooks&);
  const tComboChange combos[] = {EditComboBox1Change, EditComboBox2Change, EditComboBox3Change};
  const tCheckClick checks[] = {EditCheckBox1Click, EditCheckBox2Click, EditCheckBox3Click};
  for (int k = 0; k < 3; ++k) {
    const std::string number = std::to_string(k + 1);
    auto* combo = static_cast<QComboBox*>(Control("EditComboBox" + number));
    connect(combo, &QComboBox::textActivated, this,
            [this, change = combos[k]](const QString& text) {
              platform::InOneBox([&] { change(text.toStdString(), hooks_); });
            });
    auto* check = static_cast<QCheckBox*>(Control("EditCheckBox" + number));
    connect(check, &QCheckBox::clicked, this, [this, click = checks[k]](bool checked) {
      platform::InOneBox([&] { click(checked, hooks_); });
    });
  }
}

QPushButton* TEditPanelWidgets::AddButton(const std::string& name, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(Q(name));
  controls_[name] = button;
  return button;
}

void TEditPanelWidgets::BuildRow(int r, QWidget* labelPanel, const QFont& fixedPitch) {
  const std::string n = std::to_string(r);
  tRowWidgets& row = rows_[static_cast<std::size_t>(r)];
  row.panel = new QWidget(labelPanel);
  row.panel->setObjectName(Q("Var" + n + "Panel"));
  row.panel->hide();
  controls_["Var" + n + "Panel"] = row.panel;
  row.label = new QLabel(row.panel);
  row.label->setObjectName(Q("Var" + n + "Label"));
  row.label->setFont(fixedPitch);
  row.label->setGeometry(0, 0, kBoxLeft[0] - 4, kRowHeight);
  row.label->installEventFilter(this);
  controls_["Var" + n + "Label"] = row.label;
  for (tAxis axis : kAxes) {
    const int k = static_cast<int>(axis);
    // A designer types fractions of an inch as well; the box judges each key's text.
    auto* box = new TNumberEdit(row.panel);
    box->AcceptFractions();
    const std::string name = "Var" + n + AxisLetter(axis) + "Edit";
    box->setObjectName(Q(name));
    box->setGeometry(kBoxLeft[k], 0, kBoxWidth, kRowHeight);
    controls_[name] = box;
    row.boxes[static_cast<std::size_t>(k)] = box;
    box->installEventFilter(this);
    connect(box, &TNumberEdit::EditBegan, this, [] {
      if (MainWindowState.EditsLive) VarEditBegin();
    });
    connect(box, &TNumberEdit::ValueEdited, this, [this, r, axis] { BoxEdited(r, axis); });
    connect(box, &TNumberEdit::EditEnded, this, [this, r, axis] { BoxFinished(r, axis); });
    BuildUpDown(r, axis, row.panel);
  }
}

// The up-down beside a box: a click steps the box's value up or down and stores it.
void TEditPanelWidgets::BuildUpDown(int r, tAxis axis, QWidget* rowPanel) {
  const int k = static_cast<int>(axis);
  auto* upDown = new QWidget(rowPanel);
  upDown->setObjectName(Q(UpDownName(r, axis)));
  upDown->setGeometry(kBoxLeft[k] + kBoxWidth + 1, 0, kUpDownWidth, kRowHeight);
  controls_[UpDownName(r, axis)] = upDown;
  rows_[static_cast<std::size_t>(r)].upDowns[static_cast<std::size_t>(k)] = upDown;
  const std::pair<Qt::ArrowType, bool> arrows[] = {{Qt::UpArrow, true}, {Qt::DownArrow, false}};
  for (const auto& [arrow, isUp] : arrows) {
    const bool up = isUp;  // a lambda cannot capture a structured binding everywhere
    auto* button = new QToolButton(upDown);
    button->setObjectName(up ? "Up" : "Down");
    button->setArrowType(arrow);
    button->setGeometry(0, up ? 0 : kRowHeight / 2, kUpDownWidth, up ? kRowHeight / 2 : kRowHeight - kRowHeight / 2);
    connect(button, &QToolButton::clicked, this, [this, r, axis, up] {
      if (MainWindowState.EditsLive) VarUpDownClick(r, axis, up, hooks_);
    });
  }
}

QWidget* TEditPanelWidgets::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

TNumberEdit* TEditPanelWidgets::Box(int r, tAxis axis) const {
  return rows_[static_cast<std::size_t>(r)].boxes[static_cast<std::size_t>(axis)];
}

void TEditPanelWidgets::BoxEdited(int r, tAxis axis) {
  if (!MainWindowState.EditsLive) return;
  TNumberEdit* box = Box(r, axis);
  tEditRow& row = EditPanelState.Row(r);
  const std::string text = box->TextInForce().toStdString();
  if (!box->HoldsNumber()) {
    VarEditGiveBack(r, axis, text, hooks_);
    Apply();
    return;
  }
  // What a geometry file cannot hold is refused before anything is stored.
  if (!StorableEntry(text, 0.0)) {
    Refuse(*box, text);
    return;
  }
  row.BoxText(axis) = text;
  VarEditChange(r, axis, hooks_);
  if (MainWindowSettings.UpOnChange) {
    Apply();
    if (row.BoxColor(axis) == tBoxColor::Red) Refuse(*box, text);
    return;
  }
  // The box has judged the text already, fractions and all; the plain check only colours.
  if (row.BoxColor(axis) == tBoxColor::Red) row.BoxColor(axis) = tBoxColor::White;
  ApplyColor(*box, row.BoxColor(axis));
}

void TEditPanelWidgets::BoxFinished(int r, tAxis axis) {
  TNumberEdit* box = Box(r, axis);
  // Leaving a box the user did not type into stores nothing; a refused text the box has
  // said as it was left, and the value before the typing stays.
  if (MainWindowState.EditsLive && box->isModified()) {
    box->setModified(false);
    if (box->HoldsNumber()) {
      const std::string text = box->TextInForce().toStdString();
      EditPanelState.Row(r).BoxText(axis) = text;
      VarEditExit(r, axis, hooks_);
      Apply();
      // A value the row makes from the typed one and the file cannot hold is said once, as
      // the box is left.
      if (EditPanelState.Row(r).BoxColor(axis) == tBoxColor::Red) platform::ShowMessage(EntryRefusal(text));
    }
  }
  // What the typing stored is one step of the undo; the next typing of the box is another.
  EndPanelTyping(MainWindowState.nGeoFeature);
}

bool TEditPanelWidgets::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::FocusIn && type != QEvent::MouseButtonDblClick) || !MainWindowState.EditsLive)
    return QObject::eventFilter(watched, event);
  // Focus that comes back when a message box or the window closes is no entering: taking
  // it as one would show the same message again.
  if (type == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
      return QObject::eventFilter(watched, event);
  }
  for (int r = 1; r <= kEditRows; ++r) {
    tRowWidgets& row = rows_[static_cast<std::size_t>(r)];
    if (watched == row.label && type == QEvent::MouseButtonDblClick) {
      VarLabelDblClick(r);
      return true;
    }
    for (tAxis axis : kAxes) {
      TNumberEdit* box = row.boxes[static_cast<std::size_t>(axis)];
      if (watched != box) continue;
      EditPanelState.Row(r).BoxText(axis) = box->TextInForce().toStdString();
      if (type == QEvent::FocusIn) {
        VarEditEnter(r, axis, hooks_);
      } else {
        VarEditDblClick(r, hooks_);
      }
      Apply();
      return type == QEvent::MouseButtonDblClick;
    }
  }
  return QObject::eventFilter(watched, event);
}

void TEditPanelWidgets::ApplyColor(TNumberEdit& box, tBoxColor color) {
  const QColor colors[] = {Qt::white, Qt::yellow, Qt::red, Qt::lightGray};
  box.SetBackground(colors[static_cast<int>(color)]);
}

void TEditPanelWidgets::ApplyRow(int r, int shift) {
  const tEditRow& state = EditPanelState.Row(r);
  tRowWidgets& row = rows_[static_cast<std::size_t>(r)];
  row.panel->setGeometry(4, PanelRowTop(state.Position), kRowWidth, kRowHeight);
  row.label->setText(Q(state.Label));
  row.label->setGeometry(0, 0, kBoxLeft[0] - 4 + shift, kRowHeight);
  for (tAxis axis : kAxes) {
    TNumberEdit* box = row.boxes[static_cast<std::size_t>(axis)];
    const auto k = static_cast<std::size_t>(axis);
    box->setGeometry(kBoxLeft[k] + shift, 0, kBoxWidth, kRowHeight);
    row.upDowns[k]->setGeometry(kBoxLeft[k] + shift + kBoxWidth + 1, 0, kUpDownWidth, kRowHeight);
    box->setEnabled(state.Enabled);
    row.upDowns[k]->setEnabled(state.Enabled);
    if (const tNumberRange range = RangeOfRowBox(EditPanelState.RowVariable[static_cast<std::size_t>(r)], axis);
        box->Range() != range)
      box->SetRange(range);
    // A refused text stays as typed, red, while the panel shows the value before it; a
    // value the panel writes anew replaces it.
    if (!box->HoldsNumber() && box->TextInForce().toStdString() == state.Text[k]) continue;
    if (box->text().toStdString() != state.Text[k]) {
      bool read = false;
      box->ShowValue(BoxValue(r, axis, read), Q(state.Text[k]));
    }
    ApplyColor(*box, state.Color[k]);
  }
  row.panel->setVisible(state.Visible);
}

int TEditPanelWidgets::RowCaptionShift() const {
  int widest = 0;
  for (int r = 1; r <= kEditRows; ++r) {
    const tEditRow& state = EditPanelState.Row(r);
    if (state.Visible && state.ControlsShown)
      widest = std::max(widest, rows_[static_cast<std::size_t>(r)].label->fontMetrics().horizontalAdvance(Q(state.Label)));
  }
  // A caption's label keeps a pixel or two around its text.
  return std::max(0, widest + 2 - (kBoxLeft[0] - 4));
}

void TEditPanelWidgets::Apply() {
  auto& st = MainWindowState;
  const bool live = st.EditsLive;
  st.EditsLive = false;
  const tEditPanelState& panel = EditPanelState;
  const std::pair<const char*, const std::string*> sides[] = {{"LeftSideButton", &panel.LeftSideCaption},
                                                              {"RightSideButton", &panel.RightSideCaption},
                                                              {"BothSidesButton", &panel.BothSidesCaption}};
  // The side buttons head the command buttons' column left of the rows in a wide window,
  // and their row above the rows in a narrow one.
  const bool wide = editPanel_->window()->width() >= kWideEditWindow;
  int k = 0;
  for (const auto& [name, caption] : sides) {
    auto* button = static_cast<QPushButton*>(Control(name));
    button->setText(Q(*caption));
    button->setGeometry(wide ? 0 : 78 * k, wide ? 29 * k : 0, 75, kButtonHeight);
    button->setVisible(panel.SideButtonsShown);
    ++k;
  }
  // The part buttons stand side by side in their order along the editor's foot, each at
  // least as wide as its caption needs.
  const int buttonTop = std::max(0, editPanel_->height() - kPartButtonRow);
  std::vector<const tPartButton*> shown;
  for (const tPartButton& part : panel.PartButtons) {
    auto* button = static_cast<QPushButton*>(Control(part.Name));
    button->setText(Q(part.Caption));
    button->setVisible(part.Visible);
    if (part.Visible) shown.push_back(&part);
  }
  std::ranges::sort(shown, {}, &tPartButton::Left);
  // A row wider than the editor starts at its left edge and gives each button only the
  // width of its caption.
  const auto width = [this](const tPartButton* part, bool tight) {
    const int need = platform::TextControlNeed(*Control(part->Name)).width();
    return tight ? need : std::max(kPartButtonWidth, need);
  };
  int whole = shown.empty() ? 0 : shown.front()->Left;
  for (const tPartButton* part : shown) whole += width(part, false);
  const bool tight = whole > editPanel_->width();
  int left = 0;
  for (const tPartButton* part : shown) {
    if (!tight) left = std::max(left, part->Left);
    const int w = width(part, tight);
    Control(part->Name)->setGeometry(left, buttonTop, w, kButtonHeight);
    left += w;
  }
  sideLabel_->setText(Q(panel.SideLabel));
  coordsLabel_->setText(Q(panel.CoordsLabel));
  const int shift = RowCaptionShift();
  for (int r = 1; r <= kEditRows; ++r) ApplyRow(r, shift);
  for (int k = 0; k < 3; ++k) headings_[static_cast<std::size_t>(k)]->move(kBoxLeft[k] + shift + 4, 28);
  // The file line stays inside the rows' panel, under the last row; a long path gives up
  // its middle (the whole line is the label's tip).
  const int fileTop = std::min(PanelRowTop(panel.FilenameLinePosition) + 4, filenameLabel_->parentWidget()->height() - 21);
  const int fileWidth = kBoxLeft[2] + shift - 36;
  filenameLabel_->setGeometry(8, fileTop, fileWidth, 16);
  filenameLabel_->setText(filenameLabel_->fontMetrics().elidedText(Q(panel.FilenameLine), Qt::ElideMiddle, fileWidth - 2));
  filenameLabel_->setToolTip(Q(panel.FilenameLine));
  filenameLabel_->setVisible(panel.FilenameLineShown);
  QWidget* undo = Control("UndoEditButton");
  undo->setGeometry(kBoxLeft[2] + shift - 20, fileTop - 2, kBoxWidth + 40, kButtonHeight - 2);
  undo->setVisible(panel.FilenameLineShown && panel.UndoEditShown);
  lines_->Apply(shift);
  ApplyVarNameLine();
  st.EditsLive = live;
}
