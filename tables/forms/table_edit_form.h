#pragma once
// "Format and Print Table": the main window's table of values as fixed-width text in a
// memo, in a chosen number format, column spacing, row order and font, ready to print.
// The form only reads the table; its choices start afresh at every opening.
//   TGeoTableEditForm form(CellsOf(TableOfValues), gridFont); platform::ShowModal(form);

#include <QFont>

#include "core/forms/dialog_form.h"
#include "tables/table_format.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class TNumberEdit;

class TGeoTableEditForm : public TDialogForm {
  Q_OBJECT
public:
  TGeoTableEditForm(tTableCells table, const QFont& font, QWidget* parent = nullptr);

  tTableFormat Format;

  QCheckBox* SwapCheckBox;
  QCheckBox* SkipCheckBox;
  QComboBox* FormatComboBox;
  TNumberEdit* BlanksEdit;
  QLabel* BlanksLabel;
  QPushButton *FontButton, *CourierNewButton, *PrintButton, *DoneButton, *HelpButton;
  QLabel* FontLabel;
  QPlainTextEdit* TableMemo;

protected:
  void FormActivate() override;
  void FormResize() override { ArrangeControls(); }

private:
  void FormatTable();
  void FormatComboBoxChange(const QString& text);
  void UseFont(const QFont& font);
  void ArrangeControls();

  tTableCells table_;
  QFont font_;
  bool quiet_ = false;  // the form is setting its own controls
};
