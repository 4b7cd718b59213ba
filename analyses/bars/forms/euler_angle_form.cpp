/*
 * Lets the user turn a jig part by a trial angle and watch the result in a body view and a jig
 * view. The controls write into analysis_, which the paint boxes and message buttons read. A
 * change of angle or cube goes through Rotated, which recomputes the turn before repainting, while
 * a change of scale or viewing angle only repaints. ready_ guards the handlers and painting, and
 * is true only between the end of FormActivate and FormDeactivate.
 */
#include "analyses/bars/forms/euler_angle_form.h"

#include <QApplication>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_checks.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kFormWidth = 900, kFormHeight = 760;
// The panels are 96 high, so they end at 344 and leave 8 above the paint boxes.
constexpr int kPanelTop = 248, kPaintTop = 352;

QScrollBar* NewAngleBar(QWidget* parent, const char* name, const QRect& bounds) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setRange(-180, 180);
  bar->setGeometry(bounds);
  return bar;
}

// Moves the bar without its valueChanged signal. Otherwise the bar's handler would write the
// rounded position back, and a typed 12.4 would become 12. A value outside the bar's range leaves
// it at its end, while the analysis keeps the number typed.
void SetBar(QScrollBar* bar, double degrees) {
  const QSignalBlocker quiet(bar);
  bar->setValue(static_cast<int>(std::lround(degrees)));
}

void Colour(QWidget* panel, const QColor& colour) { platform::PaintBackground(*panel, colour, QPalette::Window); }

}  // namespace

// Many controls are made with a left edge of 0. Only their top and size count here, since
// FormResize sets the left edge from the form's width.
TEulerAngleForm::TEulerAngleForm(std::string& stateString, QWidget* parent) : TDialogForm(parent) {
  setObjectName("EulerAngleForm");
  setWindowTitle("Euler Angle analysis of ");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(stateString);

  MatricesMemo = NewReportMemo(this);
  MatricesMemo->setObjectName("MatricesMemo");
  MatricesMemo->setLineWrapMode(QPlainTextEdit::NoWrap);

  QuadPanel = NewPanel(this, "QuadPanel", {0, 8, 128, 48});
  NewLabel(QuadPanel, "", "Quad points", {0, 0, 128, 17});
  QuadEdit = NewEdit(QuadPanel, "QuadEdit", {0, 20, 120, 21});

  DoneButton = NewButton("DoneButton", "&Done");
  AnglesButton = NewButton("AnglesButton", "&Angles");
  DebugButton = NewButton("DebugButton", "Debug");
  ProductButton = NewButton("ProductButton", "&Product");
  RotateButton = NewButton("RotateButton", "&Rotate");
  int top = 8;
  // Five buttons at steps of 32 from 8 leave top at 168, so the Multiple panel ends at 216, above
  // the panels at 248.
  for (QPushButton* button : {DoneButton, AnglesButton, DebugButton, ProductButton, RotateButton})
    button->setGeometry(0, top, 80, 25), top += 32;
  MultiplePanel = NewPanel(this, "MultiplePanel", {0, top, 80, 48});
  NewLabel(MultiplePanel, "", "Multiple", {0, 0, 80, 17});
  MultipleEdit = NewEdit(MultiplePanel, "MultipleEdit", {0, 20, 80, 21});
  SetCancelButton(DoneButton);
  SetEscapeButton(DoneButton);

  ViewingPanel = NewPanel(this, "ViewingPanel", {8, kPanelTop, 400, 96});
  // Makes one caption, edit and bar, and hands the last two back through the references, so the
  // members are unset until their row has been made.
  const auto viewRow = [this](int row, const char* caption, const char* edit, const char* bar, TNumberEdit*& e,
                              QScrollBar*& b) {
    NewLabel(ViewingPanel, "", caption, {4, 6 + row * 30, 60, 17});
    e = NewEdit(ViewingPanel, edit, {66, 4 + row * 30, 56, 21});
    b = NewAngleBar(ViewingPanel, bar, {128, 6 + row * 30, 200, 17});
  };
  viewRow(0, "Elevation", "ViewElevationEdit", "ViewElevationScrollBar", ViewElevationEdit, ViewElevationScrollBar);
  viewRow(1, "Rotation", "ViewRotationEdit", "ViewRotationScrollBar", ViewRotationEdit, ViewRotationScrollBar);
  viewRow(2, "Spin", "ViewSpinAngleEdit", "ViewSpinAngleScrollBar", ViewSpinAngleEdit, ViewSpinAngleScrollBar);

  RotationPanel = NewPanel(this, "RotationPanel", {420, kPanelTop, 400, 96});
  // Lets the panel fill itself with its window colour, which Rotated uses to show whether the turn
  // is a solution.
  RotationPanel->setAutoFillBackground(true);
  NewLabel(RotationPanel, "", "Rotation", {4, 6, 60, 17});
  RotationEdit = NewEdit(RotationPanel, "RotationEdit", {66, 4, 80, 21});
  RotationScrollBar = NewAngleBar(RotationPanel, "RotationScrollBar", {152, 6, 200, 17});
  RotationLabel = NewLabel(RotationPanel, "RotationLabel", "", {4, 40, 392, 34}, tLabelFont::Fixed);
  RotationLabel->setWordWrap(true);

  BodyPaintBox = new TPaintBox(this);
  BodyPaintBox->setObjectName("BodyPaintBox");
  BodyPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (ready_) bars::DrawEulerBody(analysis_, viewing_, canvas);
  };
  JigPaintBox = new TPaintBox(this);
  JigPaintBox->setObjectName("JigPaintBox");
  JigPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (ready_) bars::DrawEulerJig(analysis_, jig_, canvas);
  };
  Connect();
  // Comes last because it moves the controls made above and reads their positions.
  FormResize();
}

