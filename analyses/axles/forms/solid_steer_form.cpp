/*
 * Lets the user edit the kingpin, hub and rack points at both ends of a steered solid axle, shows
 * the solved values and draws the vehicle. The working data is in steer_, begun by StartSolidSteer
 * on activation and ended by EndSolidSteer on deactivation, while view_ holds how it is drawn.
 * Handlers store one value, run the axles routine it affects and refresh labels or picture. ready_
 * is false while the form fills its own controls, so that their signals are ignored. The Accept
 * button alone passes the result to Record.
 */
#include "analyses/axles/forms/solid_steer_form.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "analyses/axles/forms/axle_edits.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/text_routines.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/control_fitting.h"
#include "platform/qt/readable_colours.h"

namespace {

using axles::kSteerLeft, axles::kSteerRight;

constexpr int kFormWidth = 1120, kFormHeight = 900;
constexpr int kMinimumWidth = 640, kMinimumHeight = 648;
// A side panel needs a heading row, fourteen data rows and a row of buttons. The buttons start at
// 15 * 19 + 4 = 289 and end at 314, within the height of 336.
constexpr int kRow = 19, kNameWidth = 104, kColumn = 74, kPanelWidth = 464, kPanelHeight = 336;
// Below this room left of the buttons the right side's data goes under the left side's.
constexpr int kSideBySide = 1016;

const char* const kHelp[6] = {
    "Help will be added if this form becomes public\r\nWhat follows are the programmers notes on the\r\nstatus of "
    "this suspension type",
    "This Suspension_Type includes a Solid-Axle\r\nsuspension with steering like a Ford truck,\r\nsprint car or "
    "midget.  This means the solid\r\naxle has a kingpin axis at each end.\r\nThus the axle must have two "
    "additional points\r\nat each end to define the kingpin axis.",
    "The solid axle may not be centered on the\r\nsteer axis because jeeps and HunVees often\r\ndrop gears located "
    "on the hub. This allows\r\nthe axle to be will above the hub center\r\nfor additional ground clearance. This "
    "also\r\nrequires an additional axle point defining\r\nthe end of the axle (on the centerline) at\r\neach end.",
    "There is an Upright/spindle/hub attached to\r\nthe solid axle kingpin axis.  This requires\r\na steering tierod "
    "attachment point on the\r\nupright plus a steering point on the steering\r\nrack.  The steering axis points "
    "(hub center,\r\nhub extension and tire contact are defined\r\nby the tire diameter, static camber, static\r\ntoe "
    "and static contact point.",
    "Status and limitations:\r\nAdditional axle points can be entered with\r\nEdit: Front Solid-axle (or in this "
    "form)\r\nThere may be a Drive-shaft to the solid-axle\r\nbut there is no provision for half-shafts\r\nand the "
    "associated plunge and analysis\r\nSprings, shocks, data pots and swaybars may\r\nbe attached to the solid-axle "
    "or links but\r\nNOT to the upright or hub.",
    "The initial implementation called for a\r\nSolid-axle with four-links and a Panhard rod.\r\nThe type must be "
    "extended to Three-links,\r\nFour-Links without Lateral link, and assorted\r\nWatts links and Jacobs "
    "ladders.\r\nCurrent steering is by Rack and Pinion.\r\nNeed to add Drag-Link (Pitman-Arm/Adler-Arm)\r\nPitman "
    "Arm (golf cart, racing karts).\r\nAlso need to implement the case where the Right\r\nUpright is attached to the "
    "steering tie-rod\r\nbut the left upright is attached to the right."};

QString Text(const std::string& text) { return QString::fromStdString(text); }

QScrollBar* NewScrollBar(QWidget* parent, const char* name, int minimum, int maximum, const QRect& bounds) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setRange(minimum, maximum);
  bar->setGeometry(bounds);
  return bar;
}

QCheckBox* NewCheckBox(QWidget* parent, const char* name, const QString& caption, const QRect& bounds) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(bounds);
  return box;
}

// Moves a bar without emitting valueChanged. Otherwise the bar's handler would write a rounded
// number back into the edit the user is typing in. Qt limits the value to the bar's range, so the
// bar can rest at its end while the edit holds more.
void SetQuietly(QScrollBar* bar, int value) {
  const QSignalBlocker quiet(bar);
  bar->setValue(value);
}

