#include "mainwindow/forms/assemble_panel_widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>
#include <string_view>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/radio_group.h"
#include "core/text_routines.h"
#include "mainwindow/editing/assemble_compute.h"
#include "mainwindow/editing/assemble_panels.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/jig_tools/jig_accept_command.h"
#include "platform/qt/readable_colours.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

void ApplyColor(QWidget& widget, const QColor& color, QPalette::ColorRole role) {
  platform::PaintBackground(widget, color, role);
}

QColor BoxColor(tBoxColor color) {
  switch (color) {
    case tBoxColor::Yellow: return Qt::yellow;
    case tBoxColor::Red: return Qt::red;
    default: return Qt::white;
  }
}

// Each box with its label, the hint it shows, and its cell in its panel's grid of targets:
// the front boxes in a column with their labels before them, the rear ones in rows with
// their labels above them.
struct tBoxPlace {
  tAssembleBox box;
  const char* label;
  int row, column;
  const char* hint = "";
};
constexpr tBoxPlace kFrontPlaces[] = {
    {tAssembleBox::Camber, "Camber", 0, 0, "Specify Static Camber"},
    {tAssembleBox::Caster, "Caster angle", 1, 0, "Specify Static Caster"},
    {tAssembleBox::Toesteer, "Toesteer", 2, 0, "Specify Static Toe angle"},
    {tAssembleBox::Halftrack, "Half-track", 3, 0, "Specify Static track"},
    {tAssembleBox::Foreaft, "Tire Fore-aft", 4, 0, "Specify Tire Fore-aft"},
};
constexpr tBoxPlace kStrutPlaces[] = {{tAssembleBox::MacX, "X-axis", 1, 0}, {tAssembleBox::MacY, "Y-axis", 2, 0}};
// The rear's link lengths, positions and steer right of the choices, each label over its
// box: the left side's in the first column, the right side's in the second, the rod's, the
// steer and the lateral place in the third.
constexpr tBoxPlace kRearPlaces[] = {
    {tAssembleBox::UpperLeft, "upper length", 0, 0},     {tAssembleBox::UpperRight, "upper length", 0, 1},
    {tAssembleBox::PanhardLength, "rod length", 0, 2},   {tAssembleBox::RearSteer, "Rear steer", 2, 2},
    {tAssembleBox::LeftForeAft, "Left Fore-Aft", 4, 0},  {tAssembleBox::RightForeAft, "Right Fore-Aft", 4, 1},
    {tAssembleBox::LeftLateral, "Left Lateral", 4, 2},
};
// The lower links' boxes the window already holds, with their labels, among them.
constexpr struct {
  const char *label, *edit;
  int row, column;
} kLowerLinkControls[] = {{"AssembleLowerLeftLabel", "AssembleLowerLeftEdit", 2, 0},
                          {"AssembleLowerRightLabel", "AssembleLowerRightEdit", 2, 1},
                          {"AssembleLeftIndexLabel", "AssembleLeftIndexEdit", 6, 0},
                          {"AssembleRightIndexLabel", "AssembleRightIndexEdit", 6, 1}};
// The boxes the window already holds, among the rear panel's targets.
constexpr tAssembleBox kWindowBoxes[] = {tAssembleBox::LowerLeft, tAssembleBox::LeftIndex, tAssembleBox::LowerRight,
                                         tAssembleBox::RightIndex};
constexpr int kSpacing = 4;
// The characters of the figures the target boxes show.
constexpr int kFigures = 10;
// The upright's picture keeps at least this much room beside the choices.
constexpr int kLeastPicture = 64;

// A box as wide as the figures the panels write into it (ten characters, RealToText10)
// need with the box's frame around them.
void FitBoxToFigures(QLineEdit& box) {
  const QSize least = box.minimumSizeHint();
  const QFontMetrics metrics = box.fontMetrics();
  box.setFixedWidth(metrics.horizontalAdvance(QString(kFigures, '8')) + least.width() - metrics.maxWidth() + 1);
}

