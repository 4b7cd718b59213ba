/*
 * Shows the motion of a suspension's points in plan, rear and side views plus one magnified view.
 * The controls write their settings into motion_, and the paint handlers read the record and
 * motion_ when the boxes are repainted. Changes of drawing groups, offsets or scale need just a
 * repaint, while a new side, perspective or P ratio prepares the motion points again first. Two
 * flags keep this in order: filling_ is raised while code fills the controls, and drawable_ stops
 * painting until set-up has prepared the data.
 */
#include "analyses/parts/forms/point_motion_form.h"

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "platform/messages.h"

namespace {

using point_motion::tGroups;
using point_motion::tPointMotion;
using point_motion::tViewSettings;

constexpr QColor kRed(255, 0, 0), kWhite(255, 255, 255);
constexpr int kCheckHeight = 17, kColumn = 66, kEditWidth = 60, kEditHeight = 21;
// The two settings panels are low enough for the magnifier's to sit below the three
// views' at the narrowest width.
constexpr QRect kSettingsPanel{8, 136, 470, 68}, kSettingsChoice{286, 0, 184, 60};

// Places a box on a grid with columns 116 apart and rows 19 apart: row 3, column 1 lands at left
// 120, top 61.
QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption, int row, int column) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setGeometry(4 + column * 116, 4 + row * (kCheckHeight + 2), 112, kCheckHeight);
  return box;
}

void Show(TNumberEdit* edit, double value) { edit->ShowValue(value, QString::fromStdString(RealToText7(value))); }

}  // namespace

