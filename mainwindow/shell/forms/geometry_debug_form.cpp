/*
 * Shows the listings of one file's solved model in read-only memos. FormActivate and the Body menu
 * run ListVehicle, which refills the parts and values memos with their combo boxes; choosing a
 * combo entry then writes that entry's detail to the general memo. All of them share layout_,
 * which splits the width, and view_, which splits the height, and LayOut turns the pair into pixel
 * positions, so it has to run after either changes. The model is looked up again for each request,
 * and where there is none the lists come out empty.
 */
#include "mainwindow/shell/forms/geometry_debug_form.h"

#include <QMenu>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "body/values_store.h"
#include "body/vehicle_assembly.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/messages.h"
#include "suspension/solver_model.h"

namespace {

// Pixels kept free at the right edge for the two buttons; LayOut takes them off before it shares
// out the width.
constexpr int kButtonColumn = 88;

void Fill(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  memo.clear();
  for (const std::string& line : lines) memo.appendPlainText(QString::fromStdString(line));
}

// A combo box selects the first item added to it by itself, so the index is put back to -1 to
// leave nothing chosen. Both changes emit currentIndexChanged, which is why ListVehicle holds
// filling_ on around this call.
void Fill(QComboBox& box, const std::vector<std::string>& names) {
  box.clear();
  for (const std::string& name : names) box.addItem(QString::fromStdString(name));
  box.setCurrentIndex(-1);
}

}  // namespace

TGeometryDebugForm::TGeometryDebugForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeometryDebugForm");
  setWindowTitle("Geometry Debug Form");
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName("MainMenu1");
  QMenu* body = MainMenu->addMenu("&Body");
  body->addAction("&Vehicle (dynamic)", this, [this] { ListVehicle(false); })->setObjectName("BodyVehicleMenu");
  body->addAction("Vehicle&X (static)", this, [this] { ListVehicle(true); })->setObjectName("BodyVehicleXMenu");
  QMenu* layout = MainMenu->addMenu("&Layout");
  const char* layouts[] = {"&1 Parts / 3 Values", "&2 Parts / 2 Values", "&3 Parts / 1 Values"};
  // n is captured by value, so each action keeps its own number: the first entry, layouts[0],
  // calls SetLayout(1).
  for (int n = 1; n <= 3; ++n)
    layout->addAction(layouts[n - 1], this, [this, n] { SetLayout(n); })
        ->setObjectName(QString("Layout%1Menu").arg(n));
  MainMenu->addMenu("&Quit")->addAction("&Quit", this, [this] { CloseForm(); })->setObjectName("QuitQuitMenu");

  Client = new QWidget(this);
  Client->setObjectName("Client");
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(0, 0, 0, 0);
  // Handing the menu bar to the layout keeps its height out of Client, so LayOut can measure from
  // Client's top edge.
  frame->setMenuBar(MainMenu);
  frame->addWidget(Client);

  // box and memo are references to the form's own pointers: the helper sets those members while it
  // builds a panel, so both calls must come before the connects below.
  const auto panel = [this](const char* name, QComboBox*& box, const char* boxName, const char* hint,
                            QPlainTextEdit*& memo, const char* memoName) {
    auto* created = new QWidget(Client);
    created->setObjectName(name);
    box = new QComboBox(created);
    box->setObjectName(boxName);
    box->setToolTip(hint);
    memo = new QPlainTextEdit(created);
    memo->setObjectName(memoName);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return created;
  };
  PartsPanel = panel("PartsPanel", PartsComboBox, "PartsComboBox", "Choose a part", PartsMemo, "PartsMemo");
  ValuesPanel = panel("ValuesPanel", ValuesComboBox, "ValuesComboBox", "Choose a Value", ValuesMemo, "ValuesMemo");
  GeneralMemo = new QPlainTextEdit(Client);
  GeneralMemo->setObjectName("GeneralMemo");
  GeneralMemo->setReadOnly(true);
  GeneralMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  DoneButton = new QPushButton("&Done", Client);
  DoneButton->setObjectName("DoneButton");
  DoneButton->setToolTip("Leave Debug");
  View3dButton = new QPushButton("View &3-D", Client);
  View3dButton->setObjectName("View3dButton");
  View3dButton->setToolTip("View specific part");

  connect(PartsComboBox, &QComboBox::currentIndexChanged, this, &TGeometryDebugForm::PartsComboBoxChange);
  connect(ValuesComboBox, &QComboBox::currentIndexChanged, this, &TGeometryDebugForm::ValuesComboBoxChange);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(View3dButton, &QPushButton::clicked, this, &TGeometryDebugForm::View3dButtonClick);
  resize(800, 600);
}

// Null when no file was set, when the file is not in use or when it holds no model. The pointer is
// borrowed from the file, so callers fetch it anew and do not keep it.
const tKinematicModel* TGeometryDebugForm::Model() const {
  return File && File->InUse() ? File->Geometry().Model.get() : nullptr;
}

