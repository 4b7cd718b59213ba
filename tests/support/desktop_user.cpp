#include "tests/support/desktop_user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/qt/message_boxes.h"
#include "tests/support/listening_handler.h"

namespace testing_support {
namespace {

// Reads every message box as it first shows and presses its default button once the event
// loop runs: inside the box's own loop when it runs one, which a box shown modally does.
class tCloser : public QObject {
public:
  explicit tCloser(std::function<void(const QMessageBox&)> read) : read_(std::move(read)) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box || box->property(kRead).toBool()) return false;
    box->setProperty(kRead, true);
    read_(*box);
    // A box destroyed before its loop ran takes the press with it.
    QTimer::singleShot(0, box, [box] {
      QAbstractButton* press = box->defaultButton();
      if (!press) press = box->escapeButton();
      if (!press && !box->buttons().isEmpty()) press = box->buttons().front();
      if (press) press->click();
    });
    return false;
  }

private:
  static constexpr const char* kRead = "testingReadByCloser";
  std::function<void(const QMessageBox&)> read_;
};

}  // namespace

ScopedDesktopMessageBoxes::ScopedDesktopMessageBoxes()
    : closer_(std::make_unique<tCloser>([this](const QMessageBox& box) {
        shown_.push_back({box.text().toStdString(), platform::PaintInProgress()});
      })),
      previous_(platform::InstallMessageHandler(std::make_unique<platform::MessageBoxHandler>())),
      // Hears what is said during a paint, whenever and however the handler says it then.
      listener_(std::make_unique<tListeningHandler>([this](const std::string& text) {
        if (platform::PaintInProgress()) saidInPaints_.push_back(text);
      })),
      route_(std::make_unique<platform::ScopedMessageRoute>(*listener_)) {
  QApplication::instance()->installEventFilter(closer_.get());
}

ScopedDesktopMessageBoxes::~ScopedDesktopMessageBoxes() {
  QApplication::instance()->removeEventFilter(closer_.get());
  route_.reset();
  platform::InstallMessageHandler(std::move(previous_));
}

bool ScopedDesktopMessageBoxes::Close(QDialog& form) {
  if (!qobject_cast<QMessageBox*>(&form)) return false;
  // Handed over already shown: the box runs its own loop from the start, as the program
  // runs it, and the press queued when it showed closes it there.
  form.hide();
  form.setResult(form.exec());
  return true;
}

}  // namespace testing_support
