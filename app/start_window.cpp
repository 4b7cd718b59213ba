#include "app/start_window.h"

#include <QApplication>

TStartWindow::TStartWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("MainForm");
  setWindowTitle(QApplication::applicationDisplayName());
  resize(1024, 720);
}
