// Reading and writing the .map file. The reader takes versions 00 to 07 and reads each
// line's leading values; a file it refuses changes nothing in the map.

#include "dataanalysis/track_map_file.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/checked_text_reader.h"
#include "core/drawing_unit.h"
#include "core/file_header.h"
#include "core/file_path.h"
#include "core/filename_history.h"
#include "core/formatting.h"
#include "core/numeric_text.h"
#include "core/save_file_steps.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "dataanalysis/analysis_state.h"
#include "platform/messages.h"

namespace {

using tChannels = std::array<double, map_channel::FullLast + 1>;

// A map is written as version 04; one with values in the channels from SumLong on as
// version 07, whose third line a point keeps them.
constexpr std::int32_t kWrittenVersion = 4;
// Serves as both the highest version the reader accepts and the version MapFileLines writes for
// three-line points, so raising it for the reader also changes the number on written files.
constexpr std::int32_t kNewestVersion = 7;
constexpr double kOldTimeInterval = 0.1;  // files before version 01 have no time line
// A map of its most points (7,920, three lines each at about 100 characters) with its
// texts and turns is some 2.4 MB in 24,000 lines; 4 MB or 30,000 lines is beyond any
// map, and a file beyond either is damaged or not a map file.
constexpr tReadBound kMapFileBound{4 << 20, 30000, "track map file"};

// MapFileLines writes one line for each key in this order, and END comes last because ReadContents
// stops collecting text at the first line that starts with it.
const char* const kTextKeys[] = {"Setup_Description", "Car_Name",      "Track_Name",    "Outing",
                                 "Driver",            "Date_and_Time", "Short_Comment", "Long_Comment1",
                                 "Long_Comment2",     "Long_Comment3", "Long_Comment4", "Long_Comment5",
                                 "END"};

// What a file holds, gathered before anything of the map changes.
struct tMapFileContents {
  // ReadMapFile copies these fields into the map only after ReadContents has returned true. The
  // defaults stand for whatever an older version or a shorter line leaves out.
  std::string Description;
  bool SaveOldData = false;
  std::int32_t Version = 0;
  // Index of the last point, not the number of points: 2 means three points, 0 means one, and -1
  // means an empty map.
  std::int32_t MapPoints = -1;
  bool HasLimits = false;
  std::array<double, 4> Limits{};
  // Zero clears the map's coefficients, Keep leaves those it already has, and Read replaces them
  // with SaveCoefs. ReadCountLine chooses by how many words the count line has.
  enum class Coefs { Zero, Keep, Read } CoefsRead = Coefs::Zero;
  std::array<double, 6> SaveCoefs{};
  double TimeInterval = kOldTimeInterval;
  double TimeValue2 = 0.0;
  std::vector<std::string> Text;
  std::vector<tChannels> Points;
  std::int32_t NumberTurns = 0;
  std::int32_t TurnLineValue2 = 0;
  OneBased<TMapTurn, MaximumMapTurns> Turns;
};

// The blank-separated words of a line; `ends` gets the index just past each word.
std::vector<std::string> Words(const std::string& line, std::vector<std::size_t>* ends = nullptr) {
  // For "  12 -3.5" the words are "12" and "-3.5", and the ends are 4 and 9. Runs of blanks or
  // tabs count as one gap, and a blank line gives an empty list.
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
    // The last word has no blank after it, so the search returns npos; min turns that into the
    // line's length, which keeps `end` usable as an index.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    words.push_back(line.substr(at, end - at));
    if (ends) ends->push_back(end);
    at = end;
  }
  return words;
}

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Succeeds when `count` words from `first` on are all finite numbers; further words are ignored.
// On failure some of `values` may already be overwritten, so callers must not use them then.
bool WordsToReals(const std::vector<std::string>& words, std::size_t first, std::size_t count, double* values) {
  if (words.size() < first + count) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!TextToReal(words[first + i], values[i]) || !std::isfinite(values[i])) return false;
  return true;
}

