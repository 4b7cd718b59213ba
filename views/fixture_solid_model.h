#pragma once
// The solid model the fixture tool lays over its drawings (jigs/fixture_tool/fixture_solid_hooks.h),
// made from the solid-model services here: the tire, the upright as its fixture holds it
// and the two A-arms in one surface store, placed on the solved corner and rendered in the
// drawing's rear, plan and side views. InstallSolidModel installs it with the rest.

void InstallFixtureSolid();
