// The views of the travel-limits dialog: the corner, the range plot, the regression plot
// and the hand wheel, with the corner view's angles, scale and choice of view.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <QSignalBlocker>

#include "analyses/bars/forms/indep_limits_controls.h"
#include "analyses/bars/forms/indep_limits_form.h"
#include "analyses/bars/limits_travel_drawings.h"
#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/geometry_math.h"
#include "platform/messages.h"

using namespace bars;
using namespace indep_limits_controls;

namespace {

constexpr int kRow = 20;
constexpr double kDegrees = 180.0 / std::numbers::pi;
const QColor kRefused(Qt::red);

QScrollBar* NewSlider(QWidget* parent, const char* name, const QRect& bounds) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setRange(-180, 180);
  bar->setGeometry(bounds);
  return bar;
}

QString Whole(double v) { return " " + QString::number(std::lround(v)); }

}  // namespace

void TGeoIndepLimitsForm::BuildViews() {
  VehiclePanel = NewPanel(this, "VehiclePanel", {8, 376, 441, 89});
  VehiclePaintBox = new TPaintBox(VehiclePanel);
  VehiclePaintBox->setObjectName("VehiclePaintBox");
  VehiclePaintBox->OnPaint = [this](platform::Canvas& c) { DrawLimitsVehicle(analysis_.RightSide, c); };
  VehicleViewingPanel = NewPanel(VehiclePanel, "VehicleViewingPanel", {0, 32, 441, 57});
  NewLabel(VehicleViewingPanel, "", "Elevation", {4, 4, 60, kRow});
  ViewingElevationEdit = NewEdit(VehicleViewingPanel, "ViewingElevationEdit", {64, 4, 56, kRow});
  ViewingElevationScrollBar = NewSlider(VehicleViewingPanel, "ViewingElevationScrollBar", {124, 6, 200, 16});
  NewLabel(VehicleViewingPanel, "", "Rotation", {4, 30, 60, kRow});
  ViewingRotationEdit = NewEdit(VehicleViewingPanel, "ViewingRotationEdit", {64, 30, 56, kRow});
  ViewingRotationScrollBar = NewSlider(VehicleViewingPanel, "ViewingRotationScrollBar", {124, 32, 200, 16});
  VehicleScaleLabel = NewLabel(VehicleViewingPanel, "VehicleScaleLabel", "Scale", {344, 4, 40, kRow});
  VehicleScaleEdit = NewWholeEdit(VehicleViewingPanel, "VehicleScaleEdit", {384, 4, 52, kRow});
  VehicleViewComboBox =
      NewCombo(VehicleViewingPanel, "VehicleViewComboBox", {"Rear view", "Plan view", "Side view", "Jig Solution"},
               {344, 30, 92, 22});

  RangePanel = NewPanel(this, "RangePanel", {8, 480, 233, 185});
  NewLabel(RangePanel, "", "Range Option (0 .. 3)", {4, 4, 130, kRow});
  RangeOptionEdit = NewWholeEdit(RangePanel, "RangeOptionEdit", {136, 4, 40, kRow});
  RangePaintBox = new TPaintBox(RangePanel);
  RangePaintBox->setObjectName("RangePaintBox");
  RangePaintBox->OnPaint = [](platform::Canvas& c) { DrawRangePlot(c); };

  CorrelPaintBox = new TPaintBox(CorrelPanel);
  CorrelPaintBox->setObjectName("CorrelPaintBox");
  CorrelPaintBox->OnPaint = [](platform::Canvas& c) { DrawCorrel(c); };

  HandWheelPaintBox = new TPaintBox(this);
  HandWheelPaintBox->setObjectName("HandWheelPaintBox");
  // Below the valid-range panel, whose "&Process" button it would otherwise cover.
  HandWheelPaintBox->setGeometry(464, 252, 73, 124);
  HandWheelPaintBox->OnPaint = [](platform::Canvas& c) { DrawHandWheel(c); };

  // A paint while the model is built or swept would draw it half made; the regression
  // plot draws only while its panel is shown.
  for (TPaintBox* box : {VehiclePaintBox, RangePaintBox, HandWheelPaintBox})
    box->MayDraw = [this] { return drawing_; };
  CorrelPaintBox->MayDraw = [this] { return drawing_ && !CorrelPanel->isHidden(); };
}

void TGeoIndepLimitsForm::ConnectViews() {
  tLimitsTravelState& s = LimitsTravelState;
  const auto on = [this] { return handlersOn_ && analysis_.Built(); };
  const auto angle = [this, on](TNumberEdit* edit, QScrollBar* slider, double& field) {
    connect(edit, &TNumberEdit::ValueEdited, this, [this, on, slider, &field](double v) {
      if (!on()) return;
      field = v;
      const QSignalBlocker hold(slider);
      slider->setValue(static_cast<int>(std::lround(v)));
      VehiclePaintBox->update();
    });
    connect(slider, &QScrollBar::valueChanged, this, [this, on, edit, &field](int position) {
      if (!on()) return;
      field = position;
      edit->ShowValue(position, Whole(position));
      VehiclePaintBox->update();
    });
  };
  angle(ViewingElevationEdit, ViewingElevationScrollBar, s.ViewingElevation);
  angle(ViewingRotationEdit, ViewingRotationScrollBar, s.ViewingRotation);
  // Any whole number: a scale of 0 or below draws nothing.
  connect(VehicleScaleEdit, &TNumberEdit::ValueEdited, this, [this, on](double v) {
    if (!on()) return;
    LimitsTravelState.Multiple = v;
    VehiclePaintBox->update();
  });
  connect(RangeOptionEdit, &TNumberEdit::ValueEdited, this, [this, on](double v) {
    if (!on()) return;
    if (v < 0 || v > 3) return RangeOptionEdit->SetBackground(kRefused);
    LimitsTravelState.RangeOption = static_cast<int>(v);
    RangePaintBox->update();
  });
  connect(VehicleViewComboBox, &QComboBox::currentTextChanged, this, [this, on] {
    if (on()) ChooseView();
  });
}

