/*
 * Lets the user edit sweep ranges through a tIterationLimits object, which does the parsing,
 * counting and refusing while the form moves texts between it and the boxes. FormActivate builds
 * that object from Mode and Record, so both must be set before the dialog is shown. An edit goes
 * from its box into the limits, and ShowLimits and ShowTotal then write the results back with
 * live_ off, so that these writes do not count as edits. The iteration order takes another path:
 * it goes into the program's settings at once and is put back if the dialog is left without
 * Compute.
 */
#include "mainwindow/compute/forms/get_iter_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "core/program_options.h"
#include "core/text_routines.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/file_name_labels.h"
#include "platform/qt/readable_colours.h"

namespace {

constexpr int kHelpTopic = 905;
constexpr int kFormWidth = 470, kFormHeight = 330;
constexpr tSweepMotion kMotions[] = {tSweepMotion::Ride, tSweepMotion::Roll, tSweepMotion::Steer};
constexpr const char* kNames[] = {"Ride", "Roll", "Steer"};

// The enum's value is the index into kNames, rows_, values_ and the layout's arrays, so the
// motions must number 0 to 2 in the order Ride, Roll, Steer.
std::size_t Index(tSweepMotion motion) { return static_cast<std::size_t>(motion); }

// The limits' texts as the boxes show them: not edits of the user's.
void Show(TNumberEdit* edit, const std::string& text) {
  double value = 0.0;
  TextToReal(text, value);
  // The box gets the number and the text together, so it shows the limits' own formatting.
  edit->ShowValue(value, QString::fromStdString(text));
}

TNumberEdit* NewEdit(QWidget* parent, const std::string& name, int left) {
  auto* edit = new TNumberEdit(parent);
  edit->setObjectName(QString::fromStdString(name));
  edit->setGeometry(left, 8, 64, 21);
  return edit;
}

QLabel* NewLabel(QWidget* parent, const QString& caption, int left, int width) {
  auto* label = new QLabel(caption, parent);
  label->setGeometry(left, 10, width, 17);
  return label;
}

}  // namespace

TGetIterForm::TGetIterForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GetIterForm");
  setWindowTitle("Set Iterative limits");
  HelpContext = kHelpTopic;
  resize(kFormWidth, kFormHeight);
  ComputeButton = NewBoldButton("ComputeButton", "&Compute");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  ComputeButton->setGeometry(370, 8, 89, 25);
  CancelButton->setGeometry(370, 40, 89, 25);
  HelpButton->setGeometry(370, 72, 89, 25);
  SetEscapeButton(CancelButton);
  FileLabel = new QLabel(this);
  FileLabel->setObjectName("FileLabel");
  FileLabel->setGeometry(8, 16, 350, 17);
  BuildRows();
  IterOrderRadioGroup = new TRadioGroup("Iteration Order", {"&Linear", "&Zero out", "&Retrace"}, Qt::Vertical, this);
  IterOrderRadioGroup->setObjectName("IterOrderRadioGroup");
  IterOrderRadioGroup->setGeometry(370, 130, 89, 110);
  StatusBar1 = new QLabel(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setGeometry(0, kFormHeight - 22, kFormWidth, 22);

  connect(ComputeButton, &QPushButton::clicked, this, &TGetIterForm::ComputeButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  // Leaving without Compute (Cancel, Escape, the close box) gives the iteration order back.
  connect(this, &QDialog::finished, this, [this](int result) {
    // A negative OrderChanged means the order was not touched, so there is nothing to give back.
    if (result == QDialog::Accepted || OrderChanged < 0) return;
    MainWindowSettings.IterZero = orderBefore_;
    ProgramOptions.IterationOrder = orderBefore_;
    // Tells the caller that no new order is in force.
    OrderChanged = -1;
  });
  connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpTopic); });
  connect(IterOrderRadioGroup, &TRadioGroup::Click, this, [this] {
    // Setting the item in FormActivate must not count as a choice, or OrderChanged would report
    // one nobody made.
    if (!live_) return;
    OrderChanged = IterOrderRadioGroup->ItemIndex();
    MainWindowSettings.IterZero = OrderChanged;
    // The solver sweeps in the order the settings keep.
    ProgramOptions.IterationOrder = OrderChanged;
    ShowTotal();
  });
}

