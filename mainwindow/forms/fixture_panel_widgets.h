#pragma once
// The fixture screen's own controls inside the main window: the fixture panel's captions,
// up-downs and Redo button beside its boxes, the fixture edit panel's nine point boxes
// with their captions and buttons, and the picture of the fixture over the main paint
// box. They show FixturePanelState (mainwindow/editing/fixture_panel_state.h) and hand every
// entry and click to the fixture routines; the window owns them through Qt.

#include <QImage>
#include <QObject>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "mainwindow/editing/fixture_panel_state.h"

class QLabel;
class TNumberEdit;
class QComboBox;
class QPushButton;
class QWidget;
class TMainForm;
namespace platform {
class Canvas;
}

class TFixturePanelWidgets : public QObject {
public:
  explicit TFixturePanelWidgets(TMainForm& form);

  // Copies the fixture state onto the controls; a box being typed in keeps its text.
  void Apply();
  // Paints the fixture on a picture the size of the main paint box and shows it there.
  void DrawFixture(const std::function<void(platform::Canvas&)>& draw);
  // The picture shows over the main paint box only in the fixture screen.
  void ShowPicture(bool fixtureScreen);
  // Puts each value's caption, up-down and the Redo button beside its box, wherever the
  // screen's layout put the boxes.
  void PlaceBesideBoxes();
  // The control of that name (FixtureHalfTrackUpDown, EditFixtureEdit2XEdit, ...), or null.
  QWidget* Control(const std::string& name) const;
  const QImage& Picture() const { return picture_; }

  // The "&Print" button of the fixture edit panel.
  std::function<void()> Print;

protected:
  // The picture follows the paint box's size.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void BuildFixturePanel();
  void BuildEditFixturePanel();
  QLabel* AddLabel(const std::string& name, const char* caption, QWidget* parent, int x, int y, int w);
  void Remember(const std::string& name, QWidget* widget);

  TMainForm& form_;
  // The form's main paint box, held apart from the form: its events still arrive while
  // the form is being destroyed, when the form may no longer be used as one.
  QWidget* const paintBox_;
  std::array<TNumberEdit*, kFixtureBoxes> boxes_{};
  TNumberEdit* rotate_ = nullptr;
  QComboBox* rotateChoice_ = nullptr;
  QPushButton* redo_ = nullptr;
  std::array<TNumberEdit*, 9> points_{};
  QLabel* sideLabel_ = nullptr;
  QLabel* pictureLabel_ = nullptr;
  QImage picture_;
  std::map<std::string, QWidget*> controls_;
};
