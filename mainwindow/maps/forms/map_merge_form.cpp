/*
 * Builds a dialog with one panel per source and leaves the merging to the Merge object. Activation
 * sets both point numbers to 0; a number typed later goes into Merge->MapPoint or Merge->ZepPoint.
 * ShowSources then has Merge renew its views and copies them into the labels and memos. Saving
 * asks for a file name and passes it to Merge. Merge may be null, so the handlers test it before
 * ShowSources, which does not test it itself.
 */
#include "mainwindow/maps/forms/map_merge_form.h"

#include <QFileDialog>

#include "core/text_routines.h"
#include "platform/qt/modal.h"

namespace {

// The form's window state and bounds, kept while the program runs.
std::string mergeFormState;

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, QRect at) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(at);
  return label;
}

// Makes the controls of one source inside its own panel. The prefix is only compared with "ZEP";
// any other text gives the Map object names. The memo takes what the panel leaves: a panel of 304
// by 361 gets a memo of 296 by 281.
TGeoMapMergeForm::tSourceControls NewSource(QWidget* parent, const QString& prefix, const QString& fileCaption,
                                            QRect at) {
  TGeoMapMergeForm::tSourceControls c;
  c.Panel = new QWidget(parent);
  c.Panel->setObjectName(prefix == "ZEP" ? "ZEPpanel" : "MapPanel");
  c.Panel->setGeometry(at);
  const QString named = prefix == "ZEP" ? "ZEP" : "Map";
  NewLabel(c.Panel, named + "FileCaption", fileCaption, {4, 4, 56, 16});
  c.FileLabel = NewLabel(c.Panel, prefix == "ZEP" ? "ZEPfilenameLabel" : "MapFilenameLabel", "", {64, 4, 228, 16});
  NewLabel(c.Panel, named + "PointsCaption", "Points", {4, 22, 56, 16});
  c.PointsLabel = NewLabel(c.Panel, prefix == "ZEP" ? "ZEPnumberPointsLabel" : "MapNumberPointsLabel", "", {64, 22, 80, 16});
  NewLabel(c.Panel, named + "ValuesCaption", "Values", {4, 40, 56, 16});
  c.ValuesLabel = NewLabel(c.Panel, prefix == "ZEP" ? "ZEPnumberValuesLabel" : "MapNumberValuesLabel", "", {64, 40, 80, 16});
  c.RetainLabel = NewLabel(c.Panel, prefix == "ZEP" ? "ZEPretainLabel" : "MapRetainLabel", "", {152, 40, 80, 16});
  c.Edit = new TNumberEdit(c.Panel, TNumberEdit::Kind::WholeNumber);
  c.Edit->setObjectName(prefix == "ZEP" ? "ZEPedit" : "MapEdit");
  c.Edit->setGeometry(152, 18, 80, 20);
  c.Edit->setToolTip("The point whose values are listed");
  c.Memo = new QPlainTextEdit(c.Panel);
  c.Memo->setObjectName(prefix == "ZEP" ? "ZEPMemo" : "MapMemo");
  c.Memo->setReadOnly(true);
  c.Memo->setGeometry(4, 76, at.width() - 8, at.height() - 80);
  return c;
}

void ShowMemo(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << QString::fromStdString(line);
  memo->setPlainText(text.join('\n'));
}

}  // namespace

TGeoMapMergeForm::TGeoMapMergeForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoMapMergeForm");
  setWindowTitle("Merge Map and ZEP");
  resize(632, 456);
  KeepStateIn(mergeFormState);
  // The 95 taken from the height is the same as in FormResize, so the panels keep their proportion
  // to the window from the start: 456 gives 361.
  ZepControls = NewSource(this, "ZEP", "ZEP file", {8, 8, 304, 456 - 95});
  MapControls = NewSource(this, "Map", "Map file", {320, 8, 304, 456 - 95});
  SaveButton = NewBoldButton("SaveButton", "&Save", "Save the merged values as a comma-separated file");
  SaveButton->setGeometry(8, 456 - 80, 75, 25);
  SaveValuesLabel = NewLabel(this, "SaveValuesLabel", "", {96, 456 - 76, 80, 16});
  SavePointsLabel = NewLabel(this, "SavePointsLabel", "", {184, 456 - 76, 80, 16});
  DoneButton = NewButton("DoneButton", "&Done");
  DoneButton->setGeometry(632 - 96, 456 - 80, 75, 25);
  SetEscapeButton(DoneButton);
  connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  // The typed number is not passed on; EditChange reads it from the box, and its argument only
  // says which source changed.
  connect(ZepControls.Edit, &TNumberEdit::ValueEdited, this, [this] { EditChange(false); });
  connect(MapControls.Edit, &TNumberEdit::ValueEdited, this, [this] { EditChange(true); });
}