TGeoSpringMotionForm::TGeoSpringMotionForm(QWidget* parent) : TAnalysisFrameForm("TGeoSpringMotionForm", parent) {
  setObjectName("GeoSpringMotionForm");
  setWindowTitle("Spring Motion Analysis");
  // The point panel: the part groups, the side, the P ratio and the reference paths.
  PointPanel = NewPanel(this, "PointPanel", {8, 8, 380, 124});
  DrawUpperCheckBox = NewCheck(PointPanel, "DrawUpperCheckBox", "Upper A-arm", 0, 0);
  DrawLowerCheckBox = NewCheck(PointPanel, "DrawLowerCheckBox", "Lower A-arm", 1, 0);
  DrawSteerCheckBox = NewCheck(PointPanel, "DrawSteerCheckBox", "Steering Tie-rod", 2, 0);
  DrawUprightCheckBox = NewCheck(PointPanel, "DrawUprightCheckBox", "Upright / Hub", 3, 0);
  DrawTireContactCheckBox = NewCheck(PointPanel, "DrawTireContactCheckBox", "Tire contact", 0, 1);
  DrawSpringCheckBox = NewCheck(PointPanel, "DrawSpringCheckBox", "Springs", 1, 1);
  DrawShockCheckBox = NewCheck(PointPanel, "DrawShockCheckBox", "Shocks", 2, 1);
  DrawDataPotenCheckBox = NewCheck(PointPanel, "DrawDataPotenCheckBox", "Data Poten", 3, 1);
  // The potentiometer has no points of its own in this view.
  DrawDataPotenCheckBox->setEnabled(false);
  DrawDataPotenCheckBox->setToolTip("Not available in this version");
  SideGroup = NewGroup(PointPanel, "SideRadioGroup", "", {"Right", "Left"}, {236, 0, 110, 58});
  PratioLabel = NewLabel(PointPanel, "PratioLabel", "", {4, 82, 160, 17}, tLabelFont::Fixed);
  PratioScrollBar = new QScrollBar(Qt::Horizontal, PointPanel);
  PratioScrollBar->setObjectName("PratioScrollBar");
  // The bar holds hundredths because it works in whole numbers: -500 to 500 stands for a ratio of
  // -5.00 to 5.00.
  PratioScrollBar->setRange(-500, 500);
  PratioScrollBar->setGeometry(4, 102, 220, 17);
  IncludeBMWCheckBox = NewCheck(PointPanel, "IncludeBMWCheckBox", "Include BMW data", 3, 2);
  // Overrides the grid position from NewCheck, as column 2 would start at 236 but row 3 would put
  // the box at 61 and leave it too narrow at 112.
  IncludeBMWCheckBox->setGeometry(236, 64, 140, kCheckHeight);
  // Both settings panels are created with the same rectangle; LayOutMore() moves the magnifier's
  // panel beside or below this one.
  ThreeViewPanel = NewPanel(this, "ThreeViewPanel", kSettingsPanel);
  // The pointer to member tells the shared builder which half of motion_ these edits write to, and
  // the prefix keeps the control names of the two panels apart.
  MakeSettingsPanel(ThreeViewPanel, "ThreeView", &tPointMotion::ThreeView, false);
  ThreeViewPerspectiveRadioGroup =
      NewGroup(ThreeViewPanel, "ThreeViewPerspectiveRadioGroup", "Perspective", {"World", "Chassis"}, kSettingsChoice, 2);
  MagnifyPanel = NewPanel(this, "MagnifyPanel", kSettingsPanel);
  MakeSettingsPanel(MagnifyPanel, "Magnify", &tPointMotion::Magnifier, true);
  MagnifyRadioGroup =
      NewGroup(MagnifyPanel, "MagnifyRadioGroup", "Magnify View", {"Plan", "Rear", "Side"}, kSettingsChoice, 3);
  // MakeSettingsPanel() creates the arrows under these names, so the lookups must come after both
  // calls.
  ThreeViewScaleUpDown = ThreeViewPanel->findChild<TUpDown*>("ThreeViewScaleUpDown");
  MagnifyScaleUpDown = MagnifyPanel->findChild<TUpDown*>("MagnifyScaleUpDown");

  TPaintBox** boxes[] = {&PlanViewPaintBox, &RearViewPaintBox, &SideViewPaintBox, &DataViewPaintBox};
  const char* names[] = {"PlanViewPaintBox", "RearViewPaintBox", "SideViewPaintBox", "DataViewPaintBox"};
  for (int view = 0; view < 4; ++view) {
    TPaintBox* box = *boxes[view] = new TPaintBox(this);
    box->setObjectName(names[view]);
    box->OnPaint = [this, view](platform::Canvas& canvas) {
      if (!drawable_) return;
      // Boxes 0 to 2 are fixed to the view of the same number; box 3 repeats whichever of them
      // MagnifiedView names, using the magnified settings.
      const bool magnified = view == 3;
      point_motion::DrawMotionView(Record, motion_, magnified ? motion_.MagnifiedView : view, magnified, canvas);
    };
  }

  // Ties a box to one or more drawing flags that can be set without asking whether the suspension
  // has the part. The lambda copies the box pointer and the flag list, so it does not depend on
  // constructor locals.
  const auto group = [this](QCheckBox* box, std::initializer_list<bool tGroups::*> flags) {
    connect(box, &QCheckBox::clicked, this, [this, box, flags] {
      if (!Taking()) return;
      for (bool tGroups::*flag : flags) motion_.Draw.*flag = box->isChecked();
      DrawAllViews();
    });
  };
  group(DrawSteerCheckBox, {&tGroups::Steering});
  group(DrawUprightCheckBox, {&tGroups::Upright});
  group(DrawTireContactCheckBox, {&tGroups::TireContact});
  // An arm's second joint follows the arm where the suspension has one.
  const auto arm = [this](QCheckBox* box, bool tGroups::*flag, bool tGroups::*joint) {
    connect(box, &QCheckBox::clicked, this, [this, box, flag, joint] {
      if (!Taking()) return;
      motion_.Draw.*flag = box->isChecked();
      // Where the second joint is not available its flag is left untouched, so ticking the arm
      // cannot ask for points that do not exist.
      if (motion_.Available.*joint) motion_.Draw.*joint = box->isChecked();
      DrawAllViews();
    });
  };
  arm(DrawUpperCheckBox, &tGroups::UpperArm, &tGroups::UpperJoint2);
  arm(DrawLowerCheckBox, &tGroups::LowerArm, &tGroups::LowerJoint2);
  // For parts a suspension may lack: the click is undone and explained, and the drawing flag stays
  // as it was.
  const auto member = [this](QCheckBox* box, bool tGroups::*flag, const char* refusal) {
    connect(box, &QCheckBox::clicked, this, [this, box, flag, refusal] {
      if (!Taking()) return;
      if (!(motion_.Available.*flag)) {
        // QCheckBox emits clicked for the user's action and not for setChecked, so clearing the
        // box here does not run this handler again.
        box->setChecked(false);
        platform::ShowMessage(refusal);
        return;
      }
      motion_.Draw.*flag = box->isChecked();
      DrawAllViews();
    });
  };
  member(DrawSpringCheckBox, &tGroups::Springs, "This suspension does NOT have springs.");
  member(DrawShockCheckBox, &tGroups::Shocks, "This suspension does NOT have shocks.");
  connect(SideGroup, &TRadioGroup::Click, this, &TGeoSpringMotionForm::SideClick);
  connect(ThreeViewPerspectiveRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!Taking()) return;
    // Item 1 is Chassis. The points depend on the perspective, so they are prepared again, without
    // the initial reset that would drop the user's settings.
    motion_.ChassisPerspective = ThreeViewPerspectiveRadioGroup->ItemIndex() == 1;
    Prepare(false);
  });
  connect(MagnifyRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!Taking()) return;
    // A group with no item selected may report a negative index, which is raised to 0, the plan
    // view.
    motion_.MagnifiedView = std::max(MagnifyRadioGroup->ItemIndex(), 0);
    DrawAllViews();
  });
  connect(PratioScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!Taking()) return;
    // Position 100 gives a ratio of 1.00 and position -250 gives -2.50.
    motion_.Pratio = position * 0.01;
    Prepare(false);
  });
  connect(IncludeBMWCheckBox, &QCheckBox::clicked, this, [this] {
    if (!Taking()) return;
    motion_.IncludeReference = IncludeBMWCheckBox->isChecked();
    DrawAllViews();
  });
  StackColumn();
  ResizeForm();
}

