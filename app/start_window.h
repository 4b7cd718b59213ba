#pragma once
// The program's first window until the main window proper is built: it carries
// the program's caption and closes the program when it closes.

#include <QMainWindow>

class TStartWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit TStartWindow(QWidget* parent = nullptr);
};
