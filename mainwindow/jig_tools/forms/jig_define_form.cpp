/*
 * Builds a fixed-layout dialog and keeps its answer in public fields that the caller reads after
 * it closes. The radio choice sets ConstraintKind, and that kind decides which of the two number
 * boxes is enabled. Typed numbers go straight into CamberShim and CasterSlug, so the two closing
 * buttons only set Accepted and close.
 */
#include "mainwindow/jig_tools/forms/jig_define_form.h"

#include "core/forms/form_controls.h"
#include "platform/messages.h"

namespace {

constexpr int kWidth = 360, kHeight = 232;

// Which values a kind uses: camber shims, caster slugs.
struct tKindValues {
  bool Shim, Slug;
};
// Indexed by ConstraintKind, so the rows must stay in the order of the radio captions. Kind 1, the
// caster slug choice, reads {false, true}: the slug box is enabled and the shim box greyed.
constexpr tKindValues kKinds[] = {{false, false}, {false, true}, {true, false}, {true, true}};

}  // namespace

TGeoEditJigDefineForm::TGeoEditJigDefineForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoEditJigDefineForm");
  setWindowTitle("GeoEditJigDefineForm");
  resize(kWidth, kHeight);
  ConstrainRadioGroup = NewGroup(this, "ConstrainRadioGroup", "Upper A-arm Constraint",
                                 {"&Camber and Caster", "Camber and Caster Slug", "Caster and Camber Shims",
                                  "&Shims and Slugs"},
                                 {8, 8, 217, 105});
  QWidget* shimPanel = NewPanel(this, "CamberShimPanel", {8, 120, 337, 41});
  CamberShimEdit = NewEdit(shimPanel, "CamberShimEdit", {8, 10, 73, 21});
  CamberShimLabel = NewLabel(shimPanel, "CamberShimLabel", "Camber Shim", {88, 12, 80, 17});
  CamberCommentLabel = NewLabel(shimPanel, "CamberCommentLabel", "Only available with Camber SHIMS", {170, 12, 165, 17});
  QWidget* slugPanel = NewPanel(this, "CasterSlugPanel", {8, 168, 337, 41});
  CasterSlugEdit = NewEdit(slugPanel, "CasterSlugEdit", {8, 10, 73, 21});
  CasterSlugLabel = NewLabel(slugPanel, "CasterSlugLabel", "Caster Slug", {88, 12, 80, 17});
  CasterCommentLabel = NewLabel(slugPanel, "CasterCommentLabel", "Only available with Caster SLUGS", {170, 12, 165, 17});
  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  AcceptButton->setGeometry(240, 16, 97, 25);
  CancelButton = NewButton("CancelButton", "Cancel");
  CancelButton->setGeometry(240, 56, 97, 25);
  SetEscapeButton(CancelButton);

  connect(ConstrainRadioGroup, &TRadioGroup::Click, this, [this] {
    // The flag is off while FormActivate fills the controls, so only a choice made after that
    // setup is taken as an answer.
    if (!eventsEnabled_) return;
    ConstraintKind = ConstrainRadioGroup->ItemIndex();
    ShowDefineOptions();
  });
  // The number edits colour themselves; a text that is no number keeps the last value.
  connect(CamberShimEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (eventsEnabled_) CamberShim = v;
  });
  connect(CasterSlugEdit, &TNumberEdit::ValueEdited, this, [this](double v) {
    if (eventsEnabled_) CasterSlug = v;
  });
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
}

void TGeoEditJigDefineForm::ShowDefineOptions() {
  // The kind indexes kKinds directly, so a value outside 0 to 3 would read beyond the table. It is
  // reported instead, and the controls stay as they were.
  if (ConstraintKind < 0 || ConstraintKind > 3) {
    platform::ShowMessage("Unknown Option " + std::to_string(ConstraintKind));
    return;
  }
  const tKindValues kind = kKinds[ConstraintKind];
  CamberShimEdit->setEnabled(kind.Shim);
  CamberShimLabel->setEnabled(kind.Shim);
  // The comment label is the inverse of the box: it shows exactly when the box is disabled, to say
  // why.
  CamberCommentLabel->setVisible(!kind.Shim);
  CasterSlugEdit->setEnabled(kind.Slug);
  CasterSlugLabel->setEnabled(kind.Slug);
  CasterCommentLabel->setVisible(!kind.Slug);
}

void TGeoEditJigDefineForm::FormActivate() {
  CentreOnScreen();
  // Events stay off until the fields and controls agree. The Click handler does nothing meanwhile,
  // so ShowDefineOptions has to be called here directly.
  eventsEnabled_ = false;
  Accepted = false;
  ConstraintKind = 0;
  ConstrainRadioGroup->SetItemIndex(0);
  CamberShim = CasterSlug = 0.0;
  CamberShimEdit->ShowValue(0.0, "  0.000");
  CasterSlugEdit->ShowValue(0.0, "  0.000");
  ShowDefineOptions();
  eventsEnabled_ = true;
}

#include "moc_jig_define_form.cpp"
