// The notes over the graphics: where their texts, outlines and lines land on a canvas,
// how a long text wraps inside its rectangle, and how the list changes when notes are
// added, removed, moved and joined by lines.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "views/graphic_notes.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The recording canvas writes 6 pixels a character and 13 a line at its 8-point font.
NoteRecord Note(const std::string& text, int x1, int y1, int x2, int y2, bool box = false) {
  NoteRecord note;
  note.Text = text;
  note.X1 = x1, note.Y1 = y1, note.X2 = x2, note.Y2 = y2;
  note.Draw = true;
  note.Box = box;
  return note;
}

void SetNotes(const std::vector<NoteRecord>& notes) {
  GraphicNotes.Reset();
  for (std::size_t k = 0; k < notes.size(); ++k) *GraphicNotes.Note(static_cast<int>(k) + 1) = notes[k];
  GraphicNotes.DaxnumberNotes = static_cast<int>(notes.size());
  GraphicNotes.DaxcurrentNotes = static_cast<int>(notes.size());
}

std::vector<std::string> Drawn(int width = 0, int height = 0, bool scale = false, int refWidth = 0, int refHeight = 0) {
  platform::RecordingCanvas canvas;
  DrawNotes(canvas, width, height, scale, refWidth, refHeight);
  return canvas.calls;
}

// The texts written and where, without their colour.
std::vector<std::string> Texts(const std::vector<std::string>& calls) {
  std::vector<std::string> texts;
  for (const std::string& call : calls)
    if (call.rfind("TextOut", 0) == 0) texts.push_back(call.substr(0, call.rfind(" font=")));
  return texts;
}

}  // namespace

TEST(GraphicNotes, ALongTextWrapsAtBlanksAndStopsAtTheBottomEdgeWhicheverWayTheBoxWasDragged) {
  // 60 by 40 pixels: 56 for the text, 9 characters a line; lines start 15 pixels apart.
  for (const NoteRecord& note : {Note("one two three four five six", 10, 10, 70, 50),
                                 Note("one two three four five six", 70, 50, 10, 10)}) {
    SetNotes({note});
    EXPECT_THAT(Texts(Drawn()), ElementsAre("TextOut 12,12 'one two '", "TextOut 12,27 'three '", "TextOut 12,42 'four '"))
        << "the line that would start at the bottom edge and all after it are not written";
  }
}

TEST(GraphicNotes, TextThatFitsIsWrittenWholeAndAWordWiderThanTheBoxStandsAlone) {
  struct Case {
    NoteRecord note;
    std::vector<std::string> texts;
  } cases[] = {
      {Note("fits", 0, 0, 40, 30), {"TextOut 2,2 'fits'"}},
      // The first word is too wide: the first line stays empty, the word runs over the right side.
      {Note("abcdefghij xy", 0, 0, 40, 100), {"TextOut 2,17 'abcdefghij '", "TextOut 2,32 'xy'"}},
      // A rectangle of no width, one off the drawing or a note without text writes nothing.
      {Note("text", 20, 0, 20, 30), {}},
      {Note("text", -5, 0, 40, 30), {}},
      {Note("", 0, 0, 40, 30), {}},
  };
  for (const Case& c : cases) {
    SetNotes({c.note});
    EXPECT_EQ(Texts(Drawn()), c.texts) << c.note.Text;
  }
}

TEST(GraphicNotes, OutlineLineAndTextTakeTheNoteColourAndScaleWithTheDrawing) {
  NoteRecord note = Note("hi", 10, 10, 50, 40, true);
  note.Color = 255;  // red
  note.Line = true;
  note.LineX1 = 0, note.LineY1 = 0, note.LineX2 = 10, note.LineY2 = 10;
  NoteRecord hidden = Note("hidden", 0, 0, 90, 90, true);
  hidden.Draw = false;
  SetNotes({note, hidden});

  const auto screen = Drawn();
  EXPECT_THAT(screen, Contains("LineTo 10,10-10,40 pen=255,0,0/1/Solid"));
  EXPECT_THAT(screen, Contains("LineTo 0,0-10,10 pen=255,0,0/1/Solid"));
  EXPECT_THAT(Texts(screen), ElementsAre("TextOut 12,12 'hi'")) << "a hidden note draws nothing";
  EXPECT_THAT(screen, Contains("TextOut 12,12 'hi' font=255,0,0"));

  // On a page twice as wide and three times as high every part goes along.
  const auto page = Drawn(200, 300, true, 100, 100);
  EXPECT_THAT(page, Contains("LineTo 20,30-20,120 pen=255,0,0/1/Solid"));
  EXPECT_THAT(page, Contains("LineTo 0,0-20,30 pen=255,0,0/1/Solid"));
  EXPECT_THAT(Texts(page), ElementsAre("TextOut 22,32 'hi'"));
  EXPECT_EQ(Drawn(200, 300, true, 0, 0), screen) << "a drawing of no size gives no scale";

  platform::RecordingCanvas canvas;
  canvas.font.color = {0, 0, 255};
  canvas.pen.color = {0, 255, 0};
  DrawNotes(canvas, 0, 0, false, 0, 0);
  EXPECT_EQ(canvas.font.color, (platform::Color{0, 0, 255}));
  EXPECT_EQ(canvas.pen.color, (platform::Color{0, 255, 0}));
}

