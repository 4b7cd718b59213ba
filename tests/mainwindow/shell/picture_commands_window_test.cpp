// The main paint box's mouse box as a user draws it, and what the window makes of its
// pictures: a box around a point of the drawn car chooses that point's part, a drag
// in the move mode moves the car on the screen by the drag, pictures saved as BMP and
// JPEG read back at the size of what they show, and the graphic printed to a PDF file.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <filesystem>

#include "body/vehicle_assembly.h"
#include "core/forms/paint_box.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "suspension/solver_model.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/unwritable_folder.h"

using testing_support::MainWindowTest;
using testing_support::ReadWholeFile;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

constexpr int kUpperBallJoint = 5;

class PictureCommandsTest : public MainWindowTest {
protected:
  // The car opened, seen from behind and computed in a window of a known size.
  std::unique_ptr<TMainForm> OpenComputedCar() {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    window->showNormal();
    window->resize(1100, 800);
    QApplication::processEvents();
    auto& view = MainWindowState.View;
    view.Elevation = view.Rotation = view.Spin = 0.0;
    qobject_cast<QPushButton*>(window->ControlWidget("ComputeButton"))->click();
    messages->log.clear();
    return window;
  }

  // Where the main paint box draws a solved point: the projection of the car's views.
  static QPoint DrawnAt(TMainForm& window, int point) {
    window.PaintBox1->repaint();
    TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
    const t3Dbody& body = *g.Model->pVehicle;
    const tGeoPoint& p = g.CurrentPoints[static_cast<std::size_t>(point)];
    std::int32_t x = 0, y = 0;
    body.PointToPixel(VectorToPoint(p.X, p.Y, p.Z), x, y);
    const tPlotFrame frame = body.PlotFrame();
    return {frame.Left + x, frame.Top + y};
  }

  static void Mouse(QWidget& box, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, box.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&box, &event);
  }
  static void Drag(TMainForm& window, QPoint from, QPoint to) {
    Mouse(*window.PaintBox1, QEvent::MouseButtonPress, from);
    Mouse(*window.PaintBox1, QEvent::MouseMove, to);
    Mouse(*window.PaintBox1, QEvent::MouseButtonRelease, to);
  }

  // Answers the print dialog with a PDF file.
  static ScopedFormScript PrintTo(const std::string& pdf, int& dialogs) {
    return ScopedFormScript([pdf, &dialogs](QDialog& dialog) {
      auto& print = dynamic_cast<QPrintDialog&>(dialog);
      ++dialogs;
      print.printer()->setOutputFormat(QPrinter::PdfFormat);
      print.printer()->setOutputFileName(QString::fromStdString(pdf));
      dialog.setResult(QDialog::Accepted);
    });
  }
  static int PdfPages(const std::string& file) {
    return static_cast<int>(QString::fromLatin1(ReadWholeFile(file)).count(QRegularExpression("/Type\\s*/Page[^s]")));
  }
};

TEST_F(PictureCommandsTest, ABoxAroundAPointOfTheDrawnCarChoosesItsPart) {
  auto window = OpenComputedCar();
  auto& st = MainWindowState;
  const QPoint joint = DrawnAt(*window, kUpperBallJoint);
  ASSERT_TRUE(window->PaintBox1->rect().contains(joint));
  struct tCase {
    const char* modeItem;
    int editNumber;
  };
  for (const tCase& c : {tCase{"UtilityProcessMouseEditCar", 1}, {"UtilityProcessMouseEditParts", 102},
                         {"UtilityProcessMouseEditPartsJig", 202}}) {
    Run(*window, c.modeItem);
    st.EditNumber = 0;
    Drag(*window, joint - QPoint(3, 3), joint + QPoint(3, 3));
    EXPECT_EQ(st.PickedStartPoint, kUpperBallJoint) << c.modeItem;
    EXPECT_EQ(st.PickedEndPoint, kUpperBallJoint) << c.modeItem;
    EXPECT_EQ(st.EditNumber, c.editNumber) << c.modeItem;
    EXPECT_FALSE(st.MouseBoxActive);
  }
  // A jig panel on a car whose jigs are not made says once what it lacks.
  messages->log.clear();
  // A click is a box whose corners coincide: the same part, from the left twin.
  Run(*window, "UtilityProcessMouseEditCar");
  st.EditNumber = 0;
  const QPoint leftJoint = DrawnAt(*window, kUpperBallJoint + 100);
  Drag(*window, leftJoint, leftJoint);
  EXPECT_EQ(st.PickedStartPoint, kUpperBallJoint + 100);
  EXPECT_EQ(st.EditNumber, 1);
  EXPECT_EQ(st.Display.EditSides, 0) << "a symmetric car is edited on both sides";
  EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
  // The right button opens the geometry control dialog and draws no box.
  {
    ScopedFormScript script([](QDialog& dialog) { dialog.reject(); });
    Mouse(*window->PaintBox1, QEvent::MouseButtonPress, joint, Qt::RightButton);
    Mouse(*window->PaintBox1, QEvent::MouseButtonRelease, joint, Qt::RightButton);
    EXPECT_EQ(script.Shown(), std::vector<std::string>{"Geometry2controlForm"});
  }
  EXPECT_FALSE(st.MouseBoxActive);
  messages->log.clear();  // the dialog computes the car again, with the solver's notes
  // While a jig is edited, parts are not chosen.
  st.EditNumber = 201;
  Drag(*window, joint, joint);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Do not select parts when editing\nEditNumber is 201\n"
                                                           "EditJigMode is 0"});
  EXPECT_EQ(st.EditNumber, 201);
}