void TGeoMapMergeForm::FormActivate() {
  // Stays false while the boxes are being set, and for good when there is no Merge, so EditChange
  // ignores them.
  ready_ = false;
  CentreOnScreen();
  if (!Merge) return;
  setWindowTitle(QString::fromStdString(Merge->Caption()));
  // The points go back to 0 together with the boxes and before ShowSources, so that numbers and
  // listed values agree.
  Merge->MapPoint = Merge->ZepPoint = 0;
  ZepControls.Edit->ShowValue(0, "   0");
  MapControls.Edit->ShowValue(0, "   0");
  ShowSources();
  ready_ = true;
}

void TGeoMapMergeForm::FormResize() {
  const int w = width(), h = height();
  DoneButton->move(w - 96, DoneButton->y());
  for (tSourceControls* c : {&ZepControls, &MapControls}) {
    // The panel is resized first because the memo takes its height from it. A window height of 600
    // gives a panel of 505 and a memo of 425.
    c->Panel->resize(c->Panel->width(), h - 95);
    c->Memo->resize(c->Memo->width(), c->Panel->height() - 80);
  }
}

void TGeoMapMergeForm::ShowSources() {
  // Merge must renew its views before the loop copies them; the pointers in the table refer to the
  // views themselves. Both sources are shown again even when only one point changed.
  Merge->ShowSources();
  const std::pair<tSourceControls*, const tMergeSourceView*> sources[] = {{&MapControls, &Merge->MapView},
                                                                          {&ZepControls, &Merge->ZepView}};
  for (const auto& [c, view] : sources) {
    c->FileLabel->setText(QString::fromStdString(view->FileLabel));
    c->PointsLabel->setText(QString::fromStdString(view->PointsLabel));
    c->ValuesLabel->setText(QString::fromStdString(view->ValuesLabel));
    c->RetainLabel->setText(QString::fromStdString(view->RetainLabel));
    ShowMemo(c->Memo, view->Memo);
  }
}

void TGeoMapMergeForm::EditChange(bool map) {
  // Keeps out changes that arrive during activation or without a Merge to receive them.
  if (!ready_ || !Merge) return;
  // The box judges the point number; a refused one gives back the point from before the edit.
  const TNumberEdit* edit = map ? MapControls.Edit : ZepControls.Edit;
  (map ? Merge->MapPoint : Merge->ZepPoint) = static_cast<std::int32_t>(edit->Value());
  ShowSources();
}

void TGeoMapMergeForm::SaveButtonClick() {
  if (!Merge) return;
  QFileDialog dialog(this, "Save an ASCII file");
  dialog.setObjectName("SaveDialog1");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter("*.CSV Comma-Separated ASCII files (*.CSV *.csv)");
  // A name typed without an extension gets this one, so "merged" is saved as "merged.csv".
  dialog.setDefaultSuffix("csv");
  // A cancelled dialog leaves the count labels as they were. The empty test protects the call to
  // first() below, which needs at least one name.
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  Merge->Save(dialog.selectedFiles().first().toStdString());
  // Read after Save, so the labels show what Merge holds once that call has returned.
  SaveValuesLabel->setText(QString::fromStdString(Merge->SaveValuesLabel));
  SavePointsLabel->setText(QString::fromStdString(Merge->SavePointsLabel));
}

#include "moc_map_merge_form.cpp"