// Rounds instead of truncating, because a product such as 0.29 * 100.0 comes out just below 29 and
// a plain cast would give 28.
int Rounded(double v) { return static_cast<int>(std::lround(v)); }

// Returns a reference, so the edit handlers can write through it. The order P, Q, S, T must match
// the order of the editable rows in BuildSide. k is not checked: callers pass an edit index from 0
// to 11 divided by 3, which gives 0 to 3.
t3Dpoint& PointOfSide(axles::tSteerSide& s, int k) {
  t3Dpoint* points[4] = {&s.P, &s.Q, &s.S, &s.T};
  return *points[k];
}

}  // namespace

TGeoSolidSteerForm::TGeoSolidSteerForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoSolidSteerForm");
  setWindowTitle("Solid-Axle Steering Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  DataLeftPanel = NewPanel(this, "DataLeftPanel", {8, 8, kPanelWidth, kPanelHeight});
  DataRightPanel = NewPanel(this, "DataRightPanel", {512, 8, kPanelWidth, kPanelHeight});
  BuildSide(kSteerLeft, DataLeftPanel);
  BuildSide(kSteerRight, DataRightPanel);

  SteeringPanel = NewPanel(this, "SteeringPanel", {8, 352, 496, 40});
  NewLabel(SteeringPanel, "", "Steering", {0, 10, 56, 17});
  SteeringEdit = NewEdit(SteeringPanel, "SteeringEdit", {56, 8, 64, 21});
  // One step is 0.01 of rack travel, so the bar covers -1.00 to 1.00.
  SteeringScrollBar = NewScrollBar(SteeringPanel, "SteeringScrollBar", -100, 100, {126, 10, 200, 17});
  NewLabel(SteeringPanel, "AxleSteerLabel", "", {334, 10, 160, 17}, tLabelFont::Fixed);
  TieLinkPanel = NewPanel(this, "TieLinkPanel", {512, 352, kPanelWidth, 40});
  NewLabel(TieLinkPanel, "", "Tie-link proportion", {0, 10, 120, 17});
  TieLinkProporEdit = NewEdit(TieLinkPanel, "TieLinkProporEdit", {124, 8, 72, 21});
  // The bar covers proportions from 0.00 to 1.00 in steps of 0.01.
  TieLinkProporScrollBar = NewScrollBar(TieLinkPanel, "TieLinkProporScrollBar", 0, 100, {202, 10, 200, 17});

  AcceptButton = NewButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  // The buttons stack at y 8, 48 and 88. Their x of 0 is provisional, since FormResize moves them
  // to the right edge.
  for (int k = 0; QPushButton* b : {AcceptButton, CancelButton, HelpButton}) b->setGeometry(0, 8 + 40 * k++, 89, 33);
  MultiplePanel = NewPanel(this, "MultiplePanel", {0, 128, 89, 96});
  NewLabel(MultiplePanel, "", "Multiple", {0, 0, 80, 17});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {0, 20, 80, 21});
  NewLabel(MultiplePanel, "", "Focus", {0, 48, 80, 17});
  FocusEdit = NewEdit(MultiplePanel, "FocusEdit", {0, 68, 80, 21});
  Plan_CheckBox = NewCheckBox(this, "Plan_CheckBox", "Plan view", {0, 232, 89, 20});
  // The position of a caption is the number stored in steer_.TieLink, from 0 for two tierods to 4
  // for the last entry, so the captions cannot be reordered on their own.
  TieLinkRadioGroup = NewGroup(this, "TieLinkRadioGroup", "Tierod(s)",
                               {"Two Tierods", "Tie-Link Right", "Tie-Link Left", "Tie-Link P Right", "Tie-Link P Left"},
                               {0, 258, 126, 132});
  SetCancelButton(CancelButton);
  SetEscapeButton(CancelButton);

  // The order matters: Connect uses the controls made by BuildSide and BuildViewing, and
  // FormResize moves controls from all the steps before it.
  BuildViewing();
  Connect();
  FormResize();
}