TGetIterForm::~TGetIterForm() = default;

// Makes a range row and a value row for each motion. The places given here are only the starting
// layout: FormActivate moves the panels or hides them to suit the compute mode.
void TGetIterForm::BuildRows() {
  for (tSweepMotion motion : kMotions) {
    const std::size_t m = Index(motion);
    const std::string name = kNames[m];
    auto* panel = new QWidget(this);
    panel->setObjectName(QString::fromStdString(name + "IterationPanel"));
    panel->setGeometry(8, 48 + 40 * static_cast<int>(m), 355, 37);
    NewLabel(panel, QString::fromStdString(name + " iteration"), 4, 90);
    tIterationRow& row = rows_[m];
    row.panel = panel;
    row.start = NewEdit(panel, name + "StartEdit", 96);
    NewLabel(panel, "to", 164, 14);
    row.finish = NewEdit(panel, name + "FinishEdit", 180);
    NewLabel(panel, "by", 248, 14);
    row.step = NewEdit(panel, name + "DeltaEdit", 264);
    row.count = NewLabel(panel, "", 4, 90);
    row.count->setObjectName(QString::fromStdString(name + "CountLabel"));
    row.count->setGeometry(96, 30, 120, 15);
    // The count label runs from 30 to 45 within the panel, past the height of 37 set above, so the
    // panel is made taller to show it.
    panel->setFixedHeight(46);
    // Ties each box to the limit it edits. The handler takes its own copies of the motion and the
    // kind, because it runs long after this loop has ended.
    for (auto [edit, which] : {std::pair{row.start, tLimitEdit::Start}, {row.finish, tLimitEdit::Finish},
                               {row.step, tLimitEdit::Step}})
      connect(edit, &TNumberEdit::ValueEdited, this, [this, motion, kind = which] { LimitEditChange(motion, kind); });
    // Remembered for the zero test in LimitEditChange. Before a first edit the entry is NaN, which
    // differs from every number, so the test is then made whatever the box holds.
    connect(row.step, &TNumberEdit::EditBegan, this, [this, m] { stepBeforeEdit_[m] = rows_[m].step->Value(); });

    auto* valuePanel = new QWidget(this);
    valuePanel->setObjectName(QString::fromStdString(name + "ValuePanel"));
    valuePanel->setGeometry(8, 168 + 40 * static_cast<int>(m), 355, 37);
    NewLabel(valuePanel, QString::fromStdString(name + " value"), 4, 90);
    values_[m] = {valuePanel, NewEdit(valuePanel, name + "ValueEdit", 96)};
    connect(values_[m].value, &TNumberEdit::ValueEdited, this, [this, motion] { ValueEditChange(motion); });
  }
}

void TGetIterForm::FormActivate() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // The 40 taken off the height puts the form 20 pixels above the middle: 330 high on a 1080
    // screen, it starts at (1080 - 330 - 40) / 2 = 355. The 0 keeps the top left corner on the
    // screen when the form is larger than it.
    move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height() - 40) / 2));
  }
  // Off until the end of the activation, so that filling the boxes and the order does not run the
  // edit handlers.
  live_ = false;
  Accepted = false;
  platform::SetFileNameText(*FileLabel, Record.Suspension_File_Name, 350);
  // Made anew at each showing, since the caller may have set another mode or record.
  limits_ = std::make_unique<tIterationLimits>(Mode, Record);
  limits_->Activate();
  const tIterationLayout& layout = limits_->Layout();
  for (tSweepMotion motion : kMotions) {
    const std::size_t m = Index(motion);
    // An unknown mode keeps the designed layout with every panel.
    const int rowTop = layout.IterationTop[m], valueTop = layout.ValueTop[m];
    // A negative top in the layout means that the mode has no use for this row.
    rows_[m].panel->setVisible(rowTop >= 0);
    if (rowTop >= 0) rows_[m].panel->move(8, rowTop);
    values_[m].panel->setVisible(valueTop >= 0);
    if (valueTop >= 0) values_[m].panel->move(8, valueTop);
  }
  // None matches no box, so all of them are filled; the motion passed with it has no effect.
  ShowLimits(tSweepMotion::Ride, tLimitEdit::None);
  ShowTotal();
  IterOrderRadioGroup->SetItemIndex(MainWindowSettings.IterZero);
  // Taken before the user can change the order, for the finished handler to put back.
  orderBefore_ = MainWindowSettings.IterZero;
  OrderChanged = -1;
  live_ = true;
}

