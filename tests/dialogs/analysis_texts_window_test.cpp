// The texts of the analysis dialogs read whole and apart at every size a user gives them:
// each dialog is opened on a car it serves and set to its opening size, its smallest and a
// larger one, and every label's text (measured in the font it draws with) must stand whole
// inside its label and the dialog, a space or more clear of every other text, and off
// every control; and every text its pictures paint (on a canvas of the box's size, with the
// installed fonts) must stand inside the picture and over no other text.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"
#include "mainwindow/forms/main_form.h"
#include "platform/qt/painter_canvas.h"
#include "tests/analyses/text_boxes.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"

using namespace installed_dialogs;
using testing_support::PathIn;

namespace {

struct tShownText {
  std::string Where;  // the label's path in its dialog
  QRect Box;          // in the dialog's pixels
  int Space = 0;      // the width of a space in its font
};

// Where a label draws its text: its lines' widest advance and their height, placed in its
// contents by its alignment.
QRect TextBoxOf(const QLabel& label) {
  const QFontMetrics metrics(label.font());
  const QStringList lines = label.text().split('\n');
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  const int height = metrics.height() * static_cast<int>(lines.size());
  QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
  const int indent = label.indent() >= 0 ? label.indent() : label.frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2 : 0;
  const Qt::Alignment align = label.alignment();
  int left = room.left() + indent;
  if (align & Qt::AlignRight) left = room.right() + 1 - indent - width;
  else if (align & Qt::AlignHCenter) left = room.left() + (room.width() - width) / 2;
  int top = room.top() + (room.height() - height) / 2;
  if (align & Qt::AlignTop) top = room.top();
  else if (align & Qt::AlignBottom) top = room.bottom() + 1 - height;
  // Blanks that pad a figure to its column draw nothing: the box is the inked part.
  int lead = width, inked = 0;
  for (const QString& line : lines) {
    const QString kept = line.trimmed();
    if (kept.isEmpty()) continue;
    const int before = metrics.horizontalAdvance(line.left(line.indexOf(kept)));
    lead = std::min(lead, before);
    inked = std::max(inked, before + metrics.horizontalAdvance(kept));
  }
  return {label.mapTo(label.window(), QPoint(left + lead, top)), QSize(inked - lead, height)};
}

QRect InDialog(const QWidget& widget) { return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()}; }

bool IsControl(const QWidget& widget) {
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget) ||
         qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QGroupBox*>(&widget) ||
         qobject_cast<const TPaintBox*>(&widget);
}

bool Related(const QWidget& a, const QWidget& b) { return a.isAncestorOf(&b) || b.isAncestorOf(&a); }

std::string Text(const QRect& r) {
  std::ostringstream out;
  out << "(" << r.left() << "," << r.top() << " " << r.width() << "x" << r.height() << ")";
  return out.str();
}

// What is wrong with the labels' texts of the dialog as it stands, one line a fault.
std::vector<std::string> LabelFaults(QDialog& form) {
  std::vector<std::string> faults;
  std::vector<std::pair<const QLabel*, tShownText>> texts;
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    if (label->window() != &form || !label->isVisibleTo(&form) || label->text().trimmed().isEmpty()) continue;
    if (label->textFormat() == Qt::RichText || label->wordWrap()) continue;
    const tShownText shown{PathIn(form, *label) + " '" + label->text().toStdString() + "'", TextBoxOf(*label),
                           QFontMetrics(label->font()).horizontalAdvance(' ')};
    // Whole: inside its label and every panel it stands in, and inside the dialog.
    for (const QWidget* holder = label; holder && holder != &form; holder = holder->parentWidget())
      if (!InDialog(*holder).contains(shown.Box)) {
        faults.push_back(shown.Where + " " + Text(shown.Box) + " is cut by " + PathIn(form, *holder));
        break;
      }
    if (!form.rect().contains(shown.Box)) faults.push_back(shown.Where + " runs outside the dialog");
    texts.emplace_back(label, shown);
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const tShownText &a = texts[i].second, &b = texts[j].second;
      const int space = std::min(a.Space, b.Space);
      if (a.Box.adjusted(-space, 0, space, 0).intersects(b.Box))
        faults.push_back(a.Where + " " + Text(a.Box) + " and " + b.Where + " " + Text(b.Box) + " run together");
    }
  for (const QWidget* control : form.findChildren<QWidget*>()) {
    if (control->window() != &form || !control->isVisibleTo(&form) || !IsControl(*control)) continue;
    // A control inside another (a group's buttons, a combo's parts) is judged as its holder.
    bool inner = false;
    for (const QWidget* up = control->parentWidget(); up && up != &form; up = up->parentWidget())
      inner = inner || IsControl(*up);
    if (inner) continue;
    for (const auto& [label, shown] : texts)
      if (!Related(*label, *control) && InDialog(*control).intersects(shown.Box))
        faults.push_back(shown.Where + " " + Text(shown.Box) + " lies over " + PathIn(form, *control));
  }
  return faults;
}

