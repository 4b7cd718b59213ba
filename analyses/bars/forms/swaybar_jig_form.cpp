#include "analyses/bars/forms/swaybar_jig_form.h"

#include <QSignalBlocker>

#include "analyses/bars/forms/bar_form_controls.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/geometry_math.h"
#include "jigs/jig_aarm.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/readable_colours.h"

using namespace bars;

namespace {

constexpr int kFormWidth = 1200, kFormHeight = 900;
constexpr int kRow = 20, kCaption = 130, kValue = 96;

QString Text(const std::string& s) { return QString::fromStdString(s); }

// The point rows of the data panel: left and right bar, left and right blade, each
// static then dynamic.
struct tPointRow {
  const char* Caption;
  const char* Name;
};
constexpr tPointRow kPointRows[8] = {
    {"Left Bar static", "LeftBarStatic"},     {"dynamic", "LeftBarDynamic"},
    {"Right Bar static", "RightBarStatic"},   {"dynamic", "RightBarDynamic"},
    {"Left Blade static", "LeftBladeStatic"}, {"dynamic", "LeftBladeDynamic"},
    {"Right Blade static", "RightBladeStatic"}, {"dynamic", "RightBladeDynamic"}};

}  // namespace

TGeoSwaybarJigForm::TGeoSwaybarJigForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoSwaybarJigForm");
  setWindowTitle("Swaybar Jig Analysis");
  resize(kFormWidth, kFormHeight);
  HelpContext = 1248;
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(640, 480);

  DataPanel = NewPanel(this, "DataPanel", {8, 8, 528, 22 * kRow});
  int row = 0;
  const auto fixed = [this](const QString& name, int left, int top, int width = kValue) {
    return NewLabel(DataPanel, name, "", {left, top, width, kRow}, tLabelFont::Fixed);
  };
  BarTypeLabel = fixed("BarTypeLabel", 0, 0, 200);
  ++row;
  for (int k = 0; k < 8; ++k, ++row) {
    NewLabel(DataPanel, "", kPointRows[k].Caption, {0, row * kRow, kCaption, kRow});
    for (int c = 0; c < 3; ++c)
      points_[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] =
          fixed(QString(kPointRows[k].Name) + "XYZ"[c] + "Label", kCaption + c * kValue, row * kRow);
  }
  NewLabel(DataPanel, "", "Blade Shadow", {0, row * kRow, kCaption, kRow});
  for (int c = 0; c < 3; ++c)
    shadow_[static_cast<std::size_t>(c)] = fixed(QString("BarOpposite") + "XYZ"[c] + "Label", kCaption + c * kValue, row * kRow);
  ++row;
  const auto pair = [&](const char* caption, const char* left, const char* right, QLabel*& l, QLabel*& r) {
    NewLabel(DataPanel, "", caption, {0, row * kRow, kCaption, kRow});
    l = fixed(left, kCaption, row * kRow);
    r = fixed(right, kCaption + kValue, row * kRow);
    ++row;
  };
  NewLabel(DataPanel, "", "Twist left, right, total", {0, row * kRow, kCaption, kRow});
  LeftTwistLabel = fixed("LeftTwistLabel", kCaption, row * kRow);
  RightTwistLabel = fixed("RightTwistLabel", kCaption + kValue, row * kRow);
  TotalTwistLabel = fixed("TotalTwistLabel", kCaption + 2 * kValue, row * kRow);
  ++row;
  pair("Blade length", "BladeLengthLeftLabel", "BladeLengthRightLabel", BladeLengthLeftLabel, BladeLengthRightLabel);
  pair("Blade Offset", "BladeOffsetLeftLabel", "BladeOffsetRightLabel", BladeOffsetLeftLabel, BladeOffsetRightLabel);
  pair("Twist angle", "TwistLeftLabel", "TwistRightLabel", TwistLeftLabel, TwistRightLabel);
  pair("Jig Twist angle", "JigTwistLeftLabel", "JigTwistRightLabel", JigTwistLeftLabel, JigTwistRightLabel);
  pair("Verify", "VerifyAngleLabel", "TotalErrorLabel", VerifyAngleLabel, TotalErrorLabel);
  NewLabel(DataPanel, "", "Twist", {0, row * kRow, kCaption, kRow});
  TwistValueLabel = fixed("TwistValueLabel", kCaption, row++ * kRow);
  VerifyLeftLabel = fixed("VerifyLeftLabel", 0, row++ * kRow, 528);
  VerifyRightLabel = fixed("VerifyRightLabel", 0, row++ * kRow, 528);
  const auto crossPanel = [&](const char* name, int left, QLabel*& check, QLabel*& direction) {
    QWidget* panel = NewPanel(DataPanel, name, {left, row * kRow, 260, 2 * kRow});
    const QString side = QString(name).remove("CrossCheckPanel");
    check = NewLabel(panel, side + "CrossCheckLabel", "", {0, 0, 256, kRow}, tLabelFont::Fixed);
    direction = NewLabel(panel, side + "GetDirectionLabel", "", {0, kRow, 256, kRow}, tLabelFont::Fixed);
    panel->setAutoFillBackground(true);
    return panel;
  };
  LeftCrossCheckPanel = crossPanel("LeftCrossCheckPanel", 0, LeftCrossCheckLabel, LeftGetDirectionLabel);
  RightCrossCheckPanel = crossPanel("RightCrossCheckPanel", 266, RightCrossCheckLabel, RightGetDirectionLabel);

  ButtonPanel = NewPanel(this, "ButtonPanel", {kFormWidth - 88, 8, 84, 420});
  DoneButton = NewColumnButton(ButtonPanel, "DoneButton", "&Done", 0);
  HelpButton = NewColumnButton(ButtonPanel, "HelpButton", "&Help", 34);
  VerifyButton = NewColumnButton(ButtonPanel, "VerifyButton", "&Verify", 68);
  DebugTbarButton = NewColumnButton(ButtonPanel, "DebugTbarButton", "Debug T", 102);
  DebugCrossButton = NewColumnButton(ButtonPanel, "DebugCrossButton", "Cross Prod", 136);
  TbarCheckBox = new QCheckBox("T-bar", ButtonPanel);
  TbarCheckBox->setObjectName("TbarCheckBox");
  TbarCheckBox->setGeometry(0, 170, 80, 22);
  NewScaleAndSide(ButtonPanel, 196, MultipleEdit, ShowSideRadioGroup);

  BodyPaintBox = new TPaintBox(this);
  BodyPaintBox->setObjectName("BodyPaintBox");
  BodyPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (computed_ && bodyUsable_)
      DrawSwaybarBodyView(jig_, TbarCheckBox->isChecked(), side_, multiple_, body_, canvas);
  };
  JigPaintBox = new TPaintBox(this);
  JigPaintBox->setObjectName("JigPaintBox");
  JigPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (computed_ && jigUsable_) DrawSwaybarJigView(jig_, multiple_, canvas);
  };
  Memo1 = NewReportMemo(this);
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  connect(VerifyButton, &QPushButton::clicked, this, &TGeoSwaybarJigForm::VerifyButtonClick);
  connect(DebugTbarButton, &QPushButton::clicked, this, [this] { ComputeSwaybarJig(true); });
  connect(DebugCrossButton, &QPushButton::clicked, this, &TGeoSwaybarJigForm::DebugCrossButtonClick);
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, &TGeoSwaybarJigForm::MultipleEditChange);
  connect(TbarCheckBox, &QCheckBox::toggled, this, [this] {
    if (active_) BodyPaintBox->Invalidate();
  });
  connect(ShowSideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!active_) return;
    side_ = ShowSideRadioGroup->ItemIndex();
    BodyPaintBox->Invalidate();
  });
}

