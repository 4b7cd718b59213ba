/*
 * Builds the modal question box for one asymmetric element and turns the pressed button into an
 * answer. The constructor lays out the question text, the value table and a row of buttons, and
 * connects each button to Finish, which stores its answer and then closes the dialog.
 * AskAsymmetryWithForm runs the dialog and reads the stored answer after it has closed, so a
 * dialog closed without a button still gives the initial Cancel.
 */
#include "geometry/forms/asymmetry_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/qt/modal.h"

namespace {

QString ValueText(double value) { return QString::number(value, 'f', 3); }

}  // namespace

TAsymmetryForm::TAsymmetryForm(const tAsymmetryQuestion& question, QWidget* parent) : QDialog(parent) {
  setObjectName("AsymmetryForm");
  setWindowTitle("Asymmetric element");
  auto* layout = new QVBoxLayout(this);

  auto* text = new QLabel(QString::fromStdString(question.Text), this);
  text->setObjectName("QuestionLabel");
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(text);

  // A question without rows gets no table rather than an empty one.
  if (!question.Rows.empty()) {
    auto* table = new QTableWidget(static_cast<int>(question.Rows.size()), 3, this);
    table->setObjectName("ValuesTable");
    table->setHorizontalHeaderLabels({"Value", "Right", "Left"});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < static_cast<int>(question.Rows.size()); ++row) {
      const auto& values = question.Rows[static_cast<std::size_t>(row)];
      table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(values.Label)));
      table->setItem(row, 1, new QTableWidgetItem(ValueText(values.Right)));
      table->setItem(row, 2, new QTableWidgetItem(ValueText(values.Left)));
    }
    table->resizeColumnsToContents();
    layout->addWidget(table);
  }

  auto* buttons = new QHBoxLayout;
  const struct {
    const char* name;
    const char* caption;
    platform::Answer answer;
  } choices[] = {{"YesButton", "&Yes", platform::Answer::Yes},
                 {"NoButton", "&No", platform::Answer::No},
                 {"CancelButton", "Cancel", platform::Answer::Cancel}};
  for (const auto& choice : choices) {
    auto* button = new QPushButton(choice.caption, this);
    button->setObjectName(choice.name);
    // The slot runs long after the loop and the local choices array are gone, so it captures a
    // copy of the answer, not a reference to choice.
    const platform::Answer answer = choice.answer;
    connect(button, &QPushButton::clicked, this, [this, answer] { Finish(answer); });
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
}

void TAsymmetryForm::Finish(platform::Answer answer) {
  // No and Cancel both end in reject(), so the dialog's result code cannot tell them apart; only
  // answer_ does.
  answer_ = answer;
  if (answer == platform::Answer::Yes) accept();
  else reject();
}

platform::Answer AskAsymmetryWithForm(const tAsymmetryQuestion& question) {
  TAsymmetryForm form(question);
  platform::ShowModal(form);
  return form.Answer();
}

#include "moc_asymmetry_form.cpp"
