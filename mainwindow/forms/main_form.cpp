#include "mainwindow/forms/main_form.h"
#include "mainwindow/editing/jig_edit_modes.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"
#include "core/forms/window_place.h"
#include "core/program_options.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/edited_point.h"
#include "mainwindow/editing/edit_computations.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/shell/logo_drawing.h"
#include "mainwindow/shell/shut_down.h"
#include "mainwindow/shell/start_up.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "views/graphic_notes.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/keyboard_walk.h"
#include "platform/qt/menu_shortcuts.h"
#include "platform/qt/progress_dialog_sink.h"

namespace {

// Calls `then` once, when the window system next shows the window anew (a window manager
// has framed it by then, in its new state), and goes; unshown for two seconds, it goes
// without calling, so that it never acts on a window the user has taken over meanwhile.
class tOnNextExposure : public QObject {
public:
  tOnNextExposure(QWindow& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
    QTimer::singleShot(2000, this, [this] { deleteLater(); });
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      deleteLater();
      then_();
    }
    return false;
  }

private:
  std::function<void()> then_;
};

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainForm");
  setWindowTitle(QString::fromStdString(MainWindowCaption()));
  // Panels are placed by the screen-mode layouts, not by Qt layouts.
  auto* central = new QWidget(this);
  PaintBox1 = new TPaintBox(central);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    if (!MainWindowState.PermitAutoPaint) return;
    // While a jig is edited the box shows the jig, unless the solid model highlights it.
    if (JigDrawingShown() && !MainWindowState.Display.JigSolidModel)
      return DrawJigPanel(1, canvas, canvas.Width(), canvas.Height());
    DrawMainPicture(canvas);
    DrawEditedPoint(canvas);
    // The notes were placed on the box as the screen shows it; a larger picture of the
    // same graphic takes them along to scale.
    DrawNotes(canvas, canvas.Width(), canvas.Height(), true, PaintBox1->width(), PaintBox1->height());
  };
  LogoPaintBox = new TPaintBox(central);
  LogoPaintBox->setObjectName("LogoPaintBox");
  LogoPaintBox->OnPaint = [](platform::Canvas& canvas) {
    // The logo's area is half the box's width and half its height.
    DrawLogo(canvas, canvas.Width() / 2, canvas.Height() / 2);
  };
  StartMemo = new QPlainTextEdit(central);
  StartMemo->setObjectName("StartMemo");
  StartMemo->setReadOnly(true);
  StartMemo->setPlainText("Welcome to the Suspension Geometry program");
  DoNotWelcomeButton = new QPushButton("Do &not show welcome message again", central);
  DoNotWelcomeButton->setObjectName("DoNotWelcomeButton");
  connect(DoNotWelcomeButton, &QPushButton::clicked, this, &TMainForm::DoNotWelcomeButtonClick);
  NotesMemo = new QPlainTextEdit(central);
  NotesMemo->setObjectName("NotesMemo");
  NotesMemo->setReadOnly(true);
  setCentralWidget(central);
  BuildControls();
  BuildKeyboardPanel();
  // Listings line up in columns: the screens that show them use a fixed-pitch font, and
  // the print dialog takes the font of the memo it prints.
  const QFont fixedPitch = platform::FixedPitchFont();
  for (const char* listing : {"NotesMemo", "PackageMemo", "ListBox1", "TableMemo"})
    ControlWidget(listing)->setFont(fixedPitch);
  statusBar()->setObjectName("StatusBar1");
  programDir_ = QCoreApplication::applicationDirPath().toStdString() + "/";
  BuildMenus();
  ConnectMenuCommands();
  // Its menus' keys run their items whatever box has the focus.
  platform::GiveMenuShortcutsPrecedence(*this);
  platform::LetTabLeaveGrids(*this);
  ConnectScreenButtons();
  ExplainUnbuiltComputeItems();
  resize(1024, 720);
  // The state object starts at the values of a newly created window.
  MainWindowState.EditsLive = false;
  PrepareForm(0);
  // Long computations show their progress over this window and can be stopped there.
  platform::InstallProgressSink(std::make_unique<platform::ProgressDialogSink>(this));
}

