/*
 * Runs the quick 3-D window: its controls write angles, scale and centre into the shared
 * Quick3dView, and DrawViews turns that state into the listing, the turned coordinates and a
 * repaint. The constructor builds and connects the controls, and FormActivate fills them for the
 * data at hand. An angle has an edit and a scroll bar, so a change in one is copied to the other
 * under a tNotReady guard, which keeps the handlers that test ready_ from answering. The four
 * selected points are copies in the view state, set by number, by coordinates or from the turned
 * frame.
 */
#include "body/forms/quick3d_form.h"

#include <cmath>

#include "core/forms/get_real_form.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kMinimumWidth = 648;
constexpr int kMinimumHeight = 480;
constexpr double kAngleStep = 5.0;

// The handlers act only while the form is ready; writing its own controls clears it.
class tNotReady {
public:
  // Keeps the earlier state, so a guard opened inside another, or while the form is still loading,
  // puts back what it found and does not switch the handlers on too early.
  explicit tNotReady(bool& ready) : ready_(ready), was_(ready) { ready_ = false; }
  ~tNotReady() { ready_ = was_; }
  tNotReady(const tNotReady&) = delete;
  tNotReady& operator=(const tNotReady&) = delete;

private:
  bool& ready_;
  bool was_;
};

QString Fixed(double value, int decimals) { return QString::fromStdString(FixedPointText(value, 8, decimals)); }

// The scale written by its up-down keeps three significant decimals for small scales.
int ScaleDecimals(double scale) {
  const double size = std::fabs(scale);
  // A scale of 0.0045 gets 4 decimals, while 0.01 itself still gets 3. The sign plays no part,
  // because the size is compared.
  return size < 0.0001 ? 6 : size < 0.001 ? 5 : size < 0.01 ? 4 : 3;
}

// The home views: menu caption, combo key, reset, elevation, rotation.
struct tHomeView {
  const char* menuName;
  const char* caption;
  const char* key;
  bool reset;
  double elevation, rotation;
};
// The row number is what the menu actions and the combo box search pass to ViewHomeMenuClick. A
// key is the upper-case start of the matching combo entry, so a renamed entry needs its key
// changed too.
constexpr tHomeView kHomeViews[] = {
    {"ViewStandardMenu", "S&tandard view", "STAN", true, 0, 0},
    {"ViewRearMenu", "&Rear view", "REAR", false, 0, 0},
    {"ViewSideMenu", "S&ide view", "SIDE", false, 0, 90},
    {"ViewPlanMenu", "&Plan (top) view", "PLAN", false, 90, 0},
    {"ViewOffsetMenu", "&Offset view", "OFFS", false, 20, 30},
};

// The values asked for by the menu's prompts.
enum tPromptValue { kElevationValue, kRotationValue, kScaleValue, kXcenterValue, kYcenterValue, kZcenterValue };
struct tPrompt {
  const char* menuName;
  const char* caption;
  const char* title;
  const char* description;
};
// Indexed by tPromptValue, so the rows must stay in the order of that enumeration; the constructor
// also passes the row number on as the prompt value.
constexpr tPrompt kPrompts[] = {
    {"ViewElevationMenu", "&Elevation", "Get 3-D Elevation angle", "Current Elevation angle is "},
    {"ViewRotationMenu", "&Rotation", "Get 3-D Rotation angle", "Current Rotation angle is "},
    {"ViewScaleMenu", "&Scale", "Get 3-D Scale factor", "Current Scale factor is "},
    {"ViewXcenterMenu", "&X center", "Get 3-D X-center", "Current X-center is "},
    {"ViewYcenterMenu", "&Y center", "Get 3-D Y-center", "Current Y-center is "},
    {"ViewZcenterMenu", "&Z center", "Get 3-D Z-center", "Current Z-center is "},
};

// Returns a reference into the shared view state, so assigning to the result moves the view
// centre. Axis 0 is X, 1 is Y, and other values give Z.
double& CenterOf(int axis) {
  tCoordVector& c = Quick3dView.Center;
  return axis == 0 ? c.X : axis == 1 ? c.Y : c.Z;
}

double& Coordinate(tCoordVector& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

int ScrollPosition(double value) { return ClampPixel(value); }

}  // namespace

