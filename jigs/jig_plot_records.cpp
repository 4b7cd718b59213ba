/*
 * Copies the drawing data out of the A-arm and upright jigs into records returned by value, so a
 * later change to a jig does not reach a record already taken. Both upright routines go through
 * one helper that a flag switches between jig and body points, while the A-arm record takes jig
 * points only.
 */
#include "jigs/jig_plot_records.h"

#include "jigs/jig_aarm.h"

namespace {

// One flag picks the frame for all points, so a record does not mix jig and body coordinates.
// Wheel sizes and flags are the same in both.
tJigUprightPlotRecord UprightRecord(const tJigUprightData& jig, bool body) {
  tJigUprightPlotRecord r;
  r.E = body ? jig.BodyE : jig.JigE;
  r.B = body ? jig.BodyB : jig.JigB;
  r.S = body ? jig.BodyS : jig.JigS;
  r.E2 = body ? jig.BodyE2 : jig.JigE2;
  r.B2 = body ? jig.BodyB2 : jig.JigB2;
  r.G = body ? jig.BodyG : jig.JigG;
  r.J = body ? jig.BodyJ : jig.JigJ;
  r.P = body ? jig.BodyP : jig.JigP;
  r.Aux = body ? jig.BodyAux : jig.JigAux;
  r.WheelOffset = jig.WheelOffset;
  r.WheelSpacer = jig.WheelSpacer;
  r.TireDiameter = jig.TireDiameter;
  r.RimWidth = jig.RimWidth;
  r.Camber = body ? jig.Camber : 0.0;
  r.Toe = body ? jig.Toe : 0.0;
  r.Option1 = jig.Option1;
  r.Strut = jig.Strut;
  r.AuxAttached = jig.AuxAttached;
  r.FixChanged = jig.FixChanged;
  r.PlotTitle = jig.PlotTitle;
  return r;
}

}  // namespace

tJigAarmPlotRecord GetJigPlotRecord(const tJigAarmData& jig) {
  tJigAarmPlotRecord r;
  // The loop number serves as both enumerator and array index, so the order of tAarmPoint is the
  // order of Points, and kAarmPointCount must not exceed its 15 places.
  for (int i = 0; i < kAarmPointCount; ++i)
    r.Points[static_cast<std::size_t>(i)] = AarmJigPoint(jig, static_cast<tAarmPoint>(i));
  r.AuxAttached = jig.AuxAttached;
  r.AarmChanged = jig.AarmChanged;
  r.AarmMajor = jig.AarmMajor;
  r.AarmMinor = jig.AarmMinor;
  r.PlotTitle = jig.PlotTitle;
  return r;
}

tJigUprightPlotRecord GetJigPlotRecord(const tJigUprightData& jig) { return UprightRecord(jig, false); }
tJigUprightPlotRecord GetBodyPlotRecord(const tJigUprightData& jig) { return UprightRecord(jig, true); }
