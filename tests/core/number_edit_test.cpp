// The number box of every dialog: what it takes and what it refuses, by its kind, its
// quantity's range and the other end of its range, and that a refusal is said once when
// the box is left, whatever the user then does in it; typed key by key, the value from
// before a refused edit is in force and what the forms said while following it is said
// once; a form keeps open while a box is red and names it.

#include <QLabel>
#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/refused_boxes.h"
#include "platform/scripted_messages.h"
#include "tests/support/typing.h"

namespace {

void Leave(TNumberEdit& box, const QString& text) {
  box.selectAll();
  box.insert(text);
  emit box.editingFinished();
}

TEST(NumberEdit, TakesWhatItsQuantityCanBeAndSaysWhyItRefusesTheRest) {
  struct tCase {
    const char* what;
    tNumberRange range;
    bool fractions;
    const char* text;
    double value;  // taken, or nothing (NaN) for a refusal
    const char* refusal;
  };
  const double no = std::nan("");
  // Pastes a user makes by mistake: named by their start, cut between characters.
  const std::string letters(5000, 'x'), digits = "0.5" + std::string(4997, '0'), accents = [] {
    std::string text;
    for (int k = 0; k < 50; ++k) text += "\xC3\xA9";
    return text;
  }();
  const std::string lettersSaid = "\"" + std::string(40, 'x') + "...\" is not a number.";
  const std::string accentsSaid = "\"" + accents.substr(0, 80) + "...\" is not a number.";
  const tCase cases[] = {
      {"a paste of 5,000 letters", {}, false, letters.c_str(), no, lettersSaid.c_str()},
      {"a paste of 5,000 digits", {}, false, digits.c_str(), 0.5, ""},
      {"a paste of accented letters", {}, false, accents.c_str(), no, accentsSaid.c_str()},
      {"any figure", {}, false, " -3.5 ", -3.5, ""},
      {"a letter", {}, false, "abc", no, "\"abc\" is not a number."},
      {"nothing", {}, false, "  ", no, "The box is empty: it needs a number."},
      {"a huge figure", {}, false, "1e300", no, "1e300 is too large: no figure of the program lies beyond 1000000 either way."},
      {"the largest", {}, false, "-1e6", -1e6, ""},
      {"a rate of 0", PositiveNumber("The spring rate"), false, "0", no, "The spring rate must be above 0: 0 was not taken."},
      {"a rate", PositiveNumber("The spring rate"), false, "250", 250.0, ""},
      {"below a least value", NumberAtLeast(1.0), false, "0.5", no, "The value must be at least 1: 0.5 was not taken."},
      {"a fraction in a plain box", {}, false, "1 3/8", no, "\"1 3/8\" is not a number."},
      {"a fraction where inches are typed so", {}, true, "-1 3/8", -1.375, ""},
      {"a wheel lying flat", WheelAngle("The camber"), false, "90", no, "The camber must be below 90: 90 was not taken."},
      {"a wheel lying flat the other way", WheelAngle("The toe"), false, "-90", no,
       "The toe must be above -90: -90 was not taken."},
      {"a wheel short of lying flat", WheelAngle("The toe"), true, "-89 7/8", -89.875, ""},
  };
  for (const tCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::ScopedScriptedMessages said;
    TNumberEdit box;
    box.SetRange(c.range);
    if (c.fractions) box.AcceptFractions();
    box.ShowValue(7.0, "7");
    int taken = 0;
    QObject::connect(&box, &TNumberEdit::ValueEdited, [&taken] { ++taken; });
    Leave(box, c.text);
    if (std::isnan(c.value)) {
      EXPECT_FALSE(box.HoldsNumber());
      EXPECT_EQ(box.Value(), 7.0);
      EXPECT_EQ(taken, 0);
      EXPECT_EQ(box.Background(), QColor(Qt::red));
      EXPECT_THAT(said->Messages(), testing::ElementsAre(c.refusal));
    } else {
      EXPECT_TRUE(box.HoldsNumber());
      EXPECT_EQ(box.Value(), c.value);
      EXPECT_EQ(taken, 1);
      EXPECT_TRUE(said->Messages().empty());
    }
  }
}

TEST(NumberEdit, TheEndsOfARangeKeepTheirOrderAndARefusalIsSaidOnce) {
  platform::ScopedScriptedMessages said;
  TNumberEdit minimum, maximum;
  minimum.PairWithMaximum(&maximum);
  minimum.ShowValue(-4.0, "-4");
  maximum.ShowValue(4.0, "4");
  Leave(minimum, "5");
  EXPECT_FALSE(minimum.HoldsNumber());
  Leave(maximum, "-5");
  EXPECT_FALSE(maximum.HoldsNumber());
  EXPECT_THAT(said->Messages(), testing::ElementsAre("The value must not be above the maximum 4: 5 was not taken.",
                                                     "The value must not be below the minimum -4: -5 was not taken."));
  // Left again as it is, the red box says nothing more; a new text that is refused is said.
  said->log.clear();
  emit minimum.editingFinished();
  EXPECT_TRUE(said->Messages().empty());
  Leave(minimum, "6");
  EXPECT_EQ(said->Messages().size(), 1u);
  // The maximum first, and the minimum fits under it; equal ends are one value.
  Leave(maximum, "10");
  Leave(minimum, "10");
  EXPECT_TRUE(minimum.HoldsNumber() && maximum.HoldsNumber());
  // A range that must not be empty refuses the same end twice.
  TNumberEdit low, high;
  low.PairWithMaximum(&high, true);
  low.ShowValue(0.0, "0");
  high.ShowValue(3.0, "3");
  Leave(high, "0");
  EXPECT_FALSE(high.HoldsNumber());
}

TEST(NumberEdit, TheViewsScaleIsAboveZeroByItsNameUnlessTheFormSaysOtherwise) {
  TNumberEdit scale, named;
  scale.setObjectName("MultipleEdit");
  for (const char* text : {"0", "-10"}) {
    scale.setText(text);
    EXPECT_FALSE(scale.HoldsNumber()) << text;
  }
  scale.setText("150");
  EXPECT_TRUE(scale.HoldsNumber());
  named.SetRange({-100.0, 100.0, false, "The offset"});
  named.setObjectName("MultipleEdit");
  named.setText("-10");
  EXPECT_TRUE(named.HoldsNumber());
}

}  // namespace