QGridLayout* NewGrid(QWidget* panel) {
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(6, 6, 6, 6);
  grid->setSpacing(kSpacing);
  return grid;
}

QGridLayout* NewInnerGrid() {
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(kSpacing);
  return grid;
}

}  // namespace

TAssemblePanelWidgets::TAssemblePanelWidgets(TMainForm& form) : QObject(&form), form_(form) {
  BuildBoxes();
  BuildButtons();
  ArrangeFront();
  ArrangeRear();
  ConnectGroups();
}

QWidget* TAssemblePanelWidgets::Add(QWidget* widget, const std::string& name) {
  widget->setObjectName(Q(name));
  controls_[name] = widget;
  return widget;
}

void TAssemblePanelWidgets::AddBox(tAssembleBox box, const char* caption, const char* hint, QWidget* panel) {
  const std::string name = AssembleBoxName(box);
  auto* label = static_cast<QLabel*>(Add(new QLabel(caption, panel), name.substr(0, name.size() - 4) + "Label"));
  auto* edit = static_cast<TNumberEdit*>(Add(new TNumberEdit(panel), name));
  if (*hint) edit->setToolTip(hint);
  FitBoxToFigures(*edit);
  label->setBuddy(edit);
}

void TAssemblePanelWidgets::BuildBoxes() {
  QWidget* front = form_.ControlWidget("AssembleDoubleAAPanel");
  QWidget* strut = form_.ControlWidget("AssembleMacPanel");
  QWidget* rear = form_.ControlWidget("AssembleRearaxlePanel");
  if (!front || !strut || !rear) return;
  for (const auto& boxes :
       {std::pair{std::span<const tBoxPlace>(kFrontPlaces), front}, std::pair{std::span<const tBoxPlace>(kStrutPlaces), strut},
        std::pair{std::span<const tBoxPlace>(kRearPlaces), rear}})
    for (const tBoxPlace& place : boxes.first) AddBox(place.box, place.label, place.hint, boxes.second);
  Add(new QLabel("at ground", front), "AssembleHeightLabel");
  for (const tAssembleBox box : kWindowBoxes)
    if (auto* edit = qobject_cast<QLineEdit*>(form_.ControlWidget(AssembleBoxName(box)))) {
      edit->setAutoFillBackground(true);
      FitBoxToFigures(*edit);
      controls_[AssembleBoxName(box)] = edit;
    }
  for (int k = 0; k < kAssembleBoxes; ++k) {
    const auto box = static_cast<tAssembleBox>(k);
    auto* edit = qobject_cast<TNumberEdit*>(Control(AssembleBoxName(box)));
    if (!edit) continue;
    // The box judges the text; a refused one gives back the value from before the edit.
    connect(edit, &TNumberEdit::ValueEdited, this, [this, box, edit] {
      if (applying_) return;
      AssembleEditChange(box, edit->TextInForce().toStdString(), form_);
      Apply();
    });
  }
}

