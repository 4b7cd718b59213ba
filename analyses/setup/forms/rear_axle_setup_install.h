#pragma once
// Puts the solid rear axle's setup form behind the main window's setup commands.

void InstallRearAxleSetupForm();