void TGeoSwaybarJigForm::FormActivate() {
  active_ = computed_ = false;
  setWindowTitle(Text("Swaybar Jig Analysis of " + Record.Suspension_File_Name));
  body_.Init(Record.Metric_Units);
  BodyPaintBox->CanvasFont = JigPaintBox->CanvasFont = Font;
  multiple_ = 100.0;
  MultipleEdit->ShowValue(100, "  100");
  side_ = 0;
  memoMode_ = false;
  jig_ = {};
  {
    const QSignalBlocker s(ShowSideRadioGroup), t(TbarCheckBox);
    ShowSideRadioGroup->SetItemIndex(0);
    TbarCheckBox->setChecked(Record.Want_Tbar);
  }
  ArrangeSwaybarJigForm();
  ComputeSwaybarJig(false);
  if (jig_.Tbar) LoadTbarPoints(Record, jig_);
  active_ = true;
  BodyPaintBox->Invalidate();
  JigPaintBox->Invalidate();
}

void TGeoSwaybarJigForm::FormDeactivate() {
  body_.Done();
  Done(jig_.Left.Jig);
  Done(jig_.Right.Jig);
}

void TGeoSwaybarJigForm::ComputeSwaybarJig(bool usePartPoints) {
  // The bar's solved place needs both corners: without it only the design is shown, the
  // rest N/A, and the line that says why once.
  bars::ComputeSwaybarJig(Record, false, jig_);
  if (!jig_.Solved) {
    platform::ShowMessage(jig_.NotClosed);
    for (QLabel* label : DataPanel->findChildren<QLabel*>())
      if (!label->objectName().isEmpty()) label->setText("N/A");
    const tSwaybarJigSide& r = jig_.Right;
    const tSwaybarJigSide& l = jig_.Left;
    const std::array<const t3Dpoint*, 4> design{&l.Static.Bar, &r.Static.Bar, &l.Static.Blade, &r.Static.Blade};
    for (std::size_t k = 0; k < 4; ++k)
      for (int a = 0; a < 3; ++a) {
        const t3Dpoint& p = *design[k];
        points_[2 * k][static_cast<std::size_t>(a)]->setText(Text(RealToText10(a == 0 ? p.X : a == 1 ? p.Y : p.Z)));
      }
    BarTypeLabel->setText(Text(BarType(jig_)));
    computed_ = false;
    BodyPaintBox->Invalidate();
    JigPaintBox->Invalidate();
    return;
  }
  const auto keep = jig_;
  if (usePartPoints) bars::ComputeSwaybarJig(Record, usePartPoints, jig_);
  if (usePartPoints) {
    // The part's points give no chord twist of their own: the results as they were.
    for (auto [now, was] : {std::pair{&jig_.Right, &keep.Right}, {&jig_.Left, &keep.Left}}) {
      now->Arm = was->Arm, now->Chord = was->Chord, now->Twist = was->Twist;
    }
    jig_.Match = keep.Match, jig_.TotalError = keep.TotalError;
  }
  // A T-bar's texts of both halves: one box.
  if (!jig_.TbarTexts.empty())
    platform::InOneBox([this] {
      for (const std::string& text : jig_.TbarTexts) platform::ShowMessage(text);
    });
  const tSwaybarJigSide& r = jig_.Right;
  const tSwaybarJigSide& l = jig_.Left;
  const auto r10 = [](double v) { return Text(RealToText10(v)); };
  BarTypeLabel->setText(Text(BarType(jig_)));
  const std::array<const t3Dpoint*, 8> points{&l.Static.Bar,   &l.Dynamic.Bar,   &r.Static.Bar,   &r.Dynamic.Bar,
                                              &l.Static.Blade, &l.Dynamic.Blade, &r.Static.Blade, &r.Dynamic.Blade};
  for (std::size_t k = 0; k < 8; ++k) {
    points_[k][0]->setText(r10(points[k]->X));
    points_[k][1]->setText(r10(points[k]->Y));
    points_[k][2]->setText(r10(points[k]->Z));
  }
  for (QLabel* label : {LeftTwistLabel, RightTwistLabel, TotalTwistLabel}) label->setVisible(jig_.Ubar);
  LeftTwistLabel->setText(r10(jig_.RecordLeftTwist));
  RightTwistLabel->setText(r10(jig_.RecordRightTwist));
  TotalTwistLabel->setText(r10(jig_.RecordTotalTwist));
  shadow_[0]->setText(r10(l.OppositeOnJig.X));
  shadow_[1]->setText(r10(l.OppositeOnJig.Y));
  shadow_[2]->setText(r10(l.OppositeOnJig.Z));
  BladeLengthLeftLabel->setText(r10(l.Arm));
  BladeLengthRightLabel->setText(r10(r.Arm));
  BladeOffsetLeftLabel->setText(r10(l.Chord));
  BladeOffsetRightLabel->setText(r10(r.Chord));
  TwistLeftLabel->setText(r10(l.Twist));
  TwistRightLabel->setText(r10(r.Twist));
  JigTwistLeftLabel->setText(r10(l.JigTwist));
  JigTwistRightLabel->setText(r10(r.JigTwist));
  VerifyAngleLabel->setText(jig_.Match ? "match" : "ERROR");
  TotalErrorLabel->setText(jig_.Match && jig_.TotalError != -99.0 ? r10(jig_.TotalError) : "N/A");
  TwistValueLabel->setText(r10(jig_.TwistValue));
  // The right half's verification on the upper line, the left's on the lower.
  VerifyLeftLabel->setText(Text(r.Verify));
  VerifyRightLabel->setText(Text(l.Verify));
  const auto cross = [&](const tSwaybarJigSide& s, QWidget* panel, QLabel* check, QLabel* direction) {
    const double dS = GeoMath::PointDistance(s.DirectionStatic.Cross, s.DirectionStatic.Perp);
    const double dD = GeoMath::PointDistance(s.DirectionDynamic.Cross, s.DirectionDynamic.Perp);
    check->setText(Text((RealToText10(dS) + RealToText10(dD)).substr(0, 20)));
    direction->setText(Text(RealToText10(s.DirectionDynamic.Special) + RealToText10(s.Direction)));
    panel->setStyleSheet(s.CrossCheckPasses ? platform::BackgroundStyle(Qt::white) : QString());
  };
  cross(l, LeftCrossCheckPanel, LeftCrossCheckLabel, LeftGetDirectionLabel);
  cross(r, RightCrossCheckPanel, RightCrossCheckLabel, RightGetDirectionLabel);
  computed_ = true;
  BodyPaintBox->Invalidate();
  JigPaintBox->Invalidate();
}

