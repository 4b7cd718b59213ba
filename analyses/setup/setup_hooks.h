#pragma once
// The dialogs the setup form's commands open, as the model asks for them: the shim
// dialog, the A-arm design calculator, the one-value dialog and the point-move menu of an
// arm. They are windows; the forms layer installs them here, and a session copies the
// installed set when it starts. An empty member makes its commands say that the dialog
// is not available, and change nothing.

#include <functional>
#include <string>

// One setup move: the caller presets caption, prompt and value (size 0: the dialog's own
// shim size); the dialog answers Accepted and the total Value.
struct tShimRequest {
  std::string Caption, Prompt;
  double Value = 0.0;
  double Size = 0.0;
  bool Accepted = false;
};

// New forward and rear leg lengths of one arm over its current base length.
struct tArmDesignRequest {
  std::string Caption;
  double Forward = 0.0, Rear = 0.0;
  double BaseLength = 0.0;
  int Side = 0;
  bool Accepted = false;
};

// One real value.
struct tRealRequest {
  std::string Caption, Prompt;
  double Value = 0.0;
  bool Accepted = false;
};

enum class tSetupArm { Lower = 0, Upper = 1 };

struct tSetupHooks {
  std::function<void(tShimRequest&)> Shim;
  std::function<void(tArmDesignRequest&)> AarmDesign;
  std::function<void(tRealRequest&)> RealValue;
  // Pops up the arm's "Adjust point" menu; the chosen item runs after the form's Compute returned.
  std::function<void(tSetupArm)> AdjustPopup;
};

// Installs the non-empty members (the others stay) and returns the set they replace.
tSetupHooks InstallSetupHooks(tSetupHooks hooks);
const tSetupHooks& InstalledSetupHooks();
