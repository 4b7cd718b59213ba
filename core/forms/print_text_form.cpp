/*
 * Shows an editable copy of the caller's memo and sends it to a printer, the clipboard or a text
 * file. FormActivate copies text and font from PassMemo, which must be set before the form is
 * shown; from then on the actions work on PrintMemo, so the user's edits and font are what gets
 * printed. Printing runs from HasTextToPrint through Job, which names the job and counts its
 * pages, to PrintTheText. The left margin is kept in ProgramOptions and so carries over to the
 * next use.
 */
#include "core/forms/print_text_form.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QVBoxLayout>
#include <algorithm>

#include "core/file_names.h"
#include "core/forms/memo_lines.h"
#include "core/program_options.h"
#include "core/save_file_steps.h"
#include "platform/messages.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"

namespace {

struct LineCount {
  int lines = 0;
  int widest = 0;
};

LineCount CountLines(const std::vector<std::string>& lines) {
  LineCount count{static_cast<int>(lines.size()), 0};
  for (const auto& line : lines) count.widest = std::max(count.widest, static_cast<int>(QString::fromStdString(line).size()));
  return count;
}

std::string CountText(const char* what, const LineCount& count) {
  return std::string(what) + std::to_string(count.lines) + " lines with " + std::to_string(count.widest) +
         " max width.";
}

// Reports what was asked of the font, not how its glyphs measure. Until someone has set the pitch
// explicitly the resolve mask lacks its bit, and fixedPitch() alone could not tell that case from
// a variable pitch.
std::string PitchText(const QFont& font) {
  if (!(font.resolveMask() & QFont::FixedPitchResolved)) return "default pitch";
  return font.fixedPitch() ? "Fixed pitch" : "Variable pitch";
}

}  // namespace