void TGeoSwaybarJigForm::VerifyButtonClick() {
  if (!computed_) return;
  std::vector<std::string> listing;
  std::vector<std::string> boxes;
  platform::InOneBox([&] {
    boxes = VerifySwaybarJig(jig_, listing);
    for (const std::string& text : boxes) platform::ShowMessage(text);
  });
  if (!memoMode_) {
    memoMode_ = true;
    ArrangeSwaybarJigForm();
  }
  Memo1->clear();
  for (const std::string& line : listing) Memo1->appendPlainText(Text(line));
}

void TGeoSwaybarJigForm::DebugCrossButtonClick() {
  if (!computed_) return;
  platform::InOneBox([this] {
    for (const std::string& text : CrossProductTexts(jig_)) platform::ShowMessage(text);
  });
}

void TGeoSwaybarJigForm::MultipleEditChange(double value) {
  if (!active_ || !TakeScale(*MultipleEdit, value)) return;
  multiple_ = value;
  BodyPaintBox->Invalidate();
  JigPaintBox->Invalidate();
}

void TGeoSwaybarJigForm::ArrangeSwaybarJigForm() {
  const int w = width(), h = height();
  ButtonPanel->move(w - 88, ButtonPanel->y());
  const int top = DataPanel->y() + DataPanel->height() + 16, bodyHeight = h - top - 47;
  bodyUsable_ = bodyHeight > 64;
  if (bodyUsable_)
    BodyPaintBox->setGeometry(8, top, std::max(0, w - 31), bodyHeight);
  else
    BodyPaintBox->setGeometry(8, top, 2, 2);
  const int a = ButtonPanel->x() - DataPanel->width() - 39;
  const QRect right = a > 64 ? QRect(544, 8, a, DataPanel->height()) : QRect(544, 8, 2, 2);
  Memo1->setGeometry(right);
  JigPaintBox->setGeometry(right);
  Memo1->setVisible(memoMode_);
  JigPaintBox->setVisible(!memoMode_);
  jigUsable_ = !memoMode_ && a > 64;
}

#include "moc_swaybar_jig_form.cpp"