// Builds the controls in code and connects them. ready_ is still false here, so a handler that
// tests it ignores signals raised during the building; FormActivate switches them on. Places that
// depend on the window size are left to ArrangeControls.
TQuick3dForm::TQuick3dForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("Quick3dForm");
  setWindowTitle("Quick 3-D View");
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* viewMenu = MainMenu1->addMenu("&View");
  const auto addAction = [](QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  for (int i = 0; i < 6; ++i) {
    // Sets the elevation, rotation and scale prompts apart from the three centre prompts, which
    // begin at index 3.
    if (i == 3) viewMenu->addSeparator();
    connect(addAction(viewMenu, kPrompts[i].menuName, kPrompts[i].caption), &QAction::triggered, this,
            [this, i] { ViewValueMenuClick(i); });
  }
  viewMenu->addSeparator();
  for (int row = 0; row < 5; ++row)
    connect(addAction(viewMenu, kHomeViews[row].menuName, kHomeViews[row].caption), &QAction::triggered, this,
            [this, row] { ViewHomeMenuClick(row); });
  QMenu* doneMenu = MainMenu1->addMenu("Done");
  connect(addAction(doneMenu, "DoneDoneMenu", "&Done"), &QAction::triggered, this, &TQuick3dForm::DoneDoneMenuClick);

  ClientArea = new QWidget(this);
  ClientArea->setObjectName("ClientArea");
  QWidget* client = ClientArea;

  DoneButton = new QPushButton("&Done", client);
  DoneButton->setObjectName("DoneButton");
  DoneButton->setToolTip("Leave Quick 3-D viewer");
  DoneButton->setAutoDefault(false);
  DoneButton->resize(75, 25);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, &TQuick3dForm::DoneButtonClick);
  FourViewButton = new QPushButton("View", client);
  FourViewButton->setObjectName("FourViewButton");
  FourViewButton->setAutoDefault(false);
  FourViewButton->resize(75, 25);
  connect(FourViewButton, &QPushButton::clicked, this, &TQuick3dForm::FourViewButtonClick);
  OptionRadioGroup = new TRadioGroup("Option", {"Original", "Rotate", "Special"}, Qt::Vertical, client);
  OptionRadioGroup->setObjectName("OptionRadioGroup");
  OptionRadioGroup->resize(80, 100);
  connect(OptionRadioGroup, &TRadioGroup::Click, this, &TQuick3dForm::OptionRadioGroupClick);

  ListBox1 = new QListWidget(client);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setFont(platform::FixedPitchFont());
  PaintBox1 = new TPaintBox(client);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { PaintBox1Paint(canvas); };

  const auto scrollBar = [client](const char* name, Qt::Orientation orientation) {
    auto* bar = new QScrollBar(orientation, client);
    bar->setObjectName(name);
    // Whole degrees, half a turn either way. Qt holds a bar's value inside this range, so an angle
    // of 200 stays 200 in the view state while its bar stands at 180.
    bar->setRange(-180, 180);
    return bar;
  };
  ElevationScrollBar = scrollBar("ElevationScrollBar", Qt::Vertical);
  RotationScrollBar = scrollBar("RotationScrollBar", Qt::Horizontal);
  SpinScrollBar = scrollBar("SpinScrollBar", Qt::Vertical);
  connect(ElevationScrollBar, &QScrollBar::valueChanged, this, &TQuick3dForm::ElevationScrollBarChange);
  connect(RotationScrollBar, &QScrollBar::valueChanged, this, &TQuick3dForm::RotationScrollBarChange);
  connect(SpinScrollBar, &QScrollBar::valueChanged, this, &TQuick3dForm::SpinScrollBarChange);

  // The view values along the bottom panel: label above each edit, up-downs beside.
  ViewPanel = new QWidget(client);
  ViewPanel->setObjectName("ViewPanel");
  int x = 0;
  // Puts the next edit at x and moves x on by 62, so the order of the calls below is the order on
  // the panel from left to right. Both helpers share x by reference.
  const auto edit = [this, &x](const char* name, const char* caption, const char* hint = "") {
    auto* label = new QLabel(caption, ViewPanel);
    label->move(x, 2);
    auto* e = new TNumberEdit(ViewPanel);
    e->setObjectName(name);
    e->setToolTip(hint);
    e->setGeometry(x, 20, 60, 22);
    x += 62;
    return e;
  };
  const auto upDown = [this, &x](const char* name, Qt::Orientation orientation) {
    auto* u = new TUpDown(orientation, ViewPanel);
    u->setObjectName(name);
    u->move(x, orientation == Qt::Vertical ? 16 : 22);
    x += u->width() + 6;
    return u;
  };
  ElevationEdit = edit("ElevationEdit", "Elevation");
  ElevationUpDown = upDown("ElevationUpDown", Qt::Vertical);
  RotationEdit = edit("RotationEdit", "Rotation");
  RotationUpDown = upDown("RotationUpDown", Qt::Horizontal);
  SpinEdit = edit("SpinEdit", "Spin angle");
  x += 6;
  ScaleEdit = edit("ScaleEdit", "Scale");
  ScaleUpDown = upDown("ScaleUpDown", Qt::Vertical);
  const char* centerNames[3][4] = {{"XcenterEdit", "XcenterUpDown", "X center", "Select viewing fore-aft"},
                                   {"YcenterEdit", "YcenterUpDown", "Y center", "Select viewing width"},
                                   {"ZcenterEdit", "ZcenterUpDown", "Z center", "Select viewing height"}};
  for (int axis = 0; axis < 3; ++axis) {
    CenterEdits[axis] = edit(centerNames[axis][0], centerNames[axis][2], centerNames[axis][3]);
    CenterUpDowns[axis] = upDown(centerNames[axis][1], Qt::Vertical);
    connect(CenterEdits[axis], &TNumberEdit::ValueEdited, this, [this, axis](double v) { CenterEditChange(axis, v); });
    connect(CenterUpDowns[axis], &TUpDown::Click, this, [this, axis](bool up) { CenterUpDownClick(axis, up); });
  }
  ViewComboBox = new QComboBox(ViewPanel);
  ViewComboBox->setObjectName("ViewComboBox");
  ViewComboBox->setEditable(true);
  // Each typed letter is looked up as it stands: no completion, no new items.
  ViewComboBox->setCompleter(nullptr);
  ViewComboBox->setInsertPolicy(QComboBox::NoInsert);
  ViewComboBox->addItems({"Standard", "Rear view", "Side view", "Plan view", "Offset view"});
  ViewComboBox->setGeometry(x, 20, 104, 22);
  // Connected after the items are added, because adding the first one already changes the current
  // text and would raise the signal.
  connect(ViewComboBox, &QComboBox::currentTextChanged, this, &TQuick3dForm::ViewComboBoxChange);

  connect(ElevationEdit, &TNumberEdit::ValueEdited, this, &TQuick3dForm::ElevationEditChange);
  connect(RotationEdit, &TNumberEdit::ValueEdited, this, &TQuick3dForm::RotationEditChange);
  connect(SpinEdit, &TNumberEdit::ValueEdited, this, &TQuick3dForm::SpinEditChange);
  connect(ScaleEdit, &TNumberEdit::ValueEdited, this, &TQuick3dForm::ScaleEditChange);
  connect(ElevationUpDown, &TUpDown::Click, this, &TQuick3dForm::ElevationUpDownClick);
  connect(RotationUpDown, &TUpDown::Click, this, &TQuick3dForm::RotationUpDownClick);
  connect(ScaleUpDown, &TUpDown::Click, this, &TQuick3dForm::ScaleUpDownClick);

  // The four selectable points: a row of choice, label and check box, and a row of
  // their coordinates and of the same in the turned frame.
  const char* checkCaptions[kSelectedPoints] = {"Origin point", "Direct point", "Attach point", ""};
  const char axisLetters[3] = {'x', 'y', 'z'};
  for (int k = 0; k < kSelectedPoints; ++k) {
    // Each point takes 56 pixels. For k = 3 the first row starts at 172 and the coordinate row at
    // 198, ending at 220, above the scroll bars and drawing that start at 240.
    const int top = 4 + 56 * k;
    const std::string n = std::to_string(k);
    PointCheckBoxes[k] = new QCheckBox(checkCaptions[k], client);
    PointCheckBoxes[k]->setObjectName(QString::fromStdString("Point" + n + "CheckBox"));
    PointCheckBoxes[k]->setGeometry(8, top, 100, 22);
    PointComboBoxes[k] = new QComboBox(client);
    PointComboBoxes[k]->setObjectName(QString::fromStdString("Point" + n + "ComboBox"));
    PointComboBoxes[k]->setEditable(true);
    PointComboBoxes[k]->setCompleter(nullptr);
    PointComboBoxes[k]->setInsertPolicy(QComboBox::NoInsert);
    PointComboBoxes[k]->setGeometry(112, top, 240, 22);
    connect(PointComboBoxes[k], &QComboBox::currentTextChanged, this,
            [this, k](const QString& text) { PointComboBoxChange(k, text); });
    PointCharEdits[k] = new QLineEdit(client);
    PointCharEdits[k]->setObjectName(QString::fromStdString("Point" + n + "charEdit"));
    PointCharEdits[k]->setGeometry(358, top, 30, 22);
    for (int axis = 0; axis < 3; ++axis) {
      const std::string letter(1, axisLetters[axis]);
      PointEdits[k][axis] = new TNumberEdit(client);
      PointEdits[k][axis]->setObjectName(QString::fromStdString("Point" + n + letter + "Edit"));
      PointEdits[k][axis]->setGeometry(8 + 64 * axis, top + 26, 62, 22);
      connect(PointEdits[k][axis], &TNumberEdit::ValueEdited, this,
              [this, k, axis](double v) { PointEditChange(k, axis, v); });
      TransEdits[k][axis] = new TNumberEdit(client);
      TransEdits[k][axis]->setObjectName(QString::fromStdString("Trans" + n + letter + "Edit"));
      // The turned coordinates stand right of the plain ones; the last edit ends at 204 + 128 + 62
      // = 394, just short of the list box at 400.
      TransEdits[k][axis]->setGeometry(204 + 64 * axis, top + 26, 62, 22);
      connect(TransEdits[k][axis], &TNumberEdit::ValueEdited, this, [this, k](double) { TransEditChange(k); });
    }
  }
  // Only the first box has a handler: checking it makes point 0 the view centre.
  connect(PointCheckBoxes[0], &QCheckBox::toggled, this, &TQuick3dForm::Point0CheckBoxClick);

  resize(kMinimumWidth, kMinimumHeight);
}

