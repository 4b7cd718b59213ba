#include "platform/qt/modal.h"

#include <QMessageBox>
#include <optional>

#include "platform/paint_messages.h"
#include "platform/qt/modal_depth.h"

namespace platform {
namespace {

ModalRunner& Runner() {
  static ModalRunner runner;
  return runner;
}

int& Depth() {
  static int depth = 0;
  return depth;
}

// One dialog more open while it lives.
class tOpenDialog {
public:
  tOpenDialog() { ++Depth(); }
  ~tOpenDialog() { --Depth(); }
  tOpenDialog(const tOpenDialog&) = delete;
  tOpenDialog& operator=(const tOpenDialog&) = delete;
};

}  // namespace

int ModalDepth() { return Depth(); }

int ShowModal(QDialog& dialog) {
  // A dialog's pictures tell what they find for themselves; a message box draws none.
  std::optional<ScopedDialogPaintTexts> ownPaintTexts;
  if (!qobject_cast<QMessageBox*>(&dialog)) {
    // What the action that opens it said is read before the dialog.
    SayWhatWaits();
    ownPaintTexts.emplace();
  }
  const tOpenDialog open;
  if (Runner()) return Runner()(dialog);
  return dialog.exec();
}

ModalRunner InstallModalRunner(ModalRunner runner) {
  auto previous = std::move(Runner());
  Runner() = std::move(runner);
  return previous;
}

}  // namespace platform
