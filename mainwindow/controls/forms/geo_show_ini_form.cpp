/*
 * Cuts an option string into its items at the "|" signs and shows the result in a read-only box.
 * The caller sets ParmsText and ComboText before showing the form. Choosing a radio button passes
 * one of them to OptionStringListing, whose lines then replace the text of the memo. FormActivate
 * arms the form, and a choice made before that changes nothing.
 */
#include "mainwindow/controls/forms/geo_show_ini_form.h"

#include "platform/qt/fixed_pitch_font.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

}  // namespace

std::vector<std::string> OptionStringListing(const std::string& text) {
  std::vector<std::string> lines{text, "", "Length is " + std::to_string(text.size()), ""};
  // Each item runs to the next "|" after its own first character.
  std::size_t count = 0;
  std::string rest = text;
  for (;;) {
    ++count;
    // The search starts at 1 to pass over the item's own "|", so each erase removes at least one
    // character and the loop ends. "|A|BC" gives "|A" and "|BC", count 2; an empty string gives
    // one blank line, count 1.
    const std::size_t next = rest.empty() ? std::string::npos : rest.find('|', 1);
    if (next == std::string::npos) {
      lines.push_back(rest);
      break;
    }
    lines.push_back(rest.substr(0, next));
    rest.erase(0, next);
  }
  lines.push_back("");
  lines.push_back("Count is " + std::to_string(count));
  return lines;
}

TGeoShowIniForm::TGeoShowIniForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoShowIniForm");
  setWindowTitle("GeoShowIniForm");
  resize(kMinimumWidth, kMinimumHeight);
  SelectRadioGroup = new TRadioGroup("Select INI string", {"&Parms", "&Combo"}, Qt::Horizontal, this);
  SelectRadioGroup->setObjectName("SelectRadioGroup");
  SelectRadioGroup->setGeometry(8, 8, 300, 48);
  Memo1 = new QPlainTextEdit("Choose Parms or Combo to list its option string, one item a line.", this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setFont(platform::FixedPitchFont());
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  DoneButton = NewBoldButton("DoneButton", "&Done");
  SetEscapeButton(DoneButton);
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);
  connect(SelectRadioGroup, &TRadioGroup::Click, this, &TGeoShowIniForm::SelectRadioGroupClick);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
}

void TGeoShowIniForm::FormActivate() {
  CentreOnScreen();
  viewerArmed_ = true;
  FormResize();
}

void TGeoShowIniForm::FormResize() {
  DoneButton->setGeometry(width() - 88, 8, 80, 28);
  Memo1->setGeometry(8, 64, width() - 31, height() - 111);
}

void TGeoShowIniForm::SelectRadioGroupClick() {
  // The hint text stays in the memo until the form has been activated and a button chosen.
  if (!viewerArmed_) return;
  QStringList text;
  for (const std::string& line : OptionStringListing(SelectRadioGroup->ItemIndex() == 0 ? ParmsText : ComboText))
    text << QString::fromStdString(line);
  Memo1->setPlainText(text.join('\n'));
}

#include "moc_geo_show_ini_form.cpp"