// Fills one side's panel from a table. The edits are kept in pointEdits_, while the labels are
// reached later through their object names alone.
void TGeoSolidSteerForm::BuildSide(int side, QWidget* panel) {
  const QString name = side == kSteerRight ? "Right" : "Left";
  const char* heads[3] = {"X fore-aft", "Y lateral", "Z vertical"};
  NewLabel(panel, "", name + " side", {0, 0, kNameWidth, kRow});
  for (int k = 0; k < 3; ++k) NewLabel(panel, "", heads[k], {kNameWidth + k * kColumn, 0, kColumn, kRow});
  // Each row: its caption, the prefix of its three X, Y, Z controls (edits for the
  // points edited here), and the label of the fourth column.
  const struct {
    const char* caption;
    const char* prefix;
    bool edit;
    const char* last;
  } rows[] = {{"Kingpin upper P", "KingpinUpper", true, "CasterStaticLabel"},
              {"  moved", "UpperDynamic", false, "CasterDynamicLabel"},
              {"Kingpin lower Q", "KingpinLower", true, "RotationLabel"},
              {"  moved", "LowerDynamic", false, "SteerDynLabel"},
              {"Steer hub S", "SteerHub", true, "SteerToeLabel"},
              {"  moved", "SteerHubDyn", false, "SteerCamberLabel"},
              {"  steered", "SteeringDyn", false, "SteerTireLabel"},
              {"Steer rack T", "SteerRack", true, ""},
              {"  moved", "SteerRackDyn", false, ""},
              {"  steered", "SteerInput", false, ""},
              {"Axle hub centre", "Axle", false, ""},
              {"Tire static", "TireStatic", false, "ToeStaticLabel"},
              {"Tire dynamic", "TireDyn", false, "ToeDynamicLabel"},
              {"Locked wheel", "LockDyn", false, ""}};
  // row counts every table row and point only the editable ones. "Steer rack T" is on panel row 8,
  // at y 152, but is point 3, so its edits are numbers 9 to 11.
  int row = 1, point = 0;
  for (const auto& r : rows) {
    const int top = row++ * kRow;
    NewLabel(panel, "", r.caption, {0, top, kNameWidth, kRow});
    for (int axis = 0; axis < 3; ++axis) {
      // Gives names such as "LeftKingpinUpperYEdit" or "RightTireDynZLabel". ShowLabels looks
      // labels up by these names, so a changed prefix would leave its labels unfilled without any
      // error.
      const QString control = name + r.prefix + QChar('X' + axis) + (r.edit ? "Edit" : "Label");
      const QRect bounds{kNameWidth + axis * kColumn, top, kColumn - 4, kRow};
      if (r.edit)
        pointEdits_[static_cast<std::size_t>(side)][static_cast<std::size_t>(point * 3 + axis)] =
            NewEdit(panel, control.toLatin1().constData(), bounds);
      else
        NewLabel(panel, control, "", bounds, tLabelFont::Fixed);
    }
    if (r.edit) ++point;
    // The fourth column takes the rest of the panel: it starts at x 104 + 3 * 74 + 4 = 330 and is
    // 134 wide.
    if (*r.last) NewLabel(panel, name + r.last, "", {kNameWidth + 3 * kColumn + 4, top, kPanelWidth - kNameWidth - 3 * kColumn - 4, kRow}, tLabelFont::Fixed);
  }
  // row is 15 by now, one past the last data row.
  const int top = row * kRow + 4;
  QPushButton* defaults = NewButton(side == kSteerRight ? "RightDefaultButton" : "LeftDefaultButton", "Default");
  QPushButton* verify =
      NewButton(side == kSteerRight ? "VerifyRightButton" : "VerifyLeftButton", "Verify " + name);
  // Reparenting moves a widget to the new parent's origin, so the geometry has to be set
  // afterwards, in the panel's coordinates.
  defaults->setParent(panel), verify->setParent(panel);
  defaults->setGeometry(kNameWidth, top, 80, 25);
  verify->setGeometry(kNameWidth + 88, top, 96, 25);
  (side == kSteerRight ? RightDefaultButton : LeftDefaultButton) = defaults;
  (side == kSteerRight ? VerifyRightButton : VerifyLeftButton) = verify;
}

