/*
 * Gathers the program's installers into one flat sequence, so that layers which only know a hook
 * reach the forms, reports and solver above them. main() runs it once the QApplication and the
 * message handler exist and before TMainForm is constructed. A new family of forms joins by its
 * include here and its call in the function below.
 */
#include "app/program_forms.h"

#include "analyses/axles/forms/axle_forms_install.h"
#include "analyses/bars/forms/bars_forms_install.h"
#include "analyses/bellcrank/forms/bell_crank_axis_install.h"
#include "analyses/forces/forms/forces_forms_install.h"
#include "analyses/front/forms/front_forms_install.h"
#include "analyses/front/forms/tie_rod_aim_install.h"
#include "analyses/parts/forms/parts_forms_install.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "analyses/setup/forms/calculator_forms_install.h"
#include "analyses/setup/forms/rear_axle_setup_install.h"
#include "analyses/setup/forms/setup_forms_install.h"
#include "analyses/steering/forms/steering_forms_install.h"
#include "body/forms/quick3d_form.h"
#include "core/forms/small_dialogs_install.h"
#include "core/forms/solver_analysis_form.h"
#include "dataanalysis/forms/graphic_notes_install.h"
#include "dataanalysis/forms/map_analysis_dialog_install.h"
#include "dataanalysis/forms/save_matb_install.h"
#include "dataanalysis/forms/sort_tables_form.h"
#include "dataanalysis/forms/zep_window_install.h"
#include "dataanalysis/track_map_install.h"
#include "geometry/forms/geometry_forms.h"
#include "jigs/jig_point_edits.h"
#include "mainwindow/analysis_menu/forms/part_editor_forms_install.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/jig_tools/forms/jig_tools_forms_install.h"
#include "mainwindow/tools/forms/tool_forms_install.h"
#include "suspension/report_hooks.h"
#include "suspension/unit_computation.h"
#include "tables/forms/edit_path_form.h"
#include "tables/forms/table_forms_install.h"
#include "tables/reports/forms/report_forms_install.h"
#include "views/display_panel_routing.h"
#include "views/printout_geometry.h"

// No call depends on an option or on the display, so an offscreen run gets the same hooks as a
// desktop one. There is no run-once guard either: with one, a call made after the hooks were reset
// would leave them empty.
void InstallProgramForms() {
  // Model code opens its dialogs through hooks; these put the real forms behind them.
  InstallSmallDialogs();
  InstallSolverAnalysisForm();
  InstallGeometryForms();
  InstallQuick3dForm();
  InstallEditPathForm();
  InstallTableForms();
  InstallReportForms();
  InstallPartEditorForms();
  InstallFixturePreviewForm();
  InstallToolForms();
  InstallForcesForms();
  InstallAxleForms();
  InstallBarForms();
  InstallSteeringAnalysisForms();
  InstallTieRodAimForm();
  InstallFrontAnalysisForms();
  InstallBellCrankForms();
  InstallTrackMaps();
  InstallSetupForms();
  InstallRearAxleSetupForm();
  InstallCalculatorForms();
  InstallJigToolForms();
  InstallRollCentreForms();
  InstallPartsForms();
  InstallMapAnalysisDialog();
  InstallGraphicNotesWindows();
  InstallZepWindow();
  InstallSortTables();
  InstallDataExport();
  // The loaded file's printouts and reports come from the layers above it.
  InstallPrintoutHooks();
  // From the printout hooks onwards the calls connect computations, reports and drawing rather
  // than dialogs; leaving one out would not show as a missing window but in what happens to a
  // loaded file.
  InstallSuspensionReportHooks();
  InstallSpecialDisplayPanels();
  // Edited jig points reach the body through their jig's placement.
  InstallJigPointEdits();
  // Loaded files solve their positions through the kinematic solver and draw the result.
  InstallSolver();
  InstallSolvedVehicleDrawing();
}
