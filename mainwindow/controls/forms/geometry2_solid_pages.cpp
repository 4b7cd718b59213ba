// The Solid_Model and Eye-Candy pages of the geometry control dialog: for every part of
// the shaded solid model and of its decorative set (body, frame, cage, helmet, steering
// wheel, other tires, ground) the drawing style, the colours and the sizes, with the
// defaults of the body type; and the solid model's rendering switches, detail level,
// sides, grid and highlighted parts, which change the program's options at once.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "mainwindow/controls/control_dialog_sketch.h"
#include "mainwindow/controls/forms/geometry2_control_form.h"
#include "mainwindow/controls/forms/geometry2_controls.h"
#include "platform/messages.h"

using namespace geometry2;

namespace {

using R = TGeoDisplayOptionsRecord;

constexpr int kSolidModelHelp = 2122;
constexpr int kEyeCandyHelp = 2124;
// This is a ceiling for the minimum height and not a fixed height. In Fit, rows that ask for 200
// get a minimum of 204, while rows that ask for 500 get 300 and the rest is reached by scrolling.
constexpr int kRowsHeight = 300;
// "UprightRight", the longest name in the list below, has exactly 12 letters, so each listed name
// survives the cut. A longer name added to the list would be stored shortened and would no longer
// equal its list entry.
constexpr std::size_t kHighlightNameLength = 12;

// One rendering switch: the object name and caption of its check box, and a pointer to the option
// it drives. Building and showing the page both walk the table, so a new entry is connected and
// refreshed without further code.
struct tSwitch {
  const char* box;
  const char* caption;
  bool R::*field;
};
// The order of the entries is their order on the page, four to a row. The eight entries fill rows
// 0 and 1 of the switches' grid; a ninth would land in row 2, column 0, where the "Grid Size"
// label sits.
const std::array<tSwitch, 8> kSwitches{{{"SolidModelCutawayTireCheckBox", "Cutaway Tire", &R::Cutaway},
                                        {"SolidModelShadeColorsCheckBox", "Shade colors", &R::Shading},
                                        {"SolidModelPerspectiveCheckBox", "Perspective", &R::Perspec},
                                        {"SolidModelShowPanelsCheckBox", "Show panels", &R::Panels},
                                        {"SolidModelOutlineOnlyCheckBox", "Outline Only", &R::NoColor},
                                        {"SolidModelOutlineTireCheckBox", "Outline Tire", &R::NoTire},
                                        {"SolidModelTireCircumCheckBox", "Circumference", &R::Circum},
                                        {"SolidModelDrawGridCheckBox", "Show Grid", &R::Grid}}};

// The position in this array is also the index into SolidHighlightName, when a name is stored as
// well as when it is shown, so the two must keep the same length and order.
const std::array<const char*, 3> kHighlightNameCombos{
    "SolidModelHighlightNameComboBox", "SolidModelHighlightNam2ComboBox", "SolidModelHighlightNam3ComboBox"};

// The list is built at the first call and then kept, so the returned reference stays valid. The
// chosen text itself goes into the options, so changing a spelling here changes what is stored.
const std::vector<std::string>& SolidHighlightNames() {
  static const std::vector<std::string> names{
      "TireRight",  "TireLeft", "UprightRight", "UprightLeft", "LowerAarmR", "LowerAarmL", "UpperAarmR",
      "UpperAarmL", "SpringR",  "SpringL",      "ShockR",      "ShockL",     "PotenR",     "PotenL",
      "HalfsR",     "HalfsL",   "ArbR",         "ArbL",        "SteRackR",   "SteRackL",   "Draglink",
      "LinksR",     "LinksL",   "PivorR",       "PivotL",      "Monoshock",  "RodR",       "RodL"};
  return names;
}

// The position of a caption is the value stored in Detail, 0 for the first to 3 for the last, so
// the order must not change. Both pages use the list for the same option.
const QStringList kDetailLevels{"&0 Basic", "&1 Advanced", "&2 Presentation", "&3 Maximum"};

// The rows of a page in a scrolled box, so that the dialog stays on the screen.
struct tRowArea {
  QScrollArea* scroll;
  QWidget* rows;
  QGridLayout* grid;
  // Once the rows are built: the box shows them whole when they are few.
  void Fit() const { scroll->setMinimumHeight(std::min(kRowsHeight, rows->sizeHint().height() + 4)); }
};
// Makes the scroll area and its inner widget and hands back plain pointers. Qt's parents own the
// objects, so the returned struct may be dropped after building. The caller fills the grid first
// and then calls Fit, which needs the finished size hint.
tRowArea RowArea(QWidget* page, QVBoxLayout* into, const char* name) {
  auto* scroll = new QScrollArea(page);
  // Lets the inner widget grow with the scroll area; otherwise it would keep its own size when the
  // dialog is enlarged.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* rows = new QWidget(scroll);
  rows->setObjectName(name);
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(0, 0, 0, 0);
  scroll->setWidget(rows);
  into->addWidget(scroll, 1);
  return {scroll, rows, grid};
}

}  // namespace

