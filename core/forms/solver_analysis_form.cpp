/*
 * Presents one set of solver data as text in a memo and as a graph below it. The installed hook
 * copies the data into a fresh form and shows it modally; FormActivate then fills the title, the
 * count and the memo. Process and Messages replace the memo's text with the value table or the
 * listing, while the graph is drawn from the same Data at each paint.
 */
#include "core/forms/solver_analysis_form.h"

#include "core/forms/memo_lines.h"
#include "core/solver_analysis_view.h"
#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/modal.h"

TSolverAnalysisForm::TSolverAnalysisForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("SolverAnalysisForm");
  setWindowTitle("Solver Analysis");
  StoreNumberLabel = new QLabel(this);
  StoreNumberLabel->setObjectName("StoreNumberLabel");
  StoreNumberLabel->move(8, 8);
  ProcessButton = NewButton("ProcessButton", "&Process");
  ProcessButton->setGeometry(176, 8, 75, 25);
  MessageButton = NewButton("MessageButton", "&Messages");
  MessageButton->setGeometry(264, 8, 75, 25);
  DoneButton = NewButton("DoneButton", "&Done");
  // Only the size is set here; FormResize gives the button its position, which depends on the
  // form's width.
  DoneButton->resize(75, 25);
  QFont bold = DoneButton->font();
  bold.setBold(true);
  DoneButton->setFont(bold);
  SetEscapeButton(DoneButton);
  ValueMemo = new QPlainTextEdit(this);
  ValueMemo->setObjectName("ValueMemo");
  ValueMemo->setFont(platform::FixedPitchFont());
  // Without wrapping, each table row stays on one line and the fixed-pitch columns stay aligned.
  ValueMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  ValueMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) {
    // Uses the box's size at the time of painting, so the graph follows a resized form.
    DrawSolverAnalysisGraph(canvas, Data, PaintBox1->width(), PaintBox1->height());
  };
  connect(ProcessButton, &QPushButton::clicked, this, &TSolverAnalysisForm::ProcessButtonClick);
  connect(MessageButton, &QPushButton::clicked, this, &TSolverAnalysisForm::MessageButtonClick);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  resize(640, 480);
}

void TSolverAnalysisForm::FormActivate() {
  CentreOnScreen();
  setWindowTitle(QString::fromStdString("Solver analysis for " + Data.Name));
  StoreNumberLabel->setText(QString::number(Data.IterationCount) + " attempts");
  StoreNumberLabel->adjustSize();
  // Opens with the value table by the same path as the button.
  ProcessButtonClick();
  PaintBox1->update();
}

// At 640 by 480, Done starts at x 544, the memo is 609 wide and ends at y 249, and the graph is
// 169 high from y 264. Only the graph takes up changes in height; below a form height of 311 it is
// held at zero instead of going negative.
void TSolverAnalysisForm::FormResize() {
  const int W = width(), H = height();
  DoneButton->move(W - 96, 8);
  ValueMemo->setGeometry(8, 40, W - 31, 209);
  PaintBox1->setGeometry(8, 264, W - 31, std::max(H - 311, 0));
}

void TSolverAnalysisForm::ProcessButtonClick() { SetMemoLines(*ValueMemo, SolverAnalysisValueTable(Data)); }

void TSolverAnalysisForm::MessageButtonClick() { SetMemoLines(*ValueMemo, SolverAnalysisListing(Data)); }

void InstallSolverAnalysisForm() {
  InstallSolverAnalysisHook([](const tSolverAnalysisData& data) {
    TSolverAnalysisForm form;
    form.Data = data;
    platform::ShowModal(form);
  });
}

#include "moc_solver_analysis_form.cpp"
