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
  // Turns the control; a form may stand it up or lay it down as its mode changes.
  void SetOrientation(Qt::Orientation orientation);
  Qt::Orientation Orientation() const { return orientation_; }

  QToolButton* UpButton;    // object name "Up"
  QToolButton* DownButton;  // object name "Down"

signals:
  void Click(bool up);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void Arrange();

  Qt::Orientation orientation_;
};