// Builds the X, Y, Z and Scale edits of one panel and ties each to its field through two pointers
// to members: settings picks the view settings within motion_, and the captured value picks the
// field within them. One handler thus serves all eight edits.
void TGeoSpringMotionForm::MakeSettingsPanel(QWidget* panel, const char* prefix,
                                             tViewSettings tPointMotion::*settings, bool magnifier) {
  const char* captions[] = {"X Fore-aft", "Y Lateral", "Z Vertical", "Scale"};
  const char* axes[] = {"X", "Y", "Z", "Scale"};
  double tViewSettings::*values[] = {&tViewSettings::X, &tViewSettings::Y, &tViewSettings::Z, &tViewSettings::Scale};
  for (int k = 0; k < 4; ++k) {
    // The prefix and axis form the name that the lookups at the end rely on, as in ThreeViewXEdit.
    const QString name = QString(prefix) + axes[k];
    NewLabel(panel, name + "Label", captions[k], {k * kColumn, 0, kColumn - 2, 17});
    TNumberEdit* edit = NewEdit(panel, (name + "Edit").toUtf8().constData(), {k * kColumn, 18, kEditWidth, kEditHeight});
    const bool scale = k == 3;
    ConnectNumberEdit(edit, [this, edit, settings, value = values[k], scale](double typed) {
      // Values written by the form itself must not come back as typed input, or the rounded text
      // could replace the exact setting.
      if (filling_) return;
      // A scale must stay above nothing: the views would vanish or turn inside out.
      if (scale && !(typed > 0.0)) {
        edit->SetBackground(kRed);
        return;
      }
      (motion_.*settings).*value = typed;
      edit->SetBackground(kWhite);
      DrawAllViews();
    });
    if (scale) {
      auto* upDown = new TUpDown(Qt::Vertical, panel);
      upDown->setObjectName(QString(prefix) + "ScaleUpDown");
      upDown->setGeometry(k * kColumn + kEditWidth, 18, 17, kEditHeight);
      // The handler gets the panel's kind and not its edit, because the member pointers to the
      // edits are assigned only further down.
      connect(upDown, &TUpDown::Click, this, [this, magnifier](bool up) { ScaleUpDownClick(magnifier, up); });
    }
  }
  // This runs after each panel is built. The first call leaves the magnifier's pointers null, and
  // the second fills them, so both panels must be built before any of them is used.
  ThreeViewXEdit = findChild<TNumberEdit*>("ThreeViewXEdit"), ThreeViewYEdit = findChild<TNumberEdit*>("ThreeViewYEdit");
  ThreeViewZEdit = findChild<TNumberEdit*>("ThreeViewZEdit");
  ThreeViewScaleEdit = findChild<TNumberEdit*>("ThreeViewScaleEdit");
  MagnifyXEdit = findChild<TNumberEdit*>("MagnifyXEdit"), MagnifyYEdit = findChild<TNumberEdit*>("MagnifyYEdit");
  MagnifyZEdit = findChild<TNumberEdit*>("MagnifyZEdit"), MagnifyScaleEdit = findChild<TNumberEdit*>("MagnifyScaleEdit");
}

