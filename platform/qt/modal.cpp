#include "platform/qt/modal.h"

#include <QMessageBox>
#include <optional>

#include "platform/paint_messages.h"

namespace platform {
namespace {

ModalRunner& Runner() {
  static ModalRunner runner;
  return runner;
}

}  // namespace

int ShowModal(QDialog& dialog) {
  // A dialog's pictures tell what they find for themselves; a message box draws none.
  std::optional<ScopedDialogPaintTexts> ownPaintTexts;
  if (!qobject_cast<QMessageBox*>(&dialog)) {
    // What the action that opens it said is read before the dialog.
    SayWhatWaits();
    ownPaintTexts.emplace();
  }
  if (Runner()) return Runner()(dialog);
  return dialog.exec();
}

ModalRunner InstallModalRunner(ModalRunner runner) {
  auto previous = std::move(Runner());
  Runner() = std::move(runner);
  return previous;
}

}  // namespace platform