// Gives the drawing and listing code a valid object even when Data was not set, so the callers
// need no null test. The static empty data is shared by all forms of this class.
const tQuick3dData& TQuick3dForm::Shown() const {
  static const tQuick3dData kNoData;
  return Data ? *Data : kNoData;
}

void TQuick3dForm::FormResize() { ArrangeControls(); }

void TQuick3dForm::ArrangeControls() {
  // The controls lie below the menu; their places follow the window's whole size.
  const int menu = MainMenu1->sizeHint().height();
  MainMenu1->setGeometry(0, 0, width(), menu);
  ClientArea->setGeometry(0, menu, width(), std::max(height() - menu, 0));
  const int W = width(), H = height();
  // A window smaller than the fixed margins would give negative extents; they become 0. At height
  // 480 the drawing is 80 high, at 380 it would be 0 instead of -20.
  const auto size = [](int extent) { return std::max(extent, 0); };
  DoneButton->move(W - 88, 8);
  FourViewButton->move(W - 88, 40);
  OptionRadioGroup->move(W - 88, 72);
  ElevationScrollBar->setGeometry(8, 240, 17, size(H - 400));
  RotationScrollBar->setGeometry(32, H - 152, size(W - 88), 25);
  SpinScrollBar->setGeometry(W - 48, 240, 25, size(H - 400));
  ListBox1->setGeometry(400, 0, size(W - 496), 225);
  PaintBox1->setGeometry(32, 240, size(W - 88), size(H - 400));
  // H is the whole window height, but these places count from below the menu. The panel ends at H
  // - 63, which leaves 63 pixels to take up the menu's height.
  ViewPanel->setGeometry(8, H - 112, size(W - 24), 49);
}