// The line has three accepted shapes: 1 word (the count), at least 9 (count and eight reals) and
// at least 15 (six coefficients more). Anything between, such as 5 or 12 words, fails in
// WordsToReals and refuses the file.
bool ReadCountLine(tCheckedTextReader& reader, tMapFileContents& c) {
  std::string line;
  if (!reader.Line("OOP_MAPS Read Map_Points", line)) return false;
  const std::vector<std::string> words = Words(line);
  if (!reader.Verdict(!words.empty() && TextToInteger(words[0], c.MapPoints), "OOP_MAPS Read Map_Points"))
    return false;
  if (words.size() == 1) return true;  // only the count: the limits stay, the coefficients become 0
  double values[8] = {};
  if (!reader.Verdict(WordsToReals(words, 1, 8, values), "OOP_MAPS Read Map limits")) return false;
  c.HasLimits = true;
  // The first four of the eight reals must parse but are not kept; the last four are the limits,
  // in the order X minimum, X maximum, Y minimum, Y maximum.
  std::copy(values + 4, values + 8, c.Limits.begin());
  c.CoefsRead = tMapFileContents::Coefs::Keep;
  if (words.size() == 9) return true;
  if (!reader.Verdict(WordsToReals(words, 9, 6, c.SaveCoefs.data()), "OOP_MAPS Read SaveCoefs")) return false;
  c.CoefsRead = tMapFileContents::Coefs::Read;
  return true;
}

// Lines A, B and (from version 05) C of one point.
bool ReadPoint(tCheckedTextReader& reader, const tMapFileContents& c, tChannels& v) {
  using namespace map_channel;
  // Channels that the file's version does not carry stay at 0, and nothing from the previous point
  // shows through.
  v.fill(0.0);
  const std::size_t index = c.Points.size();
  std::vector<double> a, b, l3;
  // The label carries the time expected for this point, so a failed read can be placed: at an
  // interval of 0.1 the point with index 5 gives 0.500. The line's own first value, a[0], is not
  // used.
  if (!reader.Reals("OOP_MAPS ReadLn(line 1) " + FixedPointText(index * c.TimeInterval, 7, 3), 7, a)) return false;
  v[X] = a[1];
  v[Y] = a[2];
  v[Angle] = a[3];
  v[LFTravel] = a[4];
  v[RFTravel] = a[5];
  v[Distance] = a[6];
  // Version 00 ends at Throttle, version 01 adds LRTravel and RRTravel, and version 02 adds
  // RPMcalc and InGear. This relies on the order of bChannels below.
  const std::size_t bCount = c.Version >= 2 ? 10 : c.Version == 1 ? 8 : 6;
  if (!reader.Reals("OOP_MAPS ReadLn(Line 2)", bCount, b)) return false;
  // Pads the shorter lines with zeros so the loop below can take ten values whatever the version.
  b.resize(10, 0.0);
  const std::int32_t bChannels[10] = {LateralG, LongG, Speed, RPM, Steering, Throttle, LRTravel, RRTravel, RPMcalc,
                                      InGear};
  for (std::size_t i = 0; i < 10; ++i) v[static_cast<std::size_t>(bChannels[i])] = b[i];
  if (c.Version >= 5) {
    // Version 05 fills SumLong, Nsteer and TireSpin, version 06 adds Brakes, and version 07 adds
    // VertG and Banking. The values go to consecutive channels from SumLong on, so those channel
    // numbers must stay in the order in which MapFileLines writes them.
    const std::size_t cCount = c.Version >= 7 ? 6 : c.Version == 6 ? 4 : 3;
    if (!reader.Reals("OOP_MAPS ReadLn(Line 3)", cCount, l3)) return false;
    for (std::size_t i = 0; i < cCount; ++i) v[static_cast<std::size_t>(SumLong) + i] = l3[i];
  }
  return true;
}