// Creates the page once and connects its handlers. The object names given here are the keys by
// which the showing methods later find the controls, so a renamed control must be renamed there
// too. Qt sends the change signals for values set by code as well, which is why the handlers test
// controlsReady_ before they write an option.
void TGeometry2controlForm::BuildSolidModelPage() {
  SolidModelPanel = new QWidget(GeoTabControl);
  SolidModelPanel->setObjectName("SolidModelPanel");
  auto* page = new QVBoxLayout(SolidModelPanel);
  auto* top = new QGridLayout;
  QComboBox* overall =
      NewTextCombo(SolidModelPanel, "SolidModelComboBox", {"3-D Solid-Model", "2-D Sketch", "Lines only", "None"});
  QComboBox* carType = NewTextCombo(SolidModelPanel, "SolidModelCarTypeComboBox", VehicleItems());
  QPushButton* initialize = NewPageButton(SolidModelPanel, "SolidModelInitializeButton", "&Initialize size parameters");
  top->addWidget(overall, 0, 0);
  top->addWidget(carType, 0, 1);
  top->addWidget(initialize, 0, 2);
  top->addWidget(NewHelpButton(SolidModelPanel, "SolidModelHelpButton", kSolidModelHelp), 0, 3);

  auto* switches = new QGridLayout;
  for (std::size_t k = 0; k < kSwitches.size(); ++k) {
    const tSwitch& s = kSwitches[k];
    QCheckBox* box = NewCheckBox(SolidModelPanel, s.box, s.caption);
    // Row and column follow from the index: k = 5 gives row 1, column 1.
    switches->addWidget(box, static_cast<int>(k) / 4, static_cast<int>(k) % 4);
    // The member pointer is copied into the lambda, so one handler serves each of the boxes and
    // doesn't depend on the loop's reference.
    connect(box, &QCheckBox::toggled, this,
            [this, field = s.field](bool checked) { RenderingSwitchClick(field, checked); });
  }
  auto* gridSize = new TNumberEdit(SolidModelPanel, TNumberEdit::Kind::WholeNumber);
  gridSize->setObjectName("SolidModelGridSizeEdit");
  // The option strings keep a grid of at least one unit.
  gridSize->SetWholeNumberRange(1, INT_MAX);
  gridSize->setFixedWidth(64);
  switches->addWidget(new QLabel("Grid Size", SolidModelPanel), 2, 0);
  switches->addWidget(gridSize, 2, 1);
  top->addLayout(switches, 1, 0, 1, 4);

  auto* detail = new TRadioGroup("Detail Level", kDetailLevels, Qt::Horizontal, SolidModelPanel);
  detail->setObjectName("SolidModelDetailLevelRadioGroup");
  // The index is stored as SolidSide: 0 for both sides, 1 for the right and 2 for the left.
  auto* side = new TRadioGroup("Side", {"Both sides", "Right side", "Left side"}, Qt::Horizontal, SolidModelPanel);
  side->setObjectName("SolidModelSideRadioGroup");
  top->addWidget(detail, 2, 0, 1, 2);
  top->addWidget(side, 2, 2, 1, 2);

  QCheckBox* highlight = NewCheckBox(SolidModelPanel, "SolidModelHighlightCheckBox", "Highlight part");
  top->addWidget(highlight, 3, 0);
  for (std::size_t k = 0; k < kHighlightNameCombos.size(); ++k) {
    QComboBox* names = NewTextCombo(SolidModelPanel, kHighlightNameCombos[k], SolidHighlightNames());
    top->addWidget(names, 3, 1 + static_cast<int>(k));
    connect(names, &QComboBox::currentTextChanged, this,
            [this, k](const QString& text) { SolidHighlightNameChange(static_cast<int>(k), text); });
  }
  QCheckBox* ids = NewCheckBox(SolidModelPanel, "IDpointsCheckBox", "ID point labels");
  auto* idPoint = new QLineEdit(SolidModelPanel);
  idPoint->setObjectName("IDpointEdit");
  top->addWidget(ids, 4, 0);
  top->addWidget(idPoint, 4, 1);
  top->addWidget(NewPageButton(SolidModelPanel, "HomeButton", "Home"), 4, 3);
  page->addLayout(top);
  const tRowArea area = RowArea(SolidModelPanel, page, "DoSolidModelPanel");
  BuildStyleRows(area.rows, area.grid, SolidModelRows(), tStylePage::SolidModel);
  area.Fit();

  connect(overall, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { OverallLevelChange(text, tStylePage::SolidModel); });
  connect(carType, &QComboBox::currentTextChanged, this,
          [this, carType] { CarTypeComboBoxChange(carType, "SolidModelCarTypeComboBox", tStylePage::SolidModel); });
  connect(initialize, &QPushButton::clicked, this, [this] { InitializeSizesClick(tStylePage::SolidModel); });
  connect(gridSize, &TNumberEdit::ValueEdited, this, [this](double value) {
    // The range set above ends at INT_MAX, so a value within it fits the cast. The new size is
    // stored without marking the model as changed and without redrawing the preview.
    if (controlsReady_) Program().Size = static_cast<int>(value);
  });
  connect(detail, &TRadioGroup::Click, this, [this, detail] { DetailLevelClick(detail); });
  connect(side, &TRadioGroup::Click, this, [this, side] {
    // Choosing the side already in force ends here, which spares a needless rebuild of the model.
    if (!controlsReady_ || Program().SolidSide == side->ItemIndex()) return;
    Program().SolidSide = side->ItemIndex();
    SolidModelChanged = true;
    // Without an edit surface there is nothing to redraw; the flag set above is then the one trace
    // of the change, beside the option itself.
    if (Preview.EditSurfaceExists) RegenEdit();
  });
  connect(highlight, &QCheckBox::toggled, this, [this](bool checked) {
    if (controlsReady_) Program().SolidHighlight = checked;
  });
  connect(ids, &QCheckBox::toggled, this, [this](bool checked) {
    // The point labels belong to the working options, unlike the rendering switches above, which
    // go straight to Program().
    if (controlsReady_) Working().pShowID = checked;
  });
  connect(idPoint, &QLineEdit::textChanged, this, [this, idPoint](const QString& text) {
    if (!controlsReady_) return;
    // A "|" would cut the settings' string that keeps the letters.
    const bool kept = !text.contains('|');
    PaintEntry(idPoint, kept);
    // A refused text leaves the last accepted one in place: after "AB", typing "AB|" marks the
    // entry and the option remains "AB".
    if (kept) Working().IDpoint = text.toStdString();
  });
}