// Prepares the window for the data at each activation. The order counts: the controls get their
// sizes first, then the ranges and home scale are found, then SetView applies them, and the single
// drawing comes last.
void TQuick3dForm::FormActivate() {
  CentreOnScreen();
  ready_ = false;
  ArrangeControls();
  const tQuick3dData& data = Shown();
  tQuick3dViewState& state = Quick3dView;
  for (QComboBox* combo : PointComboBoxes) combo->clear();
  // NumberPoints is the highest point number, not a count: with NumberPoints 4 the entries are 0
  // to 4. The range test in PointComboBoxChange follows the same rule.
  for (std::int32_t i = 0; i <= data.NumberPoints; ++i)
    for (QComboBox* combo : PointComboBoxes)
      combo->addItem(QString::fromStdString(Quick3dPointEntry(i, data.Points[i])));
  // Adding the first item selects it; going back to no selection keeps the boxes from naming a
  // point that was not chosen.
  for (QComboBox* combo : PointComboBoxes) combo->setCurrentIndex(-1);
  FindQuick3dRanges(data, state);
  // Needs the paint box size that ArrangeControls has just set, and must come before SetView(true,
  // ...), which copies HomeScale into Scale.
  state.HomeScale = Quick3dHomeScale(state, PaintBox1->width(), PaintBox1->height());

  state.FourViews = false;
  FourViewButton->setText("&4 views");
  state.OptionMode = kQuickOptionOriginal;
  state.SpecialOrder = false;
  OptionRadioGroup->SetItemIndex(kQuickOptionOriginal);
  ElevationScrollBar->setValue(-ScrollPosition(state.Elevation));
  RotationScrollBar->setValue(ScrollPosition(state.Rotation));
  state.Spin = 0.0;
  SpinEdit->ShowValue(0.0, " 0.0");
  SpinScrollBar->setValue(0);
  SetView(true, false, 0.0, 0.0);

  // Assigned at each activation, so points chosen in an earlier showing do not come back.
  state.SelectedPoints = {tCoordVector{5.424, 3.436, 18.036}, tCoordVector{17.894, 2.625, 22.618},
                          tCoordVector{17.894, 2.625, 22.618}, tCoordVector{0.066, 29.877, 6.313}};
  for (int k = 0; k < kSelectedPoints; ++k) {
    PointCharEdits[k]->setText(QString::number(k));
    PointCheckBoxes[k]->setChecked(false);
    ShowPoint(k);
  }
  ready_ = true;
  // SetView was told not to redraw, because the listing also uses the selected points and their
  // labels, which are filled in only after it.
  DrawViews();
}

