// The graphic notes editor as a user drives it: every opening adds a note on the last
// dragged rectangle, the panels follow the list, Remove renumbers, and a dragged note
// can move an older note or join it by a line. The main window and the analysis window
// open it from their items and after a dragged rectangle.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <gmock/gmock.h>

#include "core/forms/paint_box.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/graphic_notes_install.h"
#include "dataanalysis/forms/mouse_act_form.h"
#include "dataanalysis/forms/notes_form.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/forms/zep_window_install.h"
#include "dataanalysis/track_map_install.h"
#include "dataanalysis/zep_cursor.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/shell/mouse_box.h"
#include "mainwindow/state/main_window_hooks.h"
#include "mainwindow/state/graphic_notes_windows.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/open_map.h"
#include "mainwindow/state/program_settings.h"
#include "platform/ini_file.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "views/graphic_notes.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

// Installing an empty window returns the one in place, which is how the constructor saves both
// before it installs the real ones. The destructor puts them back, so other tests in the same
// process find what they had.
class GraphicNotesFormTest : public ::testing::Test {
protected:
  GraphicNotesFormTest() {
    previousEditor_ = InstallNotesEditorWindow({});
    previousMaker_ = InstallNoteMakerWindow({});
    InstallGraphicNotesWindows();
  }
  ~GraphicNotesFormTest() override {
    InstallNotesEditorWindow(previousEditor_);
    InstallNoteMakerWindow(previousMaker_);
  }

  // Opens the editor after a drag of (x1, y1)-(x2, y2) and runs the script in it.
  void Open(int mode, tNoteDrag drag, const std::function<void(TNotesForm&)>& script) {
    // The script runs while the editor is open, so ShowNotesEditor returns after it has finished.
    // A test can read the list of notes as soon as Open returns.
    ScopedFormScript driver([&](QDialog& dialog) {
      if (auto* form = dynamic_cast<TNotesForm*>(&dialog)) script(*form);
    });
    tNotesEditorRequest request;
    // Mode 1 is an opening after a dragged rectangle and mode 0 one from a menu. Move and Lines
    // are enabled in the first and disabled in the second.
    request.NoteMode = mode;
    request.NoteDragX1 = drag.X1, request.NoteDragY1 = drag.Y1;
    request.NoteDragX2 = drag.X2, request.NoteDragY2 = drag.Y2;
    ASSERT_TRUE(ShowNotesEditor(request));
  }
  // Adds one note by one opening, as every opening brings its own note. Once the list is full, the
  // text goes to the ninth.
  void Write(const std::string& text, tNoteDrag drag = {10, 10, 80, 40}) {
    Open(1, drag, [&](TNotesForm& form) { Type(form, "NoteEdit", QString::fromStdString(text)); });
  }
  static std::vector<std::string> ShownNotes(TNotesForm& form) {
    std::vector<std::string> shown;
    // Panels and labels are numbered from 1 like the notes. isVisibleTo asks whether a panel would
    // show inside the form, so the answer does not depend on the form being on the screen.
    for (int k = 1; k <= MaxGraphicNotes; ++k)
      if (form.NotePanels[static_cast<std::size_t>(k)]->isVisibleTo(&form))
        shown.push_back(form.NoteLabels[static_cast<std::size_t>(k)]->text().toStdString());
    return shown;
  }
  // Sends the press straight to the widget, without a release, since a press alone selects a
  // panel's note.
  static void Press(QWidget& widget) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
  }

  platform::ScopedScriptedMessages messages;

private:
  tNotesEditorWindow previousEditor_;
  tNoteMakerWindow previousMaker_;
};

}  // namespace

TEST_F(GraphicNotesFormTest, TenOpeningsLeaveNineNotesTheNinthOnTheLatestDrag) {
  // Each drag differs by its number, which shows whose rectangle a note has. The tenth runs from
  // (10, 10) to (50, 40); the ninth would have left 9 and 39.
  for (int k = 1; k <= 10; ++k) Write("note " + std::to_string(k), {k, k, k + 40, k + 30});
  EXPECT_EQ(GraphicNotes.DaxnumberNotes, 9);
  const NoteRecord& ninth = *GraphicNotes.Note(9);
  EXPECT_EQ(ninth.Text, "note 10");
  EXPECT_EQ(ninth.X1, 10);
  EXPECT_EQ(ninth.Y2, 40);
  EXPECT_EQ(GraphicNotes.Note(8)->Text, "note 8");
  // An eleventh opening still leaves nine notes and makes the ninth the current one.
  Open(1, {1, 1, 50, 50}, [](TNotesForm& form) {
    EXPECT_EQ(ShownNotes(form).size(), 9u);
    EXPECT_EQ(form.ActionLabel->text(), "Note #9");
    EXPECT_EQ(form.windowTitle(), "Graphic Notes Editor");
  });
}

