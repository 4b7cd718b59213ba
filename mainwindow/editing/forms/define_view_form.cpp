/*
 * Shows the points of a geometry record with a choice of method and six rows of boxes, and reports
 * back only whether Accept was pressed. The constructor builds the controls once, FormActivate
 * fills the point list from Record at each showing, and FormResize lets the memo take the space
 * that is left. The opener must therefore set Record before showing the dialog and read Accepted
 * afterwards.
 */
#include "mainwindow/editing/forms/define_view_form.h"

#include <QEvent>
#include <QLabel>

#include "core/form_state_strings.h"
#include "mainwindow/editing/define_view.h"
#include "platform/messages.h"

namespace {

// Taken by row index, so the list needs one name for each element of Rows, in the same order.
constexpr const char* kRowPanelNames[] = {"DataOnePanel",  "DataTwoPanel",  "DataThreePanel",
                                          "DataFourPanel", "DataFivePanel", "DataSixPanel"};
constexpr int kRowHeight = 28;

}  // namespace

TGeoDefineViewForm::TGeoDefineViewForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoDefineViewForm");
  resize(640, 480);
  // Must follow setObjectName, because the object name is the key under which the form's state is
  // kept.
  KeepStateIn(FormStateForTheRun(objectName().toStdString()));
  ButtonPanel = new QWidget(this);
  ButtonPanel->setObjectName("ButtonPanel");
  ButtonPanel->resize(88, 100);
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  int top = 8;
  for (QPushButton* button : {AcceptButton, CancelButton, HelpButton}) {
    // The buttons move into the panel first, so the positions count from its corner. The tops are
    // 8, 38 and 68, and the last button ends at 93 of the panel's 100 pixels.
    button->setParent(ButtonPanel);
    button->setGeometry(4, top, 75, 25);
    top += 30;
  }
  SetEscapeButton(CancelButton);

  DataPanel = new QWidget(this);
  DataPanel->setObjectName("DataPanel");
  // With six rows the height is 40 + 168 + 30 = 238. The rows start at 36 and the last ends at
  // 202.
  DataPanel->setGeometry(8, 8, 520, 40 + 6 * kRowHeight + 30);
  DefineComboBox = new QComboBox(DataPanel);
  DefineComboBox->setObjectName("DefineComboBox");
  DefineComboBox->addItems({"Align with Axis", "Define Plane", "Parallel Planes"});
  DefineComboBox->setGeometry(4, 4, 160, 24);
  PointsComboBox = new QComboBox(DataPanel);
  PointsComboBox->setObjectName("PointsComboBox");
  PointsComboBox->setGeometry(176, 4, 336, 24);
  PointsPopupMenu = new QMenu(this);
  PointsPopupMenu->setObjectName("PointsPopupMenu");
  PointsPopupMenu->addAction("Point #1");
  for (std::size_t k = 0; k < Rows.size(); ++k) {
    tPointRow& row = Rows[k];
    row.Panel = new QWidget(DataPanel);
    row.Panel->setObjectName(kRowPanelNames[k]);
    row.Panel->setGeometry(4, 36 + static_cast<int>(k) * kRowHeight, 508, kRowHeight - 2);
    // The filter is on the row's panel and not on its boxes, so a double-click within a box's text
    // is left to the box.
    row.Panel->installEventFilter(this);
    row.NameEdit = new QLineEdit(row.Panel);
    row.NameEdit->setGeometry(0, 2, 160, 21);
    for (int c = 0; c < 3; ++c) {
      row.Coordinates[static_cast<std::size_t>(c)] = new TNumberEdit(row.Panel);
      row.Coordinates[static_cast<std::size_t>(c)]->setGeometry(172 + c * 112, 2, 104, 21);
    }
  }
  PointsMemo = new QPlainTextEdit(this);
  PointsMemo->setObjectName("PointsMemo");

  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  // The dialog has no help topic of its own.
  connect(HelpButton, &QPushButton::clicked, this, [] { platform::ShowMessage("Help is not yet available"); });
  // Places the button panel and the memo, so it has to come after both and DataPanel exist.
  FormResize();
}

// The answer and the list are reset first; otherwise a second showing would keep the earlier
// answer and list the points twice.
void TGeoDefineViewForm::FormActivate() {
  CentreOnScreen();
  setWindowTitle(QString::fromStdString("Define a View for " + Record.Suspension_File_Name));
  Accepted = false;
  PointsComboBox->clear();
  for (const std::string& line : DefineViewPointLines(Record)) PointsComboBox->addItem(QString::fromStdString(line));
}

// At 640 by 480 the buttons go to 544 and the memo starts at 8 + 238 + 8 = 254, 528 wide and 218
// high. The lower limits of 100 and 40 keep the memo's size positive in a small window.
void TGeoDefineViewForm::FormResize() {
  ButtonPanel->move(width() - 96, 0);
  const int memoTop = DataPanel->y() + DataPanel->height() + 8;
  PointsMemo->setGeometry(8, memoTop, std::max(100, width() - 112), std::max(40, height() - memoTop - 8));
}

bool TGeoDefineViewForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (const tPointRow& row : Rows)
      if (watched == row.Panel) {
        PointsPopupMenu->popup(QPoint(DataPanel->width() + 16, DataPanel->height() + 16));
        // True ends the handling of the double-click here; other events go on to the base class.
        return true;
      }
  }
  return TDialogForm::eventFilter(watched, event);
}

#include "moc_define_view_form.cpp"
