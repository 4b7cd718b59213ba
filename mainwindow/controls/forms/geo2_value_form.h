#pragma once
// "Value by Location": places one value label of the main window's views. The form
// shows the main drawing area at its size with the labels already placed, the scale
// of columns (0 to 90, either side of the centre) and rows (0 to 99), and the label
// being placed in red; the user types or drags a position, may list the labels it
// would collide with, and accepts a location code or the standard place.
//   TGeo2valueForm form; form.ValueCode = code; form.ValueName = "Camber"; ...
//   platform::ShowModal(form); if (form.Accepted) code = form.ValueCode;

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"

struct t3Dvalues;

class TGeo2valueForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeo2valueForm(QWidget* parent = nullptr);

  // In: the value's code (0 off, 1 standard place, 2 or more a location, negative a
  // remembered location); out after Accept: 1 for the standard place or the location.
  int ValueCode = 0;
  std::string ValueName;                 // the short label ("Camber", "Ins.Cen." ...)
  t3Dvalues* ValueStore = nullptr;       // the labels already placed; none without a computed file
  int PictureWidth = 0, PictureHeight = 0;  // the main drawing area
  bool Accepted = false;

  int Column() const { return column_; }
  int Row() const { return row_; }
  // Draws the picture as the form shows it.
  void PaintBox1Paint(platform::Canvas& canvas);

  QCheckBox* DefaultCheckBox;
  QLabel* HorizLabel;
  TNumberEdit* HorizEdit;
  QLabel* VertLabel;
  TNumberEdit* VertEdit;
  QLabel* ValueLabel;
  QLabel* TestLabel;
  QLabel* MouseLabel;
  TPaintBox* PaintBox1;
  QPlainTextEdit* Memo1;
  QPushButton* AcceptButton;
  QPushButton* CancelButton;
  QPushButton* ConflictsButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;
  void FormDeactivate() override { formArmed_ = false; }
  void FormResize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void HorizEditChange(double value);
  void VertEditChange(double value);
  void PositionChanged();
  void DefaultCheckBoxClick();
  void ConflictsButtonClick();
  void AcceptButtonClick();
  void ShowPicture(bool picture);
  void PlaceControls();
  // The picture's vertical centre line and the base line of row 0.
  int CentreX() const { return PictureWidth / 2; }
  int BaseY() const;

  int column_ = 0, row_ = 50;
  bool formArmed_ = false;
  bool pictureMode_ = true;
  bool dragging_ = false;
};
