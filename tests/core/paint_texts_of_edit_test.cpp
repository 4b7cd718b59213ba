// A picture that cannot draw the value typed says so after its paint, never inside it,
// with the desktop's own message boxes: typed key by key with the paints processed between
// the keys, the box says it once, when it is left, for the value then in force; the
// redraws after it say nothing more, and the next edit says it again.

#include <QApplication>
#include <QMessageBox>
#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <vector>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "platform/messages.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/modal.h"
#include "tests/support/typing.h"

namespace {

using testing_support::LetTheLoopComeRound;

// A wheel drawn at the camber typed: beyond 80 degrees it says it lies flat, at every paint.
class tWheelForm : public QWidget {
public:
  tWheelForm() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(&camber);
    layout->addWidget(&picture);
    layout->addWidget(&other);
    picture.setMinimumSize(80, 60);
    camber.ShowValue(1.0, "1");
    QObject::connect(&camber, &TNumberEdit::ValueEdited, [this](double value) {
      drawn = value;
      picture.Invalidate();
    });
    picture.OnPaint = [this](platform::Canvas&) {
      ++paints;
      if (drawn > 80.0) platform::ShowMessage("The wheel lies flat at " + std::to_string(static_cast<int>(drawn)) + ".");
    };
  }
  void Type(const QString& text) { testing_support::TypeKeyByKeyPainting(camber, text); }
  void Leave() { testing_support::LeaveWithTabPainting(camber); }

  TNumberEdit camber;
  TPaintBox picture;
  TNumberEdit other;
  double drawn = 1.0;
  int paints = 0;
};

class DesktopBoxes : public ::testing::Test {
protected:
  DesktopBoxes() : previous_(platform::InstallMessageHandler(std::make_unique<platform::MessageBoxHandler>())) {}
  ~DesktopBoxes() override { platform::InstallMessageHandler(std::move(previous_)); }

  std::vector<std::string> boxes;
  int openedInsideAPaint = 0;
  // Each box closed as a user presses its OK.
  platform::ScopedModalRunner closer{[this](QDialog& dialog) {
    if (platform::PaintInProgress()) ++openedInsideAPaint;
    boxes.push_back(dynamic_cast<QMessageBox&>(dialog).text().toStdString());
    return static_cast<int>(QMessageBox::Ok);
  }};

private:
  std::unique_ptr<platform::MessageHandler> previous_;
};

TEST_F(DesktopBoxes, WhatAPictureSaysOfAValueTypedKeyByKeyIsSaidOnceWhenTheBoxIsLeft) {
  tWheelForm form;
  form.show();
  LetTheLoopComeRound();
  const int paintsBefore = form.paints;
  form.Type("100");
  EXPECT_GT(form.paints, paintsBefore + 2);  // the picture followed every key
  EXPECT_TRUE(boxes.empty());
  form.Leave();
  EXPECT_THAT(boxes, testing::ElementsAre("The wheel lies flat at 100."));
  // Redraws of the same picture say nothing more.
  for (int redraw = 0; redraw < 3; ++redraw) {
    form.picture.Invalidate();
    LetTheLoopComeRound();
  }
  form.resize(form.width() + 10, form.height() + 10);
  LetTheLoopComeRound();
  EXPECT_EQ(boxes.size(), 1u);
  // The next edit that still calls for it says it again, once.
  form.Type("95");
  form.Leave();
  EXPECT_THAT(boxes, testing::ElementsAre("The wheel lies flat at 100.", "The wheel lies flat at 95."));
  // A refused text leaves the value before it in force: its refusal is the edit's one box.
  form.Type("1e400");
  form.Leave();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes.back(), form.camber.Refusal());
  EXPECT_EQ(form.drawn, 95.0);
  EXPECT_EQ(openedInsideAPaint, 0);
}

// A picture repainted with nothing typed (the window uncovered, a timer) says what it
// finds once after its paint.
TEST_F(DesktopBoxes, APaintOutsideAnEditSaysItsTextAfterThePaint) {
  tWheelForm form;
  form.drawn = 85.0;
  form.show();
  LetTheLoopComeRound();
  for (int redraw = 0; redraw < 3; ++redraw) {
    form.picture.Invalidate();
    LetTheLoopComeRound();
  }
  EXPECT_THAT(boxes, testing::ElementsAre("The wheel lies flat at 85."));
  EXPECT_EQ(openedInsideAPaint, 0);
}

}  // namespace