// Builds the picture and the strip of viewing controls under it. Several positions here are
// provisional, and FormResize sets them from the window's width.
void TGeoSolidSteerForm::BuildViewing() {
  VehiclePanel = NewPanel(this, "VehiclePanel", {8, 400, 300, 200});
  VehiclePaintBox = new TPaintBox(VehiclePanel);
  VehiclePaintBox->setObjectName("VehiclePaintBox");
  VehiclePaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (ready_) axles::DrawSteeredVehicle(steer_, view_, canvas, Record.Metric_Units);
  };
  VehicleViewingPanel = NewPanel(VehiclePanel, "VehicleViewingPanel", {0, 143, 300, 57});
  QWidget* p = VehicleViewingPanel;
  NewLabel(p, "", "Elevation", {0, 6, 60, 17});
  ViewingElevationEdit = NewEdit(p, "ViewingElevationEdit", {62, 4, 40, 21});
  ViewingElevationScrollBar = NewScrollBar(p, "ViewingElevationScrollBar", -180, 180, {106, 6, 100, 17});
  NewLabel(p, "", "Rotation", {0, 32, 60, 17});
  ViewingRotationEdit = NewEdit(p, "ViewingRotationEdit", {62, 30, 40, 21});
  ViewingRotationScrollBar = NewScrollBar(p, "ViewingRotationScrollBar", -180, 180, {106, 32, 100, 17});
  VehicleViewComboBox = new QComboBox(p);
  VehicleViewComboBox->setObjectName("VehicleViewComboBox");
  // The user may type a view's name as well as pick one, so ViewComboChange has to cope with
  // unknown text.
  VehicleViewComboBox->setEditable(true);
  // Adding items to an empty combo box selects the first. No handler is connected yet, so this
  // changes nothing else.
  VehicleViewComboBox->addItems({"Rear view", "Plan view", "Side view"});
  VehicleViewComboBox->resize(100, 22);
  VehicleScaleLabel = NewLabel(p, "VehicleScaleLabel", "Scale", {0, 32, 38, 17});
  VehicleScaleEdit = new TNumberEdit(p, TNumberEdit::Kind::WholeNumber);
  VehicleScaleEdit->setObjectName("VehicleScaleEdit");
  VehicleScaleEdit->setGeometry(0, 30, 40, 21);
  VehicleLocusCheckBox = NewCheckBox(p, "VehicleLocusCheckBox", "Show Locus", {0, 4, 96, 20});
  VehicleTextCheckBox = NewCheckBox(p, "VehicleTextCheckBox", "Show Text", {0, 30, 96, 20});
}

