// The main window's Compute menu: the commands joined to their items, the dialogs the
// computations ask through (iteration limits, left and right tire loads) and the
// listing screen. An item whose command is not built yet stays disabled and says why
// in its hint.

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "mainwindow/compute/compute_commands.h"
#include "mainwindow/compute/compute_small_commands.h"
#include "mainwindow/compute/forms/get_iter_form.h"
#include "mainwindow/compute/forms/get_real_left_right_form.h"
#include "mainwindow/compute/path_positions.h"
#include "mainwindow/compute/tire_load_search.h"
#include "mainwindow/forms/main_form.h"
#include "platform/qt/modal.h"

namespace {

// Connects the compute items to their commands, many of them through tables that pair an item's
// name with the mode number handed to a shared function. The remaining methods are what
// computations call back on the window: modal dialogs that return whether they were accepted, the
// path box and the listing screen. Controls are looked up by name at each use, and a missing one
// makes the step do nothing instead of failing. The hints for unconnected items rely on
// HasCommand, so they must be set after the connecting is done.
struct tUnbuiltItem {
  const char* name;
  const char* reason;
};
// The Compute menu's items that wait for a part of the program not built yet, or have no
// action.
constexpr tUnbuiltItem kUnbuiltComputeItems[] = {
    {"ComputeSetupBothMenu", "Needs the setup dialogs, not built yet."},
    {"ComputeSetupRight", "Needs the setup dialogs, not built yet."},
    {"ComputeSetupLeft", "Needs the setup dialogs, not built yet."},
    {"ComputeSetupBoth", "Needs the setup dialogs, not built yet."},
    {"ComputeVehDynMatrixMenu", kNoActionHint},
};

}  // namespace

void TMainForm::ConnectComputeCommands() {
  ConnectCommand("ComputeEditMenu", [this] { ComputeEditGeometry(*this); });
  ConnectCommand("ComputeKeyboardMenu", [this] { ComputeKeyboardControl(*this); });
  ConnectCommand("ComputeMouseToggle", [this] { ComputeMouseToggle(*this); });
  ConnectCommand("ComputeMouseLimits", [this] { ComputeMouseLimits(*this); });
  // The number is the mode that ComputeIteration receives: choosing "ComputeSteerMenu" calls it
  // with 4. The numbers are not consecutive, 6 being absent here, so a new row needs its own
  // explicit mode rather than its place in the table.
  const std::pair<const char*, int> iterations[] = {
      {"ComputeRideMenu", 2},        {"ComputeRollMenu", 3},         {"ComputeSteerMenu", 4},
      {"ComputeSetupIterMenu", 5},   {"ComputeRollAndSteerMenu", 7}, {"ComputeRideAndSteerMenu", 8},
      {"ComputeRideAndRollMenu", 9}};
  for (const auto& [name, mode] : iterations) ConnectCommand(name, [this, m = mode] { ComputeIteration(m, *this); });
  const std::pair<const char*, int> solveFors[] = {
      {"ComputeWheelTravelMenu", 16}, {"ComputeSpringMenu", 11},      {"ComputeShockMenu", 12},
      {"ComputeDataPotMenu", 13},     {"ComputeClearanceMenu", 14},   {"Compute3clearLeftMenu", 41},
      {"Compute3clearRightMenu", 42}, {"ComputeLoadMenu", 15},        {"ComputeWattsLinkMenu", 19}};
  // The mode is copied into each lambda because the loop's variables do not outlive the loop.
  for (const auto& [name, mode] : solveFors) ConnectCommand(name, [this, m = mode] { ComputeSolveFor(m, *this); });
  // These two items share one function and differ only in the mode, 17 or 21, just as the tables
  // above do for their groups.
  ConnectCommand("ComputeSteeringShockMenu", [this] { ComputeSteeringSetUp(17, *this); });
  ConnectCommand("ComputeSteeringWheelMenu", [this] { ComputeSteeringSetUp(21, *this); });
  ConnectCommand("ComputeRideRollTireMenu", [this] { ComputeRideRollTire(*this); });
  ConnectCommand("ComputeCompoundMenu", [this] { ComputeCompoundTireLoads(*this); });
  ConnectCommand("ComputeLoadDerivsMenu", [this] { ComputeLoadDerivatives(*this); });
  ConnectCommand("ComputeMapMenuOnly", [] { ComputeMapOnly(); });
  ConnectCommand("ComputeMapMenuCancel", [] { ComputeMapCancel(); });
  ConnectCommand("ComputeSketchMenu", [this] { ComputeSketchVehicle(*this); });
  ConnectCommand("ComputePitchAngleMenu", [this] { ComputePitchAngle(*this); });
  ConnectCommand("ComputePaintBoxes", [this] { ComputePaintBoxesClick(); });
  if (auto* next = qobject_cast<QPushButton*>(ControlWidget("NextButton")))
    connect(next, &QPushButton::clicked, this, [this] { NextPathPosition(*this); });
}

