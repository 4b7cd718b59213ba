#pragma once
// How far one setup move goes, in shims of a size or turns of a thread: the total value,
// the number of shims, the shim size and the threads per inch follow each other as any
// of them is typed. Any way of closing but Cancel keeps the value.
//   TGetShimForm form; form.CaptionText = ...; form.PromptText = ...; form.Value = 0.1;
//   platform::ShowModal(form); if (form.Accepted) use(form.Value);

#include <QLabel>
#include <string>

#include "analyses/setup/shim_entry.h"
#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"

class TGetShimForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGetShimForm(QWidget* parent = nullptr);

  std::string CaptionText, PromptText;
  bool Accepted = false;
  double Value = 0.0;
  double Size = 0.0;  // 0 shows an eighth

  QLabel* DescripLabel;
  QLabel* OriginalLabel;
  TNumberEdit* ValueEdit;
  TNumberEdit* ShimsEdit;
  TNumberEdit* SizeEdit;
  TNumberEdit* ThreadsEdit;
  QPushButton* DoneButton;
  QPushButton* CancelButton;
  QPushButton* HelpButton;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  void FormResize() override;

private:
  void Show(TNumberEdit* edit, double value);
  void ShowAll();

  tShimEntry entry_;
};
