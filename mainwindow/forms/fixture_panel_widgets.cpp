/*
 * Fills the two fixture panels with controls, keeps them in step with FixturePanelState and shows
 * the drawn fixture over the main paint box. An entry or click runs from the control's signal
 * through Said into a fixture routine that is given the form; the handlers here do not store the
 * entered value themselves. Values come back through Apply, which copies the state onto the
 * controls. The drawing takes its own path: DrawFixture paints picture_ and hands it to a label on
 * the paint box, and a resize of that box queues a new drawing.
 */
#include "mainwindow/forms/fixture_panel_widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/forms/up_down.h"
#include "core/text_routines.h"
#include "mainwindow/editing/fixture_edit_panel.h"
#include "mainwindow/editing/fixture_panel.h"
#include "mainwindow/forms/main_form.h"
#include "platform/messages.h"
#include "platform/qt/painter_canvas.h"

namespace {

// Ties one value to its controls by name: edit names a box the form already has, while upDown and
// label name controls that BuildFixturePanel creates.
struct tBoxControls {
  tFixtureBox box;
  const char* edit;
  const char* upDown;
  const char* label;
  const char* caption;
};
// The letter after each & is the key that reaches the box through its caption. The letters differ
// within the table, so Caster uses A because Camber has C.
constexpr tBoxControls kBoxes[] = {
    {tFixtureBox::HalfTrack, "FixtureHalfTrackEdit", "FixtureHalfTrackUpDown", "FixtureHalfTrackLabel", "&Hub track"},
    {tFixtureBox::Offset, "FixtureOffsetEdit", "FixtureOffsetUpDown", "FixtureOffsetLabel", "&Offset"},
    {tFixtureBox::Spacer, "FixtureSpacerEdit", "FixtureSpacerUpDown", "FixtureSpacerLabel", "&Spacer"},
    {tFixtureBox::Camber, "FixtureCamberEdit", "FixtureCamberUpDown", "FixtureCamberLabel", "&Camber"},
    {tFixtureBox::Toe, "FixtureToeEdit", "FixtureToeUpDown", "FixtureToeLabel", "&Toe"},
    {tFixtureBox::Lbj, "FixtureLbjEdit", "FixtureLbjUpDown", "FixtureLbjLabel", "&Lbj"},
    {tFixtureBox::Caster, "FixtureCasterEdit", "FixtureCasterUpDown", "FixtureCasterLabel", "C&aster"},
};
const char* const kPointRows[] = {"Upper Ball Joint E", "Lower Ball Joint B", "Steering spindle S"};
const char* const kAxisCaptions[] = {"&X", "&Y", "&Z"};

// The boxes of both panels stand where the designed bounds put them (mainwindow/state/form_controls.cpp);
// each value's caption stands above its box and its up-down right of it.
constexpr int kCaptionTop = 2, kBoxTop = 18, kBoxHeight = 22, kBoxWidth = 60, kUpDownWidth = 14;
constexpr int kPointLabelWidth = 116, kPointBoxWidth = 62, kPointRowTop = 16, kPointRowHeight = 22;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A text the box refused stays as typed, red, until the user mends it.
void ShowText(TNumberEdit& box, const tFixtureBoxText& shown) {
  if (!box.HoldsNumber()) return;
  // Text that already matches is left alone, so an Apply during typing does not rewrite the box
  // under the user.
  if (box.text().toStdString() != shown.Text) {
    double value = 0.0;
    TextToReal(shown.Text, value);
    box.ShowValue(value, Q(shown.Text));
  }
  box.SetBackground(shown.Valid ? Qt::white : Qt::red);
}

// One user action, one box at most, whatever the fixture routines say along the way.
template <class Action>
void Said(Action action) {
  platform::InOneBox(action);
}

}  // namespace

// The order matters: Apply dereferences every box, so both panels are built before it, and
// eventFilter uses pictureLabel_, so the label exists before the filter is installed.
TFixturePanelWidgets::TFixturePanelWidgets(TMainForm& form)
    : QObject(&form), form_(form), paintBox_(form.PaintBox1) {
  BuildFixturePanel();
  BuildEditFixturePanel();
  pictureLabel_ = new QLabel(form_.PaintBox1);
  pictureLabel_->setObjectName("FixturePicture");
  // The label covers the whole paint box, so mouse events have to pass through it to reach the box
  // beneath.
  pictureLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
  pictureLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pictureLabel_->setAutoFillBackground(true);
  pictureLabel_->setGeometry(form_.PaintBox1->rect());
  pictureLabel_->hide();
  form_.PaintBox1->installEventFilter(this);
  Apply();
}

// The map only finds widgets and does not own them; their Qt parents do. A name used twice would
// leave just the later widget reachable through Control.
void TFixturePanelWidgets::Remember(const std::string& name, QWidget* widget) {
  widget->setObjectName(Q(name));
  controls_[name] = widget;
}

