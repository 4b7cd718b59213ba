#pragma once
// Puts the tie-rod aim dialog behind the Analysis menu's registry by its class name
// ("TGeoTieRodAimForm"), where the independent forces dialog opens it with its points.

void InstallTieRodAimForm();
