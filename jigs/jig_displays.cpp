/*
 * Lists an A-arm or upright jig record as two messages, one with its points in jig coordinates and
 * one in body coordinates. Both are built the same way: a title, the main points, the auxiliary
 * lines from a helper told which coordinates to read, and the changed flag as the last line. The
 * records are only read.
 */
#include "jigs/jig_displays.h"

#include <string>
#include <vector>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_part.h"
#include "platform/messages.h"

namespace {

// P, Q when present and the attached auxiliary points, each with its name.
std::vector<std::string> AarmAuxLines(const tJigAarmData& jig, bool body) {
  // The heading is there even when no point follows it.
  std::vector<std::string> lines{"Auxiliary points:"};
  const auto add = [&](tAarmPoint p, const std::string& name) {
    lines.push_back(name + VectorToText10(body ? AarmBodyPoint(jig, p) : AarmJigPoint(jig, p)));
  };
  // The names come from the record: places 3 and 4 of PointNames belong to P and Q.
  if (jig.HaveP) add(tAarmPoint::P, jig.PointNames[3]);
  if (jig.HaveQ) add(tAarmPoint::Q, jig.PointNames[4]);
  // AuxPoint counts from 1 and the arrays from 0, hence the n - 1 in both lookups.
  for (int n = 1; n <= 6; ++n)
    if (jig.AuxAttached[static_cast<std::size_t>(n - 1)]) add(AuxPoint(n), jig.AuxNames[static_cast<std::size_t>(n - 1)]);
  return lines;
}

// Matched to the auxiliary arrays by position, so the order must follow theirs. Each label is ten
// characters wide, which keeps the coordinates in one column.
constexpr const char* kUprightAuxLabels[] = {"#1 Spring ", "#2 Shock  ", "#3 Poten  ",
                                             "#4 Swaybar", "#5 3rd Spr", "#6 Push=Pu"};

std::vector<std::string> UprightAuxLines(const tJigUprightData& jig, bool body) {
  std::vector<std::string> lines{"Auxiliary points:"};
  for (std::size_t i = 0; i < 6; ++i)
    if (jig.AuxAttached[i]) lines.push_back(kUprightAuxLabels[i] + VectorToText10(body ? jig.BodyAux[i] : jig.JigAux[i]));
  // The half shaft has its own flag and its own point J, outside the six-place arrays, so the loop
  // above doesn't reach it.
  if (jig.HalfShaftAttached) lines.push_back("#7 H-Shaft" + VectorToText10(body ? jig.BodyJ : jig.JigJ));
  return lines;
}

}  // namespace

void ShowJigListing(const tJigAarmData& jig) {
  const tJigAngles angles = GetAngles(jig.Part);
  // Made once because both messages end with it.
  const std::string changed = "AarmChanged is " + BooleanToText(jig.AarmChanged);
  std::vector<std::string> lines{
      "O_Jig_Aarm_Unit  JIG Display " + jig.AarmDescrip,
      "AarmMajor " + std::to_string(jig.AarmMajor) + "  AarmMinor " + std::to_string(jig.AarmMinor),
      "Angles    " + RealToText10(angles.Angle1) + RealToText10(angles.Angle2) + RealToText10(angles.Angle3),
      "JigPointA" + VectorToText10(jig.JigA), "JigPointB" + VectorToText10(jig.JigB),
      "JigPointC" + VectorToText10(jig.JigC)};
  for (const std::string& line : AarmAuxLines(jig, false)) lines.push_back(line);
  lines.push_back(changed);
  platform::ShowMessage(platform::Lines(lines));
  // The assignment replaces the whole list, so no jig line is carried into the body message.
  lines = {"O_Jig_Aarm_Unit  BODY Display " + jig.AarmDescrip, "AarmPointA" + VectorToText10(jig.BodyA),
           "AarmPointB" + VectorToText10(jig.BodyB), "AarmPointC" + VectorToText10(jig.BodyC)};
  for (const std::string& line : AarmAuxLines(jig, true)) lines.push_back(line);
  lines.push_back(changed);
  platform::ShowMessage(platform::Lines(lines));
}

// Differs from the A-arm listing in that it has no angles, and its auxiliary labels are fixed
// texts and not names from the record.
void ShowJigListing(const tJigUprightData& jig) {
  const std::string changed = "FixChanged is " + BooleanToText(jig.FixChanged);
  std::vector<std::string> lines{"O_Jig_Upright_Unit  JIG Display " + jig.Description,
                                 "JigPointP" + VectorToText10(jig.JigP), "JigPointQ" + VectorToText10(jig.JigQ),
                                 "JigPointE" + VectorToText10(jig.JigE), "JigPointB" + VectorToText10(jig.JigB),
                                 "JigPointS" + VectorToText10(jig.JigS)};
  for (const std::string& line : UprightAuxLines(jig, false)) lines.push_back(line);
  lines.push_back(changed);
  platform::ShowMessage(platform::Lines(lines));
  // Point N appears in this message only; the jig message has no line for it.
  lines = {"O_Jig_Upright_Unit  BODY Display " + jig.Description, "AarmPointP" + VectorToText10(jig.BodyP),
           "AarmPointQ" + VectorToText10(jig.BodyQ),  "AarmPointN" + VectorToText10(jig.BodyN),
           "AarmPointE" + VectorToText10(jig.BodyE),  "AarmPointB" + VectorToText10(jig.BodyB),
           "AarmPointS" + VectorToText10(jig.BodyS)};
  for (const std::string& line : UprightAuxLines(jig, true)) lines.push_back(line);
  lines.push_back(changed);
  platform::ShowMessage(platform::Lines(lines));
}
