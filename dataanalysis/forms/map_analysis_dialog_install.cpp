/*
 * Carries a map-analysis request into a modal form and the results back into the same request. The
 * map is handed over with std::move and not put back; the other fields return however the form
 * closes, so Accepted tells whether they count.
 */
#include "dataanalysis/forms/map_analysis_dialog_install.h"

#include "dataanalysis/forms/zepdo_map_form.h"
#include "mainwindow/maps/map_analysis_window.h"
#include "platform/qt/modal.h"

void InstallMapAnalysisDialog() {
  InstallMapAnalysisWindow([](tMapAnalysisDialogRequest& request) {
    TZepdoMapForm form;
    form.Map = std::move(request.Map);
    form.AnimationDelay = request.AnimationDelay;
    form.LimitToesteer = request.LimitToesteer;
    form.ToesteerLimit = request.ToesteerLimit;
    platform::ShowModal(form);
    request.Accepted = form.Accepted;
    request.DudiRC = form.DudiRC;
    request.AnimationDelay = form.AnimationDelay;
    request.LimitToesteer = form.LimitToesteer;
    request.ToesteerLimit = form.ToesteerLimit;
    request.JpegFiles = form.JpegFiles;
    request.JpegFileName = form.JpegFileName;
  });
}
