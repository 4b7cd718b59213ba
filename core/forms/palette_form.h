#pragma once
// Lets the user pick one of the program's colour numbers for a curve, a channel, a
// part or a background, and edits the vivid-colour marks and the custom colours.
//   TPaletteForm form; form.ColorNumber = c; form.BackColorNumber = b;
//   platform::ShowModal(form); if (form.ColorNumber >= 0) c = form.ColorNumber;

#include <QCheckBox>
#include <array>
#include <map>

#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"

class TPaletteForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TPaletteForm(QWidget* parent = nullptr);

  // In: the current colour number (its box is framed thickly). Out: the number
  // picked, 0 when it is the background's colour, -1 after Cancel; the close box
  // leaves it as passed in.
  int ColorNumber = 0;
  // The colour number of the background the colour will be drawn on.
  int BackColorNumber = 0;
  // Show the extra and custom colours, numbers 21 to 28.
  bool ShowExtraColors = false;

  // The box of a colour number (1 to 15, 21 to 28).
  TPaintBox* ColorBox(int number) const { return boxes_.at(number); }
  // Paints a colour's box on a canvas of the box's size.
  void PaintBoxPaint(int number, platform::Canvas& canvas);

  QCheckBox* VividColorsCheckBox;
  QPushButton* CancelButton;

protected:
  void FormActivate() override;
  void FormDeactivate() override;

private:
  void PaintBoxClick(int number);
  void CheckBoxClick(int number);
  void CustomButtonClick(int custom);
  void VividColorsCheckBoxClick();
  void CancelButtonClick();
  bool Struck(int number) const;

  std::map<int, TPaintBox*> boxes_;
  std::array<QCheckBox*, 16> checkBoxes_{};  // 1 to 15
  std::array<QPushButton*, 4> customButtons_{};
  std::array<bool, 16> workingFlags_{};
  bool changeHandling_ = false;
};
