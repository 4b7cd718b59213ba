// The Screen Layout page of the geometry control dialog (the arrangement of the main
// window's views, the frame of reference, the roll-centre and instant-centre marks, the
// trace lines and the traced point, and the special displays beside the views), and
// the Explanations page, whose examples switch on what illustrates a topic and show
// its explanation.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/geometry_definitions.h"
#include "core/view_plots.h"
#include "geometry/point_names.h"
#include "mainwindow/controls/control_dialog_examples.h"
#include "mainwindow/controls/control_dialog_layout.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/controls/forms/geometry2_controls.h"
#include "platform/messages.h"

using namespace geometry2;

namespace {

// Builds two pages of named controls and carries values between them and the options. The Build
// functions create and connect the widgets, other functions put stored values into them, and the
// handlers write edits back. controlsReady_ keeps these directions apart: it is lowered while
// inputs are filled, and the handlers return at once when they find it down. Layout, frame and
// trace width go to Working(), the special displays to Program(), and the trace point and Dudi
// marks to variables outside both records. Controls are looked up by object name, so a page has to
// be built before its values are shown.
constexpr int kScreenLayoutHelp = 2114;
// Tied to the three Sdisp fields listed in ShowSpecialDisplays and SpecialDisplayComboBoxChange,
// and to the grid, where slots 1 to 3 take rows 7 to 9 just above the stretch in row 10. A further
// slot needs changes in those places too.
constexpr int kSpecialDisplaySlots = 3;

// Keeps the order of ScreenLayouts(), so a position in the combo box is also a position in that
// table.
std::vector<std::string> LayoutItems() {
  std::vector<std::string> items;
  for (const tScreenLayout& layout : ScreenLayouts()) items.emplace_back(layout.item);
  return items;
}

// Slots count from 1, so slot 2 gives "SpecialDisplay2ComboBox". Building and later lookup both
// take the name from here and so cannot drift apart.
std::string SpecialDisplayCombo(int slot) { return "SpecialDisplay" + std::to_string(slot) + "ComboBox"; }

}  // namespace

