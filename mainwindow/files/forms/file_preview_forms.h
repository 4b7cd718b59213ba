#pragma once
// The two file-preview dialogs: every file of one kind in a folder with its date, its
// description and its notes, so that a user finds a file before opening it. The
// geometry preview (TGeoPreviewForm) also picks a folder and compares a listed geometry
// file with the caller's current one; the other (TVemoPreviewForm) serves the data,
// table, path and jig files.
//   TGeoPreviewForm form; form.PreviewDir = dir; form.PreviewKind = "GEM"; platform::ShowModal(form);

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <memory>
#include <string>

#include "core/forms/dialog_form.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/files/file_preview.h"

class TPreviewForm : public TDialogForm {
  Q_OBJECT
public:
  std::string PreviewDir;
  std::string PreviewKind = "GEM";

  QLabel* DirectoryLabel;
  QLabel* CountLabel;
  QLabel* CompareLabel;
  QLabel* MaskLabel;
  QLineEdit* MaskEdit;
  QCheckBox* ShowNotesCheckBox;
  QListWidget* PreviewListBox;
  QPlainTextEdit* PrintMemo;
  QPushButton* DoneButton;
  QPushButton* RedoButton;
  QPushButton* PrintButton;
  QPushButton* PickButton;
  QPushButton* CompareButton;
  QPushButton* HelpButton;

  // The list as it stands, one entry a line.
  std::vector<std::string> Lines() const;

protected:
  TPreviewForm(tPreviewDialog dialog, QWidget* parent);
  void FormActivate() override;
  void FormResize() override;
  void ListFiles();
  virtual std::string Caption() const;
  tPreviewListing Listing() const;

  const tPreviewDialog dialog_;
  std::string compareName_;

private:
  void PrintButtonClick();

  bool settingUp_ = false;
  bool showNotes_ = true;
};

class TGeoPreviewForm : public TPreviewForm {
  Q_OBJECT
public:
  explicit TGeoPreviewForm(QWidget* parent = nullptr);
  ~TGeoPreviewForm() override;

  // With CompareEnabled, a copy of the caller's current geometry to compare files with.
  bool CompareEnabled = false;
  std::unique_ptr<TSuspensionGeometryRecord> CompareRecord;

protected:
  void FormActivate() override;
  void FormDeactivate() override;
  std::string Caption() const override;

private:
  void PickButtonClick();
  void PreviewListBoxClick();
  void CompareButtonClick();
  void ReleaseCompareFile();

  tGeometryUnit compareFile_;
  bool compareLoaded_ = false;
};

class TVemoPreviewForm : public TPreviewForm {
  Q_OBJECT
public:
  // Remembers its window in the preview forms' state string ("GeoPreviewParms").
  explicit TVemoPreviewForm(QWidget* parent = nullptr);

protected:
  void FormActivate() override;
};

// Gives the fixture computations form the preview of its .fix files (no comparison).
void InstallFixturePreviewForm();
