/*
 * Shows a table as plain text and reformats it whenever a display choice changes. Handlers store
 * the choice in Format or the font, then FormatTable rebuilds the whole memo from the form's own
 * copy of the cells. Printing takes its text from that same memo. The quiet_ flag holds the
 * handlers back while FormActivate sets the starting values.
 */
#include "tables/forms/table_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>

#include "core/forms/memo_lines.h"
#include "core/forms/number_edit.h"
#include "core/forms/print_text_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"

namespace {

constexpr int kHelpContext = 596;
constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

}  // namespace

// The cells are moved into the form, so later changes to the caller's table don't show here.
TGeoTableEditForm::TGeoTableEditForm(tTableCells table, const QFont& font, QWidget* parent)
    : TDialogForm(parent), table_(std::move(table)), font_(font) {
  setObjectName("GeoTableEditForm");
  HelpContext = kHelpContext;
  setWindowTitle("Format and Print Table");
  resize(kMinimumWidth, kMinimumHeight);
  KeepStateIn(SharedAnalysisState());
  SwapCheckBox = new QCheckBox("Swap Order", this);
  SwapCheckBox->setObjectName("SwapCheckBox");
  SkipCheckBox = new QCheckBox("Skip blank columns", this);
  SkipCheckBox->setObjectName("SkipCheckBox");
  FormatComboBox = new QComboBox(this);
  FormatComboBox->setObjectName("FormatComboBox");
  FormatComboBox->setEditable(true);
  for (const std::string& item : TableFormatItems()) FormatComboBox->addItem(QString::fromStdString(item));
  BlanksEdit = new TNumberEdit(this, TNumberEdit::Kind::WholeNumber);
  BlanksEdit->setObjectName("BlanksEdit");
  BlanksEdit->SetWholeNumberRange(0, 9);
  BlanksLabel = new QLabel("Blank columns", this);
  BlanksLabel->setObjectName("BlanksLabel");
  FontButton = NewButton("FontButton", "&Font");
  CourierNewButton = NewButton("CourierNewButton", "Courier New font");
  CourierNewButton->setFont(platform::FixedPitchFont());
  FontLabel = new QLabel(this);
  FontLabel->setObjectName("FontLabel");
  PrintButton = NewButton("PrintButton", "&Print");
  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  // Escape acts as Done because there is nothing to cancel: the choices affect only this form's
  // text.
  SetEscapeButton(DoneButton);
  TableMemo = new QPlainTextEdit(this);
  TableMemo->setObjectName("TableMemo");
  TableMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  TableMemo->setReadOnly(true);

  // Connected after the list is filled. The first item added becomes current and sends a change
  // signal, which would otherwise run the handler before TableMemo exists.
  connect(FormatComboBox, &QComboBox::currentTextChanged, this, &TGeoTableEditForm::FormatComboBoxChange);
  connect(BlanksEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (quiet_) return;
    Format.Blanks = static_cast<int>(value);
    FormatTable();
  });
  connect(SwapCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (quiet_) return;
    Format.Swap = on;
    FormatTable();
  });
  connect(SkipCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (quiet_) return;
    Format.Skip = on;
    FormatTable();
  });
  connect(FontButton, &QPushButton::clicked, this, [this] {
    QFontDialog dialog(font_, this);
    dialog.setObjectName("FontDialog1");
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Leaving the font dialog in another way than by accepting it keeps the present font.
    if (platform::ShowModal(dialog) == QDialog::Accepted) UseFont(dialog.currentFont());
  });
  connect(CourierNewButton, &QPushButton::clicked, this, [this] { UseFont(CourierNewButton->font()); });
  connect(PrintButton, &QPushButton::clicked, this, [this] {
    TPrintText form(this);
    // The print form is given a pointer to the memo, which outlives it, since the print form ends
    // with this handler.
    form.PassMemo = TableMemo;
    platform::ShowModal(form);
  });
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
  ArrangeControls();
}

void TGeoTableEditForm::FormActivate() {
  CentreOnScreen();
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  // Held until all controls match the fresh Format. Otherwise each setting below would reformat
  // the table, some with only part of the values in place.
  quiet_ = true;
  Format = tTableFormat{};
  // Format codes start at 1 and list entries at 0, so code 1 selects the first entry. This relies
  // on TableFormatItems listing the formats in code order.
  FormatComboBox->setCurrentIndex(Format.Code - 1);
  BlanksEdit->ShowValue(Format.Blanks, " 1");
  BlanksEdit->SetBackground(Qt::white);
  SwapCheckBox->setChecked(false);
  SkipCheckBox->setChecked(false);
  // Calls FormatTable itself, so with the handlers held back this is the one formatting done on
  // opening. It must follow the setting of Format.
  UseFont(font_);
  quiet_ = false;
}

// Also receives text typed by the user, as the box is editable. Code 0 means the text is no known
// format: the user is told, and both Format.Code and the memo stay as they were.
void TGeoTableEditForm::FormatComboBoxChange(const QString& text) {
  if (quiet_) return;
  const int code = TableFormatCode(text.toStdString());
  if (code == 0) {
    platform::ShowMessage("Invalid format");
    return;
  }
  Format.Code = code;
  FormatTable();
}

// Keeps the font as the starting point for the next font dialog, and shows its family name beside
// the button.
void TGeoTableEditForm::UseFont(const QFont& font) {
  font_ = font;
  TableMemo->setFont(font);
  FontLabel->setText(font.family());
  FormatTable();
}

// The leading :: picks the free function. Without it the name would mean this member, which takes
// no arguments.
void TGeoTableEditForm::FormatTable() { SetMemoLines(*TableMemo, ::FormatTable(table_, Format)); }

void TGeoTableEditForm::ArrangeControls() {
  const int w = width(), h = height();
  SwapCheckBox->setGeometry(8, 8, 110, 22);
  SkipCheckBox->setGeometry(8, 36, 140, 22);
  FormatComboBox->setGeometry(160, 8, 110, 24);
  BlanksEdit->setGeometry(160, 38, 40, 24);
  BlanksLabel->setGeometry(206, 40, 90, 20);
  FontButton->setGeometry(300, 8, 75, 25);
  CourierNewButton->setGeometry(300, 38, 130, 25);
  FontLabel->setGeometry(384, 10, std::max(40, w - 484), 20);
  PrintButton->setGeometry(w - 176, 8, 75, 25);
  DoneButton->setGeometry(w - 88, 8, 75, 25);
  HelpButton->setGeometry(w - 88, 38, 75, 25);
  // The memo takes the space left below the two rows of controls: 609 by 361 in a 640 by 480 form,
  // and never under 40 either way.
  TableMemo->setGeometry(8, 72, std::max(40, w - 31), std::max(40, h - 119));
}

#include "moc_table_edit_form.cpp"
