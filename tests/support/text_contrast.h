#pragma once
// Whether every text of a form reads under the looks a desktop gives a program: a dark
// palette, a high-contrast one (white on black), and one whose text and base are the same
// colour (there only the colours the program sets itself are judged: the desktop's own
// are the desktop's). Judged from the form's own pixels, as a person sees it: the form is
// painted once under each look, and in each visible text's place (a label's face, a box's
// inside, a button's, a grid's cells) the commonest colour is its background and the pixel
// that stands out most from it its text. Leaning on no font: a text none of whose pixels
// stands out from its background has a contrast of 1.
//
//   for (const auto& fault : testing_support::ContrastFaults(form)) ADD_FAILURE() << Describe(fault);

#include <string>
#include <vector>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QWidget>

namespace testing_support {

// Below this a text does not read.
inline constexpr double kLeastContrast = 4.5;

struct tDesktopLook {
  std::string Name;
  QPalette Palette;
  bool OwnColoursOnly = false;  // the program's own colours judged, the palette's not
};
// The dark, the high-contrast and the text-on-its-own-base looks.
const std::vector<tDesktopLook>& DesktopLooks();

struct tContrastFault {
  std::string Look;
  std::string Control;  // the control's path of object names from the form (a cell: row and column)
  std::string Text;
  double Contrast = 1.0;
};
std::string Describe(const tContrastFault& fault);

// The contrast of the text in that place of the picture: 1 when no pixel stands out.
double MeasuredContrast(const QImage& picture, const QRect& place);

// The form's texts under each look: the application's palette set, the form painted once,
// each text measured in that one picture, the palette given back.
std::vector<tContrastFault> ContrastFaults(QWidget& form);

}  // namespace testing_support