TEST_F(GraphicNotesFormTest, RemovingNoteTwoOfFourRenumbersTheOthers) {
  for (const char* text : {"a", "b", "c"}) Write(text);
  // The opening itself adds the fourth note, so the list is a, b, c, d before the removal.
  Open(1, {5, 5, 60, 60}, [&](TNotesForm& form) {
    Type(form, "NoteEdit", "d");
    Press(*form.NotePanels[2]);
    EXPECT_EQ(form.NoteEdit->text(), "b");
    EXPECT_EQ(form.ActionLabel->text(), "Note #2");
    Click(form, "RemoveButton");
    EXPECT_THAT(ShownNotes(form), ElementsAre("a", "c", "d"));
    EXPECT_EQ(form.NoteEdit->text(), "c") << "the note now numbered 2 is the one edited";
    // The text must go to the record now numbered 2. An index kept from before the removal would
    // change another note.
    Type(form, "NoteEdit", "c2");
  });
  EXPECT_EQ(GraphicNotes.DaxnumberNotes, 3);
  EXPECT_EQ(GraphicNotes.Note(2)->Text, "c2");
  EXPECT_EQ(GraphicNotes.Note(3)->Text, "d");
  // The rectangle moves down with its text: note 3 is now d and has the right edge of the drag
  // that made it.
  EXPECT_EQ(GraphicNotes.Note(3)->X2, 60);
}

TEST_F(GraphicNotesFormTest, TheNewNoteMovesTheOnlyOtherNoteOrJoinsAChosenNoteByALine) {
  Write("first");
  Open(1, {100, 110, 200, 160}, [](TNotesForm& form) {
    EXPECT_TRUE(form.MoveButton->isEnabled());
    // With one note besides the new one there is nothing to choose, so Move acts at once. The
    // first note takes the new rectangle and the new note disappears.
    Click(form, "MoveButton");
    EXPECT_EQ(ShownNotes(form), std::vector<std::string>{"first"});
  });
  ASSERT_EQ(GraphicNotes.DaxnumberNotes, 1);
  EXPECT_EQ(GraphicNotes.Note(1)->X1, 100);
  EXPECT_EQ(GraphicNotes.Note(1)->Y2, 160);

  Write("second");
  Open(1, {3, 4, 5, 6}, [](TNotesForm& form) {
    Click(form, "LinesButton");  // three notes, the new one current: the user chooses
    const auto& popups = form.NotePopups;
    EXPECT_TRUE(popups[1]->isVisible());
    // The ampersand marks the menu's shortcut key and is not part of the note's text.
    EXPECT_EQ(popups[2]->text(), "Note &2 second");
    EXPECT_FALSE(popups[3]->isVisible()) << "the dragged note itself is no choice";
    popups[1]->trigger();
    popups[1]->trigger();  // the drag's note served once; a second choice changes nothing
  });
  EXPECT_EQ(GraphicNotes.DaxnumberNotes, 2);
  const NoteRecord& first = *GraphicNotes.Note(1);
  EXPECT_TRUE(first.Line);
  // The dragged rectangle becomes the line's two ends, from (3, 4) to (5, 6), and the note that
  // carried it is gone from the count.
  EXPECT_EQ(first.LineX1, 3);
  EXPECT_EQ(first.LineY2, 6);
  EXPECT_EQ(GraphicNotes.Note(2)->Text, "second");
}

TEST_F(GraphicNotesFormTest, FromAMenuWithoutABoxTheUserIsToldAndTheButtonsToggleTheCurrentNote) {
  // Coordinates of -1 stand for no rectangle. The editor still opens and adds a note, but reports
  // that a box is needed, and there is nothing to move or to join by a line.
  Open(0, {-1, -1, -1, -1}, [](TNotesForm& form) {
    EXPECT_FALSE(form.MoveButton->isEnabled());
    EXPECT_FALSE(form.LinesButton->isEnabled());
    EXPECT_EQ(form.BoxButton->text(), "&Box OFF");
    Click(form, "BoxButton");
    EXPECT_EQ(form.BoxButton->text(), "&Box ON");
    // The check box on the panel and the Draw button show the same state of the current note, so
    // clicking the one has to change the caption of the other.
    form.DrawCheckBoxes[1]->click();
    EXPECT_EQ(form.DrawButton->text(), "&Draw ON");
    EXPECT_FALSE(form.NoteLabels[1]->isEnabled());
    Click(form, "ClearAllButton");
    EXPECT_TRUE(ShownNotes(form).empty());
    Type(form, "NoteEdit", "nowhere");  // no note left to take it
  });
  EXPECT_THAT(messages->Messages(), Contains("You should draw a box before creating a note"));
  EXPECT_EQ(GraphicNotes.DaxnumberNotes, 0);
  // Record 1 can still be read when the count is 0. It must be empty, which shows that the text
  // typed after clearing was not stored.
  EXPECT_TRUE(GraphicNotes.Note(1)->Text.empty());
}

