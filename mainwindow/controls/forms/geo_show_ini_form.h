#pragma once
// "GeoShowIniForm": shows the two option strings of the geometry control dialog's
// working copy one item a line, so that the user sees what a combination would store.
//   TGeoShowIniForm form; form.ComboText = ...; form.ParmsText = ...; platform::ShowModal(form);

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/radio_group.h"

class TGeoShowIniForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TGeoShowIniForm(QWidget* parent = nullptr);

  std::string ComboText;  // the first option string
  std::string ParmsText;  // the second

  TRadioGroup* SelectRadioGroup;
  QPlainTextEdit* Memo1;
  QPushButton* DoneButton;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void SelectRadioGroupClick();

  bool viewerArmed_ = false;
};

// The lines the viewer lists for one string: the string, its length, each item on a
// line of its own (with its leading "|") and the count of those lines.
std::vector<std::string> OptionStringListing(const std::string& text);