// Sets the two angles, and with reset also goes back to the home scale and the middle of the data.
// Without reset the zoom and centre stay, so the plan view just turns the picture to elevation 90,
// rotation 0. The spin angle is left as it is in both cases.
void TQuick3dForm::SetView(bool reset, bool redraw, double elevation, double rotation) {
  {
    tNotReady guard(ready_);
    tQuick3dViewState& state = Quick3dView;
    state.Elevation = elevation;
    ShowAngle(ElevationEdit, elevation);
    state.Rotation = rotation;
    ShowAngle(RotationEdit, rotation);
    if (reset) {
      state.Scale = state.HomeScale;
      ScaleEdit->ShowValue(state.Scale, Fixed(state.Scale, 3));
      state.Center = Quick3dRangeMiddle(state);
      for (int axis = 0; axis < 3; ++axis) CenterEdits[axis]->ShowValue(CenterOf(axis), Fixed(CenterOf(axis), 1));
    }
  }
  if (redraw) DrawViews();
  // Unlike a guard, this leaves the form ready whatever it was before, so the statements after the
  // SetView call in FormActivate run with the handlers on.
  ready_ = true;
}

// Refreshes all output from the view state. The listing is computed once and feeds both the list
// box and the turned coordinates; the picture is only requested here and drawn when Qt delivers
// the paint event.
void TQuick3dForm::DrawViews() {
  const tQuick3dListing listing = Quick3dListing(Shown(), Quick3dView, SelectedLabels());
  ListBox1->clear();
  for (const std::string& line : listing.Lines) ListBox1->addItem(QString::fromStdString(line));
  // In the Original option the turned edits keep what they last showed. Writing them needs the
  // guard, since an accepted change in one of them would set the selected point again.
  if (Quick3dView.OptionMode >= kQuickOptionRotate) {
    tNotReady guard(ready_);
    for (int k = 0; k < kSelectedPoints; ++k) {
      const tViewCoordinates& t = listing.Trans[k];
      // The x, y and z edits hold depth, horizontal and vertical in that order. ApplyTranslation
      // reads them back in the same order, so the two must change together.
      const double values[3] = {t.Depth, t.Horizontal, t.Vertical};
      for (int axis = 0; axis < 3; ++axis) TransEdits[k][axis]->ShowValue(values[axis], Fixed(values[axis], 3));
    }
  }
  PaintBox1->update();
}