void TGeometry2controlForm::BuildEyeCandyPage() {
  EyeCandyPanel = new QWidget(GeoTabControl);
  EyeCandyPanel->setObjectName("EyeCandyPanel");
  auto* page = new QVBoxLayout(EyeCandyPanel);
  auto* top = new QGridLayout;
  QComboBox* overall =
      NewTextCombo(EyeCandyPanel, "EyeCandyComboBox", {"3-D Solid Model", "2-D Sketch", "Lines only", "None"});
  QComboBox* carType = NewTextCombo(EyeCandyPanel, "EyeCandyCarTypeComboBox", VehicleItems());
  QPushButton* initialize = NewPageButton(EyeCandyPanel, "EyeCandyInitializeButton", "&Initialize size parameters");
  auto* detail = new TRadioGroup("Detail Level", kDetailLevels, Qt::Horizontal, EyeCandyPanel);
  detail->setObjectName("EyeCandyDetailLevelRadioGroup");
  QCheckBox* strip = NewCheckBox(EyeCandyPanel, "EyeCandyStripCheckBox", "Strip pixels");
  top->addWidget(overall, 0, 0);
  top->addWidget(carType, 0, 1);
  top->addWidget(initialize, 0, 2);
  top->addWidget(NewHelpButton(EyeCandyPanel, "EyeCandyHelpButton", kEyeCandyHelp), 0, 3);
  top->addWidget(detail, 1, 0, 1, 3);
  top->addWidget(strip, 1, 3);
  page->addLayout(top);
  const tRowArea area = RowArea(EyeCandyPanel, page, "DoEyeCandyPanel");
  BuildStyleRows(area.rows, area.grid, EyeCandyRows(), tStylePage::EyeCandy);
  area.Fit();

  connect(overall, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { OverallLevelChange(text, tStylePage::EyeCandy); });
  connect(carType, &QComboBox::currentTextChanged, this,
          [this, carType] { CarTypeComboBoxChange(carType, "EyeCandyCarTypeComboBox", tStylePage::EyeCandy); });
  connect(initialize, &QPushButton::clicked, this, [this] { InitializeSizesClick(tStylePage::EyeCandy); });
  connect(detail, &TRadioGroup::Click, this, [this, detail] { DetailLevelClick(detail); });
  connect(strip, &QCheckBox::toggled, this, [this](bool checked) {
    if (controlsReady_) Program().StripPixels = checked;
  });
}