void TGeometry2controlForm::BuildScreenLayoutPage() {
  ScreenLayoutPanel = new QWidget(GeoTabControl);
  ScreenLayoutPanel->setObjectName("ScreenLayoutPanel");
  auto* page = new QGridLayout(ScreenLayoutPanel);
  QComboBox* layout = NewTextCombo(ScreenLayoutPanel, "ScreenLayoutComboBox", LayoutItems());
  auto* layoutCode = new TNumberEdit(ScreenLayoutPanel, TNumberEdit::Kind::WholeNumber);
  layoutCode->setObjectName("ScreenLayoutEdit");
  page->addWidget(new QLabel("Screen Layout", ScreenLayoutPanel), 0, 0);
  page->addWidget(layout, 0, 1);
  page->addWidget(layoutCode, 0, 2);
  page->addWidget(NewLabel(ScreenLayoutPanel, "ScreenLayoutNumberLabel", ""), 0, 3);
  auto* frame = new TRadioGroup("Frame of Reference", {"&Ground", "&Vehicle"}, Qt::Horizontal, ScreenLayoutPanel);
  frame->setObjectName("FrameOfReferenceRadioGroup");
  frame->setToolTip("Choose ground view or vehicle view");
  page->addWidget(frame, 1, 0, 1, 2);

  QCheckBox* dudiRc =
      NewCheckBox(ScreenLayoutPanel, "DudiRCCheckBox", "Dudi Roll Center", "Dudi current Roll Center location");
  QComboBox* dudiInsCen = NewItemCombo(ScreenLayoutPanel, "DudiInsCenComboBox", InstantCentreMarkItems());
  QComboBox* traceWidth = NewItemCombo(ScreenLayoutPanel, "TraceRCcomboBox", TraceWidthItems());
  traceWidth->setToolTip("Set width of Trace Roll Center line");
  page->addWidget(dudiRc, 2, 0);
  page->addWidget(new QLabel("Dudi Instant Centers and/or SVSA", ScreenLayoutPanel), 3, 0);
  page->addWidget(dudiInsCen, 3, 1);
  page->addWidget(new QLabel("Width of Trace Lines", ScreenLayoutPanel), 4, 0);
  page->addWidget(traceWidth, 4, 1);

  // Created empty; FillTracePointList puts the points in.
  QComboBox* tracePoint = NewTextCombo(ScreenLayoutPanel, "TracePointComboBox", {});
  page->addWidget(new QLabel("Trace Point", ScreenLayoutPanel), 5, 0);
  page->addWidget(tracePoint, 5, 1);
  page->addWidget(NewLabel(ScreenLayoutPanel, "TracePointNameLabel", ""), 5, 2, 1, 2);

  QCheckBox* special = NewCheckBox(ScreenLayoutPanel, "SpecialDisplayCheckBox", "Special Display");
  page->addWidget(special, 6, 0);
  for (int slot = 1; slot <= kSpecialDisplaySlots; ++slot) {
    QComboBox* display = NewItemCombo(ScreenLayoutPanel, SpecialDisplayCombo(slot).c_str(), SpecialDisplayItems(slot));
    page->addWidget(display, 6 + slot, 1);
    // The slot number is captured by value, because the loop variable is gone by the time the
    // signal arrives.
    connect(display, &QComboBox::currentIndexChanged, this,
            [this, slot](int index) { SpecialDisplayComboBoxChange(slot, index); });
  }
  page->addWidget(NewHelpButton(ScreenLayoutPanel, "ScreenLayoutHelpButton", kScreenLayoutHelp), 0, 4, Qt::AlignRight);
  // An empty layout beside the special display combos (rows 7 to 9, columns 2 to 4), kept in a
  // member so that widgets can be added after the page is built.
  screenLayoutFontSlot_ = new QVBoxLayout;
  page->addLayout(screenLayoutFontSlot_, 7, 2, 3, 3);
  page->setRowStretch(10, 1);
  page->setColumnStretch(4, 1);

  // The signals are connected after the combos have their items, so that filling them cannot run a
  // handler.
  connect(layout, &QComboBox::currentTextChanged, this, &TGeometry2controlForm::ScreenLayoutComboBoxChange);
  connect(layoutCode, &TNumberEdit::ValueEdited, this, &TGeometry2controlForm::ScreenLayoutEditChange);
  connect(frame, &TRadioGroup::Click, this, [this, frame] {
    // "&Vehicle" is item 1 and is stored as true; "&Ground", item 0, is stored as false.
    if (controlsReady_) Working().Frame = frame->ItemIndex() == 1;
  });
  connect(dudiRc, &QCheckBox::toggled, this, [this](bool checked) {
    if (controlsReady_) DudiRC = checked;
  });
  connect(dudiInsCen, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (controlsReady_) DudiInsCen = index;
  });
  connect(traceWidth, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (!controlsReady_) return;
    // A text that names no width leaves RCwide as it was. ShowScreenLayout uses the stored number
    // as a position in TraceWidthItems(), so TraceWidthOf has to return such positions.
    if (const auto width = TraceWidthOf(text.toStdString())) Working().RCwide = *width;
  });
  connect(tracePoint, &QComboBox::currentTextChanged, this, &TGeometry2controlForm::TracePointComboBoxChange);
  connect(special, &QCheckBox::toggled, this, &TGeometry2controlForm::SpecialDisplayCheckBoxClick);
}

// Refills both trace point lists and selects the current point in each. The point number serves as
// the list position, so item n has to stand for point n. Both pages must exist by now, as each
// combo is looked up by name.
void TGeometry2controlForm::FillTracePointList() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  // The Tutorials page carries a second list.
  for (const char* name : {"TracePointComboBox", "TutorialTracePointComboBox"}) {
    auto& list = Control<QComboBox>(name);
    list.clear();
    for (const std::string& item : TracePointItems()) list.addItem(QString::fromStdString(item));
    // Position 0 counts as no point. With 5 items, points 1 to 4 are selected, while 0 and 5 leave
    // the entry blank. The blank has to be set explicitly, since Qt selects the first item added
    // to an empty combo box.
    if (TracePoint > 0 && TracePoint < list.count())
      list.setCurrentIndex(TracePoint);
    else
      list.setEditText("");
  }
  SetControlsReady(ready);
}

