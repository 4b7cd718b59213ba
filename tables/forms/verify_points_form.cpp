/*
 * Shows two points of a geometry record with their defined and solved coordinates and the
 * distances between them. The constructor builds both blocks of labels from one loop, and
 * activation starts them at points 1 and 2. From then on an edit stores its number in points_ and
 * calls ShowPoints, which fetches the texts for the pair from VerifyPoints and fills the labels.
 * ready_ keeps the edits from doing this while the form is being set up.
 */
#include "tables/forms/verify_points_form.h"

#include <cmath>

#include "core/form_state_strings.h"
#include "platform/qt/fixed_pitch_font.h"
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
  KeepStateIn(FormStateString("GeoVerifyParms"));
  const auto label = [this](const char* name, const QString& caption, int x, int y) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    l->move(x, y);
    l->resize(88, 16);
    return l;
  };
  // The edit takes whole numbers from 0 up to kLastVerifiedPoint, which keeps the numbers passed
  // on to VerifyPoints in that range.
  const auto edit = [this](const char* name, int y) {
    auto* e = new TNumberEdit(this, TNumberEdit::Kind::WholeNumber);
    e->setObjectName(name);
    e->SetWholeNumberRange(0, kLastVerifiedPoint);
    e->setGeometry(56, y, 49, 21);
    return e;
  };
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SetEscapeButton(DoneButton);
  // The numbers line up in a font of one width.
  const QFont fixed = platform::FixedPitchFont();
  // A label for figures: it starts empty, gets the fixed-width font and is filled by ShowPoints.
  const auto number = [&](const std::string& name, int x, int y) {
    QLabel* shown = label(name.c_str(), "", x, y);
    shown->setFont(fixed);
    return shown;
  };
  // Rows of the two points: their caption, edit and name, then the defined and the solved place.
  const std::array<int, 2> rows{16, 120}, staticRows{48, 152}, dynamicRows{80, 184};
  // Index p is 0 or 1, while object names and captions count from 1, hence n = p + 1.
  for (std::size_t p = 0; p < 2; ++p) {
    const std::string n = std::to_string(p + 1);
    PointLabels[p] = label(("Point" + n + "Label").c_str(), Q("Point " + n), 8, rows[p]);
    // The edit is taller than its caption, 21 pixels against 16, so it starts 4 pixels higher to
    // sit level with it.
    PointEdits[p] = edit(("Point" + n + "Edit").c_str(), rows[p] - 4);
    NameLabels[p] = label(("Point" + n + "nameLabel").c_str(), "", 128, rows[p]);
    NameLabels[p]->resize(280, 16);
    for (std::size_t k = 0; k < 3; ++k) {
      const int x = 128 + 96 * static_cast<int>(k);
      // "xyz"[k] picks one letter: p = 0 and k = 1 give "Static1yLabel", placed at x = 128 + 96 =
      // 224.
      StaticLabels[p][k] = number("Static" + n + "xyz"[k] + "Label", x, staticRows[p]);
      DynamicLabels[p][k] = number("Dynamic" + n + "xyz"[k] + "Label", x, dynamicRows[p]);
    }
  }
  Point1staticLabel = label("Point1staticLabel", "Static", 56, 48);
  Point1DynamicLabel = label("Point1DynamicLabel", "Dynamic", 56, 80);
  StaticDistanceLabel = number("StaticDistanceLabel", 432, 152);
  DynamicDistanceLabel = number("DynamicDistanceLabel", 432, 184);
  NotClosedLabel = label("NotClosedLabel", "", 8, 216);
  NotClosedLabel->resize(520, 16);
  connect(DoneButton, &QPushButton::clicked, this, &TGeoVerifyPointsForm::DoneButtonClick);
  connect(PointEdits[0], &TNumberEdit::ValueEdited, this, &TGeoVerifyPointsForm::Point1EditChange);
  connect(PointEdits[1], &TNumberEdit::ValueEdited, this, &TGeoVerifyPointsForm::Point2EditChange);
  ArrangeControls();
}

void TGeoVerifyPointsForm::FormActivate() {
  // ShowValue below may set off the edits' change handlers. With ready_ false they return at once,
  // so the labels are written once, by the ShowPoints call, when both numbers are in place.
  ready_ = false;
  setWindowTitle(Q("Geometry Verify Points of " + geometry_.Suspension_File_Name));
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  points_ = {1, 2};
  PointEdits[0]->ShowValue(1, " 1");
  PointEdits[1]->ShowValue(2, " 2");
  ArrangeControls();
  ShowPoints();
  ready_ = true;
}

void TGeoVerifyPointsForm::FormResize() { ArrangeControls(); }

void TGeoVerifyPointsForm::ArrangeControls() { DoneButton->setGeometry(width() - 88, 8, 67, 25); }

// Both points are asked for in one call because the distances and the not-closed text belong to
// the pair. Changing one number therefore rewrites the labels of both.
void TGeoVerifyPointsForm::ShowPoints() {
  const tVerifiedPointPair shown = VerifyPoints(geometry_, points_[0], points_[1]);
  for (std::size_t p = 0; p < 2; ++p) {
    NameLabels[p]->setText(Q(shown.Points[p].Name));
    for (std::size_t k = 0; k < 3; ++k) {
      StaticLabels[p][k]->setText(Q(shown.Points[p].Static[k]));
      DynamicLabels[p][k]->setText(Q(shown.Points[p].Dynamic[k]));
    }
  }
  StaticDistanceLabel->setText(Q(shown.StaticDistance));
  DynamicDistanceLabel->setText(Q(shown.DynamicDistance));
  NotClosedLabel->setText(Q(shown.NotClosed));
}

void TGeoVerifyPointsForm::DoneButtonClick() { CloseForm(QDialog::Accepted); }

void TGeoVerifyPointsForm::Point1EditChange(double value) {
  if (!ready_) return;
  // The edit reports a double. Rounding instead of cutting off makes sure that a value a hair
  // below 7 still becomes 7.
  points_[0] = static_cast<int>(std::lround(value));
  ShowPoints();
}

void TGeoVerifyPointsForm::Point2EditChange(double value) {
  if (!ready_) return;
  points_[1] = static_cast<int>(std::lround(value));
  ShowPoints();
}

#include "moc_verify_points_form.cpp"
