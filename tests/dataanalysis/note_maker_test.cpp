// The clipboard note maker: where its texts go relative to the end of the last drag, and
// the form as a user drives it: paste, drag a line, erase it, write a text, copy back.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <gmock/gmock.h>

#include <tuple>

#include "dataanalysis/forms/note_maker_form.h"
#include "dataanalysis/note_maker.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using testing_support::ScopedFormScript;
using testing_support::Type;

TEST(NoteMaker, TextCornersFromTheEndOfTheDrag) {
  // The drag ended at (200, 100); the text is 101 by 13 pixels.
  const std::tuple<tTextPlace, int, int> flat[] = {
      {tTextPlace::LeftTop, 200, 100},     {tTextPlace::MiddleTop, 150, 100},   {tTextPlace::RightTop, 99, 100},
      {tTextPlace::LeftBottom, 200, 87},   {tTextPlace::MiddleBottom, 150, 87}, {tTextPlace::RightBottom, 99, 87}};
  // Half of 101 is taken as 50, so a middle place starts at 200 - 50 = 150. A right place starts
  // at 200 - 101 = 99 and a bottom one at 100 - 13 = 87.
  for (const auto& [place, x, y] : flat)
    EXPECT_EQ(HorizontalTextCorner(place, 200, 100, 101, 13), (platform::CanvasPoint{x, y})) << static_cast<int>(place);
  const std::tuple<tVerticalTextPlace, int, int> upward[] = {
      {tVerticalTextPlace::LeftBottom, 200, 100},  {tVerticalTextPlace::LeftMiddle, 200, 150},
      {tVerticalTextPlace::LeftTop, 200, 201},     {tVerticalTextPlace::RightBottom, 187, 100},
      {tVerticalTextPlace::RightMiddle, 187, 150}, {tVerticalTextPlace::RightTop, 187, 201}};
  // Turned upward, the text's length runs along y and its height along x. Left Top therefore
  // starts at y = 100 + 101 = 201, and the right places at x = 200 - 13 = 187.
  for (const auto& [place, x, y] : upward)
    EXPECT_EQ(VerticalTextOrigin(place, 200, 100, 101, 13), (platform::CanvasPoint{x, y})) << static_cast<int>(place);
  // Upward from "Left Top": the text's last column lands on the drag's end, its first
  // letter at the bottom, its top toward the left.
  const platform::CanvasPoint origin = VerticalTextOrigin(tVerticalTextPlace::LeftTop, 200, 100, 101, 13);
  // Columns and rows count from 1: x is the origin plus the row, 200 + 1, and y is the origin less
  // the column, 201 - 101.
  EXPECT_EQ(VerticalTextPixel(origin, 101, 1), (platform::CanvasPoint{201, 100}));
  EXPECT_EQ(VerticalTextPixel(origin, 1, 13), (platform::CanvasPoint{213, 200}));
}