TPrintText::TPrintText(QWidget* parent) : TDialogForm(parent) {
  setObjectName("PrintText");
  setWindowTitle("Print Text material");
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  HelpContext = 5100;
  resize(640, 480);
  SetMinimumSizeWarning(640, 480);

  PrintMemo = new QPlainTextEdit(this);
  PrintMemo->setObjectName("PrintMemo");
  PrintMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  PrintMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  // Stores a help topic of its own on a control, as a property.
  auto withHelp = [](QWidget* control, int topic) {
    control->setProperty(kHelpContextProperty, topic);
    return control;
  };
  PrintButton = NewBoldButton("PrintButton", "&Print", "Print material");
  CancelButton = NewButton("CancelButton", "Cancel", "Cancel print");
  SetEscapeButton(CancelButton);
  FontButton = NewButton("FontButton", "&Font", "Change font for printing");
  PitchButton = NewButton("PitchButton", "Fi&xed Pitch");
  CheckFontButton = NewButton("CheckFontButton", "Check Font");
  SetupButton = NewButton("SetupButton", "Printer &Setup", "Change printer setup");
  SaveAsButton = NewButton("SaveAsButton", "Save &As", "Save text file");
  ClipboardButton = NewButton("ClipboardButton", "Clip&board");
  ClipAllButton = NewButton("ClipAllButton", "&Clip All");
  MarginEdit = new TNumberEdit(this, TNumberEdit::Kind::WholeNumber);
  MarginEdit->setObjectName("MarginEdit");
  MarginEdit->setToolTip("Set left side margin");
  // The range also bounds what MarginEditChange has to convert to int. A margin of 0 or less
  // prints without blanks.
  MarginEdit->SetWholeNumberRange(-kWidestMargin, kWidestMargin);
  MarginLabel = new QLabel("&Margin", this);
  MarginLabel->setObjectName("MarginLabel");
  MarginLabel->setBuddy(MarginEdit);
  HelpButton = NewButton("HelpButton", "&Help");
  withHelp(FontButton, 5101);
  withHelp(CheckFontButton, 5102);
  withHelp(SetupButton, 5103);
  withHelp(SaveAsButton, 5104);
  withHelp(ClipboardButton, 5105);
  withHelp(ClipAllButton, 5106);
  withHelp(MarginEdit, 5110);

  auto* statusPanel = new QFrame(this);
  statusPanel->setObjectName("StatusPanel");
  statusPanel->setFrameShape(QFrame::StyledPanel);
  OriginalLabel = new QLabel(statusPanel);
  OriginalLabel->setObjectName("OriginalLabel");
  CurrentLabel = new QLabel(statusPanel);
  CurrentLabel->setObjectName("CurrentLabel");
  FontLabel = new QLabel(statusPanel);
  FontLabel->setObjectName("FontLabel");
  auto* status = new QVBoxLayout(statusPanel);
  status->addWidget(OriginalLabel);
  status->addWidget(CurrentLabel);
  status->addWidget(FontLabel);

  auto* buttons = new QVBoxLayout;
  for (QWidget* control : std::initializer_list<QWidget*>{PrintButton, CancelButton, FontButton, PitchButton,
                                                          CheckFontButton, SetupButton, SaveAsButton,
                                                          ClipboardButton, ClipAllButton, MarginLabel, MarginEdit,
                                                          HelpButton})
    buttons->addWidget(control);
  buttons->addStretch();
  auto* grid = new QGridLayout(this);
  grid->addWidget(PrintMemo, 0, 0);
  // The button column spans both rows, beside the memo and the status panel; the stretch factors
  // give extra room to the memo.
  grid->addLayout(buttons, 0, 1, 2, 1);
  grid->addWidget(statusPanel, 1, 0);
  grid->setRowStretch(0, 1);
  grid->setColumnStretch(0, 1);

  connect(PrintButton, &QPushButton::clicked, this, &TPrintText::PrintButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  connect(FontButton, &QPushButton::clicked, this, &TPrintText::FontButtonClick);
  connect(PitchButton, &QPushButton::clicked, this, &TPrintText::PitchButtonClick);
  connect(CheckFontButton, &QPushButton::clicked, this, &TPrintText::CheckFontButtonClick);
  connect(SetupButton, &QPushButton::clicked, this, &TPrintText::SetupButtonClick);
  connect(SaveAsButton, &QPushButton::clicked, this, &TPrintText::SaveAsButtonClick);
  connect(ClipboardButton, &QPushButton::clicked, this, &TPrintText::ClipboardButtonClick);
  connect(ClipAllButton, &QPushButton::clicked, this, &TPrintText::ClipAllButtonClick);
  connect(MarginEdit, &TNumberEdit::ValueEdited, this, &TPrintText::MarginEditChange);
  // HelpContext is read at the click, not when the connection is made.
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
}

void TPrintText::FormActivate() {
  setWindowState(windowState() | Qt::WindowMaximized);
  // Down while the edit box is filled, so that showing the stored margin is not taken for an entry
  // by the user.
  marginLive_ = false;
  if (PassMemo) {
    PrintMemo->setFont(PassMemo->font());
    PrintMemo->setPlainText(PassMemo->toPlainText());
  }
  ShowStatus();
  margin_ = ProgramOptions.TextMargin;
  MarginEdit->ShowValue(margin_, QString::number(margin_));
  marginLive_ = true;
}

// Sets the counts of the working copy beside those of the caller's memo, so a difference shows
// what editing has changed. Without a PassMemo the original counts as 0 lines. It has to be called
// again after a font change, as the font line is not updated by itself.
void TPrintText::ShowStatus() {
  CurrentLabel->setText(QString::fromStdString(CountText("Current  ", CountLines(MemoLines(*PrintMemo)))));
  const auto original = PassMemo ? CountLines(MemoLines(*PassMemo)) : LineCount{};
  OriginalLabel->setText(QString::fromStdString(CountText("Original ", original)));
  const QFont font = PrintMemo->font();
  FontLabel->setText(QString("Font name is %1  Size is %2  Pixels per inch %3  %4")
                         .arg(font.family())
                         .arg(font.pointSize())
                         .arg(PrintMemo->logicalDpiY())
                         .arg(QString::fromStdString(PitchText(font))));
}

// Looks for one character other than a blank or tab, so a memo holding a few blank lines counts as
// empty. It shows the message itself; callers just return.
bool TPrintText::HasTextToPrint() {
  const bool any = std::ranges::any_of(MemoLines(*PrintMemo), [](const std::string& line) {
    return line.find_first_not_of(" \t") != std::string::npos;
  });
  if (!any) platform::ShowMessage("There is nothing to print.");
  return any;
}

// Lays the text out afresh instead of reusing the pages counted in Job, since a dialog in between
// may have changed the paper or its orientation.
void TPrintText::PrintTheText() {
  PrintLaidOutText(printer_, LayOutText(printer_, MemoLines(*PrintMemo), margin_, PrintMemo->font(), Headings));
}

// Supplies the name and the page count that ChoosePrinter uses for the document and for the range
// offered in its dialog. The count needs a full layout with the current font, margin and headings.
tPrintJob TPrintText::Job() {
  // The job is named after the window whose text is printed.
  const QWidget* source = PassMemo ? PassMemo->window() : nullptr;
  // A memo that lies in this form, a window without a title and a missing PassMemo all give an
  // empty name, and the form's own title takes its place.
  const std::string what = source && source != this ? source->windowTitle().toStdString() : std::string();
  return {PrintJobName(what.empty() ? windowTitle().toStdString() : what),
          static_cast<int>(LayOutText(printer_, MemoLines(*PrintMemo), margin_, PrintMemo->font(), Headings).Pages.size())};
}

void TPrintText::PrintButtonClick() {
  // Tested before the dialog, so a blank text leaves the form open without asking for a printer.
  if (!HasTextToPrint()) return;
  if (ChoosePrinter(printer_, this, Job())) PrintTheText();
  CloseForm(QDialog::Accepted);
}

void TPrintText::SetupButtonClick() {
  if (!HasTextToPrint()) return;
  // Brings the session's printer choice into printer_ before the page setup dialog is built on it,
  // so the dialog opens with those settings.
  PrepareForJob(printer_, this, Job());
  QPageSetupDialog dialog(&printer_, this);
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  // Accepting the setup keeps it for later print dialogs and prints at once, with no print dialog
  // in between. A rejected setup has returned above, leaving the form open and the kept choice as
  // it was.
  KeepPrinterChoice(printer_);
  PrintTheText();
  CloseForm(QDialog::Accepted);
}

void TPrintText::FontButtonClick() {
  QFontDialog dialog(PrintMemo->font(), this);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  if (platform::ShowModal(dialog) != QDialog::Accepted) return;
  // The layout takes its font from PrintMemo, so this changes the printed page as well as the
  // screen; PassMemo keeps its own font.
  PrintMemo->setFont(dialog.currentFont());
  ShowStatus();
}

void TPrintText::PitchButtonClick() {
  // A fixed pitch keeps columns aligned; the program's fixed-pitch font in the same size.
  QFont font = platform::FixedPitchFont();
  const QFont current = PrintMemo->font();
  // pointSize() is -1 for a font sized in pixels; the fixed-pitch font then keeps the size it came
  // with.
  if (current.pointSize() > 0) font.setPointSize(current.pointSize());
  // Sets the pitch explicitly, which is what makes PitchText report "Fixed pitch".
  font.setFixedPitch(true);
  PrintMemo->setFont(font);
  ShowStatus();
}

void TPrintText::CheckFontButtonClick() {
  // Both texts are counted before the two test lines are added, so the message does not include
  // them.
  const auto printed = CountLines(MemoLines(*PrintMemo));
  const auto passed = PassMemo ? CountLines(MemoLines(*PassMemo)) : LineCount{};
  // Five blanks against five X's: in both lines the colon is the sixth character, so the colons
  // stand under each other when a blank is as wide as an X.
  PrintMemo->appendPlainText("     : Check length");
  PrintMemo->appendPlainText("XXXXX: Compare length");
  platform::ShowMessage(platform::Lines({
      "PrintMemo.Font.Name is " + PrintMemo->font().family().toStdString(),
      "PrintLines is " + std::to_string(printed.lines) + "  PrintWidth is " + std::to_string(printed.widest),
      "PassLines is " + std::to_string(passed.lines) + "  PassWidth is " + std::to_string(passed.widest),
  }));
}

// Takes the selected text; with nothing selected the clipboard stays as it was.
void TPrintText::ClipboardButtonClick() { PrintMemo->copy(); }

void TPrintText::ClipAllButtonClick() {
  // copy() works on the selection, so the whole text has to be selected first.
  PrintMemo->selectAll();
  PrintMemo->copy();
}

void TPrintText::SaveAsButtonClick() {
  // Just the number of lines is tested here, unlike HasTextToPrint, which looks at what they
  // contain.
  if (MemoLines(*PrintMemo).empty()) {
    platform::ShowMessage("You can not save a File when the PrintMemo is empty.");
    return;
  }
  QFileDialog dialog(this, "Save a Text file", QString(), "*.TXT Text files (*.TXT *.txt)");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without an extension gets this one: notes becomes notes.txt.
  dialog.setDefaultSuffix("txt");
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  SaveTextFile(dialog.selectedFiles().first().toStdString());
}

// Writes the memo line by line under the given name. If PrepareFileForSave declines, the file is
// not even begun.
void TPrintText::SaveTextFile(const std::string& name) {
  if (!PrepareFileForSave(name)) return;
  // Every step is checked; a failed save leaves the old file as it was.
  tCheckedTextFile file(name, {.Create = "Rewrite", .Close = "Close"});
  if (!file.Created()) return;
  for (const auto& line : MemoLines(*PrintMemo)) file.Line(line, "Writeln( PrintMemo )");
  // The loop does not test single lines; the result of Close decides whether the save is reported
  // as done.
  if (file.Close()) platform::ShowMessage("Save Text file " + name);
}

void TPrintText::MarginEditChange(double value) {
  if (!marginLive_) return;
  margin_ = static_cast<int>(value);
  ProgramOptions.TextMargin = margin_;
}

#include "moc_print_text_form.cpp"