void TAssemblePanelWidgets::BuildButtons() {
  const struct {
    const char* panel;
    const char* need;
    const char* compute;
    const char* cancel;
  } rows[] = {{"AssembleDoubleAAPanel", "AssembleNeedPanel", "AssembleComputeButton", "AssembleCancelButton"},
              {"AssembleRearaxlePanel", "AssembleRearNeedPanel", "AssembleRearComputeButton", "AssembleRearCancelButton"}};
  for (const auto& row : rows) {
    QWidget* panel = form_.ControlWidget(row.panel);
    if (!panel) continue;
    // The need panel frames Compute in the colour that says what waits.
    auto* need = Add(new QGroupBox(panel), row.need);
    need->setAutoFillBackground(true);
    auto* compute = static_cast<QPushButton*>(Add(new QPushButton("Compute", need), row.compute));
    (new QHBoxLayout(need))->addWidget(compute);
    need->layout()->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    const bool front = std::string_view(row.compute) == "AssembleComputeButton";
    connect(compute, &QPushButton::clicked, this, [this, front] {
      if (front)
        AssembleComputeButtonClick(form_);
      else
        AssembleRearComputeButtonClick(form_);
      Apply();
    });
    auto* cancel = static_cast<QPushButton*>(Add(new QPushButton("Cancel", panel), row.cancel));
    connect(cancel, &QPushButton::clicked, this, [this] {
      CancelJigChanges(form_);
      Apply();
    });
  }
  if (QWidget* panel = form_.ControlWidget("JigAcceptPanel")) {
    auto* need = Add(new QGroupBox(panel), "JigAcceptNeedPanel");
    need->setAutoFillBackground(true);
    auto* accept = static_cast<QPushButton*>(Add(new QPushButton("Accept Jig changes", need), "JigAcceptButton"));
    (new QHBoxLayout(need))->addWidget(accept);
    need->layout()->setContentsMargins(kSpacing, kSpacing, kSpacing, kSpacing);
    connect(accept, &QPushButton::clicked, this, [this] {
      JigAcceptButtonClick(form_);
      Apply();
    });
    auto* cancel = static_cast<QPushButton*>(Add(new QPushButton("Cancel Jig changes", panel), "JigCancelButton"));
    connect(cancel, &QPushButton::clicked, this, [this] {
      CancelJigChanges(form_);
      Apply();
    });
    auto* grid = NewGrid(panel);
    grid->addWidget(need, 0, 0);
    grid->addWidget(cancel, 1, 0);
    grid->setRowStretch(2, 1);
  }
  if (QWidget* panel = form_.ControlWidget("AssembleDoubleAAPanel")) {
    auto* help = static_cast<QPushButton*>(Add(new QPushButton("&Help", panel), "AssembleHelpButton"));
    connect(help, &QPushButton::clicked, this, [] { TDialogForm::ShowHelpTopic(1766); });
  }
}

// The front panel: the upper arm's (or the strut's) choice over the targets, the lower
// arm's and the tie rod's choices over the buttons, the upright's picture in the rest; or,
// where the panel is wide enough, all of them in one line.
void TAssemblePanelWidgets::ArrangeFront() {
  QWidget* panel = form_.ControlWidget("AssembleDoubleAAPanel");
  QWidget* strut = form_.ControlWidget("AssembleMacPanel");
  if (!panel || !strut) return;
  NewGrid(panel);
  auto* choices = new QVBoxLayout;
  choices->setSpacing(kSpacing);
  choices->addWidget(form_.ControlWidget("AssembleLowerRadioGroup"));
  choices->addWidget(form_.ControlWidget("AssembleTierodRadioGroup"));
  frontChoices_ = choices;
  auto* targets = NewInnerGrid();
  for (const tBoxPlace& place : kFrontPlaces) {
    const std::string name = AssembleBoxName(place.box);
    targets->addWidget(Control(name.substr(0, name.size() - 4) + "Label"), place.row, 0);
    targets->addWidget(Control(name), place.row, 1, Qt::AlignLeft);
  }
  targets->addWidget(Control("AssembleHeightLabel"), 3, 2);
  frontTargets_ = targets;
  auto* buttons = NewInnerGrid();
  buttons->addWidget(form_.ControlWidget("AssembleDoubleAAoptionCheckBox"), 0, 0, 1, 2);
  buttons->addWidget(Control("AssembleNeedPanel"), 1, 0);
  buttons->addWidget(Control("AssembleCancelButton"), 1, 1);
  buttons->addWidget(Control("AssembleHelpButton"), 2, 1);
  frontButtons_ = buttons;
  form_.ControlWidget("AssemblePaintBox")->setMinimumSize(kLeastPicture, kLeastPicture);
  PlaceFrontBlocks(false);
  panel->installEventFilter(this);
  // The strut's panel: its choice over the strut top's two boxes.
  auto* top = NewGrid(strut);
  top->addWidget(form_.ControlWidget("AssembleMacRadioGroup"), 0, 0, 1, 2);
  for (const tBoxPlace& place : kStrutPlaces) {
    const std::string name = AssembleBoxName(place.box);
    top->addWidget(Control(name.substr(0, name.size() - 4) + "Label"), place.row, 0);
    top->addWidget(Control(name), place.row, 1, Qt::AlignLeft);
  }
}