QLabel* TFixturePanelWidgets::AddLabel(const std::string& name, const char* caption, QWidget* parent, int x, int y,
                                       int w) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(x, y, w, 14);
  Remember(name, label);
  return label;
}

void TFixturePanelWidgets::BuildFixturePanel() {
  QWidget* panel = form_.ControlWidget("FixturePanel");
  // The captions name every value; the frame needs no title over them.
  if (auto* group = qobject_cast<QGroupBox*>(panel)) group->setTitle("");
  // The form must already hold these controls under these names and of these types, since the cast
  // results are used unchecked here and in Apply.
  rotate_ = qobject_cast<TNumberEdit*>(form_.ControlWidget("FixtureRotateEdit"));
  rotateChoice_ = qobject_cast<QComboBox*>(form_.ControlWidget("FixtureRotateComboBox"));
  // The boxes judge the text; a refused one gives back the value from before the edit.
  connect(rotate_, &TNumberEdit::ValueEdited, this,
          [this] { Said([&] { FixtureRotateEditChange(rotate_->TextInForce().toStdString(), form_); }); });
  // The activated signal comes only from a user's choice, so setCurrentIndex in Apply does not
  // call this handler.
  connect(rotateChoice_, &QComboBox::activated, this,
          [this](int index) { Said([&] { FixtureRotateComboBoxChange(index, form_); }); });
  for (const tBoxControls& c : kBoxes) {
    auto* edit = qobject_cast<TNumberEdit*>(form_.ControlWidget(c.edit));
    // The enumerator's value is the index, and Apply pairs the same index with
    // FixturePanelState.Boxes. Every slot needs a row in kBoxes, or Apply would meet a null box.
    boxes_[static_cast<std::size_t>(c.box)] = edit;
    QLabel* caption = AddLabel(c.label, c.caption, panel, 0, kCaptionTop, kBoxWidth + kUpDownWidth);
    caption->setBuddy(edit);
    auto* upDown = new TUpDown(Qt::Vertical, panel);
    Remember(c.upDown, upDown);
    const tFixtureBox box = c.box;
    connect(edit, &TNumberEdit::ValueEdited, this, [this, box, edit] {
      Said([&] { FixtureBoxChange(box, edit->TextInForce().toStdString(), form_); });
    });
    connect(upDown, &TUpDown::Click, this, [this, box](bool up) { Said([&] { FixtureUpDownClick(box, up, form_); }); });
  }
  redo_ = new QPushButton(panel);
  Remember("FixtureRedoButton", redo_);
  connect(redo_, &QPushButton::clicked, this, [this] { Said([&] { FixtureRedoButtonClick(form_); }); });
  // Comes last because it looks up the captions and up-downs by name and moves redo_, so all of
  // them must exist.
  PlaceBesideBoxes();
}

// Only the x of each box is read; heights and tops are fixed. A box at x 100 gets its caption at
// 100, 74 wide, and its up-down at 160; if it is the last box, Redo stands at 180.
void TFixturePanelWidgets::PlaceBesideBoxes() {
  for (const tBoxControls& c : kBoxes) {
    const QRect at = boxes_[static_cast<std::size_t>(c.box)]->geometry();
    Control(c.label)->setGeometry(at.x(), kCaptionTop, kBoxWidth + kUpDownWidth, 14);
    Control(c.upDown)->setGeometry(at.x() + kBoxWidth, kBoxTop, kUpDownWidth, kBoxHeight);
  }
  const QRect caster = boxes_.back()->geometry();
  redo_->setGeometry(caster.x() + kBoxWidth + kUpDownWidth + 6, kBoxTop - 2, 50, kBoxHeight + 4);
}