// Returns true with no turns when the section's first line is missing or blank and the reader has
// not failed. Otherwise a count line is followed by one line for each turn in version 03 and two
// from version 04 on.
bool ReadTurns(tCheckedTextReader& reader, const std::string& name, tMapFileContents& c) {
  std::string line;
  // A file may end in blank lines where the turns would stand.
  if (!reader.Line("OOP_MAPS Readln NumberTurns", line) || IsBlank(line)) return !reader.Failed();
  const std::vector<std::string> words = Words(line);
  std::int32_t count = 0;
  if (!reader.Verdict(words.size() >= 2 && TextToInteger(words[0], count) &&
                          TextToInteger(words[1], c.TurnLineValue2),
                      "OOP_MAPS Readln NumberTurns"))
    return false;
  // The count is checked before the loop because Turns holds only MaximumMapTurns entries and is
  // indexed from 1.
  if (count < 0 || count > MaximumMapTurns) {
    platform::ShowMessage(platform::Lines({"ERROR reading map file \"" + name + "\".",
                                           "      It has " + std::to_string(count) + " turns; a map holds 0 to " +
                                               std::to_string(MaximumMapTurns) + "."}),
                          platform::MessageKind::Error);
    return false;
  }
  c.NumberTurns = count;
  for (std::int32_t n = 1; n <= count; ++n) {
    TMapTurn& turn = c.Turns[n];
    // Declared inside the loop so that it starts empty for each turn; Words appends to it, and old
    // entries would shift ends[7].
    std::vector<std::size_t> ends;
    if (!reader.Line("OOP_MAPS Readln Turn", line)) return false;
    const std::vector<std::string> t1 = Words(line, &ends);
    double reals[6] = {};
    if (!reader.Verdict(WordsToReals(t1, 0, 6, reals) && t1.size() >= 8 && TextToInteger(t1[6], turn.TurnCode1) &&
                            TextToInteger(t1[7], turn.TurnCode2),
                        "OOP_MAPS Readln Turn"))
      return false;
    turn.StartDistance = reals[0];
    turn.EndDistance = reals[1];
    turn.LabelValue1 = reals[2];
    turn.LabelValue2 = reals[3];
    turn.LabelValue3 = reals[4];
    turn.LabelValue4 = reals[5];
    // One blank, then the name.
    const std::size_t nameStart = ends[7] + 1;
    turn.Name = nameStart < line.size() ? line.substr(nameStart, 8) : std::string();
    // Version 03 has no marker line, so the marker and label fields keep their defaults; reading
    // on here would swallow the next turn's line.
    if (c.Version < 4) continue;
    if (!reader.Line("OOP_MAPS Readln Turn2", line)) return false;
    const std::vector<std::string> t2 = Words(line);
    double marker[6] = {};
    if (!reader.Verdict(WordsToReals(t2, 0, 6, marker), "OOP_MAPS Readln Turn2")) return false;
    turn.MarkerX = marker[0];
    turn.MarkerY = marker[1];
    turn.MarkerDX = marker[2];
    turn.MarkerDY = marker[3];
    // The last two values are parsed as reals along with the rest, so they are rounded to whole
    // numbers here although MapFileLines writes them as integers.
    turn.LabelPlace = RoundPixel(marker[4]);
    turn.LabelLines = RoundPixel(marker[5]);
  }
  return true;
}