// ---- the windows that open the editor ----
namespace {

void Trigger(TMultiZep& zep, const char* command) {
  QAction* action = zep.Command(command);
  ASSERT_NE(action, nullptr) << command;
  // Triggering a disabled action does nothing and gives no error, so without this check a test
  // could pass with the command not run.
  ASSERT_TRUE(action->isEnabled()) << command;
  action->trigger();
}

class GraphicNotesWindowsTest : public testing_support::MainWindowTest {
protected:
  GraphicNotesWindowsTest() {
    previousEditor_ = InstallNotesEditorWindow({});
    previousMaker_ = InstallNoteMakerWindow({});
    InstallGraphicNotesWindows();
    InstallTrackMaps();
    InstallZepWindow();
  }
  // Takes out the analysis window and the map opener by installing empty ones, then puts back the
  // two notes windows saved by the constructor.
  ~GraphicNotesWindowsTest() override {
    InstallDataAnalysisWindow({});
    InstallMapOpener({});
    InstallNotesEditorWindow(previousEditor_);
    InstallNoteMakerWindow(previousMaker_);
  }
  // Follows Qt's rules for the two button arguments. A move names no button as its cause but lists
  // the one held, and a release names its button but no longer lists it as held.
  static void Mouse(QWidget& box, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QMouseEvent event(type, at, box.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(&box, &event);
  }

private:
  tNotesEditorWindow previousEditor_;
  tNoteMakerWindow previousMaker_;
};

}  // namespace

TEST_F(GraphicNotesWindowsTest, TheMainWindowsNotesItemWritesANoteInTheMouseBoxThatThePictureShows) {
  auto window = StartWindow();
  for (const char* item : {"ClipboardNotes", "ClipboardNotemaker"}) EXPECT_TRUE(window->HasCommand(item)) << item;
  RunWithFile(*window, "FilesOpenMenu", testing_support::TestCar("double_aarm_front.gem"));
  auto& st = MainWindowState;
  // The box was dragged from lower right to upper left. The note keeps the corners in that order,
  // so X1 is 120, the larger one, and Y2 is 30, the upper one.
  st.MouseBoxStartX = 120, st.MouseBoxStartY = 90, st.MouseBoxEndX = 20, st.MouseBoxEndY = 30;
  // Set so that the check after the run can tell that opening the editor cleared it.
  MainWindowState.FitFormsToMain = true;
  ScopedFormScript script([](QDialog& dialog) {
    auto& form = dynamic_cast<TNotesForm&>(dialog);
    EXPECT_FALSE(form.MoveButton->isEnabled()) << "opened from the menu";
    Type(form, "NoteEdit", "Bump steer");
  });
  Run(*window, "ClipboardNotes");
  EXPECT_FALSE(MainWindowState.FitFormsToMain) << "the editor keeps its own size";
  ASSERT_EQ(GraphicNotes.DaxnumberNotes, 1);
  const NoteRecord& note = *GraphicNotes.Note(1);
  EXPECT_EQ(note.Text, "Bump steer");
  EXPECT_EQ(note.X1, 120);
  EXPECT_EQ(note.Y2, 30);
  const QImage& picture = window->PaintBox1->PaintPicture();
  // Column 120 is read below, so a narrower picture has to stop the test first.
  ASSERT_GT(picture.width(), 120);
  // The note's outline on the car's picture: its left and right sides whole.
  for (int y = 30; y <= 90; ++y) {
    EXPECT_EQ(picture.pixelColor(20, y), QColor(Qt::black)) << y;
    EXPECT_EQ(picture.pixelColor(120, y), QColor(Qt::black)) << y;
  }
}

TEST_F(GraphicNotesWindowsTest, ABoxDraggedOnTheCarWritesANoteWhenThePointDialogAsksForOne) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", testing_support::TestCar("double_aarm_front.gem"));
  // The solid-model point dialog answers "note" for every box.
  struct tNoteAnswer : tMainWindowHooks {
    tPointDialogAnswer ProcessPointDialog(const tPointDialogRequest&) override { return {0, false}; }
  } hooks;
  int opened = 0;
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TNotesForm&>(dialog);
    ++opened;
    EXPECT_TRUE(form.MoveButton->isEnabled()) << "opened after a drag";
    Type(form, "NoteEdit", "Upper ball joint");
  });
  auto& st = MainWindowState;
  // Puts the box into the main window's state as a finished drag would, then lets the click
  // handler decide what to do with it.
  const auto box = [&](int x1, int y1, int x2, int y2) {
    st.MouseBoxStartX = x1, st.MouseBoxStartY = y1, st.MouseBoxEndX = x2, st.MouseBoxEndY = y2;
    ProcessMouseClick(hooks);
  };
  box(200, 150, 190, 100);  // 10 pixels wide: too small for a note
  EXPECT_EQ(opened, 0);
  // This box is 60 by 50 pixels. It is as high as the one before, so the width alone makes the
  // difference.
  box(200, 150, 140, 100);
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(GraphicNotes.DaxnumberNotes, 1);
  EXPECT_EQ(GraphicNotes.Note(1)->Text, "Upper ball joint");
  EXPECT_EQ(GraphicNotes.Note(1)->X2, 140);
}

