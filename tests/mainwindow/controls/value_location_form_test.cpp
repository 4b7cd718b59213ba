// The Value by Location form, which places one value label on the picture of the main
// drawing area, and the viewer of the option strings.

#include <QCoreApplication>
#include <QMouseEvent>
#include <gmock/gmock.h>

#include "body/values_store.h"
#include "geometry/display_option_strings.h"
#include "mainwindow/controls/forms/geo2_value_form.h"
#include "mainwindow/controls/forms/geo_show_ini_form.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

using namespace testing_support;
using platform::Answer;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Shows the form for a value of the given code and lets `script` drive it.
int Place(int code, const std::function<void(TGeo2valueForm&)>& script, t3Dvalues* store = nullptr) {
  TGeo2valueForm form;
  // The fields are the form's input and are set before it is shown; the script then runs while the
  // form is open.
  form.ValueCode = code;
  form.ValueName = "Camber";
  form.ValueStore = store;
  form.PictureWidth = 400;
  form.PictureHeight = 215;
  ScopedFormScript run([&](QDialog&) { script(form); });
  platform::ShowModal(form);
  // A form that was not accepted yields -9999, which no case here expects as a code, so a cancel
  // cannot be mistaken for a chosen place.
  return form.Accepted ? form.ValueCode : -9999;
}

void Mouse(QWidget& box, QEvent::Type type, QPoint at) {
  // The left button is given both as the button that caused the event and as the one held down,
  // also for a move, so a drag can be played step by step. The event is delivered at once, so its
  // effect can be checked on return.
  QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &event);
}

}  // namespace

TEST(ValueByLocation, OpensAtTheValuesPlaceAndReturnsTheChosenCode) {
  // The codes of remembered places fit 25 + 110 * column + row: 137 is 25 + 110 + 2 and 252 is 25
  // + 220 + 7. A negative code opens at the place of its positive twin, and accepting returns it
  // positive. Code 0 opens at the standard place and comes back as 1.
  const struct {
    int code, column, row;
    bool standard;
    int accepted;
  } cases[] = {
      {1, 0, 50, true, 1},     // the standard place
      {0, 0, 50, true, 1},     // off
      {-137, 1, 2, false, 137},  // a remembered place
      {252, 2, 7, false, 252},
  };
  for (const auto& c : cases) {
    const int result = Place(c.code, [&](TGeo2valueForm& form) {
      EXPECT_EQ(form.windowTitle(), "Value by Location: Camber");
      EXPECT_EQ(form.Column(), c.column) << c.code;
      EXPECT_EQ(form.Row(), c.row) << c.code;
      EXPECT_EQ(form.DefaultCheckBox->isChecked(), c.standard) << c.code;
      // The label shows the code the form was given, sign included, not the one it will return.
      EXPECT_EQ(form.ValueLabel->text().toStdString(), "Value is " + std::to_string(c.code));
      Click(form, "AcceptButton");
    });
    EXPECT_EQ(result, c.accepted) << c.code;
  }
  EXPECT_EQ(Place(1, [](TGeo2valueForm& form) { Click(form, "CancelButton"); }), -9999);
}

TEST(ValueByLocation, TypedPositionsMoveTheLabelAndWrongOnesOnlyColourTheEdit) {
  const int result = Place(1, [](TGeo2valueForm& form) {
    Type(form, "HorizEdit", "90");
    Leave(form, "HorizEdit");
    Type(form, "VertEdit", "99");
    Leave(form, "VertEdit");
    // Column 90 and row 99 give 25 + 9900 + 99 = 10024, the largest code the two edits are made to
    // reach in this test.
    EXPECT_EQ(form.TestLabel->text(), "10024");
    EXPECT_FALSE(form.DefaultCheckBox->isChecked());
    Type(form, "HorizEdit", "-6");  // outside -5 to 90
    EXPECT_EQ(form.HorizEdit->Background(), QColor(Qt::red));
    Type(form, "VertEdit", "x");
    // The refused texts stay in the edits, but the form keeps the last good numbers, 90 and 99.
    EXPECT_EQ(form.Column(), 90);
    EXPECT_EQ(form.Row(), 99);
    // Accept waits while a box is red; the positions typed again let it go.
    Click(form, "AcceptButton");
    EXPECT_TRUE(form.isVisible());
    Type(form, "HorizEdit", "90");
    Type(form, "VertEdit", "99");
    Click(form, "AcceptButton");
  });
  EXPECT_EQ(result, 10024);
  EXPECT_EQ(Place(1, [](TGeo2valueForm& form) {
              Type(form, "HorizEdit", "0");
              Type(form, "VertEdit", "0");
              Click(form, "AcceptButton");
            }),
            25);
  // The label stands as far right of the centre as left of it: a negative column would
  // make a code below 25, which reads as a value switched off. The edit refuses it.
  EXPECT_EQ(Place(1, [](TGeo2valueForm& form) {
              // Had the -1 been taken with row 0, the code would be 25 - 110 + 0 = -85. The column
              // stays at the 0 it opened with, so the result is 25.
              Type(form, "HorizEdit", "-1");
              EXPECT_FALSE(form.HorizEdit->HoldsNumber());
              EXPECT_EQ(form.Column(), 0);
              Type(form, "VertEdit", "0");
              Click(form, "AcceptButton");
            }),
            25);
}