void TGeoSolidSteerForm::Connect() {
  for (int side : {kSteerRight, kSteerLeft})
    for (int k = 0; k < 12; ++k)
      connect(pointEdits_[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)], &TNumberEdit::ValueEdited,
              this, [this, side, k](double v) {
                if (!ready_) return;
                // Twelve edits share one handler: k / 3 picks the point and k % 3 the axis. Edit 7
                // is point 2, S, and axis 1, Y.
                t3Dpoint& p = PointOfSide(steer_.Side[static_cast<std::size_t>(side)], k / 3);
                (k % 3 == 0 ? p.X : k % 3 == 1 ? p.Y : p.Z) = v;
                // The steering waits for the next change of the rack, the option or p.
                axles::PlaceKingpin(steer_, side);
                ShowLabels();
              });
  connect(SteeringEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_) return;
    // The typed value is used as it stands. A rack of 1.5 steers by 1.5 while the bar stays at its
    // end, 100.
    steer_.Rack = v;
    SetQuietly(SteeringScrollBar, Rounded(v * 100.0));
    Steered();
  });
  connect(SteeringScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!ready_) return;
    // The reverse of the edit's handler: position -25 becomes a rack of -0.25, which is then
    // written into the edit.
    steer_.Rack = position * 0.01;
    SteeringEdit->ShowValue(steer_.Rack, Text(" " + RealToTrimmedText10(steer_.Rack)));
    Steered();
  });
  connect(TieLinkRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!ready_) return;
    steer_.TieLink = TieLinkRadioGroup->ItemIndex();
    Steered();
  });
  connect(TieLinkProporEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_) return;
    steer_.Proportion = v;
    // A proportion of 0.25 puts the bar at 25.
    SetQuietly(TieLinkProporScrollBar, Rounded(v * 100.0));
    Steered();
  });
  connect(TieLinkProporScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!ready_) return;
    steer_.Proportion = position * 0.01;
    TieLinkProporEdit->ShowValue(steer_.Proportion, Text(RealToText10(steer_.Proportion)));
    Steered();
  });
  for (int side : {kSteerRight, kSteerLeft})
    connect(side == kSteerRight ? RightDefaultButton : LeftDefaultButton, &QPushButton::clicked, this, [this, side] {
      axles::SetDefaultPoints(steer_, side);
      // The edits must be rewritten because the defaults went into steer_ directly.
      ShowPoints(side);
    });
  connect(VerifyLeftButton, &QPushButton::clicked, this, [this] { Verify(kSteerLeft); });
  connect(VerifyRightButton, &QPushButton::clicked, this, [this] { Verify(kSteerRight); });
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    Accepted = true;
    // Copies the result before the form closes, because FormDeactivate ends steer_. The Accepted
    // flag set above is separate from the dialog result QDialog::Accepted.
    axles::AcceptSolidSteer(steer_, Record);
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    // Leaves without calling AcceptSolidSteer, so the edited points are not handed to Record.
    Accepted = false;
    CloseForm();
  });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelp(); });

  // Elevation and rotation behave alike, so one loop connects both pairs and the captured flag
  // picks the field of view_. These bars count whole units, not hundredths: a typed 12.4 is drawn
  // as 12.4 with the bar at 12.
  for (const bool elevation : {true, false}) {
    TNumberEdit* edit = elevation ? ViewingElevationEdit : ViewingRotationEdit;
    QScrollBar* bar = elevation ? ViewingElevationScrollBar : ViewingRotationScrollBar;
    connect(edit, &TNumberEdit::ValueEdited, this, [this, elevation, bar](double v) {
      if (!ready_) return;
      (elevation ? view_.Elevation : view_.Rotation) = v;
      SetQuietly(bar, Rounded(v));
      VehiclePaintBox->Invalidate();
    });
    connect(bar, &QScrollBar::valueChanged, this, [this, elevation, edit](int position) {
      if (!ready_) return;
      (elevation ? view_.Elevation : view_.Rotation) = position;
      edit->ShowValue(position, " " + QString::number(position));
      VehiclePaintBox->Invalidate();
    });
  }
  connect(VehicleScaleEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    // ready_ comes first, so nothing is judged while the form loads. The condition passed on is a
    // scale above zero; when TakeTypedValue returns false, the earlier scale is kept.
    if (!ready_ || !TakeTypedValue(*VehicleScaleEdit, v > 0.0)) return;
    view_.Multiple = v;
    VehiclePaintBox->Invalidate();
  });
  connect(Plan_CheckBox, &QCheckBox::clicked, this, [this] {
    if (!ready_) return;
    view_.Plan = Plan_CheckBox->isChecked();
    VehiclePaintBox->Invalidate();
  });
  // This signal comes for every change of the text, typed letters included, so the handler also
  // sees unfinished names.
  connect(VehicleViewComboBox, &QComboBox::currentTextChanged, this, [this] {
    if (ready_) ViewComboChange();
  });
}

