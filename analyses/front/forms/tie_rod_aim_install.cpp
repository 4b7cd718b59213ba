/*
 * Registers an opener that builds the dialog over the active window, copies the request's four
 * points into it and shows it modally.
 */
#include "analyses/front/forms/tie_rod_aim_install.h"

#include <QApplication>

#include "analyses/front/forms/tie_rod_aim_form.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/qt/modal.h"

void InstallTieRodAimForm() {
  InstallAnalysisDialog("TGeoTieRodAimForm", [](tAnalysisRequest& request) {
    TGeoTieRodAimForm form(QApplication::activeWindow());
    const auto& p = request.Aim;
    form.Points = {p.FrontViewCentre, p.SideViewCentre, p.S, p.T};
    platform::ShowModal(form);
  });
}