void TGetIterForm::ShowLimits(tSweepMotion typingMotion, tLimitEdit typing) {
  // The old state is put back at the end rather than true, because FormActivate calls this with
  // live_ off and needs it to stay off.
  const bool live = live_;
  live_ = false;
  for (tSweepMotion motion : kMotions) {
    const tIterationRow& row = rows_[Index(motion)];
    for (auto [edit, which] : {std::pair{row.start, tLimitEdit::Start}, {row.finish, tLimitEdit::Finish},
                               {row.step, tLimitEdit::Step}})
      if (!(motion == typingMotion && which == typing)) Show(edit, limits_->LimitText(motion, which));
    row.count->setText(QString::fromStdString(limits_->CountText(motion)));
    Show(values_[Index(motion)].value, limits_->ValueText(motion));
  }
  live_ = live;
}

void TGetIterForm::ShowTotal() {
  // Clearing the colour in the other case matters, as the label would otherwise stay red after the
  // total came down again.
  if (limits_->TotalWarns()) platform::PaintText(*StatusBar1, Qt::red);
  else platform::ClearText(*StatusBar1);
  StatusBar1->setText(QString::fromStdString(limits_->TotalText()));
}

void TGetIterForm::LimitEditChange(tSweepMotion motion, tLimitEdit edit) {
  if (!live_) return;
  const tIterationRow& row = rows_[Index(motion)];
  // The box took the number (or gave back the one from before the edit); its text in force is the limit's.
  TNumberEdit* typed = edit == tLimitEdit::Start ? row.start : edit == tLimitEdit::Finish ? row.finish : row.step;
  // A step of 0 is refused in its box; the step the box held before the edit (a file's own 0
  // among them) is taken back whatever it is.
  if (edit == tLimitEdit::Step && typed->Value() != stepBeforeEdit_[Index(motion)])
    if (const std::string why =
            tIterationLimits::StepRefusal(motion, typed->Value(), typed->TextInForce().trimmed().toStdString());
        !why.empty()) {
      // The return comes before TypeLimit, so the limits keep their last good step while the box
      // stays red. Typing 0 over 0.5 ends here; typing 0 in a box that held 0 when the edit began
      // does not.
      platform::ShowMessage(why);
      typed->SetBackground(Qt::red);
      return;
    }
  // If the limits do not take the text, the other boxes and the total stay as they are.
  if (!limits_->TypeLimit(motion, edit, typed->TextInForce().toStdString())) return;
  // One limit can change the count and the other texts, so everything but the box being typed in
  // is written again.
  ShowLimits(motion, edit);
  ShowTotal();
}

void TGetIterForm::ValueEditChange(tSweepMotion motion) {
  if (!live_) return;
  // Only the limits are told; the sweep rows and the total are not written again.
  limits_->TypeValue(motion, values_[Index(motion)].value->TextInForce().toStdString());
}

void TGetIterForm::ComputeButtonClick() {
  // A refusal shows its reason and leaves the dialog open, so the ranges can be corrected.
  if (const std::string refusal = limits_->Refusal(); !refusal.empty()) {
    platform::ShowMessage(refusal);
    return;
  }
  Accepted = true;
  // Closing with Accepted is what makes the finished handler keep the chosen order.
  CloseForm(QDialog::Accepted);
}

#include "moc_get_iter_form.cpp"