// Resets the controls, then the motion data, then shows what the data holds. The order matters:
// the settings, flags and ratio label can be shown only after Activate() has filled motion_, and
// drawable_ goes up before the closing DrawAllViews(), which would otherwise return at once.
void TGeoSpringMotionForm::FormSetUp() {
  // Raised before the first control is touched, since setting the scroll bar emits valueChanged
  // just as a user's drag does.
  filling_ = true;
  drawable_ = false;
  for (TPaintBox* box : {PlanViewPaintBox, RearViewPaintBox, SideViewPaintBox, DataViewPaintBox}) box->CanvasFont = Font;
  SideGroup->SetItemIndex(0);
  MagnifyRadioGroup->SetItemIndex(0);
  // Position 100 is a ratio of 1.00.
  PratioScrollBar->setValue(100);
  IncludeBMWCheckBox->setChecked(false);
  // Starts from a fresh object, so flags, offsets and scales from an earlier showing do not carry
  // over.
  motion_ = {};
  motion_.Activate(Record);
  if (!motion_.Moved) platform::ShowMessage(motion_.OpenLine);
  ThreeViewPerspectiveRadioGroup->SetItemIndex(0);
  ShowSettings();
  // ShowDrawFlags() covers the arms, springs and shocks; these three boxes are not among them and
  // are ticked here.
  DrawSteerCheckBox->setChecked(true), DrawUprightCheckBox->setChecked(true), DrawTireContactCheckBox->setChecked(true);
  DrawDataPotenCheckBox->setChecked(false);
  ShowDrawFlags();
  PratioLabel->setText(QString::fromStdString(motion_.PratioLabel));
  drawable_ = true;
  filling_ = false;
  DrawAllViews();
}

void TGeoSpringMotionForm::ShowSettings() {
  // The earlier value is kept and put back because callers may already be filling; lowering the
  // flag to false here would let the rest of their changes through as user input.
  const bool was = filling_;
  filling_ = true;
  const tViewSettings &t = motion_.ThreeView, &m = motion_.Magnifier;
  Show(ThreeViewXEdit, t.X), Show(ThreeViewYEdit, t.Y), Show(ThreeViewZEdit, t.Z), Show(ThreeViewScaleEdit, t.Scale);
  Show(MagnifyXEdit, m.X), Show(MagnifyYEdit, m.Y), Show(MagnifyZEdit, m.Z), Show(MagnifyScaleEdit, m.Scale);
  // Clears a red mark left by a refused scale, as the edits now show values in use.
  for (TNumberEdit* e : {ThreeViewXEdit, ThreeViewYEdit, ThreeViewZEdit, ThreeViewScaleEdit, MagnifyXEdit, MagnifyYEdit,
                         MagnifyZEdit, MagnifyScaleEdit})
    e->SetBackground(kWhite);
  filling_ = was;
}

// The boxes of the groups that a preparation resets show the flags it left.
void TGeoSpringMotionForm::ShowDrawFlags() {
  const tGroups& d = motion_.Draw;
  DrawUpperCheckBox->setChecked(d.UpperArm), DrawLowerCheckBox->setChecked(d.LowerArm);
  DrawSpringCheckBox->setChecked(d.Springs), DrawShockCheckBox->setChecked(d.Shocks);
}