void TAssemblePanelWidgets::PlaceFrontBlocks(bool inLine) {
  auto* grid = static_cast<QGridLayout*>(form_.ControlWidget("AssembleDoubleAAPanel")->layout());
  // The blocks leave the grid with their controls; only the items of single controls go.
  while (QLayoutItem* item = grid->takeAt(0))
    if (!item->layout()) delete item;
  for (int k = 0; k < grid->columnCount(); ++k) grid->setColumnStretch(k, 0);
  for (int k = 0; k < grid->rowCount(); ++k) grid->setRowStretch(k, 0);
  grid->addWidget(form_.ControlWidget("AssembleUpperRadioGroup"), 0, 0, Qt::AlignTop);
  grid->addWidget(form_.ControlWidget("AssembleMacPanel"), 0, 0, Qt::AlignTop);
  grid->addLayout(frontChoices_, 0, 1, Qt::AlignTop);
  grid->addLayout(frontTargets_, inLine ? 0 : 1, inLine ? 2 : 0, Qt::AlignTop);
  grid->addLayout(frontButtons_, inLine ? 0 : 1, inLine ? 3 : 1, Qt::AlignTop);
  const int pictureColumn = inLine ? 4 : 2;
  grid->addWidget(form_.ControlWidget("AssemblePaintBox"), 0, pictureColumn, inLine ? 1 : 2, 1);
  grid->setColumnStretch(pictureColumn, 1);
  grid->setRowStretch(inLine ? 1 : 2, 1);
  frontInLine_ = inLine;
}

TAssemblePanelWidgets::tLeastSizes TAssemblePanelWidgets::LeastSizes(const std::string& name) {
  QWidget* panel = form_.ControlWidget(name);
  if (!panel || !panel->layout()) return {};
  panel->ensurePolished();  // a panel not shown yet measures in its final style
  if (name != "AssembleDoubleAAPanel") return {panel->minimumSizeHint(), {}};
  tLeastSizes least;
  for (const bool inLine : {true, false}) {
    PlaceFrontBlocks(inLine);
    (inLine ? least.Line : least.Least) = panel->minimumSizeHint();
  }
  frontLineWidth_ = least.Line.width();
  PlaceFrontBlocks(panel->width() >= frontLineWidth_);
  return least;
}

bool TAssemblePanelWidgets::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && frontLineWidth_ > 0)
    if (const bool inLine = static_cast<QWidget*>(watched)->width() >= frontLineWidth_; inLine != frontInLine_)
      PlaceFrontBlocks(inLine);
  return QObject::eventFilter(watched, event);
}

// The rear panel: the links' and the rod's choices, three columns of two; right of them
// the targets and the buttons under them.
void TAssemblePanelWidgets::ArrangeRear() {
  QWidget* panel = form_.ControlWidget("AssembleRearaxlePanel");
  if (!panel) return;
  auto* grid = NewGrid(panel);
  const char* groups[2][3] = {{"AssembleUpperLeftRadioGroup", "AssembleUpperRightRadioGroup", "AssemblePanhardRadioGroup"},
                              {"AssembleLowerLeftRadioGroup", "AssembleLowerRightRadioGroup", "AssembleRearSteerRadioGroup"}};
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < 3; ++column)
      grid->addWidget(form_.ControlWidget(groups[row][column]), row, column, Qt::AlignTop);
  auto* targets = NewInnerGrid();
  for (const tBoxPlace& place : kRearPlaces) {
    const std::string name = AssembleBoxName(place.box);
    targets->addWidget(Control(name.substr(0, name.size() - 4) + "Label"), place.row, place.column);
    targets->addWidget(Control(name), place.row + 1, place.column, Qt::AlignLeft);
  }
  for (const auto& lower : kLowerLinkControls) {
    targets->addWidget(form_.ControlWidget(lower.label), lower.row, lower.column);
    targets->addWidget(form_.ControlWidget(lower.edit), lower.row + 1, lower.column, Qt::AlignLeft);
  }
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(kSpacing);
  buttons->addWidget(Control("AssembleRearNeedPanel"));
  buttons->addWidget(Control("AssembleRearCancelButton"));
  buttons->addStretch();
  targets->addLayout(buttons, 8, 0, 1, 3);
  grid->addLayout(targets, 0, 3, 2, 1, Qt::AlignTop);
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(2, 1);
}