TEST(GraphicNotes, TenNotesLeaveNineTheLastOnTheLatestDrag) {
  GraphicNotes.Reset();
  for (int k = 1; k <= 10; ++k) {
    const int n = AddNote({k, k, k + 20, k + 20}, true);
    GraphicNotes.Note(n)->Text = "note " + std::to_string(k);
  }
  EXPECT_EQ(GraphicNotes.DaxnumberNotes, 9);
  EXPECT_EQ(GraphicNotes.DaxcurrentNotes, 9);
  const NoteRecord& ninth = *GraphicNotes.Note(9);
  EXPECT_EQ(ninth.X1, 10);
  EXPECT_EQ(ninth.Text, "note 10");
  EXPECT_EQ(GraphicNotes.Note(8)->Text, "note 8");
  EXPECT_EQ(GraphicNotes.Note(0), nullptr);
  EXPECT_EQ(GraphicNotes.Note(10), nullptr);
}

TEST(GraphicNotes, RemovingAMiddleNoteRenumbersTheRestAndTheLastLeavesTheNewLastCurrent) {
  SetNotes({Note("a", 0, 0, 20, 20), Note("b", 0, 0, 20, 20), Note("c", 0, 0, 20, 20), Note("d", 0, 0, 20, 20)});
  GraphicNotes.DaxcurrentNotes = 2;
  RemoveCurrentNote();
  ASSERT_EQ(GraphicNotes.DaxnumberNotes, 3);
  EXPECT_EQ(GraphicNotes.Note(2)->Text, "c");
  EXPECT_EQ(GraphicNotes.Note(3)->Text, "d");
  EXPECT_EQ(GraphicNotes.DaxcurrentNotes, 2);

  GraphicNotes.DaxcurrentNotes = 3;
  RemoveCurrentNote();
  EXPECT_EQ(GraphicNotes.DaxnumberNotes, 2);
  EXPECT_EQ(GraphicNotes.DaxcurrentNotes, 2);

  GraphicNotes.DaxcurrentNotes = 0;
  RemoveCurrentNote();
  EXPECT_EQ(GraphicNotes.DaxnumberNotes, 2) << "without a current note nothing is removed";
  ClearNotes();
  RemoveCurrentNote();
  EXPECT_EQ(GraphicNotes.DaxnumberNotes, 0);
}

TEST(GraphicNotes, TheDraggedNoteMovesAnOlderNoteOrJoinsItByALineAndIsDropped) {
  SetNotes({Note("old", 0, 0, 20, 20)});
  AddNote({40, 50, 90, 80}, true);
  ASSERT_TRUE(MoveNoteTo(1, {40, 50, 90, 80}));
  EXPECT_EQ(GraphicNotes.DaxnumberNotes, 1);
  EXPECT_EQ(GraphicNotes.DaxcurrentNotes, 1);
  EXPECT_EQ(GraphicNotes.Note(1)->X2, 90);
  EXPECT_EQ(GraphicNotes.Note(1)->Text, "old");

  AddNote({5, 6, 7, 8}, true);
  ASSERT_TRUE(AddLineToNote(1, {5, 6, 7, 8}));
  const NoteRecord& joined = *GraphicNotes.Note(1);
  EXPECT_TRUE(joined.Line);
  EXPECT_EQ(joined.LineX1, 5);
  EXPECT_EQ(joined.LineY2, 8);
  EXPECT_EQ(GraphicNotes.DaxnumberNotes, 1);

  // Only an older note can be served: not the drag's own, none beyond the list.
  AddNote({1, 1, 30, 30}, true);
  for (int n : {0, 2, 3, 10}) {
    EXPECT_FALSE(MoveNoteTo(n, {1, 1, 30, 30})) << n;
    EXPECT_FALSE(AddLineToNote(n, {1, 1, 30, 30})) << n;
  }
  EXPECT_EQ(GraphicNotes.DaxnumberNotes, 2);
}

TEST(GraphicNotes, ANoteFromAMenuKeepsTheTextOfItsSlotOneFromADragStartsEmpty) {
  GraphicNotes.Reset();
  GraphicNotes.Note(1)->Text = "kept";
  GraphicNotes.Note(1)->Line = true;
  AddNote({0, 0, 10, 10}, false);
  EXPECT_EQ(GraphicNotes.Note(1)->Text, "kept");
  EXPECT_TRUE(GraphicNotes.Note(1)->Box);
  ClearNotes();
  AddNote({0, 0, 10, 10}, true);
  EXPECT_THAT(GraphicNotes.Note(1)->Text, IsEmpty());
  EXPECT_FALSE(GraphicNotes.Note(1)->Line);
  EXPECT_EQ(GraphicNotes.Note(1)->LineX1, -1);
}