// Reads the label edits afresh for each listing and each paint. They have no change handler of
// their own, so a new label appears with the next drawing.
std::array<std::string, kSelectedPoints> TQuick3dForm::SelectedLabels() const {
  std::array<std::string, kSelectedPoints> labels;
  for (int k = 0; k < kSelectedPoints; ++k) labels[k] = PointCharEdits[k]->text().toStdString();
  return labels;
}

void TQuick3dForm::ShowAngle(TNumberEdit* edit, double value) { edit->ShowValue(value, Fixed(value, 1)); }

void TQuick3dForm::ShowPoint(int k) {
  tCoordVector& p = Quick3dView.SelectedPoints[k];
  for (int axis = 0; axis < 3; ++axis)
    PointEdits[k][axis]->ShowValue(Coordinate(p, axis), Fixed(Coordinate(p, axis), 3));
}

void TQuick3dForm::FourViewButtonClick() {
  Quick3dView.FourViews = !Quick3dView.FourViews;
  // The caption names what the next click will give, not what is shown now.
  FourViewButton->setText(Quick3dView.FourViews ? "&1 view" : "&4 views");
  DrawViews();
}

void TQuick3dForm::OptionRadioGroupClick() {
  if (!ready_) return;
  const int mode = OptionRadioGroup->ItemIndex();
  // Ignores an index outside the three options, such as one that stands for no choice, so
  // OptionMode keeps its last valid value.
  if (mode < kQuickOptionOriginal || mode > kQuickOptionSpecial) return;
  Quick3dView.OptionMode = mode;
  Quick3dView.SpecialOrder = mode == kQuickOptionSpecial;
  DrawViews();
}

void TQuick3dForm::ViewComboBoxChange(const QString& text) {
  if (!ready_) return;
  const std::string typed = text.toStdString();
  const std::string upper = UpperCaseText(typed);
  for (int row = 0; row < 5; ++row) {
    // The start of the text decides, in any letter case: "Offset view" becomes "OFFSET VIEW",
    // begins with OFFS and gives row 4. Text that begins with none of the keys ends in the message
    // below.
    if (upper.starts_with(kHomeViews[row].key)) {
      ViewHomeMenuClick(row);
      return;
    }
  }
  platform::ShowMessage("RazOvuva has unknown HomeComboBox.Text=\"" + typed + "\"");
}

void TQuick3dForm::ViewHomeMenuClick(int row) {
  const tHomeView& view = kHomeViews[row];
  SetView(view.reset, true, view.elevation, view.rotation);
}

void TQuick3dForm::ViewValueMenuClick(int value) {
  tQuick3dViewState& state = Quick3dView;
  // Points at the state value the prompt is about. Values from kXcenterValue on become an axis
  // number: kYcenterValue is 4, less 3 gives axis 1, the Y centre.
  double* target = value == kElevationValue  ? &state.Elevation
                   : value == kRotationValue ? &state.Rotation
                   : value == kScaleValue    ? &state.Scale
                                             : &CenterOf(value - kXcenterValue);
  TGetRealForm prompt(this);
  prompt.CaptionText = kPrompts[value].title;
  prompt.DescripText = kPrompts[value].description + RealToText10(*target);
  prompt.Value = *target;
  platform::ShowModal(prompt);
  // The state is written only after an accepted prompt, so leaving it otherwise changes nothing
  // and draws nothing.
  if (!prompt.Accepted) return;
  *target = prompt.Value;
  {
    // Without the guard the scroll bar would answer with its whole-degree position and overwrite
    // an entered angle such as 12.5.
    tNotReady guard(ready_);
    switch (value) {
      case kElevationValue:
        ShowAngle(ElevationEdit, *target);
        // A vertical scroll bar counts downwards, so the sign is turned: elevation 30 puts the bar
        // at -30, above its middle.
        ElevationScrollBar->setValue(-ScrollPosition(*target));
        break;
      case kRotationValue:
        ShowAngle(RotationEdit, *target);
        RotationScrollBar->setValue(ScrollPosition(*target));
        break;
      case kScaleValue: ScaleEdit->ShowValue(*target, Fixed(*target, 3)); break;
      default: CenterEdits[value - kXcenterValue]->ShowValue(*target, Fixed(*target, 3)); break;
    }
  }
  DrawViews();
}