// Recomputes the points for the present settings, then refreshes the label and the views. It does
// not refill the edits or check boxes, so a preparation that resets them, as in SideClick(), must
// show them itself.
void TGeoSpringMotionForm::Prepare(bool init) {
  motion_.PrepareMotionPoints(Record, init);
  PratioLabel->setText(QString::fromStdString(motion_.PratioLabel));
  DrawAllViews();
}

void TGeoSpringMotionForm::SideClick() {
  if (!Taking()) return;
  const bool right = SideGroup->ItemIndex() == 0;
  // A click on the side already shown is ignored, because preparing it again would throw away the
  // user's offsets and scales.
  if (right == motion_.RightSide) return;
  filling_ = true;
  motion_.RightSide = right;
  // A new side starts in the World perspective; the flag and the radio group are set together so
  // that they agree.
  motion_.ChassisPerspective = false;
  ThreeViewPerspectiveRadioGroup->SetItemIndex(0);
  // A full preparation may change settings and drawing flags, which is why both are shown again
  // below.
  motion_.PrepareMotionPoints(Record, true);
  if (!motion_.Moved) platform::ShowMessage(motion_.OpenLine);
  PratioLabel->setText(QString::fromStdString(motion_.PratioLabel));
  ShowSettings();
  ShowDrawFlags();
  filling_ = false;
  DrawAllViews();
}

void TGeoSpringMotionForm::ScaleUpDownClick(bool magnifier, bool up) {
  if (!Taking()) return;
  tViewSettings& s = magnifier ? motion_.Magnifier : motion_.ThreeView;
  // The steps undo each other: a scale of 2 goes up to 3 and back down to 2, apart from rounding.
  // A positive scale stays positive, which keeps the rule the edit enforces.
  s.Scale = up ? s.Scale * 1.5 : s.Scale * 2.0 / 3.0;
  // The edit is about to receive its rounded text, and its handler must not store that over the
  // exact scale.
  filling_ = true;
  TNumberEdit* edit = magnifier ? MagnifyScaleEdit : ThreeViewScaleEdit;
  Show(edit, s.Scale);
  edit->SetBackground(kWhite);
  filling_ = false;
  // The magnifier's scale touches one box, so the other three need no repaint.
  if (magnifier) DataViewPaintBox->Invalidate();
  else DrawAllViews();
}

void TGeoSpringMotionForm::DrawAllViews() {
  // Before set-up has finished there is nothing prepared to draw.
  if (!drawable_) return;
  for (TPaintBox* box : {PlanViewPaintBox, RearViewPaintBox, SideViewPaintBox, DataViewPaintBox}) box->Invalidate();
}

void TGeoSpringMotionForm::LayOutMore() {
  // Two columns of views left of the button column, which starts 88 from the right edge
  // (half the whole width would put the right-hand views under the buttons).
  const int W = width(), H = height();
  // The right column ends at 2w + 24 = W - 96, which leaves 8 before the buttons. A width of 800
  // gives w = 340.
  const int w = (W - 96 - 24) / 2;
  // The panel goes beside the other one when a view column is at least as wide as it is: at 470
  // wide that needs a form width of 1060. Otherwise it goes 72 down, just under the first panel's
  // height of 68.
  if (w >= MagnifyPanel->width()) MagnifyPanel->move(w + 24, ThreeViewPanel->y());
  else MagnifyPanel->move(ThreeViewPanel->x(), ThreeViewPanel->y() + 72);
  // Measured from the magnifier's panel, the lower of the two when they are stacked, so the views
  // clear both.
  const int t = MagnifyPanel->y() + MagnifyPanel->height() + 15;
  // Taking 32 from each half leaves room for the gap of 16 between the rows and about 48 below
  // them: with H = 700 and t = 291, h is 204 - 32 = 172 and the lower row ends at 651.
  const int h = (H - t) / 2 - 32;
  PlanViewPaintBox->setGeometry(8, t, w, h);
  RearViewPaintBox->setGeometry(8, t + h + 16, w, h);
  DataViewPaintBox->setGeometry(w + 24, t, w, h);
  SideViewPaintBox->setGeometry(w + 24, t + h + 16, w, h);
}

#include "moc_point_motion_form.cpp"