TMainForm::~TMainForm() {
  // The controls hidden as the window goes would ask it for a fit it can no longer make.
  StopRefitOnPlacement();
  platform::InstallProgressSink(nullptr);
  // The help screen is this window's: Help buttons of forms outlasting it show nothing.
  TDialogForm::InstallHelpHandler(nullptr);
}

QFileDialog& TMainForm::FileDialog(QFileDialog*& dialog, const char* name) {
  if (!dialog) {
    dialog = new QFileDialog(this);
    dialog->setObjectName(name);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDirectory(QString::fromStdString(programDir_));
  }
  return *dialog;
}

QFileDialog& TMainForm::OpenDialog1() { return FileDialog(openDialog_, "OpenDialog1"); }

QFileDialog& TMainForm::SaveDialog1() {
  QFileDialog& dialog = FileDialog(saveDialog_, "SaveDialog1");
  // The geometry writer asks before it replaces a file (and keeps the old one).
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  return dialog;
}

bool TMainForm::event(QEvent* event) {
  // A hint stands over the status line's own text (the time of the last calculation) while
  // the pointer rests on its item; leaving the item, or the menu closing, gives that text
  // back, where an item without a hint would wipe it.
  if (event->type() == QEvent::StatusTip) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (!hintShown_) textUnderHint_ = statusBar()->currentMessage();
    hintShown_ = !tip.isEmpty();
    statusBar()->showMessage(hintShown_ ? tip : textUnderHint_);
    return true;
  }
  return QMainWindow::event(event);
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Other forms are modal and hand the focus back without a new start-up.
  if (!activated_) {
    activated_ = true;
    FormActivate();
  }
}

void TMainForm::FormActivate() {
  MasterFont = font();
  permitResizeLayout_ = true;
  MainWindowState.OddPrimeSurfaceError = false;
  MainWindowState.OddPrimeSurfaceCount = 0;
  ParkPaintBoxes(true);
  InitializeProgram();
}

void TMainForm::InitializeProgram() {
  if (const QScreen* screen = QApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height() - 40) / 2));
  }
  setWindowState(windowState() | Qt::WindowMaximized);
  ::InitializeProgram(programDir_, *this);
  PutBackWhereLeft();
  for (QFileDialog* dialog : {openDialog_, saveDialog_})
    if (dialog) dialog->setDirectory(QString::fromStdString(programDir_));
  if (MainWindowSettings.FontSize >= 1) {
    for (const char* name : {"PaintBox1", "PaintBox2", "MapPaintBox", "SubPaintBox", "DampPaintBox",
                             "PlanViewPaintBox", "SideViewPaintBox"}) {
      QWidget* box = ControlWidget(name);
      QFont font = box->font();
      font.setPointSize(MainWindowSettings.FontSize);
      box->setFont(font);
    }
  }
  OpenCommandLineFiles();
  FinishStartUp();
  // A modal form shown from inside the first showing would hold up the program's start:
  // the rest waits for the message loop.
  QTimer::singleShot(0, this, &TMainForm::FinishFirstStart);
}

void TMainForm::PutBackWhereLeft() {
  tParameterString place;
  place.Init(MainWindowSettings.MainFormState);
  const Qt::WindowStates started = windowState();
  // A window left maximised is maximised over its kept normal place, which un-maximising
  // gives back.
  if (place.HasFormSize && (place.State == 0 || place.State == 2)) {
    tParameterString normal = place;
    normal.State = 0;
    setWindowState(started & ~Qt::WindowMaximized);
    if (PutWindowInPlace(*this, normal) == tWindowPlacing::Placed) {
      PullWhollyOntoScreen();
      // Once framed, the frame as well: the window manager leaves a window where it was put.
      if (place.State == 0) AfterNextExposure([this] { PullWhollyOntoScreen(); });
      if (place.State == 2) setWindowState(started);
    } else {
      setWindowState(started);
    }
  }
  placeKept_ = true;
  KeepPlace();
}

void TMainForm::AfterNextExposure(std::function<void()> then) {
  if (QWindow* handle = windowHandle()) new tOnNextExposure(*handle, std::move(then));
}

