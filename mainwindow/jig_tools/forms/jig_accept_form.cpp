/*
 * Lays out a fixed set of panels comparing a suspension's original geometry with the solved one,
 * and returns the user's decision in Request. The constructor creates the value labels empty and
 * wires the controls. Each activation resets the choices and fills the labels from Request, so
 * Request must hold its values before the form is activated. The Accept and Cancel buttons write
 * Request.Accepted and close the form, while the Verify choice is held in verify_ and reaches
 * Request only on deactivation.
 */
#include "mainwindow/jig_tools/forms/jig_accept_form.h"

#include <QFontDatabase>
#include <cstddef>

#include "core/formatting.h"
#include "core/forms/form_controls.h"

namespace {

constexpr int kWidth = 704, kHeight = 728;
// The panels stand in two columns, at left 8 and 352. The first ends at 8 + 329 = 337, which
// leaves a gap of 15, and the second ends at 681, inside the width of 704.
constexpr int kPanelWidth = 329;
using P = tAssemblyAcceptRequest;

QLabel* Fixed(QWidget* parent, const QString& name, const QString& text, const QRect& bounds) {
  return NewLabel(parent, name, text, bounds, tLabelFont::Fixed);
}

}  // namespace

// Object names come from the panel's own name with "Panel" taken out: "PointBPanel" gives
// "PointBNameLabel" and "PointBLabel1" to "PointBLabel3". The three lines start at 18, 35 and 52,
// so the last ends at 68 and a taller panel has room for one more row below.
TGeoEditJigAcceptForm::tLinesPanel TGeoEditJigAcceptForm::AddPanel(const char* name, const QString& caption, int left,
                                                                  int top, int height) {
  tLinesPanel p;
  p.Panel = NewPanel(this, name, {left, top, kPanelWidth, height});
  const QString base = QString(name).remove("Panel");
  p.Name = NewLabel(p.Panel, base + "NameLabel", caption, {8, 2, 313, 16});
  QFont bold = p.Name->font();
  bold.setBold(true);
  p.Name->setFont(bold);
  for (std::size_t k = 0; k < 3; ++k)
    p.Lines[k] = Fixed(p.Panel, base + "Label" + QString::number(k + 1), {}, {8, 18 + 17 * static_cast<int>(k), 313, 16});
  return p;
}

TGeoEditJigAcceptForm::TGeoEditJigAcceptForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoEditJigAcceptForm");
  setWindowTitle("Accept the Jig calculations");
  HelpContext = 1767;
  resize(kWidth, kHeight);
  QWidget* parameters = NewPanel(this, "ParameterPanel", {8, 8, kPanelWidth, 105});
  NewLabel(parameters, "ParameterNameLabel", "Suspension Parameters", {8, 2, 200, 16});
  Fixed(parameters, "OriginalColumnLabel", "Original", {120, 20, 90, 16});
  Fixed(parameters, "SolutionColumnLabel", "Solution", {220, 20, 90, 16});
  const char* rows[] = {"Camber", "Caster", "Toesteer"};
  // Pointers to the member arrays, in the order of rows, let one loop create the labels and store
  // them in the members themselves.
  std::array<QLabel*, 3>* values[] = {&camber_, &caster_, &toe_};
  for (int k = 0; k < 3; ++k) {
    const int top = 38 + 20 * k;
    Fixed(parameters, QString(rows[k]) + "NameLabel", rows[k], {8, top, 100, 16});
    (*values[k])[0] = Fixed(parameters, QString(rows[k]) + "OriginalLabel", {}, {120, top, 90, 16});
    (*values[k])[1] = Fixed(parameters, QString(rows[k]) + "SolutionLabel", {}, {220, top, 90, 16});
  }
  QWidget* verify = NewPanel(this, "VerifyPanel", {464, 8, 105, 73});
  NewLabel(verify, "VerifyShowLabel", "Verify and Show", {4, 2, 100, 16});
  NewLabel(verify, "VerifyConstraintsLabel", "Constraints", {4, 20, 100, 16});
  VerifyCheckBox = new QCheckBox("Verify", verify);
  VerifyCheckBox->setObjectName("VerifyCheckBox");
  VerifyCheckBox->setGeometry(4, 44, 90, 20);
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  AcceptButton->setGeometry(616, 8, 67, 25);
  CancelButton = NewButton("CancelButton", "Cancel");
  CancelButton->setGeometry(616, 48, 67, 25);
  HelpButton = NewButton("HelpButton", "&Help");
  HelpButton->setGeometry(616, 88, 67, 25);
  SetEscapeButton(CancelButton);

  pointB_ = AddPanel("PointBPanel", "Point B Lower Ball Joint", 8, 120);
  pointE_ = AddPanel("PointEPanel", "Point E Upper Ball Joint", 352, 120);
  pointA_ = AddPanel("PointAPanel", "Point A Lower Inner Forward", 8, 200);
  pointD_ = AddPanel("PointDPanel", "Point D Upper Inner Forward", 352, 200);
  pointC_ = AddPanel("PointCPanel", "Point C Lower Inner Rearward", 8, 280);
  pointF_ = AddPanel("PointFPanel", "Point F Upper Inner Rearward", 352, 280);
  // The arm panels are 89 high because the upper one carries the shim and slug row at 70. They end
  // at 449, just above the next row of panels at 456.
  lower_ = AddPanel("LowerPanel", "Lower A-arm dimensions", 8, 360, 89);
  upper_ = AddPanel("UpperPanel", "Upper A-arm dimensions", 352, 360, 89);
  NewLabel(upper_.Panel, "CamberShimLabel", "Camber Shim", {8, 70, 80, 16});
  camberShim_ = Fixed(upper_.Panel, "CamberShimValueLabel", {}, {88, 70, 75, 16});
  NewLabel(upper_.Panel, "CasterSlugLabel", "Caster Slug", {168, 70, 80, 16});
  casterSlug_ = Fixed(upper_.Panel, "CasterSlugValueLabel", {}, {248, 70, 75, 16});
  pointS_ = AddPanel("PointSPanel", "Point S Steering Tie-rod Outboard", 8, 456);
  pointN_ = AddPanel("PointNPanel", "Point N Tire contact", 352, 456);
  pointT_ = AddPanel("PointTPanel", "Point T Steering Tie-rod Inner", 8, 536);
  pointH_ = AddPanel("PointHPanel", "Point H Hub center", 352, 536);
  steer_ = AddPanel("SteerPanel", "Steering Tie-rod length and angle", 8, 616);
  aux_ = AddPanel("AuxPanel", {}, 352, 616);
  // The combo box takes the place of the caption, so the empty name label is hidden.
  aux_.Name->hide();
  AuxComboBox = new QComboBox(aux_.Panel);
  AuxComboBox->setObjectName("AuxComboBox");
  AuxComboBox->setEditable(true);
  AuxComboBox->addItems({"Spring", "Shock or Damper", "Data Pot", "Swaybar", "Third Spring", "Push-Pull Rod"});
  AuxComboBox->setGeometry(8, 0, 160, 20);

  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    // The result is stored before the form closes, so it is already in place for whatever runs on
    // closing.
    Request.Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Request.Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  connect(VerifyCheckBox, &QCheckBox::toggled, this, [this](bool on) { verify_ = on; });
  connect(AuxComboBox, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    // The box is editable, so typed text arrives here as well as picked items. Changes made while
    // FormActivate is resetting the box are ignored, since it shows the lines itself afterwards.
    if (activated_) ShowAcceptAux(AuxItemOf(text.toStdString()));
  });
}