// Sets the two lists at the top of the page, overall level and body type, which ShowSolidModelTab
// leaves alone. A level without a text leaves its list as it was; an unknown body type is reported
// in a message.
void TGeometry2controlForm::InitComboSolidModel() {
  // The flag is saved and put back instead of being set to true at the end, so a call made while
  // another method is filling controls doesn't switch the handlers on too early.
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const TGeoDisplayOptionsRecord& o = Working();
  Control<QComboBox>("SolidModelCarTypeComboBox").setEnabled(o.Sketch > 0);
  Control<QWidget>("DoSolidModelPanel").setEnabled(o.Sketch > 0);
  if (const auto text = OverallLevelText(o.Sketch)) ShowText(&Control<QComboBox>("SolidModelComboBox"), *text);
  if (const auto item = VehicleItemIndex(o.Vehicle))
    ShowText(&Control<QComboBox>("SolidModelCarTypeComboBox"), VehicleItems()[static_cast<std::size_t>(*item)]);
  else
    platform::ShowMessage("Geo2dialog  InitComboSolidModel unknown Vehicle_Type " + std::to_string(o.Vehicle));
  SetControlsReady(ready);
}

// Refreshes the page from two records: the rows and point labels from the working options, and the
// switches, grid size, highlighting, detail and side from the program's. When propagate_ is set,
// the call to ShowStyleRows also writes the overall level into the rows' options.
void TGeometry2controlForm::ShowSolidModelTab() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const TGeoDisplayOptionsRecord& o = Working();
  const TGeoDisplayOptionsRecord& program = Program();
  Control<QComboBox>("SolidModelCarTypeComboBox").setEnabled(o.Sketch > 0);
  // Disabling the container disables the rows inside it, whatever their own state.
  Control<QWidget>("DoSolidModelPanel").setEnabled(o.Sketch > 0);
  Control<QCheckBox>("IDpointsCheckBox").setChecked(o.pShowID);
  ShowStyleRows(tStylePage::SolidModel);
  for (const tSwitch& s : kSwitches) Control<QCheckBox>(s.box).setChecked(program.*s.field);
  Control<TNumberEdit>("SolidModelGridSizeEdit").ShowValue(program.Size, QString::number(program.Size));
  Control<QCheckBox>("SolidModelHighlightCheckBox").setChecked(program.SolidHighlight);
  for (std::size_t k = 0; k < kHighlightNameCombos.size(); ++k)
    ShowText(&Control<QComboBox>(kHighlightNameCombos[k]), program.SolidHighlightName[k]);
  Control<TRadioGroup>("SolidModelDetailLevelRadioGroup").SetItemIndex(program.Detail);
  Control<TRadioGroup>("SolidModelSideRadioGroup").SetItemIndex(program.SolidSide);
  SetControlsReady(ready);
}

