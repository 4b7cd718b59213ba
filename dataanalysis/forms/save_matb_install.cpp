/*
 * Registers a handler that copies an export request into a fresh dialog, runs it modally and
 * copies the outcome back into the request.
 */
#include "dataanalysis/forms/save_matb_install.h"

#include "dataanalysis/forms/save_matb_form.h"
#include "mainwindow/maps/data_export_hook.h"
#include "platform/qt/modal.h"

void InstallDataExport() {
  InstallDataExportDialog([](tDataExportRequest& request) {
    TSaveMatb form;
    form.Export.FileName = request.FileName;
    form.Export.SaveKind = request.SaveKind;
    // The flag counts only when there is a list to fill.
    form.Export.HasListBox = request.HasListBox && request.ListBox;
    form.Export.ExportData = request.Data;
    platform::ShowModal(form);
    request.FileSaved = form.Export.FileSaved;
    request.FileName = form.Export.FileName;
    if (request.ListBox && form.Export.HasListBox) *request.ListBox = form.Export.TableLines;
  });
}