void TMainForm::PullWhollyOntoScreen() {
  const QRect frame = frameGeometry();
  const QScreen* most = nullptr;
  int mostShown = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect shown = screen->geometry().intersected(frame);
    if (shown.width() * shown.height() > mostShown) {
      most = screen;
      mostShown = shown.width() * shown.height();
    }
  }
  if (!most) return;
  const QRect area = most->availableGeometry();
  // Beyond the right or lower edge it comes back in; a frame larger than the screen keeps
  // its left and top edges (and title bar) on it.
  QPoint shift(std::min(0, area.right() - frame.right()), std::min(0, area.bottom() - frame.bottom()));
  shift.rx() = std::max(shift.x(), area.left() - frame.left());
  shift.ry() = std::max(shift.y(), area.top() - frame.top());
  if (!shift.isNull()) setGeometry(geometry().translated(shift));
}

void TMainForm::KeepPlace() {
  if (!placeKept_) return;
  tParameterString place;
  place.Init(MainWindowSettings.MainFormState);
  KeepWindowPlace(*this, place);
  place.Done(MainWindowSettings.MainFormState);
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  KeepPlace();
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) KeepPlace();
}

void TMainForm::FinishFirstStart() {
  if (MainWindowSettings.Welcome) UtilityInitialOptionsClick();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (activated_) FormResize();
  KeepPlace();
}

void TMainForm::FormResize() {
  if (!permitResizeLayout_) return;
  auto& st = MainWindowState;
  st.FitFormsToMain = true;
  const QRect area = geometry();  // the window's own area, as every kept place is
  st.MainRect = {area.x(), area.y(), area.width(), area.height()};
  st.DisplaySizeFactor = DisplaySizeFactorForWidth(width());
  PrepareMenus();
  PrepareForm(st.CurrentForm);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Closing the window ends the program, the settings written on the way, unless a save
  // the user asked for failed: then the window stays, with every file open.
  if (!MainWindowState.ExitDone && !ShutDownProgram(false, *this)) {
    event->ignore();
    return;
  }
  event->accept();
}

void TMainForm::ConnectScreenButtons() {
  const auto button = [this](const char* name) { return qobject_cast<QPushButton*>(ControlWidget(name)); };
  connect(button("NotesRedrawButton"), &QPushButton::clicked, this, &TMainForm::NotesRedrawButtonClick);
  // The start screen's buttons open their popups below their right corner; a chosen
  // entry lays out the screen it needs, and none chosen leaves the start screen standing.
  const std::pair<const char*, const char*> popups[] = {{"LoadDemoButton", "DemoPopupMenu"},
                                                        {"LoadPackageButton", "LoadPackagePopupMenu"},
                                                        {"LoadVantelButton", "VantelPopupMenu"},
                                                        {"ReadMeButton", "ReadMePopupMenu"}};
  for (const auto& [name, popup] : popups) {
    QPushButton* start = button(name);
    connect(start, &QPushButton::clicked, this, [start, menu = Menu(popup)] {
      menu->exec(start->mapToGlobal(QPoint(start->width(), start->height())));
    });
  }
}

void TMainForm::NotesRedrawButtonClick() { ::NotesRedrawButtonClick(*this); }

void TMainForm::DoNotWelcomeButtonClick() {
  MainWindowSettings.Welcome = false;
  StartMemo->hide();
  DoNotWelcomeButton->hide();
  PrepareForm(2);
}

void TMainForm::SetStatusText(const std::string& text) {
  statusBar()->showMessage(QString::fromStdString(text));
  // Written while a hint stood (an animation ending under an open menu), it is the text
  // the status line keeps when the hint leaves.
  hintShown_ = false;
}

void TMainForm::ShowNotes(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  NotesMemo->setPlainText(text.join('\n'));
}

void TMainForm::DrawPicturesAnew() {
  for (TPaintBox* box : centralWidget()->findChildren<TPaintBox*>())
    if (box->isVisible()) box->update();
}

void TMainForm::KeyboardCompute() { GEOkeyboardCompute(*this); }

void TMainForm::DisplaySuspension(bool /*clear*/) { PaintBox1->update(); }

#include "moc_main_form.cpp"
