/*
 * Registers callbacks that build a dialog on demand, run it modally and hand its answer back
 * through the request they were given. Each form lives on the callback's stack, so results are
 * copied out before it returns.
 */
#include "mainwindow/jig_tools/forms/jig_tools_forms_install.h"

#include "jigs/assembly/assembly_hooks.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/jig_tools/forms/geo_coords_form.h"
#include "mainwindow/jig_tools/forms/jig_accept_form.h"
#include "mainwindow/jig_tools/forms/jig_define_form.h"
#include "mainwindow/jig_tools/forms/edit_fixture_form.h"
#include "platform/qt/modal.h"

#include <utility>

void InstallJigToolForms() {
  tAssemblyHooks hooks;
  hooks.Accept = [](tAssemblyAcceptRequest& request) {
    TGeoEditJigAcceptForm form;
    form.Request = request;
    platform::ShowModal(form);
    // Only the two answers go back; the caller's other request fields are left as they were.
    request.Accepted = form.Request.Accepted;
    request.VerifyRequested = form.Request.VerifyRequested;
  };
  hooks.UpperConstraint = [](tUpperConstraintRequest& request) {
    TGeoEditJigDefineForm form;
    platform::ShowModal(form);
    request = {form.ConstraintKind, form.CamberShim, form.CasterSlug, form.Accepted};
  };
  InstallAssemblyHooks(std::move(hooks));
  InstallUprightEditorForm();
  // Edit > Coordinate systems: the current file is read, never written.
  InstallAnalysisDialog("TGeoCoordsForm", [](tAnalysisRequest& request) {
    // With no file there is nothing to show, so the dialog does not open.
    if (!request.File) return;
    TGeoCoordsForm form(*request.File);
    form.PaintBox1->CanvasFont = request.Font;
    platform::ShowModal(form);
  });
}