// Resets the view and its controls to the same starting values, then starts steer_ from Record and
// shows it. ready_ rises only at the end, when controls and data agree.
void TGeoSolidSteerForm::FormActivate() {
  ready_ = false;
  Accepted = false;
  setWindowTitle(Text("Solid-Axle Steering Analysis of " + Record.Suspension_File_Name));
  VehiclePaintBox->CanvasFont = Font;
  view_ = {};
  MultipleEdit->ShowValue(100, " 100");
  FocusEdit->ShowValue(10, " 10");
  ViewingElevationEdit->ShowValue(0, "  0");
  ViewingRotationEdit->ShowValue(0, "  0");
  SetQuietly(ViewingElevationScrollBar, 0);
  SetQuietly(ViewingRotationScrollBar, 0);
  VehicleScaleEdit->ShowValue(100, "100");
  {
    // Setting the text would otherwise emit currentTextChanged when the last session ended on
    // another view.
    const QSignalBlocker quiet(VehicleViewComboBox);
    VehicleViewComboBox->setCurrentText("Rear view");
  }
  Plan_CheckBox->setChecked(false);

  // Has to come before the tie-link, proportion, point and label writes below, which all read
  // steer_.
  axles::StartSolidSteer(Record, steer_);
  // A value outside the group's entries is not passed to it, and its selection then stays as it
  // was.
  if (steer_.TieLink >= 0 && steer_.TieLink <= axles::kTieLinkPLeft) TieLinkRadioGroup->SetItemIndex(steer_.TieLink);
  TieLinkProporEdit->ShowValue(steer_.Proportion, Text(RealToText10(steer_.Proportion)));
  SetQuietly(TieLinkProporScrollBar, Rounded(steer_.Proportion * 100.0));
  SteeringEdit->ShowValue(0, " 0.000");
  SetQuietly(SteeringScrollBar, 0);
  ShowPoints(kSteerLeft);
  ShowPoints(kSteerRight);
  ShowLabels();
  FormResize();
  ready_ = true;
  VehiclePaintBox->Invalidate();
}

void TGeoSolidSteerForm::FormDeactivate() {
  // Lowered first, so that a late paint or edit does not use steer_ after it has ended.
  ready_ = false;
  axles::EndSolidSteer(steer_);
}

// steer_.Labels pairs object names with texts, and findChild searches the nested panels too. A
// name with no matching label is skipped, and a label that is not in the list keeps its text.
void TGeoSolidSteerForm::ShowLabels() {
  for (const auto& [name, text] : steer_.Labels)
    if (auto* label = findChild<QLabel*>(Text(name))) label->setText(Text(text));
}

void TGeoSolidSteerForm::ShowPoints(int side) {
  // The old state is restored at the end instead of being set to true, because FormActivate calls
  // this while ready_ must stay false, whereas the Default buttons call it with the form in use.
  const bool was = ready_;
  ready_ = false;
  axles::tSteerSide& s = steer_.Side[static_cast<std::size_t>(side)];
  for (int k = 0; k < 12; ++k) {
    const t3Dpoint& p = PointOfSide(s, k / 3);
    const double v = k % 3 == 0 ? p.X : k % 3 == 1 ? p.Y : p.Z;
    pointEdits_[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)]->ShowValue(v, Text(RealToText10(v)));
  }
  ready_ = was;
}

// Runs after a change of the rack, the tie-link option or the proportion. The solve comes first
// because both the labels and the picture are taken from steer_.
void TGeoSolidSteerForm::Steered() {
  axles::ProcessSteering(steer_);
  ShowLabels();
  VehiclePaintBox->Invalidate();
}

void TGeoSolidSteerForm::ViewComboChange() {
  // Upper case and a prefix test accept "rear" as well as "Rear view". While only "RE" is typed
  // the name is unknown: the box turns red and the current view stays.
  const std::string text = UpperCaseText(VehicleViewComboBox->currentText().toStdString());
  const bool jig = text.starts_with("JIG");
  const bool known = jig || text.starts_with("REAR") || text.starts_with("PLAN") || text.starts_with("SIDE");
  platform::PaintBackground(*VehicleViewComboBox, known ? Qt::white : Qt::red);
  if (!known) return;
  ready_ = false;
  // Sets view_ and the matching controls together, as their handlers are silenced by ready_ and
  // SetQuietly.
  const auto turn = [this](bool plan, int rotation) {
    view_.Plan = plan;
    view_.Elevation = 0.0, view_.Rotation = rotation;
    Plan_CheckBox->setChecked(plan);
    SetQuietly(ViewingElevationScrollBar, 0);
    SetQuietly(ViewingRotationScrollBar, rotation);
    ViewingElevationEdit->ShowValue(0.0, "  0");
    // Only the rotations 0 and 90 have a text here, so a preset with another angle would need its
    // own.
    ViewingRotationEdit->ShowValue(rotation, rotation == 0 ? "  0" : " 90");
  };
  if (text.starts_with("REAR")) turn(false, 0);
  if (text.starts_with("PLAN")) turn(true, 0);
  // The side view turns the rotation to 90 but keeps the plan setting, whereas the rear view
  // clears it and the plan view sets it. Choosing side after plan therefore leaves Plan on.
  if (text.starts_with("SIDE")) turn(view_.Plan, 90);
  if (jig) platform::ShowMessage("View Jig is not available in DuzurIvovEraro");
  ready_ = true;
  VehiclePaintBox->Invalidate();
}