void TQuick3dForm::DoneButtonClick() { CloseForm(); }

void TQuick3dForm::DoneDoneMenuClick() { CloseForm(); }

void TQuick3dForm::PaintBox1Paint(platform::Canvas& canvas) {
  canvas.font.name = "Terminal";
  // Uses the state at the time of painting, so a repaint after the window was covered needs no
  // stored picture.
  DrawQuick3dViews(Shown(), Quick3dView, SelectedLabels(), canvas, PaintBox1->width(), PaintBox1->height());
}

// Binds the state value by reference together with its controls, so SetAngle can serve all three
// angles. The sign -1 matches the negation in ElevationScrollBarChange; the two must agree or the
// bar and the angle would run against each other.
TQuick3dForm::tAngleControls TQuick3dForm::ElevationControls() {
  return {Quick3dView.Elevation, ElevationEdit, ElevationScrollBar, -1};
}

TQuick3dForm::tAngleControls TQuick3dForm::RotationControls() {
  return {Quick3dView.Rotation, RotationEdit, RotationScrollBar, 1};
}

TQuick3dForm::tAngleControls TQuick3dForm::SpinControls() { return {Quick3dView.Spin, SpinEdit, SpinScrollBar, -1}; }

// Common path of the three angles. The control that caused the change is left out through the two
// flags: an edit is not rewritten while the user types in it, and a bar is not moved to a rounded
// place while it is dragged.
void TQuick3dForm::SetAngle(const tAngleControls& angle, double value, bool writeEdit, bool moveScrollBar) {
  // The struct is const, but its value is a reference, so this writes the angle in Quick3dView.
  angle.value = value;
  {
    tNotReady guard(ready_);
    if (writeEdit) ShowAngle(angle.edit, value);
    if (moveScrollBar) angle.scrollBar->setValue(angle.scrollSign * ScrollPosition(value));
  }
  DrawViews();
}

void TQuick3dForm::ElevationEditChange(double value) {
  if (ready_) SetAngle(ElevationControls(), value, false, true);
}

// Steps by 5 degrees from the stored angle, not from the text in the edit. There is no
// wrap-around: 180 goes on to 185, with the bar at its end.
void TQuick3dForm::ElevationUpDownClick(bool up) {
  SetAngle(ElevationControls(), Quick3dView.Elevation + (up ? kAngleStep : -kAngleStep), true, true);
}

void TQuick3dForm::ElevationScrollBarChange(int position) {
  // Undoes the sign of the bar: position -30 means elevation 30. The edit is written, the bar is
  // not.
  if (ready_) SetAngle(ElevationControls(), -position, true, false);
}

void TQuick3dForm::RotationEditChange(double value) {
  if (ready_) SetAngle(RotationControls(), value, false, true);
}

void TQuick3dForm::RotationUpDownClick(bool up) {
  SetAngle(RotationControls(), Quick3dView.Rotation + (up ? kAngleStep : -kAngleStep), true, true);
}

void TQuick3dForm::RotationScrollBarChange(int position) {
  // The horizontal bar runs the same way as the angle, so position 45 is rotation 45 and
  // scrollSign is 1.
  if (ready_) SetAngle(RotationControls(), position, true, false);
}

void TQuick3dForm::SpinEditChange(double value) {
  if (ready_) SetAngle(SpinControls(), value, false, true);
}

// Spin has no up-down; it changes through its edit and this bar, whose sign is turned as for
// elevation.
void TQuick3dForm::SpinScrollBarChange(int position) {
  if (ready_) SetAngle(SpinControls(), -position, true, false);
}

