#pragma once
// Every modal form is shown through ShowModal. The program runs the dialog's own
// event loop; a test installs a runner that drives the dialog (types into edits,
// presses buttons by object name) and returns its result without blocking.

#include <QDialog>
#include <functional>

namespace platform {

using ModalRunner = std::function<int(QDialog&)>;

// Shows the dialog modally and returns its result (QDialog::Accepted, Rejected or
// the button code of a message box).
int ShowModal(QDialog& dialog);

// Installs a runner and returns the previous one (empty: the dialog's own exec()).
ModalRunner InstallModalRunner(ModalRunner runner);

// Installs a runner for the life of the object and restores the previous one.
class ScopedModalRunner {
public:
  explicit ScopedModalRunner(ModalRunner runner) : previous_(InstallModalRunner(std::move(runner))) {}
  ~ScopedModalRunner() { InstallModalRunner(std::move(previous_)); }
  ScopedModalRunner(const ScopedModalRunner&) = delete;
  ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

private:
  ModalRunner previous_;
};

}  // namespace platform