// What is wrong with the texts the dialog's pictures paint at their present sizes.
std::vector<std::string> PictureFaults(QDialog& form) {
  std::vector<std::string> faults;
  for (TPaintBox* box : form.findChildren<TPaintBox*>()) {
    if (!box->isVisibleTo(&form) || !box->OnPaint || box->width() < 1 || box->height() < 1) continue;
    if (box->MayDraw && !box->MayDraw()) continue;
    QImage image(box->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterCanvas target(painter, box->width(), box->height(), &image);
    testing_support::TextBoxCanvas canvas(target);
    canvas.font = box->CanvasFont;
    canvas.pen = box->CanvasPen;
    box->OnPaint(canvas);
    for (const std::string& fault : testing_support::TextFaults(canvas.Texts, {0, 0, box->width(), box->height()}))
      faults.push_back(PathIn(form, *box) + ": " + fault);
  }
  return faults;
}

struct tSizedDialog {
  const char* Class;
  bool Pictures;  // its pictures' texts are judged too
};
const tSizedDialog kDialogs[] = {
    {"TTierodAnalysisForm", true},
    {"TAckermanForm", true},
    {"TGeoIndepBumpSteerForm", true},
    {"TGeoIndepLimitsForm", true},
    {"TAxisRotationForm", true},
    {"TCamberAnalysisForm", true},
    {"TGeoCasterTheoryForm", true},
    {"TGeoHubCenterForm", true},
    {"TGeoSteerLinkForm", true},
    {"TFrontHalfshaftForm", true},
    {"TInsCenAnalysisForm", true},
    {"TGeoTbarForm", true},
    {"TGeoTestCoordsForm", true},
    {"TGeoTieRodAimForm", true},
    {"TSteerAxisForm", true},
    {"TGeoTirePlaneForm", true},
    {"TGeoTravelLimitsForm", true},
};

using AnalysisTexts = ProgramWindowTest;

TEST_F(AnalysisTexts, StandWholeAndApartAtEverySize) {
  std::vector<std::string> classes;
  for (const tSizedDialog& d : kDialogs) classes.push_back(d.Class);
  std::vector<std::string> judged;
  const auto unserved = OnTheirServingCars(classes, folder.Path().string(), [&](TMainForm& window, const tServingCar&,
                                                                                 const std::string& dialogClass) {
    const auto* row = std::ranges::find_if(kDialogs, [&](const tSizedDialog& d) { return dialogClass == d.Class; });
    return OpenInstalledDialog(*FindInstalledDialog(dialogClass), window, [&](QDialog& form) {
      if (form.metaObject()->className() != dialogClass) return;
      judged.push_back(dialogClass);
      const QSize opening = form.size();
      std::vector<QSize> sizes = {opening, opening * 5 / 4};
      if (const auto* dialog = qobject_cast<TDialogForm*>(&form); dialog && !dialog->MinimumSizeGuard().isEmpty())
        sizes.push_back(dialog->MinimumSizeGuard());
      for (const QSize& size : sizes) {
        form.resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(dialogClass + " at " + std::to_string(form.width()) + "x" + std::to_string(form.height()));
        for (const std::string& fault : LabelFaults(form)) ADD_FAILURE() << fault;
        if (row->Pictures)
          for (const std::string& fault : PictureFaults(form)) ADD_FAILURE() << fault;
      }
    });
  });
  EXPECT_TRUE(unserved.empty());
  EXPECT_EQ(judged.size(), std::size(kDialogs));
}

}  // namespace