void TGeometry2controlForm::ShowScreenLayout() {
  // The earlier state is saved and put back rather than simply raised, so that a caller which has
  // already lowered the flag, such as ScreenLayoutEditChange, still finds it down afterwards.
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const TGeoDisplayOptionsRecord& o = Working();
  // A code without an item in the list leaves the combo box as it stands; the edit and the label
  // still show the number.
  if (const auto item = ScreenLayoutItem(o.Layout))
    ShowText(&Control<QComboBox>("ScreenLayoutComboBox"), ScreenLayouts()[static_cast<std::size_t>(*item)].item);
  Control<TNumberEdit>("ScreenLayoutEdit").ShowValue(o.Layout, QString::number(o.Layout));
  Control<QLabel>("ScreenLayoutNumberLabel").setText(QString::number(o.Layout));
  Control<TRadioGroup>("FrameOfReferenceRadioGroup").SetItemIndex(o.Frame ? 1 : 0);
  if (o.RCwide >= 0 && o.RCwide < static_cast<int>(TraceWidthItems().size()))
    Control<QComboBox>("TraceRCcomboBox").setCurrentIndex(o.RCwide);
  SetControlsReady(ready);
}

// An unknown text leaves Layout unchanged, and the refresh then shows the stored layout again. An
// empty text is not refreshed, so the box may stay cleared.
void TGeometry2controlForm::ScreenLayoutComboBoxChange(const QString& text) {
  if (!controlsReady_) return;
  if (const auto code = ScreenLayoutOf(text.toStdString())) Working().Layout = *code;
  if (!text.isEmpty()) ShowScreenLayout();
}

void TGeometry2controlForm::ScreenLayoutEditChange(double value) {
  if (!controlsReady_) return;
  auto& edit = Control<TNumberEdit>("ScreenLayoutEdit");
  // A code that lays out no box would leave the main window blank.
  if (!IsScreenLayoutCode(static_cast<int>(value))) {
    edit.SetBackground(Qt::red);
    return;
  }
  Working().Layout = static_cast<int>(value);
  SetControlsReady(false);
  ShowScreenLayout();
  // ShowScreenLayout restored the lowered state it found, so the flag has to be raised again here.
  SetControlsReady(true);
}

// Takes a point from the list or from typed text. An entry that names no point is marked by
// PaintEntry and TracePoint keeps its old value.
void TGeometry2controlForm::TracePointComboBoxChange(const QString& text) {
  if (!controlsReady_) return;
  auto& list = Control<QComboBox>("TracePointComboBox");
  const std::optional<int> point = TracePointOf(text.toStdString());
  PaintEntry(&list, point.has_value());
  if (!point) return;
  TracePoint = *point;
  // Picking a point turns tracing on. Picking 0 clears the name label but leaves TraceOn as it is.
  if (TracePoint > 0) TraceOn = true;
  Control<QLabel>("TracePointNameLabel")
      .setText(TracePoint > 0 ? QString::fromStdString(GetPointDescription(TracePoint)) : QString());
}

void TGeometry2controlForm::ShowSpecialDisplays() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  // Read from Program(), unlike the rest of the page, because the handlers below write there.
  const TGeoDisplayOptionsRecord& o = Program();
  Control<QCheckBox>("SpecialDisplayCheckBox").setChecked(o.SdispB);
  const int displays[] = {o.Sdisp1, o.Sdisp2, o.Sdisp3};
  for (int slot = 1; slot <= kSpecialDisplaySlots; ++slot)
    Control<QComboBox>(SpecialDisplayCombo(slot).c_str()).setCurrentIndex(displays[slot - 1]);
  SetControlsReady(ready);
}

