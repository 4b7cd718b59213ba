/*
 * Builds and refreshes the controls that stand around the edit panel's rows: check values, column
 * headings and option panels. The constructor makes them once and enters them in the control map
 * shared with TEditPanelWidgets, which must have built the row panels first. After that, state
 * flows one way: Apply copies EditPanelState onto the widgets and reads nothing back from them.
 * User input from the combos and check boxes is connected by the map's owner, which finds them
 * there by name.
 */
#include "mainwindow/editing/forms/edit_panel_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "platform/qt/fixed_pitch_font.h"

namespace {

// A row's Z box starts at 380 and is 63 wide; its up-down follows a pixel on, 14 wide, and ends at
// 458, so 462 leaves a gap of 4.
constexpr int kRowHeight = 22, kCheckLeft = 462, kCheckWidth = 130;  // clear of the Z boxes' up-downs
constexpr int kHeadingLeft[] = {260, 340, 420};
// The combo ends at 224 + 170 = 394, six pixels before the check box.
constexpr int kOptionHeight = 23, kComboLeft = 224, kComboWidth = 170, kCheckBoxLeft = 400;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The Qt parent owns the widget; the map only points to it. A name used twice would replace the
// earlier entry, so names must stay unique.
template <class Widget>
Widget* TEditPanelRows::Make(const std::string& name, QWidget* parent) {
  auto* widget = new Widget(parent);
  widget->setObjectName(Q(name));
  controls_[name] = widget;
  return widget;
}

TEditPanelRows::TEditPanelRows(QWidget* labelPanel, std::map<std::string, QWidget*>& controls)
    : QObject(labelPanel), labelPanel_(labelPanel), controls_(controls) {
  const QFont fixed = platform::FixedPitchFont();
  checkSumsLabel_ = Make<QLabel>("CheckSumsLabel", labelPanel);
  // The extra 4 matches the row panels' own left edge, since this heading lies in the label panel
  // and the check values lie inside the rows.
  checkSumsLabel_->setGeometry(kCheckLeft + 4, 28, kCheckWidth, 16);
  for (int r = 1; r <= kEditRows; ++r) {
    const std::string n = std::to_string(r);
    // Throws if the row's panel is not yet in the map. Rows count from 1, so element 0 of checks_
    // stays null.
    QLabel* check = Make<QLabel>("Check" + n + "Label", controls_.at("Var" + n + "Panel"));
    check->setFont(fixed);
    check->setGeometry(kCheckLeft, 0, kCheckWidth, kRowHeight);
    checks_[static_cast<std::size_t>(r)] = check;
  }
  for (int k = 0; k < 3; ++k) {
    headings_[static_cast<std::size_t>(k)] = Make<QLabel>("EditLabel" + std::to_string(k + 1), labelPanel);
    headings_[static_cast<std::size_t>(k)]->hide();
  }
  const char* panels[] = {"EditComboBoxPanel", "EditComboBox2Panel", "EditComboBox3Panel"};
  const char* captions[] = {"ComboBoxLabel", "ComboBox2Label", "ComboBox3Label"};
  for (int k = 0; k < 3; ++k) {
    tOptionWidgets& option = options_[static_cast<std::size_t>(k)];
    const std::string number = std::to_string(k + 1);
    option.panel = Make<QWidget>(panels[k], labelPanel);
    option.panel->hide();
    option.caption = Make<QLabel>(captions[k], option.panel);
    option.caption->setGeometry(4, 0, kComboLeft - 8, kOptionHeight);
    option.caption->setWordWrap(true);
    option.combo = Make<QComboBox>("EditComboBox" + number, option.panel);
    option.combo->setGeometry(kComboLeft, 0, kComboWidth, kOptionHeight);
    option.combo->setEditable(true);
    option.check = Make<QCheckBox>("EditCheckBox" + number, option.panel);
    option.check->setGeometry(kCheckBoxLeft, 0, 190, kOptionHeight);
  }
}

// Refilling sets off no option handler, as those hang on textActivated and clicked, which Qt sends
// only for user actions.
void TEditPanelRows::Apply(int shift) {
  const tEditPanelState& panel = EditPanelState;
  const int width = labelPanel_->width();
  checkSumsLabel_->setText(Q(panel.CheckSumsCaption));
  // Left edge and width change together, so the right edge stays at 592 within the row: a shift of
  // 30 gives left 492 and width 100.
  checkSumsLabel_->setGeometry(kCheckLeft + shift + 4, 28, kCheckWidth - shift, 16);
  for (int r = 1; r <= kEditRows; ++r) {
    const tEditRow& row = panel.Rows[static_cast<std::size_t>(r)];
    checks_[static_cast<std::size_t>(r)]->setText(Q(row.CheckText));
    checks_[static_cast<std::size_t>(r)]->setGeometry(kCheckLeft + shift, 0, kCheckWidth - shift, kRowHeight);
    // An empty line keeps its place and shows nothing.
    const std::string n = std::to_string(r);
    for (const std::string& name : {"Var" + n + "Label", "Var" + n + "XEdit", "Var" + n + "YEdit", "Var" + n + "ZEdit",
                                    UpDownName(r, tAxis::X), UpDownName(r, tAxis::Y), UpDownName(r, tAxis::Z)})
      controls_.at(name)->setVisible(row.ControlsShown);
    checks_[static_cast<std::size_t>(r)]->setVisible(row.ControlsShown);
  }
  for (int k = 0; k < 3; ++k) {
    QLabel* heading = headings_[static_cast<std::size_t>(k)];
    heading->setText(Q(panel.Headings[static_cast<std::size_t>(k)]));
    heading->setGeometry(kHeadingLeft[k] + shift, PanelRowTop(panel.HeadingsPosition) + 4, 70, 16);
    heading->setVisible(panel.HeadingsShown);
  }
  // OptionPanels is read from 0 but OptionComboEnabled from 1.
  for (std::size_t k = 0; k < options_.size(); ++k) {
    const tOptionPanel& state = panel.OptionPanels[k];
    tOptionWidgets& option = options_[k];
    option.panel->setGeometry(4, PanelRowTop(state.Position), width - 8, kOptionHeight);
    option.caption->setText(Q(state.Caption));
    option.combo->clear();
    for (const std::string& item : state.Items) option.combo->addItem(Q(item));
    // Must follow the filling, because the first item added to an empty combo becomes its current
    // text; the state's text need not be among the items.
    option.combo->setEditText(Q(state.Text));
    option.combo->setVisible(state.ComboShown);
    // A combo whose option is off cannot be changed.
    option.combo->setEnabled(panel.OptionComboEnabled[k + 1]);
    option.check->setText(Q(state.CheckCaption));
    option.check->setChecked(state.Checked);
    option.check->setVisible(state.CheckShown);
    option.panel->setVisible(state.Visible);
  }
}