namespace {

using testing_support::LeaveWithTab;
using testing_support::TypeKeyByKey;

// A box in a window of its own with a control to leave it for, shown as a user sees it.
struct tBoxOnShow {
  tBoxOnShow() {
    box = new TNumberEdit(&window);
    box->setGeometry(70, 8, 80, 21);
    (new QLineEdit(&window))->setGeometry(70, 40, 80, 21);
    window.show();
    box->ShowValue(7.0, "7");
    QObject::connect(box, &TNumberEdit::ValueEdited, [this](double value) { told.push_back(value); });
  }
  QWidget window;
  TNumberEdit* box;
  std::vector<double> told;  // what the forms that follow the box were told, in order
};

TEST(NumberEdit, ARefusedTextTypedKeyByKeyGivesBackTheValueFromBeforeTheEdit) {
  platform::ScopedScriptedMessages said;
  tBoxOnShow shown;
  TNumberEdit& box = *shown.box;
  // "1" and "1e4" read as numbers on the way; "1e40" and "1e400" are refused.
  TypeKeyByKey(box, "1e400");
  EXPECT_EQ(box.Value(), 7.0);
  EXPECT_EQ(shown.told, (std::vector<double>{1.0, 7.0, 10000.0, 7.0}));
  EXPECT_EQ(box.TextInForce(), "7");
  EXPECT_EQ(box.Background(), QColor(Qt::red));
  EXPECT_TRUE(said->Messages().empty());
  LeaveWithTab(box);
  EXPECT_THAT(said->Messages(), testing::ElementsAre(box.Refusal()));
  // The next edit begins at the value in force when its first key is typed.
  TypeKeyByKey(box, "3");
  LeaveWithTab(box);
  shown.told.clear();
  TypeKeyByKey(box, "1x");
  LeaveWithTab(box);
  EXPECT_EQ(box.Value(), 3.0);
  EXPECT_EQ(shown.told, (std::vector<double>{1.0, 3.0}));
  // A text the form puts in by itself is no edit: a refusal after it gives back what it showed.
  box.setText("4");
  shown.told.clear();
  TypeKeyByKey(box, "5-");
  EXPECT_EQ(box.Value(), 4.0);
  EXPECT_EQ(shown.told, (std::vector<double>{5.0, 4.0}));
}

TEST(NumberEdit, WhatTheFormsSayWhileTheyFollowAnEditIsSaidOnceWhenTheBoxIsLeft) {
  platform::ScopedScriptedMessages said({platform::Answer::Yes});
  tBoxOnShow shown;
  TNumberEdit& box = *shown.box;
  // A computation that fails beyond 100, and a question at 50 that cannot wait.
  QObject::connect(&box, &TNumberEdit::ValueEdited, [](double value) {
    if (value > 100.0) {
      platform::ShowMessage("ERROR in the solve at " + std::to_string(static_cast<int>(value)));
      platform::ShowMessage("The position was not reached.");
    }
    if (value == 50.0) platform::AskYesNo("Fifty?");
  });
  // The failure at "1e4" is not the value in force when the box is left: only the refusal is said.
  TypeKeyByKey(box, "1e400");
  LeaveWithTab(box);
  EXPECT_THAT(said->Messages(), testing::ElementsAre(box.Refusal()));
  said->log.clear();
  TypeKeyByKey(box, "500");
  EXPECT_THAT(said->Questions(), testing::ElementsAre("Fifty?"));
  EXPECT_TRUE(said->Messages().empty());
  LeaveWithTab(box);
  EXPECT_THAT(said->Messages(), testing::ElementsAre("ERROR in the solve at 500\nThe position was not reached."));
  // Left again with nothing typed, the box says nothing more; a value that computes says nothing.
  said->log.clear();
  LeaveWithTab(box);
  TypeKeyByKey(box, "20");
  LeaveWithTab(box);
  EXPECT_TRUE(said->Texts().empty());
}

// What a form does once an edit is done (a calculator that solves as a box is left) comes
// only after a user's edit the box holds, and what it says is said in the edit's one box.
TEST(NumberEdit, WhatAFormDoesAsAnEditEndsIsSaidInTheEditsOneBox) {
  platform::ScopedScriptedMessages said;
  tBoxOnShow shown;
  TNumberEdit& box = *shown.box;
  std::vector<double> ended;
  QObject::connect(&box, &TNumberEdit::ValueEdited, [](double value) {
    if (value > 80.0) platform::ShowMessage("The toe is steep.");
  });
  QObject::connect(&box, &TNumberEdit::EditEnded, [&](double value) {
    ended.push_back(value);
    for (const char* corner : {"right", "left"}) platform::ShowMessage(std::string("No hub centre on the ") + corner);
    box.ShowValue(value, QString::number(value, 'f', 1));  // the form shows back what it took
  });
  TypeKeyByKey(box, "89");
  LeaveWithTab(box);
  EXPECT_THAT(said->Messages(), testing::ElementsAre("The toe is steep.\nNo hub centre on the right\nNo hub centre on the left"));
  EXPECT_EQ(box.text(), "89.0");
  // Left with nothing typed, after a text the form put in, or with a refused text: no end of an edit.
  said->log.clear();
  box.setFocus();
  LeaveWithTab(box);
  box.setText("12");
  LeaveWithTab(box);
  TypeKeyByKey(box, "1x");
  LeaveWithTab(box);
  EXPECT_EQ(ended, std::vector<double>{89.0});
  EXPECT_THAT(said->Messages(), testing::ElementsAre(box.Refusal()));
}

TEST(NumberEdit, AValueTheFormRefusesIsARefusalOfTheBox) {
  platform::ScopedScriptedMessages said;
  tBoxOnShow shown;
  TNumberEdit& box = *shown.box;
  // The form takes no value above 10: it paints the box red and keeps the one it had.
  QObject::connect(&box, &TNumberEdit::ValueEdited, [&box](double value) {
    if (value > 10.0) box.SetBackground(Qt::red);
  });
  TypeKeyByKey(box, "15");
  EXPECT_EQ(shown.told, (std::vector<double>{1.0, 15.0, 7.0}));
  EXPECT_FALSE(box.HoldsNumber());
  EXPECT_EQ(box.Value(), 7.0);
  LeaveWithTab(box);
  EXPECT_THAT(said->Messages(), testing::ElementsAre("15 was not taken: the value stays 7."));
}

// A form with a captioned box and its main answer.
struct tFormWithBox {
  explicit tFormWithBox(const char* caption) {
    (new QLabel(caption, &form))->setGeometry(8, 10, 60, 16);
    box = new TNumberEdit(&form);
    box->setGeometry(70, 8, 80, 21);
    (new QLineEdit(&form))->setGeometry(70, 40, 80, 21);
    form.show();
    box->ShowValue(7.0, "7");
  }
  TDialogForm form;
  TNumberEdit* box;
};

TEST(NumberEdit, AFormDoesNotCloseWithItsMainAnswerWhileABoxIsRedAndNamesTheBox) {
  platform::ScopedScriptedMessages said;
  const std::string named =
      "The box \"Tire spring Rate\" holds a text that was not taken: the dialog stays open until it holds a number.";
  {
    tFormWithBox shown("Tire spring &Rate:");
    TypeKeyByKey(*shown.box, "-5x");
    LeaveWithTab(*shown.box);
    said->log.clear();
    shown.form.accept();
    EXPECT_TRUE(shown.form.isVisible());
    EXPECT_THAT(said->Messages(), testing::ElementsAre(named));
    // Cancel is no main answer; a number typed lets the form close.
    TypeKeyByKey(*shown.box, "2");
    LeaveWithTab(*shown.box);
    shown.form.accept();
    EXPECT_FALSE(shown.form.isVisible());
    EXPECT_EQ(shown.form.result(), QDialog::Accepted);
  }
  // Answered from the box itself (a key of the main button), the refusal comes with the name, in one message.
  said->log.clear();
  tFormWithBox shown("Tire spring &Rate:");
  TypeKeyByKey(*shown.box, "abc");
  shown.form.accept();
  EXPECT_THAT(said->Messages(), testing::ElementsAre("\"abc\" is not a number.\n" + named));
  shown.form.close();
  EXPECT_FALSE(shown.form.isVisible());
}

TEST(NumberEdit, ABoxIsNamedByTheCaptionAUserReadsBesideIt) {
  QWidget form;
  const auto label = [&form](const char* text, const QRect& at) { (new QLabel(text, &form))->setGeometry(at); };
  const auto box = [&form](const char* name, const QRect& at) {
    auto* edit = new TNumberEdit(&form);
    edit->setObjectName(name);
    edit->setGeometry(at);
    return edit;
  };
  // A grid: a row's caption, column headings, a figure shown beside a box.
  label("X-axis Fore-aft", {140, 8, 88, 16});
  label("Y-axis Lateral", {230, 8, 88, 16});
  label("Point H &Hub center", {8, 30, 130, 16});
  TNumberEdit* hx = box("PointHxEdit", {140, 28, 84, 21});
  TNumberEdit* hy = box("PointHyEdit", {230, 28, 84, 21});
  label("Camber", {8, 118, 84, 16});
  label("  -1.25", {94, 118, 40, 16});
  TNumberEdit* camber = box("CamberEdit", {140, 116, 84, 21});
  TNumberEdit* hinted = box("ToeEdit", {400, 200, 84, 21});
  hinted->setToolTip("Toe of the right wheel");
  TNumberEdit* bare = box("SpanEdit", {400, 300, 84, 21});
  EXPECT_EQ(CaptionOfBox(*hx), "Point H Hub center, X-axis Fore-aft");
  EXPECT_EQ(CaptionOfBox(*hy), "Point H Hub center, Y-axis Lateral");
  EXPECT_EQ(CaptionOfBox(*camber), "Camber");
  EXPECT_EQ(CaptionOfBox(*hinted), "Toe of the right wheel");
  EXPECT_EQ(CaptionOfBox(*bare), "Span");

  // Two panels alike, a left and a right spring: the quantity each box's range names tells
  // them apart.
  form.show();
  for (const char* side : {"left", "right"}) {
    auto* panel = new QWidget(&form);
    panel->setGeometry(side[0] == 'l' ? 500 : 700, 0, 180, 60);
    (new QLabel("Simple Spring Rate", panel))->setGeometry(8, 4, 120, 16);
    auto* rate = new TNumberEdit(panel);
    rate->setGeometry(8, 22, 84, 21);
    rate->SetRange(PositiveNumber(std::string("The ") + side + " simple spring rate"));
    panel->show();
  }
  std::vector<std::string> rates;
  for (const TNumberEdit* rate : form.findChildren<TNumberEdit*>())
    if (rate->Range().What.ends_with("spring rate")) rates.push_back(CaptionOfBox(*rate));
  EXPECT_THAT(rates, testing::ElementsAre("Left simple spring rate", "Right simple spring rate"));
  EXPECT_EQ(CaptionOfBox(*camber), "Camber");
}

}  // namespace