void TQuick3dForm::ScaleEditChange(double value) {
  if (!ready_) return;
  // The edit keeps the text as typed, since only the state and the drawing follow. The same holds
  // for the centre edits.
  Quick3dView.Scale = value;
  DrawViews();
}

void TQuick3dForm::ScaleUpDownClick(bool up) {
  double& scale = Quick3dView.Scale;
  // The two factors are reciprocal, so one step up and one down lead back, apart from rounding: 2
  // to 3 to 2. As the steps multiply, a scale of 0 stays 0.
  scale *= up ? 1.5 : 2.0 / 3.0;
  {
    tNotReady guard(ready_);
    ScaleEdit->ShowValue(scale, Fixed(scale, ScaleDecimals(scale)));
  }
  DrawViews();
}

void TQuick3dForm::CenterEditChange(int axis, double value) {
  if (!ready_) return;
  CenterOf(axis) = value;
  DrawViews();
}

void TQuick3dForm::CenterUpDownClick(int axis, bool up) {
  // Moves the centre by one unit of the data. The state keeps its decimals while the edit shows
  // one: 12.34 becomes 13.34 and reads 13.3.
  CenterOf(axis) += up ? 1.0 : -1.0;
  {
    tNotReady guard(ready_);
    CenterEdits[axis]->ShowValue(CenterOf(axis), Fixed(CenterOf(axis), 1));
  }
  DrawViews();
}

void TQuick3dForm::PointComboBoxChange(int k, const QString& text) {
  if (!ready_) return;
  const std::string whole = text.toStdString();
  const std::size_t blank = whole.find(' ');
  // The point number is the text before the first blank. Text without a blank, such as a number
  // still being typed, is passed over without a message.
  if (blank == std::string::npos) return;
  const std::string number = whole.substr(0, blank);
  std::int32_t n = -1;
  // The order matters: n is compared with the range only after the text has proved to be a number,
  // and the range test must pass before Points[n] is read.
  if (!TextToInteger(number, n) || n < 0 || n > Shown().NumberPoints) {
    platform::ShowMessage(platform::Lines({"Error in selecting point number: strY=" + number, whole}));
    return;
  }
  const tQuickPoint& p = Shown().Points[n];
  // Takes a copy of the coordinates, so later edits of the selected point leave the data as it is.
  Quick3dView.SelectedPoints[k] = {p.X, p.Y, p.Z};
  tNotReady guard(ready_);
  ShowPoint(k);
}

// Changes one coordinate of the selected point and nothing else; the listing and picture take it
// up at the next drawing.
void TQuick3dForm::PointEditChange(int k, int axis, double value) {
  if (ready_) Coordinate(Quick3dView.SelectedPoints[k], axis) = value;
}

void TQuick3dForm::TransEditChange(int k) {
  if (ready_) ApplyTranslation(k);
}

void TQuick3dForm::ApplyTranslation(int k) {
  // A Trans edit whose text was refused holds the value from before the edit.
  const tViewCoordinates turned{TransEdits[k][0]->Value(), TransEdits[k][1]->Value(), TransEdits[k][2]->Value()};
  // All three turned values are needed even if one was edited, because a step along one axis of
  // the turned view can change X, Y and Z together.
  Quick3dView.SelectedPoints[k] = RotateFromView(Quick3dView, turned);
  tNotReady guard(ready_);
  ShowPoint(k);
}

void TQuick3dForm::Point0CheckBoxClick(bool checked) {
  // Clearing the box does not bring the earlier centre back; only checking it acts.
  if (!ready_ || !checked) return;
  // The centre is a copy, so moving point 0 afterwards does not move the view until the box is
  // checked again.
  Quick3dView.Center = Quick3dView.SelectedPoints[0];
  tNotReady guard(ready_);
  for (int axis = 0; axis < 3; ++axis) CenterEdits[axis]->ShowValue(CenterOf(axis), Fixed(CenterOf(axis), 3));
}

// The form lives inside the hook call and holds only the address of the caller's data. This works
// because ShowModal returns after the window is closed, while the data is still in the caller's
// hands.
void InstallQuick3dForm() {
  InstallQuick3dViewHook([](const tQuick3dData& data) {
    TQuick3dForm form;
    form.Data = &data;
    platform::ShowModal(form);
  });
}

#include "moc_quick3d_form.cpp"
