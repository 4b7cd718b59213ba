#pragma once
// The older design form of one table (user table 1 to 9, else the current table). It says
// on opening that the user-table file's design form replaces it; Done copies the table
// back, and Save asks the caller to save the user-table file after the form has closed.

#include "tables/forms/table_design_base.h"
#include "tables/table_designs.h"

class TTableDesignForm : public TTableDesignBase {
  Q_OBJECT
public:
  explicit TTableDesignForm(int number, QWidget* parent = nullptr);

  tTableDesign Design;

  QLabel* FilenameLabel;
  QPushButton* SaveButton;

protected:
  void FormActivate() override;
  void FormResize() override { ArrangeControls(); }
  tTableColumnEditor& Columns() override { return Design.Columns; }
  void CopyTableChosen(int item) override;
  void TableNameEdited(const QString& text) override { Design.TableTitleChange(text.toStdString()); }

private:
  void ArrangeControls();
  int number_;
};