// Can be null even when there is a model, if that vehicle is not there, so each caller tests the
// result.
const t3Dbody* TGeometryDebugForm::Vehicle(bool staticVehicle) const {
  const tKinematicModel* model = Model();
  if (!model) return nullptr;
  return staticVehicle ? model->pVehicleX.get() : model->pVehicle.get();
}

const t3Dvalues* TGeometryDebugForm::Values() const { return Model() ? Model()->pValues.get() : nullptr; }

void TGeometryDebugForm::FormActivate() {
  CentreOnScreen();
  layout_ = 2;
  view_ = 0;
  LayOut();
  ListVehicle(false);
}

void TGeometryDebugForm::FormResize() { LayOut(); }

void TGeometryDebugForm::SetLayout(int layout) {
  layout_ = layout;
  LayOut();
}

// Places everything by hand from Client's size. With Client 800 by 600, room is 712: layout 1
// gives the parts 178 and the values 534, layout 2 gives 356 each, layout 3 gives 534 and 178.
void TGeometryDebugForm::LayOut() {
  const int W = Client->width(), H = Client->height();
  const int room = W - kButtonColumn;
  const int P = layout_ == 1 ? room / 4 : layout_ == 3 ? 3 * room / 4 : room / 2;
  // The values take the remainder rather than a fraction of their own, so integer division loses
  // no pixel between the two.
  const int V = room - P;
  // Top of the general memo. At a height of 600 it is 450 for the lists, 200 once a part is chosen
  // and 400 for a value, so a chosen part gets the most room for its detail.
  const int S = view_ == 0 ? 3 * H / 4 : view_ == 1 ? H / 3 : 2 * H / 3;
  DoneButton->move(W - kButtonColumn, 8);
  View3dButton->move(W - kButtonColumn, 40);
  View3dButton->setVisible(view_ == 1);
  // The box and memo are children of the panel, so their positions count from the panel's corner.
  // The memo starts at 40, below the box's 8 + 24 and a gap of 8, and the 48 taken off its height
  // leaves 8 at the bottom.
  const auto place = [](QWidget& panel, QComboBox& box, QPlainTextEdit& memo, QRect bounds) {
    panel.setGeometry(bounds);
    box.setGeometry(8, 8, bounds.width() - 16, 24);
    memo.setGeometry(8, 40, bounds.width() - 16, bounds.height() - 48);
  };
  place(*PartsPanel, *PartsComboBox, *PartsMemo, QRect(8, 8, P - 16, S - 24));
  place(*ValuesPanel, *ValuesComboBox, *ValuesMemo, QRect(P, 8, V - 16, S - 24));
  GeneralMemo->setGeometry(8, S, W - 32, H - S - 64);
}

void TGeometryDebugForm::ListVehicle(bool staticVehicle) {
  view_ = 0;
  // Must be on before the first Fill and off after the last: otherwise the combo boxes' signals
  // would run the change handlers, which would set view_ to 1 or 2 and write to the general memo.
  filling_ = true;
  std::vector<std::string> lines, names;
  if (const t3Dbody* vehicle = Vehicle(staticVehicle)) vehicle->ListBodyParts(lines, names);
  Fill(*PartsMemo, lines);
  Fill(*PartsComboBox, names);
  // The vectors are used again for the values; without clearing them the parts would show up as
  // values when there are none to list.
  lines.clear();
  names.clear();
  if (const t3Dvalues* values = Values()) values->ListValues(lines, true, names);
  Fill(*ValuesMemo, lines);
  Fill(*ValuesComboBox, names);
  filling_ = false;
  LayOut();
}

void TGeometryDebugForm::PartsComboBoxChange(int index) {
  // An index of -1 means that nothing is chosen. Other indexes count in the order in which
  // ListVehicle filled the box.
  if (filling_ || index < 0) return;
  view_ = 1;
  // The dynamic vehicle's part of that index, whichever vehicle is listed.
  std::vector<std::string> lines;
  if (const t3Dbody* vehicle = Vehicle(false)) vehicle->ListPart(index, lines);
  Fill(*GeneralMemo, lines);
  LayOut();
}

void TGeometryDebugForm::ValuesComboBoxChange(int index) {
  if (filling_ || index < 0) return;
  // View 2 also hides the 3-D button, which LayOut shows for view 1 alone.
  view_ = 2;
  std::vector<std::string> lines;
  if (const t3Dvalues* values = Values()) values->ListOneValue(index, lines);
  Fill(*GeneralMemo, lines);
  LayOut();
}

void TGeometryDebugForm::View3dButtonClick() {
  // The button is visible while view_ is 1, a state PartsComboBoxChange enters with an index of 0
  // or more.
  const int index = PartsComboBox->currentIndex();
  platform::ShowMessage("PartsComboBox.ItemIndex is " + std::to_string(index));
  if (const t3Dbody* vehicle = Vehicle(false)) vehicle->View3dPart(index);
}

#include "moc_geometry_debug_form.cpp"