TEST_F(PictureCommandsTest, ADragInTheMoveModeMovesTheCarByTheDrag) {
  auto window = OpenComputedCar();
  Run(*window, "UtilityProcessMouseMoveGraphic");
  const QPoint before = DrawnAt(*window, kUpperBallJoint);
  // A click moves nothing (and divides by nothing); then the user declines a move.
  messages->answers = {platform::Answer::Yes, platform::Answer::No};
  const tView3d view = MainWindowState.View;
  Drag(*window, QPoint(300, 300), QPoint(300, 300));
  EXPECT_EQ(MainWindowState.View.ViewYcenter, view.ViewYcenter);
  EXPECT_EQ(MainWindowState.View.ViewZcenter, view.ViewZcenter);
  Drag(*window, QPoint(300, 300), QPoint(360, 260));
  EXPECT_EQ(MainWindowState.View.ViewYcenter, view.ViewYcenter);
  ASSERT_EQ(messages->Questions().size(), 2u);
  EXPECT_EQ(messages->Questions()[1].substr(0, 21), "Move Centers\nXadjust ");
  messages->answers = {platform::Answer::Yes};
  Drag(*window, QPoint(300, 300), QPoint(360, 260));
  const QPoint after = DrawnAt(*window, kUpperBallJoint);
  EXPECT_NEAR(after.x() - before.x(), 60, 1);
  EXPECT_NEAR(after.y() - before.y(), -40, 1);
}

TEST_F(PictureCommandsTest, PicturesSavedAsBitmapAndJpegReadBackAtTheirSize) {
  auto window = OpenComputedCar();
  struct tCase {
    const char* item;
    const char* file;
    QSize size;
  };
  const QSize graphic = window->PaintBox1->size(), screen = window->size();
  for (const tCase& c : {tCase{"ClipboardSaveGraphic", "graphic.bmp", graphic},
                         {"ClipboardSaveScreen", "screen.BMP", screen},
                         {"ClipboardSaveJpegGraphic", "graphic.jpg", graphic},
                         {"ClipboardSaveJpegScreen", "screen.JPG", screen}}) {
    const std::string path = folder.File(c.file);
    RunWithFile(*window, c.item, path);
    const QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull()) << c.item;
    EXPECT_EQ(image.size(), c.size) << c.item;
  }
  // Only the JPEG of the graphic says what it saved.
  EXPECT_EQ(messages->Messages(),
            std::vector<std::string>{"Saved JPEG file " + folder.File("graphic.jpg") + "\nSize is " +
                                     std::to_string(graphic.width()) + " by " + std::to_string(graphic.height())});
  EXPECT_EQ(MainWindowState.DisplaySuspTrace, 28);
  // The picture is the car: the graphic's pixels are not all one colour.
  const QImage picture(QString::fromStdString(folder.File("graphic.bmp")));
  int differing = 0;
  for (int y = 0; y < picture.height(); y += 4)
    for (int x = 0; x < picture.width(); x += 4) differing += picture.pixel(x, y) != picture.pixel(0, 0);
  EXPECT_GT(differing, 50);

  // A box drawn from its lower right corner: the same picture as the other way.
  Run(*window, "UtilityProcessMouseNo");
  MainWindowSettings.PermitProcessMouseEdit = 0;
  Drag(*window, QPoint(220, 180), QPoint(20, 30));
  RunWithFile(*window, "ClipboardSaveJpegBox", folder.File("box.jpg"));
  EXPECT_EQ(QImage(QString::fromStdString(folder.File("box.jpg"))).size(), QSize(200, 150));
  RunWithFile(*window, "ClipboardSaveBox", folder.File("box.bmp"));
  const QImage box(QString::fromStdString(folder.File("box.bmp")));
  EXPECT_EQ(box.size(), QSize(200, 150));
  EXPECT_EQ(box.convertToFormat(QImage::Format_RGB32),
            window->PaintBox1->grab(QRect(20, 30, 200, 150)).toImage().convertToFormat(QImage::Format_RGB32));
  Run(*window, "ClipboardCopyBox");
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(200, 150));
}

