/*
 * Shows messages, questions and the save-name prompt as modal Qt dialogs, and turns their results
 * back into the program's own types. The dialogs are stack objects owned by the active window and
 * run through ShowModal, so a call returns only once its dialog is done. Delayed sayings take
 * another path: SayLater wraps a callable in an event and posts it to one shared receiver, which
 * runs it from the event loop.
 */
#include "platform/qt/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <utility>

#include "platform/help_topics.h"
#include "platform/qt/modal.h"

namespace platform {
namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Note:
    case MessageKind::Information: break;
  }
  // Note and Information share this icon, and so would a value outside the enumeration.
  return QMessageBox::Information;
}

// Runs a saying when the loop reaches it.
class tSayEvent : public QEvent {
public:
  explicit tSayEvent(std::function<void()> say) : QEvent(Type()), say_(std::move(say)) {}
  static QEvent::Type Type() {
    // Registered once and kept: each registerEventType call hands out a new number, and the
    // receiver compares against this one.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  void Say() const { say_(); }

private:
  std::function<void()> say_;
};

class tLaterSayer : public QObject {
public:
  using QObject::QObject;

protected:
  void customEvent(QEvent* event) override {
    // The type check must come before the cast, since only a tSayEvent has Say.
    if (event->type() == tSayEvent::Type()) static_cast<tSayEvent*>(event)->Say();
  }
};

// The receiver of the sayings, which goes with the application.
QObject* LaterSayer() {
  static QPointer<QObject> sayer;
  // The pointer clears itself when the application deletes its children, so a later call makes a
  // new receiver instead of using a dead one.
  if (!sayer) sayer = new tLaterSayer(QCoreApplication::instance());
  return sayer;
}

QMessageBox::StandardButton ButtonOf(Answer answer) {
  switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Help: return QMessageBox::Help;
  }
  return QMessageBox::NoButton;
}

}  // namespace

void MessageBoxHandler::ShowBox(MessageKind kind, const std::string& text, const std::string& details) {
  QMessageBox box(IconOf(kind), QString("Tarvix3"), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  // The box's own Details button shows them, and hides them again.
  if (!details.empty()) box.setDetailedText(QString::fromStdString(details));
  ShowModal(box);
}

Answer MessageBoxHandler::AskBox(const std::string& text, const std::string& details, Buttons buttons,
                                 Answer safeAnswer) {
  QMessageBox::StandardButtons standard =
      buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No;
  // The Yes and No pair is the base for these two: YesNoCancel ends as Yes, No and Cancel.
  if (buttons == Buttons::YesNoCancel) standard |= QMessageBox::Cancel;
  if (buttons == Buttons::YesNoHelp) standard |= QMessageBox::Help;
  QMessageBox box(QMessageBox::Question, QString("Tarvix3"), QString::fromStdString(text),
                  standard, QApplication::activeWindow());
  box.setDefaultButton(ButtonOf(safeAnswer));
  if (!details.empty()) box.setDetailedText(QString::fromStdString(details));
  // Help shows the question's topic and leaves the question open for its answer: the
  // button no longer ends the box, as every button of a box otherwise does.
  if (QAbstractButton* help = box.button(QMessageBox::Help); help && QuestionHelpContext() > 0) {
    // This drops the box's own connection too, so it must come before the connect below, or that
    // one would be lost as well. With no help context the button keeps its connection, and Help
    // ends the box as Answer::Help.
    QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(help, &QAbstractButton::clicked, &box, [context = QuestionHelpContext()] { ShowHelpTopic(context); });
  }
  switch (ShowModal(box)) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Help: return Answer::Help;
    case QMessageBox::Cancel: return Answer::Cancel;
    // A result that is none of the five buttons counts as the caller's safe answer.
    default: return safeAnswer;
  }
}

std::string MessageBoxHandler::AskSaveName(const SaveNameQuestion& question) {
  // An empty name means no name was chosen, whether a paint was under way, the user cancelled or
  // nothing was selected.
  if (PaintInProgress()) return "";
  QFileDialog dialog(QApplication::activeWindow(), QString::fromStdString(question.Title),
                     QString::fromStdString(question.Folder), QString::fromStdString(question.Filter));
  dialog.setObjectName("SaveNameDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Added only to a name without a suffix: with "txt", "run" becomes "run.txt" and "run.dat"
  // stays.
  dialog.setDefaultSuffix(QString::fromStdString(question.Extension));
  if (!question.Proposed.empty()) dialog.selectFile(QString::fromStdString(question.Proposed));
  if (ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return dialog.selectedFiles().front().toStdString();
}

void MessageBoxHandler::SayLater(std::function<void()> say) {
  // Returns at once, and the queue owns the event. Low priority lets normal events already waiting
  // go first, while sayings keep their order among themselves. Whatever the callable refers to
  // must still exist when it runs.
  QCoreApplication::postEvent(LaterSayer(), new tSayEvent(std::move(say)), Qt::LowEventPriority);
}

}  // namespace platform
