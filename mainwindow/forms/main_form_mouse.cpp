// The main paint box's mouse: a left-button drag draws the mouse box, whose release
// picks the part to edit or moves the view (mainwindow/shell/mouse_box.h); any other button
// opens the geometry control dialog. Also the Clipboard and Utility items about the box
// and the mouse modes.

#include <QColorDialog>
#include <QMouseEvent>
#include <QRubberBand>

#include "core/forms/paint_box.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/forms/main_form_control_dialogs.h"
#include "mainwindow/shell/mouse_box.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"
#include "platform/qt/readable_colours.h"

void TMainForm::ConnectMouseCommands() {
  PaintBox1->installEventFilter(this);
  mouseBand_ = new QRubberBand(QRubberBand::Rectangle, PaintBox1);
  mouseBand_->setObjectName("MouseBand");
  ConnectCommand("ClipboardSize", [] { platform::ShowMessage(MouseBoxSizeText()); });
  // "Mouse &Box": the graphic draws again with the plain pen the box is seen against.
  ConnectCommand("ClipboardCut", [this] { PaintBox1->CanvasPen = {platform::colors::Black, 1}; });
  const auto setMode = [this](int mode) {
    MainWindowSettings.PermitProcessMouseEdit = mode;
    MainWindowSettings.ProcessMouse = false;
    PrepareMenus();
  };
  const std::pair<const char*, int> modes[] = {{"UtilityProcessMouseEditCar", 1},
                                               {"UtilityProcessMouseEditParts", 2},
                                               {"UtilityProcessMouseEditPartsJig", 3},
                                               {"UtilityProcessMouseMoveGraphic", 4}};
  for (const auto& entry : modes) ConnectCommand(entry.first, [setMode, mode = entry.second] { setMode(mode); });
  ConnectCommand("UtilityProcessMouseNo", [this] {
    MainWindowSettings.ProcessMouse = false;
    PrepareMenus();
  });
  ConnectCommand("UtilityEditPanelColor", [this] {
    QWidget* panel = ControlWidget("EditPanel");
    QColorDialog dialog(panel->palette().color(QPalette::Window), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (platform::ShowModal(dialog) != QDialog::Accepted) return;
    platform::PaintBackground(*panel, dialog.currentColor(), QPalette::Window);
  });
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == PaintBox1) {
    // Only a mouse event may be taken as one: the box also gets paint, resize and show events.
    switch (event->type()) {
      case QEvent::MouseButtonPress: PaintBox1MouseDown(static_cast<const QMouseEvent&>(*event)); return true;
      case QEvent::MouseMove: PaintBox1MouseMove(static_cast<const QMouseEvent&>(*event)); return true;
      case QEvent::MouseButtonRelease:
        PaintBox1MouseUp(static_cast<const QMouseEvent&>(*event));
        return false;  // the box still reports its click
      default: break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::PaintBox1MouseDown(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) {
    DoGeometry2dialog(*this);
    return;
  }
  const QPoint at = event.position().toPoint();
  StartMouseBox(at.x(), at.y());
  mouseBand_->hide();
}

void TMainForm::PaintBox1MouseMove(const QMouseEvent& event) {
  if (!MainWindowState.MouseBoxActive) return;
  const QPoint at = event.position().toPoint();
  DragMouseBox(at.x(), at.y());
  const auto& st = MainWindowState;
  mouseBand_->setGeometry(QRect(QPoint(st.MouseBoxStartX, st.MouseBoxStartY), at).normalized());
  mouseBand_->show();
}

void TMainForm::PaintBox1MouseUp(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  const QPoint at = event.position().toPoint();
  // Points are picked in the views as the main paint box draws them; the other paint
  // boxes lay out views of their own when they are drawn.
  PaintBox1->repaint();
  FinishMouseBox(at.x(), at.y(), *this);
}