// Reads the sections in the order they stand in the file: header, count line, time line from
// version 01, text, points, and turns from version 03. The first failure ends the read, and `c`
// may then be partly filled.
bool ReadContents(const std::string& name, tMapFileContents& c) {
  tCheckedTextReader reader(name, kMapFileBound, "OOP_MAPS Reset");
  if (reader.Failed()) return false;
  std::string header;
  if (!reader.Header("OOP_MAPS Read Header", "MAP_FILE", 1, c.SaveOldData, c.Version, header)) return false;
  c.Description = header;
  if (c.Version > kNewestVersion) {
    platform::ShowMessage(platform::Lines({"ERROR reading map file \"" + name + "\".",
                                           "      Its version " + std::to_string(c.Version) +
                                               " is newer than this program reads (up to " +
                                               std::to_string(kNewestVersion) + ")."}),
                          platform::MessageKind::Error);
    return false;
  }
  if (!ReadCountLine(reader, c)) return false;
  // Points beyond what a map holds are refused before any is read.
  if (c.MapPoints < -1 || c.MapPoints >= MaximumMapPoints) {
    // Adding 1LL makes the sum 64-bit: a file that gives 2147483647 as its last index would
    // otherwise overflow when the message turns it into a count.
    platform::ShowMessage(platform::Lines({"ERROR reading map file \"" + name + "\".",
                                           "      It counts " + std::to_string(c.MapPoints + 1LL) +
                                               " points; a map holds 0 to " + std::to_string(MaximumMapPoints) +
                                               " points."}),
                          platform::MessageKind::Error);
    return false;
  }
  // A version 00 file keeps the defaults here, an interval of 0.1 and a second value of 0.
  if (c.Version >= 1) {
    std::vector<double> time;
    if (!reader.Reals("OOP_MAPS Readln TimeInt", 2, time)) return false;
    c.TimeInterval = time[0];
    c.TimeValue2 = time[1];
  }
  std::string line;
  // The END line is stored too. Text without an END line runs to the end of the file and takes the
  // point lines with it, so the count check below then refuses a file that promises points.
  while (!reader.AtEnd()) {
    if (!reader.Line("OOP_MAPS ReadLn(Text)", line)) return false;
    c.Text.push_back(line);
    if (line.starts_with("END")) break;
  }
  // MapPoints is a last index, so the loop runs while size <= MapPoints: with 2 it reads the
  // points 0, 1 and 2. With -1 it reads none.
  while (!reader.AtEnd() && static_cast<std::int32_t>(c.Points.size()) <= c.MapPoints) {
    tChannels v;
    if (!ReadPoint(reader, c, v)) return false;
    c.Points.push_back(v);
  }
  if (static_cast<std::int32_t>(c.Points.size()) != c.MapPoints + 1) {
    // A map whose count promises points it lacks would hand the solver points that are not there.
    platform::ShowMessage(platform::Lines({"ERROR reading map file \"" + name + "\".",
                                           "      Expected " + std::to_string(c.MapPoints + 1) +
                                               " but points read " + std::to_string(c.Points.size()) + " points.",
                                           "      This may be an old MAP file.  Need files from Kestrum2"}),
                          platform::MessageKind::Error);
    return false;
  }
  // The end of the file directly after the points is accepted as a map without turns, which is how
  // MapFileLines writes one.
  if (c.Version >= 3 && !reader.AtEnd() && !ReadTurns(reader, name, c)) return false;
  return reader.Close("OOP_MAPS Close");
}

std::string F(double value, int width, int decimals) { return FixedPointText(value, width, decimals); }
// The leading blank keeps neighbouring values apart as words even when one fills its width. A
// blank plus width 9 takes the same ten columns as F with width 10.
std::string SF(double value, int width, int decimals) { return " " + FixedPointText(value, width, decimals); }

}  // namespace

