#include "analyses/setup/forms/aarm_design_form.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>

#include "core/formatting.h"
#include "core/forms/paint_box.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

QString Text10(double value) { return QString::fromStdString(RealToText10(value)); }

TNumberEdit* NumberEdit(QWidget* parent, const char* name, const char* caption, int left, int top) {
  auto* edit = new TNumberEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(left + 112, top, 96, 21);
  auto* label = new QLabel(caption, parent);
  label->setBuddy(edit);
  label->setGeometry(left, top + 2, 104, 17);
  return edit;
}

QLabel* ValueLabel(QWidget* parent, const char* name, const char* caption, int left, int top) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(left, top, 104, 17);
  auto* value = new QLabel(parent);
  value->setObjectName(name);
  value->setGeometry(left + 112, top, 96, 17);
  return value;
}

}  // namespace

TGeoAarmDesignForm::TGeoAarmDesignForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoAarmDesignForm");
  HelpContext = 2516;
  resize(kWidth, kHeight);
  SetMinimumSizeWarning(kWidth, kHeight);
  ForwardEdit = NumberEdit(this, "ForwardEdit", "&Forward arm", 8, 8);
  RearwardEdit = NumberEdit(this, "RearwardEdit", "&Rearward arm", 8, 40);
  BaseLabel = ValueLabel(this, "BaseLabel", "Base", 8, 74);
  PerpendicularEdit = NumberEdit(this, "PerpendicularEdit", "&Perpendicular", 240, 8);
  OffsetEdit = NumberEdit(this, "OffsetEdit", "&Offset", 240, 40);
  ForwardToPerpLabel = ValueLabel(this, "ForwardToPerpLabel", "Forward to Perp", 240, 74);
  RearwardToPerpLabel = ValueLabel(this, "RearwardToPerpLabel", "Rearward to Perp", 240, 98);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (drawing_) DrawAarmDesign(canvas, opening_, current_, Side);
  };
  DoneButton = NewBoldButton("DoneButton", "&Done");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  SetEscapeButton(CancelButton);
  connect(ForwardEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    current_.Forward = v;
    SolveFromLengths();
  });
  connect(RearwardEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    current_.Rearward = v;
    SolveFromLengths();
  });
  connect(PerpendicularEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    current_.Perpendicular = v;
    SolveFromPerpendicular();
  });
  connect(OffsetEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    current_.Offset = v;
    SolveFromPerpendicular();
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] {
    Accepted = true;
    ForwardLength = current_.Forward;
    RearwardLength = current_.Rearward;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  FormResize();
}

void TGeoAarmDesignForm::FormActivate() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height() - 40) / 2));
  }
  setWindowTitle(QString::fromStdString(CaptionText));
  drawing_ = false;
  Accepted = false;
  current_ = tAarmDesignTriangle{};
  current_.Forward = ForwardLength;
  current_.Rearward = RearwardLength;
  current_.Base = Base;
  ForwardEdit->ShowValue(ForwardLength, Text10(ForwardLength));
  RearwardEdit->ShowValue(RearwardLength, Text10(RearwardLength));
  BaseLabel->setText(Text10(Base));
  SolveFromLengths();
  opening_ = current_;
  drawing_ = true;
  PaintBox1->update();
}

void TGeoAarmDesignForm::SolveFromLengths() {
  // Legs that cannot meet across the base leave the derived values as they were.
  if (current_.SolveFromLengths()) ShowDerived(false);
}

void TGeoAarmDesignForm::SolveFromPerpendicular() {
  current_.SolveFromPerpendicular();
  ShowDerived(true);
}

void TGeoAarmDesignForm::ShowDerived(bool legs) {
  if (legs) {
    ForwardEdit->ShowValue(current_.Forward, Text10(current_.Forward));
    RearwardEdit->ShowValue(current_.Rearward, Text10(current_.Rearward));
  } else {
    PerpendicularEdit->ShowValue(current_.Perpendicular, Text10(current_.Perpendicular));
    OffsetEdit->ShowValue(current_.Offset, Text10(current_.Offset));
  }
  ForwardToPerpLabel->setText(Text10(current_.ForwardPart));
  RearwardToPerpLabel->setText(Text10(current_.RearwardPart));
  if (drawing_) PaintBox1->update();
}

void TGeoAarmDesignForm::FormResize() {
  DoneButton->setGeometry(width() - 96, 8, 75, 25);
  CancelButton->setGeometry(width() - 96, 40, 75, 25);
  HelpButton->setGeometry(width() - 96, 72, 75, 25);
  PaintBox1->setGeometry(8, 144, width() - 31, height() - 191);
}

#include "moc_aarm_design_form.cpp"