void TGeoSolidSteerForm::Verify(int side) {
  // The solve keeps each knuckle's jig part in the record: the right in the first, the left in the second.
  const bool right = side == kSteerRight;
  const bool have = right ? Record.Have_JigPartOne : Record.Have_JigPartTwo;
  // The pointer is null when the record holds no jig part for this side, and KnuckleVerifyText is
  // then called with that null.
  const tJigPart* knuckle = have ? (right ? &Record.JigPartOne : &Record.JigPartTwo) : nullptr;
  std::vector<std::string> texts{axles::KingpinVerifyText(steer_, side), axles::KnuckleVerifyText(steer_, side, knuckle)};
  // The tierod text is not tied to a side argument and is added to the right side's message only.
  if (right) texts.push_back(axles::TierodVerifyText(steer_));
  platform::ShowMessage(platform::Lines(texts));
}

void TGeoSolidSteerForm::ShowHelp() {
  // The pages are separate messages, shown in the order of the array.
  for (const char* page : kHelp) platform::ShowMessage(page);
}

// Lays the form out for the current window size. FormActivate and the constructor call it as well,
// so it must work from width and height alone.
void TGeoSolidSteerForm::FormResize() {
  const int w = width(), h = height();
  for (QWidget* c : {static_cast<QWidget*>(AcceptButton), static_cast<QWidget*>(CancelButton),
                     static_cast<QWidget*>(HelpButton), MultiplePanel, static_cast<QWidget*>(Plan_CheckBox)})
    c->move(w - 96, c->y());
  TieLinkRadioGroup->move(w - 128, TieLinkRadioGroup->y());
  const int vw = std::max(0, w - 29);
  // The right panel ends at x 512 + 464 = 976, and the limit of 1016 leaves room before the
  // buttons. A width of 1120 gives 1024 and keeps the panels side by side; 1100 gives 1004 and
  // stacks them.
  const bool stacked = w - 96 < kSideBySide;
  if (stacked) {
    // Stacked, the right panel covers 352 to 688, the steering strip 696 to 736 and the tie-link
    // strip 736 to 776, which is why the vehicle panel then starts at 784.
    DataRightPanel->move(8, 352);
    SteeringPanel->move(8, 696);
    TieLinkPanel->move(8, 736);
  } else {
    DataRightPanel->move(512, 8);
    SteeringPanel->move(8, 352);
    TieLinkPanel->move(512, 352);
  }
  // The view takes the rest of the height below the panels, as they grew to their texts.
  VehiclePanel->setGeometry(8, stacked ? 784 : 400, vw, VehiclePanel->height());
  // The panel is first placed at its nominal top, and the top returned here then decides where it
  // really starts. With a top of 400 and a height of 900 it becomes 900 - 47 - 400 = 453 high.
  const int top = platform::TopClearOfGrown(*VehiclePanel, VehiclePanel->y());
  VehiclePanel->setGeometry(8, top, vw, std::max(0, h - 47 - top));
  const int ph = VehiclePanel->height();
  // The 64 pixels kept back are the 57 of the viewing strip and a gap of 7 above it.
  VehiclePaintBox->setGeometry(0, 0, vw, std::max(0, ph - 64));
  VehicleViewingPanel->setGeometry(0, std::max(0, ph - 57), vw, 57);
  // The bars stretch with the window but keep at least 20 pixels. At a width of 1120 they are 755
  // long and end at x 861, short of the view box at 890.
  const int bars = std::max(20, w - 365);
  ViewingElevationScrollBar->resize(bars, 17);
  ViewingRotationScrollBar->resize(bars, 17);
  VehicleLocusCheckBox->move(vw - 97, 4);
  VehicleTextCheckBox->move(vw - 97, 30);
  VehicleScaleEdit->move(vw - 161, 30);
  VehicleScaleLabel->move(vw - 201, 32);
  VehicleViewComboBox->move(vw - 201, 4);
}

#include "moc_solid_steer_form.cpp"
