#pragma once
// The controls around the edit panel's rows: the check values beside each row and their
// heading, the column headings, and the three option panels with
// their combo and check boxes (the part-name row is the panel's own: it opens and saves the jig's file). They show EditPanelState and register their names with the
// panel's other controls.

#include <QObject>
#include <array>
#include <map>
#include <string>

#include "mainwindow/editing/edit_panel_state.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The top of row position p in the rows' panel. The positions are those of the edit
// numbers' tables; the rows stand 11 pixels a position apart (a pixel closer than the
// model's RowTop), so that nine rows and the file line under them fit the panel above the
// part buttons.
inline constexpr int PanelRowTop(int p) { return 11 * p + 40; }

// The up-down beside row r's box of that axis: Var1xUpDown ... Var9zUpDown, except row
// 6's Y, UpDowVar6y.
inline std::string UpDownName(int r, tAxis axis) {
  const char letter = static_cast<char>(AxisLetter(axis) - 'X' + 'x');
  if (r == 6 && axis == tAxis::Y) return "UpDowVar6y";
  return "Var" + std::to_string(r) + letter + "UpDown";
}

class TEditPanelRows : public QObject {
public:
  TEditPanelRows(QWidget* labelPanel, std::map<std::string, QWidget*>& controls);
  // Copies the panel's state onto the controls (the rows themselves are placed already),
  // the columns beside the rows moved on by `shift` as the rows' boxes are.
  void Apply(int shift);

private:
  struct tOptionWidgets {
    QWidget* panel = nullptr;
    QLabel* caption = nullptr;
    QComboBox* combo = nullptr;
    QCheckBox* check = nullptr;
  };
  template <class Widget>
  Widget* Make(const std::string& name, QWidget* parent);

  QWidget* labelPanel_;
  std::map<std::string, QWidget*>& controls_;
  std::array<QLabel*, 10> checks_{};
  std::array<QLabel*, 3> headings_{};
  QLabel* checkSumsLabel_ = nullptr;
  std::array<tOptionWidgets, 3> options_{};
};
