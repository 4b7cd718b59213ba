#pragma once
// Puts the data-analysis window behind the main window's hand-over of results, maps and
// tables (mainwindow/results/results_hand_over.h).

void InstallZepWindow();
