/*
 * Shows how the force application points move along a ride sweep, with a slider to step through it
 * and a picture drawn from the current choice. The constructor builds empty controls; FormActivate
 * then finds the ride run in the record, fills the labels and sets the slider's limits. After that
 * each control changes one setting of the shared Demo object and asks for a repaint, and the paint
 * handler draws from Demo. The flag userControl_ stays false until the form is filled, which holds
 * back both the handlers and the painting.
 */
#include "analyses/rollcentre/forms/stability_demo_form.h"

#include <QSignalBlocker>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {
constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpTopic = 1255;
}  // namespace

TGeoRCstableDemoForm::TGeoRCstableDemoForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoRCstableDemoForm");
  HelpContext = kHelpTopic;
  setWindowTitle("Stable Roll Center Demo");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 520, 184});
  // The labels form a table: row captions at x = 4, left values at 200 and right values at 350,
  // with rows 20 apart.
  const auto label = [this](const char* name, const QString& caption, const QRect& bounds) {
    return NewLabel(DataPanel, name, caption, bounds, tLabelFont::Fixed);
  };
  NumberPointsLabel = label("NumberPointsLabel", "", {4, 4, 300, 18});
  label("FAPleftLabel", "FAP Left", {200, 26, 150, 18});
  label("FAPrightLabel", "FAP Right", {350, 26, 150, 18});
  MaximumLabel = label("MaximumLabel", "", {4, 46, 196, 18});
  MaxLeftLabel = label("MaxLeftLabel", "", {200, 46, 150, 18});
  MaxRightLabel = label("MaxRightLabel", "", {350, 46, 150, 18});
  label("ZeroLabel", "Zero", {4, 66, 196, 18});
  ZeroLeftLabel = label("ZeroLeftLabel", "", {200, 66, 150, 18});
  ZeroRightLabel = label("ZeroRightLabel", "", {350, 66, 150, 18});
  MinimumLabel = label("MinimumLabel", "", {4, 86, 196, 18});
  MinLeftLabel = label("MinLeftLabel", "", {200, 86, 150, 18});
  MinRightLabel = label("MinRightLabel", "", {350, 86, 150, 18});
  // The order of the captions must match tStabilityOption, because the click handler casts the
  // item index straight to that type.
  OptionRadioGroup =
      NewGroup(DataPanel, "OptionRadioGroup", "Option", {"Ride", "Right", "Left", "Roll"}, {4, 110, 300, 44}, 4);
  // The range 0 to 3 is only a start; FormActivate replaces it with the limits of the run found.
  RideScrollBar = NewScrollBar(DataPanel, "RideScrollBar", 0, 3, {500, 4, 16, 176}, Qt::Vertical);
  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 80, 200});
  DoneButton = PlaceButton(ButtonPanel, NewBoldButton("DoneButton", "&Done"), {0, 0, 80, 33});
  NewLabel(ButtonPanel, "MultipleLabel", "Multiple", {0, 40, 80, 16});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 56, 80, 22});
  NewLabel(ButtonPanel, "BarScaleLabel", "Bar Scale", {0, 82, 80, 16});
  BarScaleEdit = NewEdit(ButtonPanel, "BarScaleEdit", {0, 98, 80, 22});
  HelpButton = PlaceButton(ButtonPanel, NewButton("HelpButton", "&Help"), {0, 128, 80, 33});
  SetEscapeButton(DoneButton);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // A paint that comes before FormActivate has finished draws nothing, as Demo may not hold a
    // run yet.
    if (!userControl_) return;
    tPaintMessages quiet;
    Demo.DrawStabilityPlot(canvas, canvas.Width(), canvas.Height());
  };

  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(OptionRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!userControl_) return;
    // A negative index, meaning no button is chosen, is raised to 0, the Ride option.
    Demo.Option = static_cast<tStabilityOption>(std::max(0, OptionRadioGroup->ItemIndex()));
    PaintBox1->update();
  });
  connect(RideScrollBar, &QScrollBar::valueChanged, this, [this](int position) {
    if (!userControl_) return;
    Demo.ChoosePoints(position);
    PaintBox1->update();
  });
  // Makes an edit handler bound by reference to one field of Demo. The reference stays good
  // because Demo is a member of the form that also owns the edits.
  const auto scale = [this](double& value) {
    return [this, &value](double typed) {
      if (!userControl_) return;
      value = typed;
      PaintBox1->update();
    };
  };
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, scale(Demo.Scale));
  connect(BarScaleEdit, &TNumberEdit::ValueEdited, this, scale(Demo.BarScale));
  LayoutControls();
}

// Starts afresh at each activation: scales, option, labels and slider are all set again from
// Record.
void TGeoRCstableDemoForm::FormActivate() {
  userControl_ = false;
  setWindowTitle(QString::fromStdString("Stable Roll Center Demo of " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  // Set here directly, since the edit handlers ignore changes while userControl_ is false.
  Demo.Scale = 100.0, Demo.BarScale = 3.0;
  MultipleEdit->ShowValue(100.0, "  100");
  BarScaleEdit->ShowValue(3.0, "  3.0");
  Demo.Option = tStabilityOption::Ride;
  {
    const QSignalBlocker quiet(OptionRadioGroup);
    OptionRadioGroup->SetItemIndex(0);
  }
  // Must come before the texts and the slider limits below, which are read from the run it looks
  // for.
  const bool valid = Demo.FindRideRun(Record);
  NumberPointsLabel->setText(QString("Number of Data Points is %1").arg(Demo.Run.LastRow));
  MinimumLabel->setText(QString::fromStdString(Demo.MinimumText()));
  MaximumLabel->setText(QString::fromStdString(Demo.MaximumText()));
  const auto set = [](QLabel* l, const std::string& text) { l->setText(QString::fromStdString(text)); };
  set(MinLeftLabel, Demo.FapText(false, Demo.Run.MinimumPoint));
  set(MinRightLabel, Demo.FapText(true, Demo.Run.MinimumPoint));
  set(MaxLeftLabel, Demo.FapText(false, Demo.Run.MaximumPoint));
  set(MaxRightLabel, Demo.FapText(true, Demo.Run.MaximumPoint));
  set(ZeroLeftLabel, Demo.FapText(false, Demo.Run.ZeroPoint));
  set(ZeroRightLabel, Demo.FapText(true, Demo.Run.ZeroPoint));
  {
    // Without a run the slider has nothing to move along: it is disabled, the message said once.
    const QSignalBlocker quiet(RideScrollBar);
    // The range goes in before the value because a scroll bar clamps its value to the current
    // range.
    RideScrollBar->setRange(0, Demo.SliderMaximum());
    RideScrollBar->setValue(valid ? Demo.SliderStart() : 0);
    RideScrollBar->setEnabled(valid);
  }
  LayoutControls();
  // Turned on before the repaint is asked for, because the paint handler returns at once while it
  // is false.
  userControl_ = true;
  PaintBox1->update();
}

// Keeps the buttons at the right edge and gives the picture the rest. At 640 by 480 the panel sits
// at x = 552 and the picture is 609 by 233; a very small window gives a size of 0, not a negative
// one.
void TGeoRCstableDemoForm::LayoutControls() {
  ButtonPanel->move(width() - 88, 8);
  PaintBox1->setGeometry(8, 200, std::max(0, width() - 31), std::max(0, height() - 247));
}

#include "moc_stability_demo_form.cpp"