void TGeometry2controlForm::InitComboEyeCandy() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  const TGeoDisplayOptionsRecord& o = Working();
  Control<QComboBox>("EyeCandyCarTypeComboBox").setEnabled(o.Sketch > 0);
  Control<QWidget>("DoEyeCandyPanel").setEnabled(o.Sketch > 0);
  if (const auto text = OverallLevelText(o.SkCandy)) ShowText(&Control<QComboBox>("EyeCandyComboBox"), *text);
  if (const auto item = VehicleItemIndex(o.Vehicle))
    ShowText(&Control<QComboBox>("EyeCandyCarTypeComboBox"), VehicleItems()[static_cast<std::size_t>(*item)]);
  else
    platform::ShowMessage("Geo2dialog  InitComboEyeCandy unknown Vehicle_Type " + std::to_string(o.Vehicle));
  SetControlsReady(ready);
}

// The level tested here is the member candyLevel_, not SkCandy in the options, so candyLevel_ must
// hold the current level before the call.
void TGeometry2controlForm::ShowEyeCandyTab() {
  const bool ready = controlsReady_;
  SetControlsReady(false);
  Control<QComboBox>("EyeCandyCarTypeComboBox").setEnabled(candyLevel_ > 0);
  Control<QWidget>("DoEyeCandyPanel").setEnabled(candyLevel_ > 0);
  ShowStyleRows(tStylePage::EyeCandy);
  Control<TRadioGroup>("EyeCandyDetailLevelRadioGroup").SetItemIndex(Program().Detail);
  Control<QCheckBox>("EyeCandyStripCheckBox").setChecked(Program().StripPixels);
  SetControlsReady(ready);
}

// Takes a new overall level and passes it to the rows by way of the page's show method. On the
// solid-model page the level is Sketch itself, which the Sketch page's rows follow too; on the
// eye-candy page it is candyLevel_. A text that names no level is reported, and the method goes on
// with the level as it was.
void TGeometry2controlForm::OverallLevelChange(const QString& text, tStylePage page) {
  if (!controlsReady_ || text.isEmpty()) return;
  const bool candy = page == tStylePage::EyeCandy;
  TGeoDisplayOptionsRecord& o = Working();
  // A reference, so the assignment below changes the chosen variable itself; the copy in SkCandy
  // or SkPrime is brought into line afterwards.
  int& level = candy ? candyLevel_ : o.Sketch;
  if (const auto chosen = OverallLevelOf(text.toStdString(), 'L'))
    level = *chosen;
  else
    platform::ShowMessage(std::string("Geo2dialog  unknown  ") + (candy ? "EyeCandyComboBox " : "SolidModelComboBox ") +
                          text.toStdString());
  (candy ? o.SkCandy : o.SkPrime) = level;
  if (level == 3) SolidModelChanged = true;
  // While this is set, ShowStyleRow overwrites the option of each row it shows. At level 2 the
  // page's rows all become 2; at level 0 they are merely disabled and keep their styles for later.
  propagate_ = level > 0;
  if (candy)
    ShowEyeCandyTab();
  else
    ShowSolidModelTab();
  // Must be cleared again, or the next change of a single row would be overwritten by the overall
  // level.
  propagate_ = false;
}

void TGeometry2controlForm::RenderingSwitchClick(bool TGeoDisplayOptionsRecord::*field, bool checked) {
  if (!controlsReady_) return;
  Program().*field = checked;
  // The grid is drawn over the model as it stands.
  if (field != &TGeoDisplayOptionsRecord::Grid) SolidModelChanged = true;
  // This runs for the grid switch too, so the grid appears or disappears at once although the
  // model isn't marked as changed.
  if (Preview.EditSurfaceExists) RegenEdit();
}

// Stores the name for highlight k and switches highlighting on when a name is chosen while it is
// off. An empty text is stored as well, which clears the name, but leaves the switch alone.
void TGeometry2controlForm::SolidHighlightNameChange(int k, const QString& text) {
  if (!controlsReady_) return;
  TGeoDisplayOptionsRecord& o = Program();
  // The cut counts bytes of the UTF-8 text, not characters.
  o.SolidHighlightName[static_cast<std::size_t>(k)] = text.toStdString().substr(0, kHighlightNameLength);
  if (text.isEmpty() || o.SolidHighlight) return;
  // Naming a part asks for it to be highlighted.
  o.SolidHighlight = true;
  // Keeps the check box's own handler quiet while the box is ticked to match the option set above.
  // Setting the flag to true afterwards is right because the method returns at its top when it is
  // false.
  SetControlsReady(false);
  Control<QCheckBox>("SolidModelHighlightCheckBox").setChecked(true);
  SetControlsReady(true);
}