TEST_F(GraphicNotesWindowsTest, ARectangleDraggedOnTheAnalysisPlotOpensTheEditorWithTheCursor) {
  auto window = StartWindow();
  messages->answers = {platform::Answer::Yes, platform::Answer::No};
  RunWithFile(*window, "MapOpenMenu", std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoRoadCourse.MAP");
  platform::IniFile(SettingsFile()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
  MainWindowSettings.ZEPmenu = 2;
  tNotesEditorRequest seen;
  QRect dragged;
  // One script serves each dialog as it opens. The analysis window's part is still running when
  // its drag opens the other two, so these calls are nested inside it.
  ScopedFormScript script([&](QDialog& dialog) {
    if (auto* action = dynamic_cast<TMouseActForm*>(&dialog)) {
      Child<QCheckBox>(*action, "NoteCheckBox").click();
      Click(*action, "DoneButton");
      return;
    }
    if (auto* notes = dynamic_cast<TNotesForm*>(&dialog)) {
      seen.NoteMode = notes->NoteMode;
      // Copied while the editor is open, since the form no longer exists when the checks at the
      // end are made.
      seen.NoteCursorPoint = notes->NoteCursorPoint;
      Type(*notes, "NoteEdit", "Late apex");
      return;
    }
    // A cast to a reference throws on a dialog of another type, so an unexpected window cannot
    // pass unnoticed.
    auto& zep = dynamic_cast<TMultiZep&>(dialog);
    for (const char* item : {"EditNotes", "EditNotemaker", "JunkEditConstants"})
      EXPECT_TRUE(zep.HasCommand(item)) << item;
    // Painting comes first because it gives plot 1 its place, from which the drag's points are
    // taken.
    zep.PaintBox1->PaintPicture();
    const tPlotBox& box = *ViewPlots.Box(1);
    const QPoint from(box.InnerLeft + 20, box.InnerTop + 10), to(box.InnerLeft + 120, box.InnerTop + 50);
    // Built from two points, a QRect has its left at the first and its bottom at the second, so
    // both compare directly with the note's X1 and Y2.
    dragged = QRect(from, to);
    Mouse(*zep.PaintBox1, QEvent::MouseButtonPress, from, Qt::RightButton);
    Mouse(*zep.PaintBox1, QEvent::MouseMove, to, Qt::RightButton);
    Mouse(*zep.PaintBox1, QEvent::MouseButtonRelease, to, Qt::RightButton);
    const QImage& picture = zep.PaintBox1->PaintPicture();
    // Halfway down the left side of the rectangle, away from the corners, the outline must be
    // black.
    EXPECT_EQ(picture.pixelColor(from.x(), (from.y() + to.y()) / 2), QColor(Qt::black)) << "the note on the plot";
    // A rectangle too small for a note opens no editor.
    Mouse(*zep.PaintBox1, QEvent::MouseButtonPress, from, Qt::RightButton);
    // Ten pixels wide and fifty high: the action dialog still appears and has its note box ticked,
    // but no editor follows.
    Mouse(*zep.PaintBox1, QEvent::MouseButtonRelease, from + QPoint(10, 50), Qt::RightButton);
    // The analysis window is modal, so the run below returns only after this closes it.
    Trigger(zep, "FilesExit");
  });
  Run(*window, "MapZEPanalysisMenu");
  // The second MouseActForm without a NotesForm after it is the proof that the small rectangle was
  // turned down.
  EXPECT_THAT(script.Shown(), ElementsAre("MultiZep", "MouseActForm", "NotesForm", "MouseActForm"));
  EXPECT_EQ(seen.NoteMode, 1);
  EXPECT_EQ(seen.NoteCursorPoint, AnalysisState.Range.CursorPoint);
  ASSERT_EQ(GraphicNotes.DaxnumberNotes, 1);
  EXPECT_EQ(GraphicNotes.Note(1)->Text, "Late apex");
  EXPECT_EQ(GraphicNotes.Note(1)->X1, dragged.left());
  EXPECT_EQ(GraphicNotes.Note(1)->Y2, dragged.bottom());
}