bool TDrawMap::ReadMapFile(const std::string& fileName) {
  Trace("OOP_MAPS TDrawMap.ReadMapFile");
  using namespace map_channel;
  tMapFileContents c;
  if (!ReadContents(fileName, c)) return false;

  // Runs only after the file has been accepted; the units it returns label the distance, speed and
  // travel channels below.
  const tMapUnits units = ConfirmMapUnits();
  if (VectorAllocated) MapData.Done2();
  MapFileName = fileName;
  Description = c.Description;
  SaveOldData = c.SaveOldData;
  Map_Points = c.MapPoints;
  // A line with only the count leaves the limits the map had before.
  if (c.HasLimits) {
    XvalueMin = c.Limits[0];
    XvalueMax = c.Limits[1];
    YvalueMin = c.Limits[2];
    YvalueMax = c.Limits[3];
  }
  // There is no branch for Keep: a count line with limits but no coefficients leaves the map's own
  // in place.
  if (c.CoefsRead == tMapFileContents::Coefs::Zero) SaveCoefs.fill(0.0);
  if (c.CoefsRead == tMapFileContents::Coefs::Read) SaveCoefs = c.SaveCoefs;
  TimeValue2 = c.TimeValue2;
  MapText = std::move(c.Text);
  NumberTurns = c.NumberTurns;
  TurnLineValue2 = c.TurnLineValue2;
  Turns = c.Turns;

  // Up to 720 points a page holds the whole map; longer maps take pages of 720 points.
  const std::int32_t pagePoints = std::clamp(Map_Points, 1, 720);
  MapData.InitVector(VectorLast, (VectorLast + 1) * pagePoints, Map_Points <= 720 ? 6 : 10, true);
  // When the map's channels end before LRTravel it has only the two front travels, so these are
  // named left and right without a front mark.
  const bool shortLayout = VectorLast < LRTravel;
  const struct {
    std::int32_t channel;
    std::int32_t unit;
    const char* name;
  } kNames[] = {{Distance, units.Distance, "Distance"},
                {X, units.Distance, "X-axis"},
                {Y, units.Distance, "Y-axis"},
                {Angle, 5101, "Angle"},
                {Speed, units.Speed, "Speed"},
                {LateralG, 721, "LateralG"},
                {LongG, 721, "Long_G"},
                {RPM, 1802, "RPM"},
                {Steering, -1, "Steering"},
                {Throttle, -1, "Throttle"},
                {LFTravel, units.Travel, shortLayout ? "L_Travel" : "LF_Trav"},
                {RFTravel, units.Travel, shortLayout ? "R_Travel" : "RF_Trav"},
                {LRTravel, units.Travel, "LR_Trav"},
                {RRTravel, units.Travel, "RR_Trav"},
                {RPMcalc, 1802, "RPMcalc"},
                {InGear, -1, "InGear"},
                {SumLong, -1, "SumLong"},
                {Nsteer, -1, "Nsteer"},
                {TireSpin, -1, "TireSpin"},
                {Brakes, -1, "Brakes"},
                {VertG, 721, "Vert_G"},
                {Banking, 5101, "Banking"}};
  // The table lists every channel that can be named; those past VectorLast are skipped because
  // this map has no place for them.
  for (const auto& entry : kNames)
    if (entry.channel <= VectorLast) MapData.NameVariableWithUnits(entry.channel, entry.unit, entry.name);
  MapData.SetTimeInterval(c.TimeInterval);
  MapData.SetDataNames(MapFileName, DirectoryName, "Map", FileDateTimeText(fileName));

  // Sized to the map's own channels, which may be fewer than the full set in tChannels. The copy
  // below takes Vector.size() values, so VectorLast must not exceed FullLast.
  Vector.assign(static_cast<std::size_t>(VectorLast + 1), 0.0);
  VectorAllocated = true;
  HasDistance = false;
  for (std::size_t i = 0; i < c.Points.size(); ++i) {
    const tChannels& v = c.Points[i];
    std::copy_n(v.begin(), Vector.size(), Vector.begin());
    // LapLength is shared analysis state, and the last point with a distance above 0.001 decides
    // it: distances 0, 50 and 100 leave 100. With none above that, LapLength stays as it was and
    // the warning below appears.
    if (v[Distance] > 0.001) {
      HasDistance = true;
      AnalysisState.Laps.LapLength = v[Distance];
    }
    // Vectors are stored in file order, so a point's index in the map equals its place in the
    // file.
    MapData.StoreNextVector(Vector);
    // The first point seeds the ranges, so they do not depend on values from an earlier map. They
    // use `v`, not Vector, because Brakes may lie beyond the map's own channels.
    if (i == 0) {
      ThrottleMin = ThrottleMax = v[Throttle];
      BrakesMin = BrakesMax = v[Brakes];
    } else {
      ThrottleMin = std::min(ThrottleMin, v[Throttle]);
      ThrottleMax = std::max(ThrottleMax, v[Throttle]);
      BrakesMin = std::min(BrakesMin, v[Brakes]);
      BrakesMax = std::max(BrakesMax, v[Brakes]);
    }
    // A second point at (-10, 10) gives 135 degrees, where the plain quotient Y/X would give -45.
    // With X within 1e-4 of zero the sign of Y picks -90 or 90. A map with fewer than two points
    // keeps its earlier MapAngle.
    if (i == 1) {
      // The first point lies at the map's origin: the second gives the direction of travel.
      // Its quadrant counts, or a track that starts leftwards would get its flag backwards.
      if (std::fabs(v[X]) > 1e-4)
        MapAngle = std::atan2(v[Y], v[X]) * 180.0 / std::numbers::pi;
      else
        MapAngle = v[Y] < 0.0 ? -90.0 : 90.0;
    }
  }
  if (!HasDistance)
    platform::ShowMessage(platform::Lines({"OOP_Maps  ReadMapFile " + fileName, "The Distance variable is all zero."}),
                          platform::MessageKind::Warning);
  return true;
}

