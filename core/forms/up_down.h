#pragma once
// An up-down control: two small arrow buttons, stacked or side by side, that report
// which one was clicked. Forms that use it only need the direction of each click.

#include <QToolButton>
#include <QWidget>

class TUpDown : public QWidget {
  Q_OBJECT
public:
  // Horizontal puts "Down" left and "Up" right; vertical puts "Up" above "Down".
  TUpDown(Qt::Orientation orientation, QWidget* parent);

  QToolButton* UpButton;    // object name "Up"
  QToolButton* DownButton;  // object name "Down"

signals:
  void Click(bool up);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  Qt::Orientation orientation_;
};
