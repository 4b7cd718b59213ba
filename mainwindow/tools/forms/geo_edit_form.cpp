/*
 * Builds a window with a menu, three paint boxes and two buttons, and paints each box in one of
 * two ways: as an empty panel, or with the car drawn through PlotView. One flag shared by the
 * three boxes picks the way: Plot and the two View commands set it, activation and resizing clear
 * it. The paint handlers read the flag, the scale and Metric at the moment of painting, so a
 * command just changes the state and asks for an update. FileName, Metric and GraphicFont have to
 * be set before activation, which is where they are first used.
 */
#include "mainwindow/tools/forms/geo_edit_form.h"

#include <QMenu>

namespace {

// Stands outside the class, so the string outlasts each form that hands it to KeepStateIn.
std::string formState;

}  // namespace

TGeoEditForm::TGeoEditForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoEditForm");
  setWindowTitle("Suspension Geometry Editing");
  resize(640, 560);
  KeepStateIn(formState);
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* edit = MainMenu1->addMenu("&Edit");
  // The editing items carry no command yet: they stay disabled rather than do nothing.
  for (const char* caption : {"&Suspension", "S&teering", "&Auxiliary"}) edit->addAction(caption)->setEnabled(false);
  QAction* exit = edit->addAction("E&xit");
  exit->setObjectName("EditExit");
  connect(exit, &QAction::triggered, this, [this] { CloseForm(); });
  QMenu* view = MainMenu1->addMenu("&View");
  QAction* focus = view->addAction("&Focus size");
  focus->setObjectName("ViewFocus");
  connect(focus, &QAction::triggered, this, &TGeoEditForm::ViewFocusClick);
  QAction* enlarge = view->addAction("&Enlarge size");
  enlarge->setObjectName("ViewEnlarge");
  connect(enlarge, &QAction::triggered, this, &TGeoEditForm::ViewEnlargeClick);
  for (const char* caption : {"&Both sides", "&Right side", "&Left side"}) view->addAction(caption)->setEnabled(false);
  MainMenu1->addMenu("&Analysis")->setEnabled(false);
  MainMenu1->addMenu("&Help")->addAction("&Help")->setEnabled(false);
  QAction* quit = MainMenu1->addMenu("&Quit")->addAction("&Quit");
  quit->setObjectName("QuitQuit");
  connect(quit, &QAction::triggered, this, [this] { CloseForm(); });

  PlanViewPaintBox = new TPaintBox(this);
  PlanViewPaintBox->setObjectName("PlanViewPaintBox");
  RearViewPaintBox = new TPaintBox(this);
  RearViewPaintBox->setObjectName("RearViewPaintBox");
  SideViewPaintBox = new TPaintBox(this);
  SideViewPaintBox->setObjectName("SideViewPaintBox");
  const std::pair<TPaintBox*, tEditView> boxes[] = {
      {PlanViewPaintBox, tEditView::Plan}, {RearViewPaintBox, tEditView::Rear}, {SideViewPaintBox, tEditView::Side}};
  // The view is copied into the handler, because the handler runs long after this loop and its
  // array are gone.
  for (const auto& [box, bound] : boxes)
    box->OnPaint = [this, kind = bound](platform::Canvas& canvas) {
      // With no PlotView set, the box keeps showing the empty panel even after Plot; calling an
      // empty std::function would throw.
      if (plotted_ && PlotView) {
        canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
        canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
        PlotView(canvas, EditViewValues(kind, scale_, Metric));
      } else {
        DrawEmptyEditView(kind, canvas);
      }
    };
  DoneButton = NewButton("DoneButton", "&Done");
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  PlotButton = NewButton("PlotButton", "&Plot");
  connect(PlotButton, &QPushButton::clicked, this, &TGeoEditForm::Plot);
  SetEscapeButton(DoneButton);
}

void TGeoEditForm::FormActivate() {
  setWindowTitle(QString::fromStdString("SuspensionGeometry Editing of " + FileName));
  for (TPaintBox* box : {PlanViewPaintBox, RearViewPaintBox, SideViewPaintBox}) box->CanvasFont = GraphicFont;
  // Activation goes back to the starting scale, so the View commands of an earlier showing do not
  // carry over.
  scale_ = SpecialEditStartScale(Metric);
  ShowEmpty();
  FormResize();
}

void TGeoEditForm::FormResize() {
  // At 640 by 560 this gives w = 300 and h = 125: the plan box runs from y 104 to 229, the two
  // lower boxes from 245 to 495.
  const int w = (width() - 40) / 2, h = (height() - 184) / 3;
  DoneButton->move(width() - 96, 40);
  PlotButton->move(width() - 96, 70);
  PlanViewPaintBox->setGeometry(8, 104, w, h);
  RearViewPaintBox->setGeometry(8, h + 120, w, 2 * h);
  SideViewPaintBox->setGeometry(w + 24, h + 120, w, 2 * h);
  // A new size shows the empty panels until Plot is pressed again.
  ShowEmpty();
}

void TGeoEditForm::ShowEmpty() {
  plotted_ = false;
  for (TPaintBox* box : {PlanViewPaintBox, RearViewPaintBox, SideViewPaintBox}) box->update();
}

void TGeoEditForm::Plot() {
  plotted_ = true;
  for (TPaintBox* box : {PlanViewPaintBox, RearViewPaintBox, SideViewPaintBox}) box->update();
}

void TGeoEditForm::ViewFocusClick() {
  // The two factors are inverse, so a Focus followed by an Enlarge returns to the start apart from
  // rounding: 0.8 becomes 1.2, then 0.8. Calling Plot means that either command also draws the car
  // when the panels were still empty.
  scale_ = FocusScale(scale_);
  Plot();
}

void TGeoEditForm::ViewEnlargeClick() {
  scale_ = EnlargeScale(scale_);
  Plot();
}