// Builds the whole file in memory in the section order ReadContents expects. Values are rounded to
// the decimals given here, so reading a saved map back gives rounded numbers.
std::vector<std::string> MapFileLines(const TDrawMap& map) {
  using namespace map_channel;
  std::vector<std::string> lines;
  tChannels v;
  // The channels from SumLong on need version 07; a map whose channels there are all 0
  // loses nothing in version 04, which older readers take as well.
  bool fullLayout = false;
  // Stops at the first nonzero value, and does not start at all when the map's channels end before
  // SumLong.
  for (std::int32_t p = 0; map.VectorLast >= SumLong && p <= map.Map_Points && !fullLayout; ++p)
    fullLayout = map.PointChannels(p, v) && std::any_of(v.begin() + SumLong, v.end(), [](double x) { return x != 0.0; });
  lines.push_back(FileHeaderLine("MAP_FILE", fullLayout ? kNewestVersion : kWrittenVersion, map.Description));
  // Writes all 15 words: the last index, four zeros that the reader checks but drops, four limits
  // and six coefficients. Reading it back therefore replaces both limits and coefficients.
  std::string count = IntegerText(map.Map_Points, 10);
  for (int i = 0; i < 4; ++i) count += SF(0.0, 9, 1);
  for (double limit : {map.XvalueMin, map.XvalueMax, map.YvalueMin, map.YvalueMax}) count += SF(limit, 9, 1);
  for (double coef : map.SaveCoefs) count += SF(coef, 9, 3);
  lines.push_back(count);
  // MapData holds an interval only once its vectors are set up; before that the default for old
  // files is written.
  const double interval = map.VectorAllocated ? map.MapData.GetTimeInterval() : kOldTimeInterval;
  lines.push_back(F(interval, 10, 3) + SF(map.TimeValue2, 9, 3) + "     0.000     0.000     0.000" +
                  "     0.000     0.000     0.000");
  // The thirteen keyed lines, each with the text the map read under its key.
  for (const char* key : kTextKeys) {
    const std::string_view k(key);
    // The key must end the line or be followed by a blank or tab, so "Long_Comment1" does not
    // match a line that begins "Long_Comment12". The first match wins, and text lines without one
    // of the keys are not written.
    const auto read = std::find_if(map.MapText.begin(), map.MapText.end(), [k](const std::string& line) {
      return line.starts_with(k) && (line.size() == k.size() || line[k.size()] == ' ' || line[k.size()] == '\t');
    });
    lines.push_back(read != map.MapText.end() && k != "END" ? *read : std::string(key));
  }
  for (std::int32_t p = 0; p <= map.Map_Points; ++p) {
    // A point that cannot be fetched is still written, as zeros: leaving it out would make the
    // file hold fewer points than its count line promises, and the reader would refuse it.
    if (!map.PointChannels(p, v)) v.fill(0.0);
    // The time only labels the line for the reader; an interval too large to multiply writes 0.
    const double time = std::isfinite(p * interval) ? p * interval : 0.0;
    lines.push_back(F(time, 10, 3) + SF(v[X], 9, 1) + SF(v[Y], 9, 1) + SF(v[Angle], 9, 1) +
                    SF(v[LFTravel], 9, 3) + SF(v[RFTravel], 9, 3) + SF(v[Distance], 9, 1));
    std::string b = F(v[LateralG], 10, 3);
    // With LateralG in front, this is the order of bChannels in ReadPoint; the two lists must
    // change together.
    for (std::int32_t channel : {LongG, Speed, RPM, Steering, Throttle, LRTravel, RRTravel, RPMcalc, InGear})
      b += SF(v[static_cast<std::size_t>(channel)], 9, 3);
    lines.push_back(b);
    if (!fullLayout) continue;
    std::string c = F(v[SumLong], 10, 3);
    // These six follow the consecutive channels from SumLong on, which is how ReadPoint stores
    // them.
    for (std::int32_t channel : {Nsteer, TireSpin, Brakes, VertG, Banking})
      c += SF(v[static_cast<std::size_t>(channel)], 9, 3);
    lines.push_back(c);
  }
  // Without turns the section is left out, and the reader takes the end of the file as zero turns.
  if (map.NumberTurns >= 1) {
    lines.push_back(IntegerText(map.NumberTurns, 5) + " " + IntegerText(map.TurnLineValue2, 4) +
                    "         0         0         0");
    for (std::int32_t n = 1; n <= std::min(map.NumberTurns, MaximumMapTurns); ++n) {
      const TMapTurn& t = map.Turns[n];
      // Six reals and two codes make eight words, then one blank and the name, which is where
      // ReadTurns looks for it. Another value before the name would become part of it.
      lines.push_back(F(t.StartDistance, 10, 1) + SF(t.EndDistance, 9, 1) + SF(t.LabelValue1, 9, 3) +
                      SF(t.LabelValue2, 9, 1) + SF(t.LabelValue3, 9, 3) + SF(t.LabelValue4, 9, 1) + " " +
                      IntegerText(t.TurnCode1, 4) + " " + IntegerText(t.TurnCode2, 4) + " " + t.Name.substr(0, 8));
      // The reader uses the first six values; the two zeros after them are ignored.
      lines.push_back(F(t.MarkerX, 10, 1) + SF(t.MarkerY, 9, 1) + SF(t.MarkerDX, 9, 1) + SF(t.MarkerDY, 9, 1) + " " +
                      IntegerText(t.LabelPlace, 9) + " " + IntegerText(t.LabelLines, 9) + "       0.0       0.0");
    }
  }
  return lines;
}

bool TDrawMap::SaveMapFile(const std::string& newName, bool saveAs) {
  Trace("OOP_Maps SaveMapFile");
  // An empty newName falls back to the map's present file name, but not for a save-as, which goes
  // on with the empty name.
  std::string name = saveAs || !newName.empty() ? newName : MapFileName;
  name = WithDefaultExtension(name, ".map");
  if (!ConfirmSaveName(name, "The Map filename ", "Save As", "the Map file", "UNTITLED", saveAs)) return false;
  Trace("OOP_Maps Saving file " + name);
  tCheckedTextFile file(name);
  if (!file.Created()) return false;
  // The lines are built only once the file has been created, so a refused name or a failed
  // creation costs no formatting work.
  const std::vector<std::string> lines = MapFileLines(*this);
  for (std::size_t i = 0; i < lines.size(); ++i)
    file.Line(lines[i], i == 0   ? "DirectoryName"
                        : i == 1 ? "OOP_MAPS Read Map_Points"
                        : i == 2 ? "OOP_MAPS Writeln TimeInt"
                                 : "OOP_MAPS Writeln");
  // A failed save leaves the map under its old name.
  if (!file.Close()) return false;
  MapFileName = name;
  return true;
}