void TGeoIndepLimitsForm::ShowViewDefaults() {
  const QSignalBlocker a(VehicleViewComboBox);
  RangeOptionEdit->ShowValue(0, " 0");
  VehicleScaleEdit->ShowValue(100, " 100");
  VehicleViewComboBox->setCurrentText("Rear view");
  Colour(VehicleViewComboBox, false);
  ShowViewAngles(0, 0, "  0", "  0");
}

void TGeoIndepLimitsForm::ShowViewAngles(double elevation, double rotation, const QString& elevationText,
                                        const QString& rotationText) {
  tLimitsTravelState& s = LimitsTravelState;
  s.ViewingElevation = elevation, s.ViewingRotation = rotation;
  const QSignalBlocker a(ViewingElevationScrollBar), b(ViewingRotationScrollBar);
  ViewingElevationEdit->ShowValue(elevation, elevationText);
  ViewingRotationEdit->ShowValue(rotation, rotationText);
  ViewingElevationScrollBar->setValue(static_cast<int>(std::lround(elevation)));
  ViewingRotationScrollBar->setValue(static_cast<int>(std::lround(rotation)));
}

void TGeoIndepLimitsForm::ChooseView() {
  tLimitsTravelState& s = LimitsTravelState;
  const QString text = VehicleViewComboBox->currentText().toUpper();
  const auto plan = [&](bool on) {
    const QSignalBlocker hold(SteerCheckBox);
    SteerCheckBox->setChecked(on);
    s.PlanView = on;
  };
  if (text.startsWith("REAR") || text.startsWith("PLAN")) {
    plan(text.startsWith("PLAN"));
    ShowViewAngles(0, 0, Whole(0), Whole(0));
  } else if (text.startsWith("SIDE")) {
    ShowViewAngles(0, 90, Whole(0), Whole(90));
  } else if (text.startsWith("JIG")) {
    // Look along the analysed part, from its attached end towards its other end: the
    // elevation lays it level in the rear view's depth, the rotation turns it into it.
    const t3Dpoint &a = s.Analysis_Attach, &b = s.Analysis_Direct;
    const double d = GeoMath::PointDistance(a, b);
    if (d <= 0.001) {
      platform::ShowMessage(platform::Lines(
          {"View Jig with numAnalysis = " + std::to_string(s.numAnalysis), "Analysis_Attach" + VectorToText10(a),
           "Analysis_Direct" + VectorToText10(b), "Dist between = " + RealToText10(d),
           "GeoIndepLimitsUnit  View by Jig ERROR"}));
    } else {
      const double elevation = GeoMath::AngleOfVector(b.Z - a.Z, b.X - a.X) * kDegrees;
      const double rotation = std::asin(std::clamp((b.Y - a.Y) / d, -1.0, 1.0)) * kDegrees;
      ShowViewAngles(elevation, rotation, QString::fromStdString(RealToText10(elevation)),
                     QString::fromStdString(RealToText10(rotation)));
    }
  } else {
    return Colour(VehicleViewComboBox, true);
  }
  Colour(VehicleViewComboBox, false);
  VehiclePaintBox->update();
}

void TGeoIndepLimitsForm::ArrangeViews() {
  // The viewing controls stay whole below a picture that has no room left.
  const int half = (width() - 29) / 2 - 8, h = std::max(57, height() - 436);
  VehiclePanel->setGeometry(8, 384, half, h);
  VehiclePaintBox->setGeometry(0, 0, half, std::max(0, h - 64));
  VehicleViewingPanel->setGeometry(0, h - 57, half, 57);
  for (QScrollBar* bar : {ViewingElevationScrollBar, ViewingRotationScrollBar})
    bar->resize(std::max(0, half - 240), bar->height());
  const int w = VehicleViewingPanel->width();
  VehicleScaleLabel->move(w - 97, VehicleScaleLabel->y());
  VehicleViewComboBox->move(w - 97, VehicleViewComboBox->y());
  VehicleScaleEdit->move(w - 57, VehicleScaleEdit->y());
  RangePanel->setGeometry(half + 24, 384, half, h);
  RangePaintBox->setGeometry(0, 32, half, std::max(0, h - 32));
}

void TGeoIndepLimitsForm::DrawViews() {
  if (!drawing_) return;
  for (TPaintBox* box : {VehiclePaintBox, RangePaintBox, CorrelPaintBox, HandWheelPaintBox}) box->update();
}
