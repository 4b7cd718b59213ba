#include "tables/forms/verify_points_form.h"

#include <QFontDatabase>
#include <cmath>

#include "tables/forms/verify_form.h"
#include "tables/verify_points.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 240;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TGeoVerifyPointsForm::TGeoVerifyPointsForm(TSuspensionGeometryRecord record, QWidget* parent)
    : TDialogForm(parent), geometry_(std::move(record)) {
  setObjectName("GeoVerifyPointsForm");
  setWindowTitle("Geometry Verify Points");
  resize(kMinimumWidth, 248);
  CentreOnScreen();
  KeepStateIn(GeoVerifyFormState());
  const auto label = [this](const char* name, const QString& caption, int x, int y) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    l->move(x, y);
    l->resize(88, 16);
    return l;
  };
  const auto edit = [this](const char* name, int y) {
    auto* e = new TNumberEdit(this, TNumberEdit::Kind::WholeNumber);
    e->setObjectName(name);
    e->SetWholeNumberRange(0, kLastVerifiedPoint);
    e->setGeometry(56, y, 49, 21);
    return e;
  };
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SetEscapeButton(DoneButton);
  Point1Label = label("Point1Label", "Point 1", 8, 16);
  Point1Edit = edit("Point1Edit", 12);
  Point1nameLabel = label("Point1nameLabel", "", 128, 16);
  Point1nameLabel->resize(280, 16);
  Point1staticLabel = label("Point1staticLabel", "Static", 56, 48);
  Static1xLabel = label("Static1xLabel", "", 128, 48);
  Static1yLabel = label("Static1yLabel", "", 224, 48);
  Static1zLabel = label("Static1zLabel", "", 320, 48);
  Point1DynamicLabel = label("Point1DynamicLabel", "Dynamic", 56, 80);
  Dynamic1xLabel = label("Dynamic1xLabel", "", 128, 80);
  Dynamic1yLabel = label("Dynamic1yLabel", "", 224, 80);
  Dynamic1zLabel = label("Dynamic1zLabel", "", 320, 80);
  Point2Label = label("Point2Label", "Point 2", 8, 120);
  Point2Edit = edit("Point2Edit", 116);
  Point2nameLabel = label("Point2nameLabel", "", 128, 120);
  Point2nameLabel->resize(280, 16);
  Static2xLabel = label("Static2xLabel", "", 128, 152);
  Static2yLabel = label("Static2yLabel", "", 224, 152);
  Static2zLabel = label("Static2zLabel", "", 320, 152);
  StaticDistanceLabel = label("StaticDistanceLabel", "", 432, 152);
  Dynamic2xLabel = label("Dynamic2xLabel", "", 128, 184);
  Dynamic2yLabel = label("Dynamic2yLabel", "", 224, 184);
  Dynamic2zLabel = label("Dynamic2zLabel", "", 320, 184);
  DynamicDistanceLabel = label("DynamicDistanceLabel", "", 432, 184);
  // The numbers line up in a font of one width.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (QLabel* number : {Static1xLabel, Static1yLabel, Static1zLabel, Dynamic1xLabel, Dynamic1yLabel, Dynamic1zLabel,
                         Static2xLabel, Static2yLabel, Static2zLabel, StaticDistanceLabel, Dynamic2xLabel,
                         Dynamic2yLabel, Dynamic2zLabel, DynamicDistanceLabel})
    number->setFont(fixed);
  connect(DoneButton, &QPushButton::clicked, this, &TGeoVerifyPointsForm::DoneButtonClick);
  connect(Point1Edit, &TNumberEdit::ValueEdited, this, &TGeoVerifyPointsForm::Point1EditChange);
  connect(Point2Edit, &TNumberEdit::ValueEdited, this, &TGeoVerifyPointsForm::Point2EditChange);
  ArrangeControls();
}

void TGeoVerifyPointsForm::FormActivate() {
  ready_ = false;
  setWindowTitle(Q("Geometry Verify Points of " + geometry_.Suspension_File_Name));
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  points_ = {1, 2};
  Point1Edit->ShowValue(1, " 1");
  Point2Edit->ShowValue(2, " 2");
  ArrangeControls();
  ShowPoints();
  ready_ = true;
}

void TGeoVerifyPointsForm::FormResize() { ArrangeControls(); }

void TGeoVerifyPointsForm::ArrangeControls() { DoneButton->setGeometry(width() - 88, 8, 67, 25); }

void TGeoVerifyPointsForm::ShowPoints() {
  const tVerifiedPointPair shown = VerifyPoints(geometry_, points_[0], points_[1]);
  const std::array<std::array<QLabel*, 3>, 2> statics{
      {{Static1xLabel, Static1yLabel, Static1zLabel}, {Static2xLabel, Static2yLabel, Static2zLabel}}};
  const std::array<std::array<QLabel*, 3>, 2> dynamics{
      {{Dynamic1xLabel, Dynamic1yLabel, Dynamic1zLabel}, {Dynamic2xLabel, Dynamic2yLabel, Dynamic2zLabel}}};
  const std::array<QLabel*, 2> names{Point1nameLabel, Point2nameLabel};
  for (std::size_t p = 0; p < 2; ++p) {
    names[p]->setText(Q(shown.Points[p].Name));
    for (std::size_t k = 0; k < 3; ++k) {
      statics[p][k]->setText(Q(shown.Points[p].Static[k]));
      dynamics[p][k]->setText(Q(shown.Points[p].Dynamic[k]));
    }
  }
  StaticDistanceLabel->setText(Q(shown.StaticDistance));
  DynamicDistanceLabel->setText(Q(shown.DynamicDistance));
}

void TGeoVerifyPointsForm::DoneButtonClick() { CloseForm(QDialog::Accepted); }

void TGeoVerifyPointsForm::Point1EditChange(double value) {
  if (!ready_) return;
  points_[0] = static_cast<int>(std::lround(value));
  ShowPoints();
}

void TGeoVerifyPointsForm::Point2EditChange(double value) {
  if (!ready_) return;
  points_[1] = static_cast<int>(std::lround(value));
  ShowPoints();
}