TEST_F(PictureCommandsTest, BoxCommandsWantABoxAndAFailedSaveIsSaidOnce) {
  auto window = OpenComputedCar();
  int dialogs = 0;
  {
    ScopedFormScript script([&dialogs](QDialog&) { ++dialogs; });
    for (const char* item : {"ClipboardCopyBox", "ClipboardSaveBox", "ClipboardSaveJpegBox"}) Run(*window, item);
  }
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(messages->Messages(), (std::vector<std::string>{"You must draw a box before using this Clipboard command.",
                                                            "You must draw a box before using this Save BMP command.",
                                                            "You must draw a box before using this Save JPEG command."}));
  messages->log.clear();
  const std::filesystem::path locked = folder.Path() / "locked";
  std::filesystem::create_directory(locked);
  const std::string kept = (locked / "kept.jpg").string();
  testing_support::WriteWholeFile(kept, "an older picture");
  testing_support::UnwritableFolder unwritable(locked);
  if (unwritable.Writable()) GTEST_SKIP() << "the folder cannot be made unwritable here";
  for (const char* item : {"ClipboardSaveJpegGraphic", "ClipboardSaveGraphic"}) {
    messages->log.clear();
    RunWithFile(*window, item, kept);
    ASSERT_EQ(messages->log.size(), 1u) << item;
    EXPECT_EQ(messages->log[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(messages->log[0].text.rfind("The picture could not be saved as " + kept, 0), 0u) << item;
    EXPECT_EQ(ReadWholeFile(kept), "an older picture");
  }
}

TEST_F(PictureCommandsTest, TheGraphicIsPrintedOnOnePageWithTheUsersSpecialCharactersKept) {
  auto window = OpenComputedCar();
  auto& st = MainWindowState;
  st.Display.ShowChrs = false;
  int dialogs = 0;
  const std::string withCar = folder.File("car.pdf");
  {
    auto script = PrintTo(withCar, dialogs);
    Run(*window, "FilesPrintGraphic");
  }
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(messages->log.empty()) << "no graphs on the screen, no question";
  EXPECT_EQ(PdfPages(withCar), 1);
  EXPECT_FALSE(st.Display.ShowChrs);
  // The same page without the car is a blank page: the car's drawing makes the difference.
  const std::string blank = folder.File("blank.pdf");
  {
    auto script = PrintTo(blank, dialogs);
    DisplayOptions.GeoDisplayOptions.Data[0].On = false;  // the file is not shown
    Run(*window, "FilesPrintGraphic");
  }
  EXPECT_EQ(PdfPages(blank), 1);
  EXPECT_GT(std::filesystem::file_size(withCar), std::filesystem::file_size(blank) + 2000);
}

TEST_F(PictureCommandsTest, DataGraphsArePrintedWhenTheUserAsksAndCancelPrintsNothing) {
  auto window = OpenComputedCar();
  auto& st = MainWindowState;
  st.CurrentDataPanels = 3;
  st.Display.ShowChrs = true;
  int dialogs = 0;
  const std::string pdf = folder.File("graphs.pdf");
  {
    auto script = PrintTo(pdf, dialogs);
    messages->answers = {platform::Answer::Yes};
    Run(*window, "FilesPrintGraphic");
  }
  EXPECT_EQ(messages->Questions(), std::vector<std::string>{"Do you want to include Data Graphs?"});
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_TRUE(st.Display.ShowChrs);
  {
    ScopedFormScript cancel([&dialogs](QDialog& dialog) {
      ++dialogs;
      dialog.setResult(QDialog::Rejected);
    });
    messages->answers = {platform::Answer::No};
    st.Display.ShowChrs = false;
    Run(*window, "FilesPrintGraphic");
  }
  EXPECT_EQ(dialogs, 2);
  EXPECT_FALSE(st.Display.ShowChrs);
}

TEST_F(PictureCommandsTest, MouseBoxGivesTheGraphicItsPlainPenBack) {
  auto window = StartWindow();
  window->PaintBox1->CanvasPen = {platform::Color{255, 0, 0}, 4, platform::PenStyle::Dash};
  Run(*window, "ClipboardCut");
  const platform::Pen& pen = window->PaintBox1->CanvasPen;
  EXPECT_EQ(pen.width, 1);
  EXPECT_EQ(pen.color, platform::colors::Black);
  EXPECT_EQ(pen.style, platform::PenStyle::Solid);
}

}  // namespace

// The file's name on the picture's label follows Save As at once: the picture on the
// screen is then the one the window draws with the new name, without a Redraw.
TEST_F(PictureCommandsTest, AFileSavedUnderANewNameIsLabelledWithItAtOnce) {
  auto window = OpenComputedCar();
  QApplication::processEvents();
  const QImage before = window->PaintBox1->Picture();
  ASSERT_FALSE(before.isNull());
  RunWithFile(*window, "FilesSaveAsMenu", folder.File("Renamed.gem"));
  QApplication::processEvents();
  ASSERT_EQ(MainWindowState.GeoFile(1).Geometry().Suspension_File_Name, folder.File("Renamed.gem"));
  const QImage shown = window->PaintBox1->Picture();
  EXPECT_NE(shown, before) << "the label changed with the name";
  EXPECT_EQ(shown, window->PaintBox1->PaintPicture());
  EXPECT_TRUE(messages->Messages().empty());
}