void TEulerAngleForm::Connect() {
  connect(RotationEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_) return;
    // A refused angle, such as 270 or -180, only turns the edit red; the analysis, the bar and the
    // drawings stay at the last angle taken.
    if (!bars::SetEulerAngle(analysis_, v)) {
      RotationEdit->SetBackground(Qt::red);
      return;
    }
    SetBar(RotationScrollBar, v);
    Rotated();
  });
  connect(RotationScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!ready_) return;
    // The bar's -180 is the same turn as 180, which the angle holds.
    bars::SetEulerAngle(analysis_, position == -180 ? 180.0 : position);
    // Shows the bar's own position, so at its left end the edit reads -180 while the analysis
    // holds 180.
    RotationEdit->ShowValue(position, " " + QString::number(position));
    Rotated();
  });
  connect(QuadEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_) return;
    // Zero or less switches the cube off but keeps its last half-size. The turn is recomputed
    // either way, because RotatePart is what carries the cube into the body.
    analysis_.Cube = v > 0.0;
    if (analysis_.Cube) analysis_.CubeHalf = v;
    Rotated();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (!ready_) return;
    // Written as a negation so that a value that is not a number is refused too.
    if (!(v > 0.0)) {
      MultipleEdit->SetBackground(Qt::red);
      return;
    }
    // The scale affects only the drawing, so the turn is not computed again.
    analysis_.Multiple = v;
    Redraw();
  });
  ConnectView(ViewElevationEdit, ViewElevationScrollBar, &bars::tEulerAnalysis::Elevation);
  ConnectView(ViewRotationEdit, ViewRotationScrollBar, &bars::tEulerAnalysis::Rotation);
  ConnectView(ViewSpinAngleEdit, ViewSpinAngleScrollBar, &bars::tEulerAnalysis::Spin);

  // Builds a click handler from a function that makes texts. The handler holds its own copy of the
  // function pointer, as this helper is gone once Connect returns. The texts are made at each
  // click, so they follow the current angle, and each gets its own message box.
  const auto say = [this](std::vector<std::string> (*texts)(const bars::tEulerAnalysis&)) {
    return [this, texts] {
      if (!ready_) return;
      for (const std::string& box : texts(analysis_)) platform::ShowMessage(box);
    };
  };
  connect(DebugButton, &QPushButton::clicked, this, say(bars::DebugTexts));
  connect(ProductButton, &QPushButton::clicked, this, say(bars::ProductTexts));
  connect(RotateButton, &QPushButton::clicked, this, say(bars::RotateTexts));
  connect(AnglesButton, &QPushButton::clicked, this, [this] {
    if (ready_) ShowAnalysis(analysis_.Part);
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
}

// Ties an edit and a bar to one viewing angle, chosen by a pointer to member so that the three
// pairs share this code. These angles turn only the body view, so the jig view is not repainted.
// Unlike the trial angle, a typed value has no limits here.
void TEulerAngleForm::ConnectView(TNumberEdit* edit, QScrollBar* bar, double bars::tEulerAnalysis::* angle) {
  connect(edit, &TNumberEdit::ValueEdited, this, [this, bar, angle](double v) {
    if (!ready_) return;
    analysis_.*angle = v;
    SetBar(bar, v);
    BodyPaintBox->Invalidate();
  });
  connect(bar, &QScrollBar::valueChanged, this, [this, edit, angle](int position) {
    if (!ready_) return;
    analysis_.*angle = position;
    edit->ShowValue(position, " " + QString::number(position));
    BodyPaintBox->Invalidate();
  });
}

void TEulerAngleForm::FormActivate() {
  // Keeps the handlers quiet while the controls below are filled, so that none of them acts on an
  // analysis still being set up.
  ready_ = false;
  CentreOnScreen();
  SetMinimumSizeWarning(640, 480);
  setWindowTitle(QString::fromStdString("Euler Angle analysis of " + JigPart.Name_of_Part));
  BodyPaintBox->CanvasFont = JigPaintBox->CanvasFont = Font;
  viewing_.Init(false);
  jig_.Init(false);
  // Starts from the defaults, with a scale of 100 and no cube or viewing angles, which the texts
  // shown below must match.
  analysis_ = {};
  analysis_.Part = JigPart;
  MultipleEdit->ShowValue(100, " 100");
  for (TNumberEdit* edit : {ViewElevationEdit, ViewRotationEdit, ViewSpinAngleEdit}) edit->ShowValue(0, "  0");
  for (QScrollBar* bar : {ViewElevationScrollBar, ViewRotationScrollBar, ViewSpinAngleScrollBar}) SetBar(bar, 0);
  QuadEdit->ShowValue(0, "0");
  // Has to come before the rotation controls and the memo are filled, since it chooses the
  // starting angle and writes the listing.
  bars::ShowMatrices(analysis_);
  RotationEdit->ShowValue(analysis_.Angle, QString::fromStdString(RealToText10(analysis_.Angle)));
  SetBar(RotationScrollBar, analysis_.Angle);
  QStringList lines;
  for (const std::string& line : analysis_.Lines) lines << QString::fromStdString(line);
  MatricesMemo->setPlainText(lines.join('\n'));
  FormResize();
  ready_ = true;
  // Runs the first turn, as ShowMatrices has only set its angle, and brings the label, the colour
  // and both views up to date.
  Rotated();
}

void TEulerAngleForm::FormDeactivate() {
  // Cleared before the drawing units are ended, so that a late paint does not use them.
  ready_ = false;
  viewing_.Done();
  jig_.Done();
}

void TEulerAngleForm::Rotated() {
  bars::RotatePart(analysis_);
  RotationLabel->setText(QString::fromStdString(analysis_.RotationText));
  // White marks a turn whose error meets the distance, grey one that does not. RotatePart must
  // have run first, since it sets both this flag and the text.
  Colour(RotationPanel, analysis_.Solution ? Qt::white : QColor(0xC0, 0xC0, 0xC0));
  Redraw();
}

void TEulerAngleForm::Redraw() {
  BodyPaintBox->Invalidate();
  JigPaintBox->Invalidate();
}

void TEulerAngleForm::FormResize() {
  const int w = width(), h = height();
  for (QWidget* c : {static_cast<QWidget*>(DoneButton), static_cast<QWidget*>(AnglesButton),
                     static_cast<QWidget*>(DebugButton), static_cast<QWidget*>(ProductButton),
                     static_cast<QWidget*>(RotateButton), MultiplePanel})
    c->move(w - 88, c->y());
  QuadPanel->move(w - 224, QuadPanel->y());
  MatricesMemo->setGeometry(8, 8, std::max(0, w - 240), kPanelTop - 16);
  // At 900 x 760 each half is 428 wide, the right one running from 451 to 879, and the paint boxes
  // are 357 high. Sizes stop at zero in a small window.
  const int half = std::max(0, (w - 44) / 2), tall = std::max(0, h - 403);
  ViewingPanel->setGeometry(8, kPanelTop, half, 96);
  // The bars start at 128, so 136 less than the half leaves a margin of 8 at the right; they never
  // shrink below 40.
  for (QScrollBar* bar : {ViewElevationScrollBar, ViewRotationScrollBar, ViewSpinAngleScrollBar})
    bar->resize(std::max(40, half - 136), bar->height());
  RotationPanel->setGeometry(half + 23, kPanelTop, half, 96);
  RotationScrollBar->resize(std::max(40, half - 176), RotationScrollBar->height());
  RotationLabel->resize(std::max(0, half - 8), RotationLabel->height());
  BodyPaintBox->setGeometry(8, kPaintTop, half, tall);
  JigPaintBox->setGeometry(half + 23, kPaintTop, half, tall);
}

// Returns when the dialog closes. The part and font are set before it is shown, because
// FormActivate reads both, and the form turns its own copy of the part.
void ShowEulerAnalysis(const tJigPart& part, std::string& stateString, const platform::Font& font) {
  TEulerAngleForm form(stateString, QApplication::activeWindow());
  form.JigPart = part;
  form.Font = font;
  platform::ShowModal(form);
}

#include "moc_euler_angle_form.cpp"
