/*
 * Looks up the data panel's controls by name, wires them to the data panel's handlers and copies
 * the main window state back onto the choosers. User choices leave through the signal connections
 * and the event filter, and they carry the shared hooks with them. ShowVariables works the other
 * way, from MainWindowState to the controls, with signals blocked so that showing a state is not
 * taken for a choice. A control that is not found leaves a null slot, which the later code skips.
 */
#include "mainwindow/results/forms/data_panel_widgets.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>

#include "mainwindow/results/data_graphs.h"
#include "mainwindow/results/data_panel.h"
#include "mainwindow/results/graph_commands.h"
#include "mainwindow/state/main_window_state.h"

namespace {

constexpr const char* kYCombos[] = {"DataYvarComboBox",  "DataYvar2ComboBox", "DataYvar3ComboBox",
                                    "DataYvar4ComboBox", "DataYvar5ComboBox", "DataYvar6ComboBox"};
constexpr const char* kBoxes[] = {"DataPaintBox",  "Data2PaintBox", "Data3PaintBox",
                                  "Data4PaintBox", "Data5PaintBox", "Data6PaintBox"};

std::vector<std::string> Items(const QComboBox& combo) {
  std::vector<std::string> items;
  for (int k = 0; k < combo.count(); ++k) items.push_back(combo.itemText(k).toStdString());
  return items;
}

}  // namespace

TDataPanelWidgets::TDataPanelWidgets(const std::function<QWidget*(const std::string&)>& control,
                                     tMainWindowHooks& hooks, QObject* parent)
    : QObject(parent), hooks_(hooks) {
  xCombo_ = qobject_cast<QComboBox*>(control("DataXvarComboBox"));
  if (xCombo_) {
    // The items go in before the signal is connected: the first item added to an empty chooser
    // becomes current, and that would already run DataXvarChosen.
    for (const std::string& item : kDataXvarItems) xCombo_->addItem(QString::fromStdString(item));
    connect(xCombo_, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { DataXvarChosen(text.toStdString(), hooks_); });
  }
  // Graphs are numbered from 1 towards the handlers and from 0 in the arrays, so graph 6 uses slot
  // 5.
  for (int n = 1; n <= 6; ++n) {
    QComboBox* combo = qobject_cast<QComboBox*>(control(kYCombos[n - 1]));
    yCombos_[static_cast<std::size_t>(n - 1)] = combo;
    if (combo) connect(combo, &QComboBox::currentTextChanged, this, [this, n] { YvarChanged(n); });
    if (QWidget* box = control(kBoxes[n - 1])) {
      boxes_[static_cast<std::size_t>(n - 1)] = box;
      box->installEventFilter(this);
    }
  }
  if (QWidget* panel = control("DataUpdatePanel")) {
    DataUpdateButton = new QPushButton("Update", panel);
    DataUpdateButton->setObjectName("DataUpdateButton");
    // The size is taken once from the panel as it stands now; nothing here follows a later resize.
    DataUpdateButton->setGeometry(0, 0, panel->width(), panel->height());
    connect(DataUpdateButton, &QPushButton::clicked, this, [this] { DataUpdateButtonClick(hooks_); });
  }
  if (auto* wide = qobject_cast<QPushButton*>(control("DataWideButton")))
    connect(wide, &QPushButton::clicked, this, [this] { DataWideButtonClick(hooks_); });
}

void TDataPanelWidgets::ShowVariables() {
  const auto& st = MainWindowState;
  if (xCombo_ && st.DataGraphXVariable >= 0 && st.DataGraphXVariable < xCombo_->count()) {
    const QSignalBlocker quiet(xCombo_);
    xCombo_->setCurrentIndex(st.DataGraphXVariable);
  }
  const std::vector<std::string> names = DataVariableNames();
  for (std::size_t k = 0; k < yCombos_.size(); ++k) {
    QComboBox* combo = yCombos_[k];
    if (!combo) continue;
    const QSignalBlocker quiet(combo);
    // The list is rebuilt only when the names differ. Clearing it also loses the selection, so the
    // index is set afterwards in either case; a variable outside the list shows as no selection
    // (-1).
    if (Items(*combo) != names) {
      combo->clear();
      for (const std::string& name : names) combo->addItem(QString::fromStdString(name));
    }
    const int variable = st.DataGraphVariables[k];
    combo->setCurrentIndex(variable >= 0 && variable < combo->count() ? variable : -1);
  }
}

// Runs only for a chooser that exists, since only those are connected. A negative result leaves
// the chooser alone; otherwise the found row is selected with signals blocked, as a change of text
// would come straight back here.
void TDataPanelWidgets::YvarChanged(int n) {
  QComboBox* combo = yCombos_[static_cast<std::size_t>(n - 1)];
  const int found = SelectDataVariable(n, combo->currentText().toStdString(), Items(*combo), hooks_);
  if (found < 0) return;
  const QSignalBlocker quiet(combo);
  combo->setCurrentIndex(found);
}

// The release is handed on after the graph has reacted, so the paint box still receives it. An
// empty slot cannot match, because the watched object is never null.
bool TDataPanelWidgets::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease)
    for (std::size_t k = 0; k < boxes_.size(); ++k)
      if (watched == boxes_[k]) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const tGraphButton button = mouse->button() == Qt::LeftButton ? tGraphButton::Left : tGraphButton::Other;
        DataGraphMouseUp(static_cast<int>(k) + 1, button, hooks_);
        break;
      }
  return QObject::eventFilter(watched, event);
}