TEST(ValueByLocation, ThePictureShowsTheLabelOnBothSidesAndDraggingOnlyFillsTheEdits) {
  Place(EncodeValueLocation(20, 43), [](TGeo2valueForm& form) {
    platform::RecordingCanvas picture(400, 215);
    form.PaintBox1Paint(picture);
    // Column 20 lies 40 pixels right of the centre (200); row 43 at 200 - 86.
    const int y = 200 - 86;
    // The picture uses two pixels for a column and two for a row, so column 20 puts the right
    // label at 200 + 40 = 240.
    EXPECT_THAT(picture.calls, Contains("TextOut 240," + std::to_string(y) + " '  Camber' font=255,0,0"));
    // The left label is mirrored: it ends 40 pixels left of the centre, at 160, so its start is
    // moved back by the width of eight characters, the length of the padded name.
    EXPECT_THAT(picture.calls, Contains("TextOut " + std::to_string(160 - picture.TextWidth("XXXXXXXX")) + "," +
                                       std::to_string(y) + " '  Camber' font=255,0,0"));
    EXPECT_THAT(picture.Texts(), Contains(" 20 x 43"));
    EXPECT_THAT(picture.Texts(), Contains("85"));  // the scales

    Mouse(*form.PaintBox1, QEvent::MouseButtonPress, {300, 100});
    Mouse(*form.PaintBox1, QEvent::MouseMove, {300, 100});
    Mouse(*form.PaintBox1, QEvent::MouseButtonRelease, {300, 100});
    // The mouse lies 100 pixels right of the centre, which makes (300 - 200) / 2 = 50 columns.
    // Column and Row below still give the old place: a drag fills the edits without moving the
    // value.
    EXPECT_EQ(form.HorizEdit->text(), "50");
    EXPECT_EQ(form.VertEdit->text(), "52");
    EXPECT_EQ(form.Column(), 20);
    EXPECT_EQ(form.Row(), 43);
    Click(form, "CancelButton");
  });
}

TEST(ValueByLocation, ConflictsAreListedInPlaceOfThePicture) {
  // The answer must be in place before the form opens, because the Conflicts button asks its
  // question while the form is up.
  platform::ScopedScriptedMessages messages({Answer::Yes});
  t3Dvalues store;
  // The form gets only a pointer to this store, so the store has to outlive the call that shows
  // the form.
  store.Init("Values", 10);
  store.StoreValue("Camber", 1, 0, 0, 50, 1.5, 0, 0, 0);
  Place(
      1,
      [](TGeo2valueForm& form) {
        Click(form, "ConflictsButton");
        EXPECT_FALSE(form.PaintBox1->isVisible());
        EXPECT_TRUE(form.Memo1->isVisible());
        EXPECT_TRUE(form.Memo1->toPlainText().startsWith("Value Conflicts:"));
        Type(form, "VertEdit", "40");  // a new place brings the picture back
        EXPECT_TRUE(form.PaintBox1->isVisible());
        Click(form, "CancelButton");
      },
      &store);
  EXPECT_THAT(messages->Questions(), ElementsAre("Do you want to list ALL values or only those with conflicts?"));
}

TEST(OptionStringViewer, ListsOneItemALine) {
  tDisplayOptionSet set;
  const auto combo = OptionStringListing(EncodeGeoCombo(set));
  // A listing begins with the whole string, a blank, the length and a blank; the items start at
  // index 4. After them come a blank and the count, which puts the last item third from the end.
  EXPECT_EQ(combo[2], "Length is " + std::to_string(combo[0].size()));
  EXPECT_EQ(combo[4], "|pOrigin=0");
  EXPECT_EQ(combo[combo.size() - 3], "|Send=0");
  EXPECT_EQ(combo.back(), "Count is 81");
  EXPECT_EQ(OptionStringListing(EncodeGeoParms(set)).back(), "Count is 65");
  // The name counts as an item and gets its own line: 5 characters of name and 11 of item make the
  // length 16. In the default string above, the empty name gets no line, and the first item stands
  // at index 4.
  EXPECT_THAT(OptionStringListing("Track|pOrigin=55"),
              ElementsAre("Track|pOrigin=55", "", "Length is 16", "", "Track", "|pOrigin=55", "", "Count is 2"));
  // An empty string still lists one empty item, so the count is 1 and not 0.
  EXPECT_THAT(OptionStringListing(""), ElementsAre("", "", "Length is 0", "", "", "", "Count is 1"));
}

TEST(OptionStringViewer, TheSizeWarningCanBeSwitchedOff) {
  // The first question is answered No and the second Yes. Exactly two questions may appear while
  // the form is shown and resized, so the warning has to stop after the Yes.
  platform::ScopedScriptedMessages messages({Answer::No, Answer::Yes});
  TGeoShowIniForm viewer;
  viewer.ParmsText = "|Sketch=0|sEND=0";
  ScopedFormScript run([&](QDialog&) {
    viewer.SelectRadioGroup->SetItemIndex(0);
    // The count is that of the two items given in ParmsText, which shows that index 0 lists that
    // string.
    EXPECT_TRUE(viewer.Memo1->toPlainText().endsWith("Count is 2"));
    viewer.resize(600, 400);
    viewer.resize(610, 410);
    Click(viewer, "DoneButton");
  });
  platform::ShowModal(viewer);
  EXPECT_EQ(messages->Questions().size(), 2u);
  EXPECT_THAT(messages->Questions()[0], ::testing::StartsWith("The form is smaller than minimum effective size"));
}