void TAssemblePanelWidgets::ConnectGroups() {
  for (int k = 0; k < kAssembleGroups; ++k) {
    const auto group = static_cast<tAssembleGroup>(k);
    auto* radio = qobject_cast<TRadioGroup*>(form_.ControlWidget(AssembleGroupName(group)));
    if (!radio) continue;
    controls_[AssembleGroupName(group)] = radio;
    connect(radio, &TRadioGroup::Click, this, [this, group, radio] {
      if (applying_) return;
      AssembleRadioGroupClick(group, radio->ItemIndex());
      Apply();
    });
  }
}

QWidget* TAssemblePanelWidgets::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

void TAssemblePanelWidgets::Apply() {
  applying_ = true;
  const tAssemblePanelState& p = AssemblePanelState;
  for (int k = 0; k < kAssembleBoxes; ++k) {
    auto* edit = qobject_cast<TNumberEdit*>(Control(AssembleBoxName(static_cast<tAssembleBox>(k))));
    // A text the box refused stays as typed, red, until the user mends it.
    if (!edit || !edit->HoldsNumber()) continue;
    const tAssembleBoxValue& shown = p.Boxes[static_cast<std::size_t>(k)];
    if (edit->text().toStdString() != shown.Text) {
      double value = 0.0;
      TextToReal(shown.Text, value);
      edit->ShowValue(value, Q(shown.Text));
    }
    edit->SetBackground(BoxColor(shown.Color));
  }
  if (auto* height = qobject_cast<QLabel*>(Control("AssembleHeightLabel")); height && !p.HeightLabel.empty())
    height->setText(Q(p.HeightLabel));
  for (int k = 0; k < kAssembleGroups; ++k)
    if (auto* radio = qobject_cast<TRadioGroup*>(Control(AssembleGroupName(static_cast<tAssembleGroup>(k)))))
      if (radio->ItemIndex() != p.Items[static_cast<std::size_t>(k)])
        radio->SetItemIndex(p.Items[static_cast<std::size_t>(k)]);
  // The need panels: the panel's own colour, red while changed data waits for a compute,
  // yellow while a computed assembly waits for acceptance.
  const auto needColor = [](tNeedColor need) {
    return need == tNeedColor::Red ? QColor(Qt::red) : need == tNeedColor::Yellow ? QColor(Qt::yellow) : QColor();
  };
  const std::pair<const char*, tNeedColor> needs[] = {{"AssembleNeedPanel", JigEditModeState.AssembleNeed},
                                                      {"AssembleRearNeedPanel", JigEditModeState.AssembleRearNeed},
                                                      {"JigAcceptNeedPanel", JigEditModeState.JigAcceptNeed}};
  for (const auto& [name, need] : needs)
    if (QWidget* panel = Control(name)) {
      const QColor color = needColor(need);
      if (color.isValid())
        ApplyColor(*panel, color, QPalette::Window);
      else
        panel->setPalette(QPalette());
    }
  if (QWidget* accept = Control("JigAcceptButton")) accept->setEnabled(JigAcceptAvailable(MainWindowState.EditNumber));
  if (p.PaintBoxRedraws != paintBoxRedraws_) {
    paintBoxRedraws_ = p.PaintBoxRedraws;
    if (QWidget* box = form_.ControlWidget("AssemblePaintBox")) box->update();
  }
  applying_ = false;
}