// The special displays change in the program's options at once: Cancel keeps them.
void TGeometry2controlForm::SpecialDisplayCheckBoxClick() {
  if (!controlsReady_) return;
  Program().SdispB = Control<QCheckBox>("SpecialDisplayCheckBox").isChecked();
  SpecialDisplayChanged = true;
}

void TGeometry2controlForm::SpecialDisplayComboBoxChange(int slot, int index) {
  // Qt reports index -1 when a combo box loses its selection; that must not be stored as a
  // display.
  if (!controlsReady_ || index < 0) return;
  TGeoDisplayOptionsRecord& o = Program();
  // Pointers to the fields, so that the slot picks where the index is stored: slot 2 writes
  // Sdisp2.
  int* displays[] = {&o.Sdisp1, &o.Sdisp2, &o.Sdisp3};
  *displays[slot - 1] = index;
  if (index == 0 || o.SdispB) return;
  // Choosing a display asks for the displays to be shown.
  o.SdispB = true;
  // With the flag down, ticking the box does not run SpecialDisplayCheckBoxClick, so
  // SpecialDisplayChanged is set here instead.
  SetControlsReady(false);
  Control<QCheckBox>("SpecialDisplayCheckBox").setChecked(true);
  SetControlsReady(true);
  SpecialDisplayChanged = true;
}

void TGeometry2controlForm::BuildExamplesPage() {
  ExamplesPanel = new QWidget(GeoTabControl);
  ExamplesPanel->setObjectName("ExamplesPanel");
  auto* page = new QVBoxLayout(ExamplesPanel);
  QStringList items;
  for (const std::string& item : ExampleItems()) items << QString::fromStdString(item);
  auto* examples = new TRadioGroup("Examples", items, 2, ExamplesPanel);
  examples->setObjectName("ExamplesRadioGroup");
  auto* memo = new QPlainTextEdit(ExamplesPanel);
  memo->setObjectName("DefinitionMemo");
  memo->setReadOnly(true);
  memo->setMinimumHeight(120);
  QPushButton* help = NewPageButton(ExamplesPanel, "ExamplesHelpButton", "Help Examples");
  page->addWidget(examples);
  page->addWidget(memo, 1);
  page->addWidget(help, 0, Qt::AlignRight);
  connect(examples, &TRadioGroup::Click, this, &TGeometry2controlForm::ExamplesRadioGroupClick);
  connect(help, &QPushButton::clicked, this, &TGeometry2controlForm::ExamplesHelpButtonClick);
}

// ApplyExample changes the working options and returns the number of the definition to show. Since
// an example may touch options of several pages, the tabs are refreshed afterwards, with the
// handlers held off so that the refresh is not taken for edits.
void TGeometry2controlForm::ExamplesRadioGroupClick() {
  if (!controlsReady_) return;
  const int item = Control<TRadioGroup>("ExamplesRadioGroup").ItemIndex();
  if (item >= 0) ShowDefinition(ApplyExample(item, Working()));
  const bool ready = controlsReady_;
  SetControlsReady(false);
  RefreshAllTabs();
  SetControlsReady(ready);
}

void TGeometry2controlForm::ShowDefinition(int number) {
  std::vector<std::string> lines;
  ShowGeometryDefinition(number, lines);
  auto& memo = Control<QPlainTextEdit>("DefinitionMemo");
  memo.clear();
  for (const std::string& line : lines) memo.appendPlainText(QString::fromStdString(line));
  // Remembered for ExamplesHelpButtonClick, which looks up the help topic by this number and shows
  // a message when there is none.
  DefinitionNumber = number;
}

void TGeometry2controlForm::ExamplesHelpButtonClick() {
  if (const auto topic = ExampleHelpContext(DefinitionNumber))
    ShowHelpTopic(*topic);
  else
    platform::ShowMessage("No Help yet for Definition=" + std::to_string(DefinitionNumber));
}
