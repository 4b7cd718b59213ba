#pragma once
// What a person sees wrong in a form as it stands: a control whose text does not fit it
// (its size hint is larger than it is), two visible controls of one parent on top of each
// other, a control lying outside its parent, a label that shows a literal '&' or its own
// object name, and a form smaller than the minimum its own size guard names. Judged by the
// controls' own size hints in the font they draw with, never by pixel positions a test
// restates.

#include <QSize>
#include <QWidget>
#include <string>
#include <vector>

namespace testing_support {

struct tLayoutFault {
  std::string Control;  // the control's path of object names from the form
  std::string What;     // "cut", "overlaps <sibling>", "outside", "ampersand", "its own name",
                        // "below minimum"
  std::string Detail;   // sizes, texts
};

// Every fault of the form and its visible controls. `minimum` is the size the form's
// guard asks for (an empty size: none).
// A control's names from the form down to it ("Panel/OkButton"), a class name in <> where unnamed.
std::string WidgetPath(const QWidget& widget, const QWidget& form);

std::vector<tLayoutFault> LayoutFaults(const QWidget& form, QSize minimum = {});

// One line a fault, for a test's failure message.
std::string Describe(const std::vector<tLayoutFault>& faults);

}  // namespace testing_support
