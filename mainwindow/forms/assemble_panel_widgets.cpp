#include "mainwindow/forms/assemble_panel_widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

void ApplyColor(QWidget& widget, const QColor& color, QPalette::ColorRole role) {
  QPalette palette = widget.palette();
  palette.setColor(role, color);
  widget.setPalette(palette);
}

QColor BoxColor(tBoxColor color) {
  switch (color) {
    case tBoxColor::Yellow: return Qt::yellow;
    case tBoxColor::Red: return Qt::red;
    default: return Qt::white;
  }
}

// Each box with its label, its panel, its place there and the hint it shows.
struct tBoxPlace {
  tAssembleBox box;
  const char* label;
  const char* panel;
  int left, top;
  const char* hint = "";
};
constexpr int kEditWidth = 57, kEditHeight = 21, kLabelHeight = 13;
constexpr tBoxPlace kPlaces[] = {
    {tAssembleBox::Camber, "Camber", "AssembleDoubleAAPanel", 8, 128, "Specify Static Camber"},
    {tAssembleBox::Caster, "Caster angle", "AssembleDoubleAAPanel", 8, 152, "Specify Static Caster"},
    {tAssembleBox::Toesteer, "Toesteer", "AssembleDoubleAAPanel", 8, 176, "Specify Static Toe angle"},
    {tAssembleBox::Halftrack, "Half-track", "AssembleDoubleAAPanel", 8, 200, "Specify Static track"},
    {tAssembleBox::Foreaft, "Tire Fore-aft", "AssembleDoubleAAPanel", 8, 224, "Specify Tire Fore-aft"},
    {tAssembleBox::MacX, "X-axis", "AssembleMacPanel", 8, 74},
    {tAssembleBox::MacY, "Y-axis", "AssembleMacPanel", 8, 94},
    {tAssembleBox::UpperLeft, "upper length", "AssembleRearaxlePanel", 392, 16},
    {tAssembleBox::UpperRight, "upper length", "AssembleRearaxlePanel", 456, 16},
    {tAssembleBox::PanhardLength, "rod length", "AssembleRearaxlePanel", 520, 16},
    {tAssembleBox::LeftForeAft, "Left Fore-Aft", "AssembleRearaxlePanel", 392, 60},
    {tAssembleBox::RightForeAft, "Right Fore-Aft", "AssembleRearaxlePanel", 456, 60},
    {tAssembleBox::LeftLateral, "Left Lateral", "AssembleRearaxlePanel", 392, 104},
    {tAssembleBox::RearSteer, "Rear steer", "AssembleRearaxlePanel", 456, 104},
};
// The boxes the window already holds, in the rear panel's bottom row.
constexpr tAssembleBox kWindowBoxes[] = {tAssembleBox::LowerLeft, tAssembleBox::LeftIndex, tAssembleBox::LowerRight,
                                         tAssembleBox::RightIndex};

}  // namespace

TAssemblePanelWidgets::TAssemblePanelWidgets(TMainForm& form) : QObject(&form), form_(form) {
  BuildBoxes();
  BuildButtons();
  ConnectGroups();
}

QWidget* TAssemblePanelWidgets::Add(QWidget* widget, const std::string& name, int left, int top, int width,
                                    int height) {
  widget->setObjectName(Q(name));
  widget->setGeometry(left, top, width, height);
  controls_[name] = widget;
  return widget;
}

void TAssemblePanelWidgets::BuildBoxes() {
  for (const tBoxPlace& place : kPlaces) {
    QWidget* panel = form_.ControlWidget(place.panel);
    if (!panel) continue;
    const std::string name = AssembleBoxName(place.box);
    const bool mac = place.box == tAssembleBox::MacX || place.box == tAssembleBox::MacY;
    // The front boxes stand right of their labels, the rear ones below theirs.
    const bool rear = place.left >= 392;
    const std::string labelName = name.substr(0, name.size() - 4) + "Label";
    Add(new QLabel(place.label, panel), labelName, place.left, place.top + (rear ? 0 : 4), mac ? 40 : 76,
        kLabelHeight);
    auto* edit = new TNumberEdit(panel);
    if (*place.hint) edit->setToolTip(place.hint);
    Add(edit, name, rear ? place.left : place.left + (mac ? 42 : 78), rear ? place.top + 16 : place.top,
        mac ? 70 : kEditWidth, mac ? 19 : kEditHeight);
  }
  if (QWidget* panel = form_.ControlWidget("AssembleDoubleAAPanel"))
    Add(new QLabel("at ground", panel), "AssembleHeightLabel", 146, 204, 60, kLabelHeight);
  for (const tAssembleBox box : kWindowBoxes)
    if (QWidget* edit = form_.ControlWidget(AssembleBoxName(box))) {
      edit->setAutoFillBackground(true);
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
    int left, top;
  } rows[] = {{"AssembleDoubleAAPanel", "AssembleNeedPanel", "AssembleComputeButton", "AssembleCancelButton", 144, 130},
              {"AssembleRearaxlePanel", "AssembleRearNeedPanel", "AssembleRearComputeButton",
               "AssembleRearCancelButton", 392, 150}};
  for (const auto& row : rows) {
    QWidget* panel = form_.ControlWidget(row.panel);
    if (!panel) continue;
    auto* need = Add(new QGroupBox(panel), row.need, row.left, row.top + 24, 85, 33);
    need->setAutoFillBackground(true);
    auto* compute = static_cast<QPushButton*>(Add(new QPushButton("Compute", need), row.compute, 4, 4, 77, 25));
    const bool front = std::string_view(row.compute) == "AssembleComputeButton";
    connect(compute, &QPushButton::clicked, this, [this, front] {
      if (front)
        AssembleComputeButtonClick(form_);
      else
        AssembleRearComputeButtonClick(form_);
      Apply();
    });
    auto* cancel = static_cast<QPushButton*>(
        Add(new QPushButton("Cancel", panel), row.cancel, row.left + 90, row.top + 28, 60, 25));
    connect(cancel, &QPushButton::clicked, this, [this] {
      CancelJigChanges(form_);
      Apply();
    });
  }
  if (QWidget* panel = form_.ControlWidget("JigAcceptPanel")) {
    auto* need = Add(new QGroupBox(panel), "JigAcceptNeedPanel", 8, 16, 169, 33);
    need->setAutoFillBackground(true);
    auto* accept = Add(new QPushButton("Accept Jig changes", need), "JigAcceptButton", 4, 4, 161, 25);
    connect(static_cast<QPushButton*>(accept), &QPushButton::clicked, this, [this] {
      JigAcceptButtonClick(form_);
      Apply();
    });
    auto* cancel =
        static_cast<QPushButton*>(Add(new QPushButton("Cancel Jig changes", panel), "JigCancelButton", 8, 56, 169, 25));
    connect(cancel, &QPushButton::clicked, this, [this] {
      CancelJigChanges(form_);
      Apply();
    });
  }
  if (QWidget* panel = form_.ControlWidget("AssembleDoubleAAPanel")) {
    auto* help = Add(new QPushButton("&Help", panel), "AssembleHelpButton", 234, 158, 50, 25);
    connect(static_cast<QPushButton*>(help), &QPushButton::clicked, this, [] { TDialogForm::ShowHelpTopic(1766); });
  }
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
