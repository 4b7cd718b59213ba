// The edit panel's rows in the window as a designer sees them: the check values beside
// the rows, the option panel of the part, the origin's explanation over the panel, all
// inside the rows' panel and clear of each other.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include "geometry/geometry_record.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;

namespace {

void Click(TMainForm& window, const char* name) {
  auto* button = qobject_cast<QPushButton*>(window.EditPanelControl(name));
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

// A key pressed and released in the widget, with the text it types.
void Key(QWidget* widget, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

// The control's place in the rows' panel.
QRect InLabelPanel(TMainForm& window, QWidget& widget) {
  QWidget* panel = window.ControlWidget("LabelPanel");
  return QRect(widget.mapTo(panel, QPoint(0, 0)), widget.size());
}

}  // namespace

TEST_F(MainWindowTest, TheRowsShowTheirChecksAndThePartsOptionsInsideThePanel) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "FilesEditOneMenu");
  Click(*window, "SuspensionButton");
  auto* check = qobject_cast<QLabel*>(window->EditPanelControl("Check1Label"));
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->isVisible());
  EXPECT_EQ(check->text().toStdString(), EditPanelState.Row(1).CheckText);
  EXPECT_EQ(check->text().left(7), "A to B=");
  QWidget* panel = window->ControlWidget("LabelPanel");
  for (int r = 1; r <= kEditRows; ++r) {
    QWidget* row = window->EditPanelControl("Var" + std::to_string(r) + "Panel");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(panel->rect().contains(InLabelPanel(*window, *row).topRight())) << r;
  }

  Click(*window, "AuxiliaryButton");
  QWidget* options = window->EditPanelControl("EditComboBoxPanel");
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(options->isVisible());
  auto* combo = qobject_cast<QComboBox*>(window->EditPanelControl("EditComboBox1"));
  auto* box = qobject_cast<QCheckBox*>(window->EditPanelControl("EditCheckBox1"));
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(box, nullptr);
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  EXPECT_EQ(combo->currentText().toStdString(), EditPanelState.OptionPanels[0].Text);
  EXPECT_EQ(box->text().toStdString(), std::string("Want_Spring ") + (g.Want_Spring ? "True" : "False"));
  EXPECT_EQ(box->isChecked(), g.Want_Spring);
  // The option panel stands between the spring's rows and the shock's.
  const QRect between = InLabelPanel(*window, *options);
  EXPECT_GE(between.top(), InLabelPanel(*window, *window->EditPanelControl("Var2Panel")).bottom());
  EXPECT_LE(between.bottom(), InLabelPanel(*window, *window->EditPanelControl("Var3Panel")).top());
  QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
  EXPECT_TRUE(window->grab().save(QString(ZARIRIZ_TEST_OUTPUT) + "/edit_panel_auxiliary.png"));

  Click(*window, "OriginButton");
  auto* memo = qobject_cast<QPlainTextEdit*>(window->ControlWidget("EditMemo"));
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->isVisible());
  EXPECT_TRUE(memo->toPlainText().startsWith("This is the location of the Vemo coordinate system"));
  // The origin's panel shows whether the file steers, with no codes to choose.
  EXPECT_FALSE(combo->isVisible());
  EXPECT_EQ(box->text(), "Steerable (Yes/ Front)");
  Click(*window, "SuspensionButton");
  EXPECT_FALSE(memo->isVisible());
  EXPECT_TRUE(window->UnknownNames().empty());
}