void TFixturePanelWidgets::BuildEditFixturePanel() {
  QWidget* panel = form_.ControlWidget("EditFixturePanel");
  if (auto* group = qobject_cast<QGroupBox*>(panel)) group->setTitle("");
  // Gives 122, and columns step by 65, so the boxes start at x 122, 187 and 252 and the buttons at
  // 323. Rows start at y 16, 38 and 60.
  const int firstBox = 4 + kPointLabelWidth + 2;
  // Kept until the first row of boxes exists, as a caption can only be given its buddy then.
  std::array<QLabel*, 3> axisCaptions{};
  for (int axis = 0; axis < 3; ++axis)
    axisCaptions[static_cast<std::size_t>(axis)] =
        AddLabel(std::string("EditFixture") + "XYZ"[axis] + "Label", kAxisCaptions[axis], panel,
                 firstBox + axis * (kPointBoxWidth + 3) + kPointBoxWidth / 2 - 6, 1, 20);
  for (int row = 1; row <= 3; ++row) {
    const int top = kPointRowTop + (row - 1) * kPointRowHeight;
    QLabel* caption = AddLabel("EditFixtureRow" + std::to_string(row) + "Label", kPointRows[row - 1], panel, 4,
                               top + 2, kPointLabelWidth);
    for (int axis = 0; axis < 3; ++axis) {
      auto* box = new TNumberEdit(panel);
      Remember("EditFixtureEdit" + std::to_string(row) + "XYZ"[axis] + "Edit", box);
      box->setGeometry(firstBox + axis * (kPointBoxWidth + 3), top, kPointBoxWidth, kPointRowHeight);
      // Rows count from 1 and axes from 0, in the handler's arguments too. Row 2, axis Z is stored
      // at 3 * 1 + 2 = 5, the order Apply expects in FixturePanelState.Points.
      points_[static_cast<std::size_t>(3 * (row - 1) + axis)] = box;
      if (axis == 0) caption->setBuddy(box);
      // An axis's key letter goes to its column's first box.
      if (row == 1) axisCaptions[static_cast<std::size_t>(axis)]->setBuddy(box);
      connect(box, &TNumberEdit::ValueEdited, this, [this, row, axis, box] {
        Said([&] { EditFixtureEditChange(row, axis, box->TextInForce().toStdString(), form_); });
      });
    }
  }
  const int right = firstBox + 3 * (kPointBoxWidth + 3) + 6;
  sideLabel_ = AddLabel("FixtureSideLabel", "", panel, right, 1, 140);
  auto* edit = new QPushButton("Edit Fixture", panel);
  Remember("EditFixtureButton", edit);
  edit->setGeometry(right, 18, 120, 23);
  connect(edit, &QPushButton::clicked, this, [this] { Said([&] { EditFixtureButtonClick(form_); }); });
  auto* print = new QPushButton("&Print", panel);
  Remember("EditFixturePrintButton", print);
  print->setGeometry(right, 44, 120, 23);
  // Print is read at the click, so it may be set after construction; while it is empty the button
  // does nothing.
  connect(print, &QPushButton::clicked, this, [this] {
    if (Print) Print();
  });
}

QWidget* TFixturePanelWidgets::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

void TFixturePanelWidgets::Apply() {
  const tFixturePanelState& s = FixturePanelState;
  for (std::size_t k = 0; k < boxes_.size(); ++k) ShowText(*boxes_[k], s.Boxes[k]);
  ShowText(*rotate_, s.Rotate);
  if (rotateChoice_->currentIndex() != s.RotateItem) rotateChoice_->setCurrentIndex(s.RotateItem);
  for (std::size_t k = 0; k < points_.size(); ++k) ShowText(*points_[k], s.Points[k]);
  sideLabel_->setText(Q(s.SideLabel));
  redo_->setText(Q(s.RedoCaption));
}

void TFixturePanelWidgets::DrawFixture(const std::function<void(platform::Canvas&)>& draw) {
  // At least one pixel each way, because a painter cannot work on an empty image.
  const QSize size = form_.PaintBox1->size().expandedTo(QSize(1, 1));
  picture_ = QImage(size, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the background must be filled before drawing.
  picture_.fill(Qt::white);
  {
    // The inner block ends the painter before the picture is converted to a pixmap.
    QPainter painter(&picture_);
    platform::PainterCanvas canvas(painter, size.width(), size.height(), &picture_);
    canvas.font = form_.PaintBox1->CanvasFont;
    canvas.font.name = form_.PaintBox1->font().family().toStdString();
    draw(canvas);
  }
  pictureLabel_->setPixmap(QPixmap::fromImage(picture_));
  // Drawing while another screen is current still renews picture_ but keeps the label hidden.
  ShowPicture(MainWindowState.CurrentForm == kFixtureScreen);
}

void TFixturePanelWidgets::ShowPicture(bool fixtureScreen) {
  pictureLabel_->setGeometry(form_.PaintBox1->rect());
  pictureLabel_->setVisible(fixtureScreen);
}

// Compares and measures through paintBox_ and not form_, because a resize can arrive during the
// form's destruction. The event is only observed and goes on to the paint box.
bool TFixturePanelWidgets::eventFilter(QObject* watched, QEvent* event) {
  if (watched == paintBox_ && event->type() == QEvent::Resize) {
    pictureLabel_->setGeometry(paintBox_->rect());
    // A fixture already drawn is drawn anew at the box's new size, once the layout settles.
    if (!picture_.isNull() && picture_.size() != paintBox_->size())
      QTimer::singleShot(0, this, [this] {
        // Conditions are tested again because the call runs later, when the screen or files may
        // have changed. Several resizes in a row queue several calls; once one has brought the
        // picture to the box's size, the rest return here.
        if (MainWindowState.CurrentForm != kFixtureScreen || MainWindowState.nGeoFiles < 1 ||
            picture_.size() == form_.PaintBox1->size())
          return;
        // The state's caption is replaced for the length of the update and set to "Re&do"
        // afterwards, whatever it was before. Each change needs its own Apply, since the button
        // takes its text from the state only there.
        FixturePanelState.RedoCaption = "Do&do";
        Apply();
        Said([&] { UpdateFixtureDisplay(form_); });
        FixturePanelState.RedoCaption = "Re&do";
        Apply();
      });
  }
  return QObject::eventFilter(watched, event);
}