// Collects the place of every listed paint box at the moment of the call and hands over two
// separate groups. Nothing is stored, so a later change of layout needs a new call.
void TMainForm::ComputePaintBoxesClick() {
  const auto place = [this](const char* label, const char* name) {
    tPaintBoxPlace box{label};
    // A box that is missing or not visible keeps only its label and the defaults of the remaining
    // fields. Qt counts a widget as visible only if its parents are too, so a box on a hidden
    // panel is also left at the defaults. The coordinates are relative to the parent widget, not
    // to the screen.
    if (QWidget* widget = ControlWidget(name); widget && widget->isVisible())
      box = {label, true, widget->x(), widget->y(), widget->width(), widget->height()};
    return box;
  };
  // The labels are padded with spaces to one width, ten characters in this group and nine in the
  // next; a new label should keep the width of its group.
  const tPaintBoxPlace one[] = {place("PaintBox1 ", "PaintBox1"),    place("PaintBox2 ", "PaintBox2"),
                                place("MapPaint  ", "MapPaintBox"),  place("SubPaint  ", "SubPaintBox"),
                                place("DampPaint ", "DampPaintBox"), place("SimPaint  ", "SimulatePaintBox")};
  const tPaintBoxPlace two[] = {place("PlanView ", "PlanViewPaintBox"), place("SideView ", "SideViewPaintBox"),
                                place("Logo_Box ", "LogoPaintBox")};
  ShowPaintBoxCensus(one, two);
}

void TMainForm::ShowPathNames() {
  auto* box = qobject_cast<QComboBox*>(ControlWidget("PathComboBox"));
  if (!box) return;
  // A closed path leaves no positions to choose.
  box->clear();
  // The clearing comes before this test, so a closed path empties the box; returning here also
  // skips the layout request.
  if (!MainWindowState.PathOpen) return;
  for (const std::string& line : PathPositionNames()) box->addItem(QString::fromStdString(line));
  // The box is laid out as wide as its longest name.
  RequestLayout();
}

void TMainForm::ShowPathName(const std::string& name) {
  if (auto* box = qobject_cast<QComboBox*>(ControlWidget("PathComboBox"))) {
    // Qt ignores setEditText on a box that is not editable, so this has to come first. It lets the
    // box show a name that is not among its entries, and the box stays editable afterwards.
    box->setEditable(true);
    box->setEditText(QString::fromStdString(name));
  }
}

void TMainForm::ExplainUnbuiltComputeItems() {
  // A QMenu does not show its actions' tool tips by default; without this only the status tip
  // would appear.
  if (QMenu* menu = Menu("ComputeSubMenu")) menu->setToolTipsVisible(true);
  for (const tUnbuiltItem& item : kUnbuiltComputeItems) {
    QAction* action = Command(item.name);
    // An item another part of the program has joined meanwhile keeps its own hint.
    if (!action || HasCommand(item.name)) continue;
    action->setToolTip(item.reason);
    action->setStatusTip(item.reason);
  }
}

bool TMainForm::GetIterationLimits(int mode, TSuspensionGeometryRecord& record, int& orderChanged) {
  TGetIterForm form(this);
  form.Mode = mode;
  form.Record = record;
  platform::ShowModal(form);
  // Handed back even when the dialog is cancelled, unlike the record, which changes only on
  // acceptance. A caller therefore has to look at the returned flag as well.
  orderChanged = form.OrderChanged;
  if (form.Accepted) record = form.Record;
  return form.Accepted;
}

// Both values go in as the dialog's starting numbers and come out changed only together: after a
// cancel, left and right still hold what the caller passed.
bool TMainForm::GetLeftRightValues(const std::string& caption, const std::string& description, double& left,
                                   double& right) {
  TGetRealLeftRightForm form(this);
  form.CaptionText = caption;
  form.DescripText = description;
  form.LeftValue = left;
  form.RightValue = right;
  platform::ShowModal(form);
  if (!form.Accepted) return false;
  left = form.LeftValue;
  right = form.RightValue;
  return true;
}

void TMainForm::ShowListing(const std::vector<std::string>& lines) {
  // The switch to screen 5 happens before the list is looked up, so it takes place even if the
  // list is missing. Old lines are cleared first; an empty vector leaves an empty list.
  PrepareForm(5);
  auto* list = qobject_cast<QListWidget*>(ControlWidget("ListBox1"));
  if (!list) return;
  list->clear();
  for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
}