void TGeoEditJigAcceptForm::Show(tLinesPanel& panel, const tAcceptLines& lines) {
  for (std::size_t k = 0; k < 3; ++k) panel.Lines[k]->setText(QString::fromStdString(lines[k]));
}

// In each pair of Request, first is the original value and second the solution. A strut suspension
// has no upper arm here: its upper point uses the slot and panel of point E, and D, F and the
// upper arm are left out.
void TGeoEditJigAcceptForm::ShowAcceptValues() {
  const P& r = Request;
  const std::pair<double, double>* values[] = {&r.Camber, &r.Caster, &r.Toe};
  std::array<QLabel*, 3>* labels[] = {&camber_, &caster_, &toe_};
  for (int k = 0; k < 3; ++k) {
    (*labels[k])[0]->setText(QString::fromStdString(R10(values[k]->first)));
    (*labels[k])[1]->setText(QString::fromStdString(R10(values[k]->second)));
  }
  const auto point = [&r](P::tPointIndex i) {
    const auto& p = r.Points[static_cast<std::size_t>(i)];
    return PointLines(p.first, p.second);
  };
  const auto original = [&r](P::tPointIndex i) { return r.Points[static_cast<std::size_t>(i)].first; };
  const auto solution = [&r](P::tPointIndex i) { return r.Points[static_cast<std::size_t>(i)].second; };
  Show(pointB_, point(P::B));
  Show(pointE_, point(P::E));
  Show(pointS_, point(P::S));
  Show(pointN_, point(P::N));
  Show(pointH_, point(P::H));
  Show(pointA_, point(P::A));
  Show(pointC_, point(P::C));
  // Caption and visibility are set for both cases, because an earlier activation may have shown
  // the other kind of suspension. The shim and slug labels are children of the upper panel and are
  // hidden with it.
  pointE_.Name->setText(r.Strut ? "Point G MacPherson Strut Upper" : "Point E Upper Ball Joint");
  for (QWidget* panel : {pointD_.Panel, pointF_.Panel, upper_.Panel}) panel->setVisible(!r.Strut);
  if (!r.Strut) {
    Show(pointD_, point(P::D));
    Show(pointF_, point(P::F));
  }
  Show(pointT_, point(P::T));
  // ArmLines takes the two inner points, forward then rearward, and then the ball joint, first for
  // the original and then for the solution.
  Show(lower_, ArmLines(original(P::A), original(P::C), original(P::B), solution(P::A), solution(P::C),
                        solution(P::B)));
  if (!r.Strut) {
    Show(upper_, ArmLines(original(P::D), original(P::F), original(P::E), solution(P::D), solution(P::F),
                          solution(P::E)));
    camberShim_->setText(QString::fromStdString(R10(CamberShimOf(r))));
    casterSlug_->setText(QString::fromStdString(R10(CasterSlugOf(r))));
  }
  Show(steer_, TieRodLines(r));
}

void TGeoEditJigAcceptForm::ShowAcceptAux(int item) { Show(aux_, AuxLines(Request, item)); }

void TGeoEditJigAcceptForm::FormActivate() {
  CentreOnScreen();
  activated_ = false;
  // Cleared directly as well, because unticking a box that is already unticked emits no toggled
  // signal.
  verify_ = false;
  VerifyCheckBox->setChecked(false);
  // Starts as false, so closing the form by any way other than Accept leaves the request not
  // accepted.
  Request.Accepted = false;
  AuxComboBox->setCurrentText("Spring");
  ShowAcceptValues();
  // Item 1 goes with the "Spring" text set above. The call is needed because the handler is held
  // off until activated_ is set.
  ShowAcceptAux(1);
  activated_ = true;
}

// Copied whether the form was accepted or cancelled, so VerifyRequested can be true while Accepted
// is false.
void TGeoEditJigAcceptForm::FormDeactivate() { Request.VerifyRequested = verify_; }

#include "moc_jig_accept_form.cpp"