// What the user picks or types into the option and notes boxes reaches the file.
TEST_F(MainWindowTest, TheOptionAndNotesBoxesStoreWhatTheUserChooses) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "FilesEditOneMenu");
  Click(*window, "AuxiliaryButton");
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  auto* combo = qobject_cast<QComboBox*>(window->EditPanelControl("EditComboBox1"));
  ASSERT_NE(combo, nullptr);
  ASSERT_TRUE(combo->isEnabled());
  const int before = g.Attach_Spring;
  const QString other = before == 1 ? "3 is Lower A-arm" : "1 is Hub";
  const int index = combo->findText(other);
  ASSERT_GE(index, 0);
  combo->setCurrentIndex(index);
  emit combo->textActivated(other);
  EXPECT_EQ(g.Attach_Spring, before == 1 ? 3 : 1);
  EXPECT_TRUE(g.GeometryChanged);

  // A code the attachment check objects to, twice, is said in one box.
  Click(*window, "SteeringButton");
  messages->log.clear();
  emit combo->textActivated("4 is WHATEVER");
  EXPECT_EQ(messages->Messages().size(), 1u);

  Click(*window, "NotesButton");
  auto* memo = qobject_cast<QPlainTextEdit*>(window->ControlWidget("EditMemo"));
  ASSERT_NE(memo, nullptr);
  memo->setPlainText("Front of the blue car\nset at the track");
  EXPECT_EQ(g.Data_Description[1], "Front of the blue car");
  EXPECT_EQ(g.Data_Description[2], "set at the track");
  auto* description = qobject_cast<QLineEdit*>(window->ControlWidget("DesignDescripEdit"));
  ASSERT_NE(description, nullptr);
  emit description->textEdited("Blue car");
  EXPECT_EQ(g.Description, "Blue car");
}

// The notes hold ten lines: a key that would make an eleventh is given back with one box,
// and the keys that follow go where the user was typing, not at the end of the notes.
TEST_F(MainWindowTest, TheNotesMemoKeepsTheCursorWhereTheUserWasAfterARefusedLine) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "FilesEditOneMenu");
  Click(*window, "NotesButton");
  auto* memo = qobject_cast<QPlainTextEdit*>(window->ControlWidget("EditMemo"));
  ASSERT_NE(memo, nullptr);
  memo->setPlainText("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten");
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  ASSERT_EQ(g.Data_Description[10], "ten");
  struct Case {
    const char* what;
    int line, column;  // where the user types (from 0)
    Qt::Key key;       // a key that makes an eleventh line
    const char* after;  // the user's line after typing "abc" there
  };
  const Case cases[] = {
      {"Return at the end of line three", 2, 5, Qt::Key_Return, "threeabc"},
      {"Return inside line one", 0, 1, Qt::Key_Enter, "oabcne"},
      {"Return at the end of the last line", 9, 3, Qt::Key_Return, "tenabc"},
  };
  for (const Case& c : cases) {
    const QStringList before = memo->toPlainText().split('\n');
    int position = c.column;
    for (int k = 0; k < c.line; ++k) position += static_cast<int>(before[k].size()) + 1;
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(position);
    memo->setTextCursor(cursor);
    messages->log.clear();
    Key(memo, c.key, "\r");
    EXPECT_EQ(memo->toPlainText().split('\n').size(), 10) << c.what;
    // The blank line after the last one goes quietly; a line that pushes text past ten is said.
    EXPECT_EQ(messages->Messages().size(), c.line == 9 ? 0u : 1u) << c.what;
    for (const char letter : {'a', 'b', 'c'}) Key(memo, Qt::Key_A + (letter - 'a'), QString(QChar(letter)));
    EXPECT_EQ(g.Data_Description[c.line + 1], c.after) << c.what;
    EXPECT_EQ(memo->toPlainText().split('\n')[c.line].toStdString(), c.after) << c.what;
    EXPECT_EQ(g.Data_Description[10], c.line == 9 ? "tenabc" : "ten") << c.what;
    memo->setPlainText("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten");
  }
}

// An up-down click beside a box steps that coordinate of the point by one step.
TEST_F(MainWindowTest, AnUpDownClickStepsItsBoxAndStoresThePoint) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  Run(*window, "FilesEditOneMenu");
  Click(*window, "SuspensionButton");
  const int code = EditPanelState.RowVariable[1];
  ASSERT_GE(code, 1);
  const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const double before = g.Points[code].Z;
  QWidget* upDown = window->EditPanelControl("Var1zUpDown");
  ASSERT_NE(upDown, nullptr);
  EXPECT_TRUE(upDown->isVisible());
  auto* up = upDown->findChild<QToolButton*>("Up");
  ASSERT_NE(up, nullptr);
  up->click();
  EXPECT_NEAR(g.Points[code].Z, before + MainWindowState.UpDownStep, 1e-9);
  upDown->findChild<QToolButton*>("Down")->click();
  EXPECT_NEAR(g.Points[code].Z, before, 1e-9);
  EXPECT_NE(window->EditPanelControl("UpDowVar6y"), nullptr);
}
