#include "platform/qt/modal.h"

namespace platform {
namespace {

ModalRunner& Runner() {
  static ModalRunner runner;
  return runner;
}

}  // namespace

int ShowModal(QDialog& dialog) {
  if (Runner()) return Runner()(dialog);
  return dialog.exec();
}

ModalRunner InstallModalRunner(ModalRunner runner) {
  auto previous = std::move(Runner());
  Runner() = std::move(runner);
  return previous;
}

}  // namespace platform
