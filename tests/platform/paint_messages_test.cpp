// What a picture says while it is painted waits for the paint's end and is said once, in
// one box: a redraw does not say it again, a new edit of a value takes what the paints
// say of it, a dialog has its own record, and no box ever opens inside a paint.

#include <functional>
#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/messages.h"
#include "platform/paint_messages.h"

using namespace platform;
using testing::ElementsAre;

namespace {

// Boxes as a list; what is said after a paint waits until the test lets the loop come round,
// and with `waits` what is said outside paints as well, as on the desktop.
class tBoxes : public PaintSafeBoxes {
public:
  explicit tBoxes(bool waits = false) : waits_(waits) {}
  std::vector<std::string> boxes;
  std::vector<std::string> details;
  int shownWhilePainting = 0;

  void LoopComesRound() {
    for (auto& say : std::exchange(later_, {})) say();
  }
  int Waiting() const { return static_cast<int>(later_.size()); }

protected:
  void ShowBox(MessageKind, const std::string& text, const std::string& detail) override {
    if (PaintInProgress()) ++shownWhilePainting;
    boxes.push_back(text);
    details.push_back(detail);
  }
  Answer AskBox(const std::string& text, const std::string&, Buttons, Answer) override {
    if (PaintInProgress()) ++shownWhilePainting;
    boxes.push_back(text);
    return Answer::Yes;
  }
  void SayLater(std::function<void()> say) override { later_.push_back(std::move(say)); }
  bool WaitsForTheLoop() const override { return waits_; }

private:
  bool waits_;
  std::vector<std::function<void()>> later_;
};

class tKeeping : public MessageHandler {
public:
  std::vector<std::string> texts;
  void Show(MessageKind, const std::string& text) override { texts.push_back(text); }
  Answer Ask(const std::string&, Buttons, Answer safe) override { return safe; }
};

// A paint of a picture that says these texts (each said twice, as a picture drawn in two
// views says it), and asks a question when one is given.
Answer Paint(const std::vector<std::string>& texts, const std::string& question = "") {
  const ScopedPaint painting;
  for (int view = 0; view < 2; ++view)
    for (const std::string& text : texts) ShowMessage(text, MessageKind::Warning);
  return question.empty() ? Answer::Ok : AskQuestion(question, Buttons::YesNo, Answer::No);
}

class PaintMessages : public ::testing::Test {
protected:
  explicit PaintMessages(bool waits = false) : boxes_(new tBoxes(waits)) { previous_ = InstallMessageHandler(std::unique_ptr<MessageHandler>(boxes_)); }
  ~PaintMessages() override { InstallMessageHandler(std::move(previous_)); }
  tBoxes& boxes() { return *boxes_; }

private:
  tBoxes* boxes_;
  std::unique_ptr<MessageHandler> previous_;
};

TEST_F(PaintMessages, APaintsTextsAndQuestionsAreSaidAfterItInOneBox) {
  EXPECT_EQ(Paint({"Hub point too low", "Tire flat"}, "Go on drawing?"), Answer::No);
  EXPECT_TRUE(boxes().boxes.empty());
  EXPECT_EQ(boxes().Waiting(), 1);
  boxes().LoopComesRound();
  EXPECT_THAT(boxes().boxes,
              ElementsAre("Hub point too low\nTire flat\nGo on drawing?\n(Answered No without asking: the question "
                          "came while a picture was being drawn.)"));
  EXPECT_EQ(boxes().shownWhilePainting, 0);
  // Outside a paint a text is a box at once.
  ShowMessage("said by a command");
  EXPECT_EQ(boxes().boxes.back(), "said by a command");
}

TEST_F(PaintMessages, ARedrawDoesNotSayAgainWhatItsPictureSaid) {
  Paint({"Tire flat"});
  Paint({"Tire flat"});  // two paints before the loop comes round: one box
  boxes().LoopComesRound();
  for (int redraw = 0; redraw < 3; ++redraw) {
    Paint({"Tire flat"});
    boxes().LoopComesRound();
  }
  Paint({"Tire flat", "Hub point too low"});
  boxes().LoopComesRound();
  EXPECT_THAT(boxes().boxes, ElementsAre("Tire flat", "Hub point too low"));
}

TEST_F(PaintMessages, AnEditTakesWhatThePaintsSayOfItsValueAndSaysItWhenItEnds) {
  Paint({"Tire flat"});
  boxes().LoopComesRound();
  tKeeping edit;
  PaintTextsBelongToEdit(&edit);  // a new edit may make the texts true again
  Paint({"Tire flat"});
  boxes().LoopComesRound();
  Paint({"Hub point too low"});  // the box is left before the loop comes round
  HandPaintTextsTo(edit);
  PaintTextsBelongToEdit(nullptr);
  boxes().LoopComesRound();
  EXPECT_THAT(edit.texts, ElementsAre("Tire flat", "Hub point too low"));
  // The paint after the edit says nothing the edit said.
  Paint({"Tire flat", "Hub point too low"});
  boxes().LoopComesRound();
  EXPECT_THAT(boxes().boxes, ElementsAre("Tire flat"));
}

TEST_F(PaintMessages, ADialogKeepsItsOwnRecordOfWhatItsPaintsSaid) {
  Paint({"Tire flat"});
  boxes().LoopComesRound();
  {
    const ScopedDialogPaintTexts dialog;
    Paint({"Tire flat"});
    boxes().LoopComesRound();
    Paint({"Tire flat"});
    boxes().LoopComesRound();
  }
  // The window under it painted again after it closed.
  Paint({"Tire flat"});
  boxes().LoopComesRound();
  EXPECT_THAT(boxes().boxes, ElementsAre("Tire flat", "Tire flat"));

  // An edit under way when a dialog opens is the window's again after it, unless its box
  // went with the dialog.
  tKeeping edit, goneWithTheDialog;
  PaintTextsBelongToEdit(&edit);
  { const ScopedDialogPaintTexts dialog; }
  EXPECT_EQ(EditTakingPaintTexts(), &edit);
  PaintTextsBelongToEdit(&goneWithTheDialog);
  {
    const ScopedDialogPaintTexts dialog;
    EXPECT_EQ(EditTakingPaintTexts(), nullptr);
    EditIsGone(&goneWithTheDialog);
  }
  EXPECT_EQ(EditTakingPaintTexts(), nullptr);
}

TEST_F(PaintMessages, AHostilePictureSaysItsFirstTextsAndCountsTheRest) {
  std::vector<std::string> texts;
  for (int part = 1; part <= 50; ++part) texts.push_back("Part " + std::to_string(part) + " cannot be drawn");
  Paint(texts);
  boxes().LoopComesRound();
  ASSERT_EQ(boxes().boxes.size(), 1u);
  EXPECT_THAT(boxes().boxes[0], testing::StartsWith("Part 1 cannot be drawn\nPart 2 cannot be drawn\n"));
  EXPECT_THAT(boxes().boxes[0], testing::EndsWith("Part 20 cannot be drawn\n(30 more not shown.)"));
}

// The handler is replaced before the loop comes round: what it arranged does nothing, and
// the next handler says what the paints keep from then on.
TEST(PaintMessagesHandlers, AReplacedHandlerLeavesTheSayingToTheNext) {
  auto first = std::make_unique<tBoxes>();
  auto previous = InstallMessageHandler(std::move(first));
  Paint({"Tire flat"});
  auto second = std::make_unique<tBoxes>();
  tBoxes& next = *second;
  InstallMessageHandler(std::move(second));  // the first is destroyed here
  Paint({"Hub point too low"});
  EXPECT_EQ(next.Waiting(), 1);
  next.LoopComesRound();
  EXPECT_THAT(next.boxes, ElementsAre("Tire flat\nHub point too low"));
  InstallMessageHandler(std::move(previous));
}

// On the desktop what one action says, and what the paints it caused say, is one box once
// the loop comes round; a question, or a dialog about to open, first says what waits.
class DesktopPaintMessages : public PaintMessages {
protected:
  DesktopPaintMessages() : PaintMessages(true) {}
};

TEST_F(DesktopPaintMessages, AnActionAndThePaintsItCausedSayOneBoxOnceTheLoopComesRound) {
  ShowMessage("No hub centre on the right");
  ShowMessage("No hub centre on the left");
  Paint({"Tire flat"});
  EXPECT_TRUE(boxes().boxes.empty());
  boxes().LoopComesRound();
  EXPECT_THAT(boxes().boxes, ElementsAre("No hub centre on the right\nNo hub centre on the left\nTire flat"));
  // The next action that says the same is a box of its own; its paints, said already, add nothing.
  ShowMessage("No hub centre on the right");
  Paint({"Tire flat"});
  boxes().LoopComesRound();
  EXPECT_THAT(boxes().boxes.back(), "No hub centre on the right");
  EXPECT_EQ(boxes().shownWhilePainting, 0);
}

TEST_F(DesktopPaintMessages, AQuestionOrADialogFirstSaysWhatWaits) {
  ShowMessage("The sweep stopped at 3 inches.");
  EXPECT_EQ(AskQuestion("Save the file?", Buttons::YesNo, Answer::No), Answer::Yes);
  ShowMessage("Saved.");
  SayWhatWaits();  // a dialog about to open
  boxes().LoopComesRound();
  EXPECT_THAT(boxes().boxes, ElementsAre("The sweep stopped at 3 inches.", "Save the file?", "Saved."));
}

TEST_F(DesktopPaintMessages, ALongTextShowsItsFirstLinesAndTheRestUnderDetails) {
  std::string listing = "Sweep";
  for (int position = 1; position <= 100; ++position) listing += "\nPosition " + std::to_string(position);
  ShowMessageWithDetails(listing, "the solver's list");
  boxes().LoopComesRound();
  ASSERT_EQ(boxes().boxes.size(), 1u);
  EXPECT_THAT(boxes().boxes[0], testing::StartsWith("Sweep\nPosition 1\n"));
  EXPECT_THAT(boxes().boxes[0], testing::EndsWith("Position 39\n(61 more lines under Details.)"));
  EXPECT_EQ(boxes().details[0], listing + "\nthe solver's list");
}

}  // namespace