namespace {

// The picture's dark pixels, the pasted corner excluded.
QRect Ink(const QImage& picture, int fromY = 0) {
  // Starts as a null rectangle, which uniting ignores, so a picture without dark pixels gives an
  // empty result. The corner is left out only when fromY passes it: the clip below is 20 pixels
  // high and its callers start at 30.
  QRect ink;
  for (int y = fromY; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qGray(picture.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
  return ink;
}

}  // namespace

TEST(NoteMakerForm, APastedPictureTakesALineThatIsErasedAndAMiddleTopTextCentredOnTheEnd) {
  platform::ScopedScriptedMessages messages;
  QImage clip(30, 20, QImage::Format_RGB32);
  clip.fill(Qt::white);
  // One black pixel marks where the pasted picture lands, and later shows that the copied box
  // begins at the same corner.
  clip.setPixel(5, 5, qRgb(0, 0, 0));
  QApplication::clipboard()->setImage(clip);
  // The script has to be in place before ShowModal, which does not return until the form closes.
  ScopedFormScript script([](QDialog& dialog) {
    auto& form = dynamic_cast<TNoteMakerForm&>(dialog);
    EXPECT_EQ(form.windowTitle(), "Add notes to a graphic copied from clipboard");
    form.findChild<QAction*>("NotesPaste")->trigger();
    const QImage& picture = form.NoteBitmap;
    ASSERT_EQ(picture.size(), form.NotePaintBox->size());
    EXPECT_EQ(Ink(picture), QRect(5, 5, 1, 1)) << "the pasted picture at the corner, white around it";

    form.NotePaintBoxMouseDown(true, 40, 40);
    form.NotePaintBoxMouseMove(90, 70);
    form.NotePaintBoxMouseMove(200, 100);
    form.NotePaintBoxMouseUp(true, 200, 100);
    const QRect band = Ink(form.NoteBitmap, 30);
    EXPECT_EQ(band.topLeft(), QPoint(40, 40)) << "only the last band stays";
    // The limits accept the line with or without its end pixel at (200, 100).
    EXPECT_GE(band.right(), 199);
    EXPECT_GE(band.bottom(), 99);
    EXPECT_LE(band.bottom(), 100);
    form.findChild<QAction*>("EditErase")->trigger();
    EXPECT_TRUE(Ink(form.NoteBitmap, 30).isEmpty()) << "the band is erased";

    // The text is typed before the place is chosen, because choosing the place writes it. It goes
    // to the end of the last drag, which still holds after the erase.
    Type(form, "NoteEdit", "Middle Top");
    form.findChild<QAction*>("EditTextPlaceMiddleTop")->trigger();
    int width = 0;
    {
      // The width is measured with the form's own font, so the limits below hold whatever font the
      // machine supplies. The painter is declared after its image and so is destroyed first, as Qt
      // requires.
      QImage scratch(1, 1, QImage::Format_RGB32);
      QPainter painter(&scratch);
      platform::PainterCanvas canvas(painter, 1, 1);
      canvas.font = form.NoteTextFont;
      width = canvas.TextWidth("Middle Top");
    }
    const QRect ink = Ink(form.NoteBitmap, 30);
    ASSERT_FALSE(ink.isEmpty());
    // Same halving as in the corner table: a width of 101 would allow 150 to 251.
    EXPECT_GE(ink.left(), 200 - width / 2);
    EXPECT_LE(ink.right(), 200 - width / 2 + width);
    EXPECT_LT(ink.left(), 200);
    EXPECT_GT(ink.right(), 200);
    EXPECT_GE(ink.top(), 100) << "written below the end point";

    form.NotePaintBoxMouseDown(true, 60, 50);  // a box dragged from its bottom right corner
    form.NotePaintBoxMouseUp(true, 0, 0);
    form.findChild<QAction*>("EditCopy")->trigger();
    // The drag ran up and to the left, yet the copy has a positive size of 60 by 50.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(60, 50));
    EXPECT_EQ(QApplication::clipboard()->image().pixel(5, 5), qRgb(0, 0, 0));
  });
  TNoteMakerForm form;
  platform::ShowModal(form);
  // Checked after the form has closed but while the object still exists, so it is the closing and
  // not the destructor that empties the picture.
  EXPECT_TRUE(form.NoteBitmap.isNull()) << "closing releases the picture";
}

TEST(NoteMakerForm, APictureLargerThanTheBoxEnlargesTheFormAndStopsItsLayout) {
  platform::ScopedScriptedMessages messages;
  QImage clip(2000, 1500, QImage::Format_RGB32);
  clip.fill(Qt::gray);
  QApplication::clipboard()->setImage(clip);
  ScopedFormScript script([](QDialog& dialog) {
    auto& form = dynamic_cast<TNoteMakerForm&>(dialog);
    form.findChild<QAction*>("NotesPaste")->trigger();
    // With the layout stopped, the paint box has the size of the picture, and the form is 48
    // pixels wider than that.
    EXPECT_FALSE(form.NoteLayoutActive);
    EXPECT_EQ(form.NotePaintBox->size(), QSize(2000, 1500));
    EXPECT_EQ(form.NoteBitmap.size(), QSize(2000, 1500));
    EXPECT_EQ(form.width(), 2048);
  });
  TNoteMakerForm form;
  platform::ShowModal(form);
  // Stops the test here when there is no message, since front() on an empty list is undefined.
  ASSERT_FALSE(messages->Messages().empty());
  EXPECT_THAT(messages->Messages().front(), HasSubstr("NoteMaker  The Clipboard size is 2000 by 1500"));
}
