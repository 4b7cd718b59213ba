/*
 * Finds the excursions of one channel beyond a limit and reports each to four places: the returned
 * list, the text listing, the list box and, for the feature file, the bookmarks. FindLocalMinMax
 * builds a tExtremesSearch, whose Run feeds the points in order through Step; Step opens and
 * deepens an excursion and Close writes it out. The summary panel is drawn last from the extremes
 * that Run stored. Bookmarks is shared state, so a search replaces the listing of the one before
 * it.
 */
#include "dataanalysis/local_extremes.h"

#include <algorithm>
#include <utility>

#include "core/color_of_number.h"
#include "core/formatting.h"
#include "core/general_text.h"
#include "core/numeric_text.h"
#include "core/text_routines.h"
#include "core/view_plots.h"
#include "dataanalysis/bookmarks.h"
#include "dataanalysis/lap_label.h"

namespace {

constexpr int kPanelLine = 10;  // pixels from one panel line to the next

// Codes 10 to 15 are reduced modulo 10, so 12 gives two decimals like 2, while 7 or -1 falls to
// the general format.
std::string ValueText(double value, std::int32_t decimals) {
  const bool fixed = (decimals >= 0 && decimals <= 5) || (decimals >= 10 && decimals <= 15);
  return TrimLeadingBlanks(fixed ? FixedPointText(value, 10, decimals % 10) : GeneralText(value));
}

// A negative element, such as the default DistanceVariable of -1, gives "none" instead of reaching
// the data array.
std::string VariableName(const tZepRealDataArray& data, std::int32_t element) {
  return element >= 0 && element <= data.GetVectorLength() ? data.GetVariableName(element) : "none";
}

// One object serves one search: Run moves its result out and the totals are not reset. It holds
// references to the data, the settings and the list box, which must outlive it.
class tExtremesSearch {
public:
  tExtremesSearch(tZepRealDataArray& data, const tLocalExtremesSearch& s, std::vector<std::string>& listBox)
      : data_(data), s_(s), listBox_(listBox), dt_(data.GetTimeInterval()), reset_(ResetValue(s)) {}

  std::vector<tLocalExtreme> Run() {
    // This is the same vector that Close appends to, so the heading has to be assigned before the
    // first Step.
    std::vector<std::string>& area = Bookmarks.ListAreaLines;
    // Only the feature file empties the list box; later files add their label and lines below it.
    if (s_.First) listBox_.clear();
    listBox_.push_back(data_.GetFileLabel());
    // Both ends are cut to what the file holds, and last is included in the loop. If the range is
    // empty, no point is read and only the heading and totals are listed.
    const std::int32_t first = std::max({s_.StartPoint, data_.GetFirstPoint(), 0});
    const std::int32_t last = std::min(s_.FinishPoint, data_.GetNumberPoints());
    area = {"        L O C A L   M I N / M A X   V A L U E S",
            " ",
            "File name is " + Quoted(data_.GetDataName1()),
            "lap number   " + Quoted(data_.GetDataName2()),
            "Variable is  " + Quoted(VariableName(data_, s_.Variable)),
            "Distance is  " + Quoted(VariableName(data_, s_.DistanceVariable)),
            "Time range    " + FixedPointText(first * dt_, 8, 3) + " to " + FixedPointText(last * dt_, 8, 3),
            " ",
            "Trigger Value        " + FixedPointText(s_.LimitValue, 8, 2),
            "Reset Value          " + FixedPointText(reset_, 8, 2) + " based on Reset percent of " +
                FixedPointText(s_.ResetPercent, 8, 2) + "%",
            " "};
    if (s_.First) Bookmarks.Marks.clear();
    for (std::int32_t i = first; i <= last; ++i) Step(i);
    // An excursion still open after the last point is reported too, with -1 as its closing point.
    if (open_) Close(-1);
    area.push_back(std::string(s_.SeekPeaks ? "Total time above limit of " : "Total time below limit of ") +
                   FixedPointText(s_.LimitValue, 8, 3) + " is " + FixedPointText(totalTime_, 8, 3));
    area.push_back("Finished FindLocalMinMax in OOP_Book with Nstore=" + std::to_string(stored_.size()));
    // A member is not moved by a plain return, hence the explicit move. The stored extremes stay
    // behind for the panel.
    return std::move(found_);
  }

  const std::vector<tLocalExtreme>& Stored() const { return stored_; }

private:
  // The limit itself counts as beyond, so a value equal to it opens an excursion.
  bool Beyond(double v, double limit) const { return s_.SeekPeaks ? v >= limit : v <= limit; }
  // Strict, so that of several equal extremes the first keeps its point and time.
  bool MoreExtreme(double v, double than) const { return s_.SeekPeaks ? v > than : v < than; }
  bool BackPastReset(double v) const { return s_.SeekPeaks ? v <= reset_ : v >= reset_; }

  // Advances the search by one point. With peaks, a limit of 100 and a reset of 90, the values 95,
  // 101, 105, 95, 89 open at 101, take 105 as the extreme, stay open at the second 95 and close at
  // 89.
  void Step(std::int32_t i) {
    const double v = data_.GetVectorValue(i, s_.Variable);
    // A position that was not computed is no value: it neither starts, deepens nor ends an
    // excursion (the mark would be the deepest valley of every channel).
    if (IsNoValue(v)) return;
    // Between the limit and the reset value an open excursion goes on, which keeps a value that
    // wavers around the limit from being listed many times.
    if (!Beyond(v, s_.LimitValue)) {
      if (open_ && BackPastReset(v)) Close(i);
    } else if (!open_) {
      // The values follow the field order of tLocalExtreme. Duration starts at 0 because the
      // opening point is added below like any other.
      current_ = {i, i * dt_, v, Distance(i), 0.0, -1};
      open_ = true;
    } else if (MoreExtreme(v, current_.Value)) {
      current_.Point = i;
      current_.Time = i * dt_;
      current_.Value = v;
      current_.Distance = Distance(i);
    }
    // Tested after the open and close above: the opening point counts, the closing one does not.
    // In the example 101, 105 and 95 give a duration of three intervals.
    if (open_) {
      current_.Duration += dt_;
      totalTime_ += dt_;
    }
  }

  double Distance(std::int32_t i) { return data_.GetVectorValue(i, s_.DistanceVariable); }

  // Ends the current excursion and writes it to every list. closedAt is the point that came back
  // past the reset value, or -1 at the end of the range.
  void Close(std::int32_t closedAt) {
    open_ = false;
    current_.ClosedAt = closedAt;
    found_.push_back(current_);
    const std::string time = ValueText(current_.Time, 3);
    const std::string value = ValueText(current_.Value, s_.Decimals);
    std::string line;
    // Each number is the greatest length of the whole line so far, not of its piece. A time of
    // "12.345" with its two blanks takes 8 characters, which leaves the value 14 of the 22.
    const std::pair<std::string, std::size_t> pieces[] = {
        {time + "  ", 12}, {value, 22},
        {" for ", 27},     {FixedPointText(current_.Duration, 8, 3), 37},
        {" seconds.", 46}, {TrimLeadingBlanks(FixedPointText(current_.Distance, 10, 1)), 56}};
    for (const auto& [piece, limit] : pieces) line = CutText(line + piece, static_cast<int>(limit));
    // When the bookmarks are full, further extremes are still returned and listed.
    if (s_.First && Bookmarks.BookmarkCount() < MaxBookmarks)
      Bookmarks.Marks.push_back({current_.Point, current_.Value, CutText(time + "  " + value, BookmarkLabelLength)});
    // The differences are taken against the previous stored extreme, so they must be formed before
    // current_ is added. The first line has none, nor has a line after the store is full.
    if (stored_.size() < static_cast<std::size_t>(MaxStoredExtremes)) {
      if (!stored_.empty())
        line += "  " + FixedPointText(current_.Time - stored_.back().Time, 10, 3) +
                FixedPointText(current_.Distance - stored_.back().Distance, 10, 1);
      stored_.push_back(current_);
    }
    Bookmarks.ListAreaLines.push_back(line);
    listBox_.push_back(line);
  }

  tZepRealDataArray& data_;
  const tLocalExtremesSearch& s_;
  std::vector<std::string>& listBox_;
  const double dt_, reset_;
  bool open_ = false;
  tLocalExtreme current_;
  double totalTime_ = 0.0;
  std::vector<tLocalExtreme> found_, stored_;
};

// The summary in the list area: the file's label, the limit, then the time and value of
// each stored extreme as far as the panel holds them, the rest counted on the last line.
void DrawSummaryPanel(tZepRealDataArray& data, const tLocalExtremesSearch& s, const std::vector<tLocalExtreme>& stored,
                      platform::Canvas& canvas) {
  const tPlotBox* box = ViewPlots.Box(s.PanelBox);
  if (!box || !box->InUse) return;
  canvas.brush = {ColorOfNumber(s.BrushColor), platform::BrushStyle::Solid};
  canvas.FillRect({box->LeftX, box->TopY, box->RightX, box->BottomY});
  // The frame's height is fitted to whole lines: a box 200 pixels high gives n = 15 and a bottom
  // 196 below its top.
  const int n = (box->BottomY - box->TopY - 43) / kPanelLine;
  const int bottom = box->TopY + n * kPanelLine + 46;
  canvas.pen.color = ColorOfNumber(s.PenColor);
  canvas.font.color = canvas.pen.color;
  const platform::CanvasPoint frame[] = {{box->LeftX, box->TopY},
                                         {box->RightX, box->TopY},
                                         {box->RightX, bottom},
                                         {box->LeftX, bottom},
                                         {box->LeftX, box->TopY}};
  canvas.Polyline(frame);

  const double dt = data.GetTimeInterval();
  const tLapLabel label = MakeLapLabel(data.GetDataName1(), data.GetDataName2(), data.GetNumberPoints(), dt);
  std::vector<std::string> lines = {
      label.FirstLine, label.SecondLine, label.Label,
      VariableName(data, s.Variable) + (s.SeekPeaks ? ">=" : "<=") + FixedPointText(s.LimitValue, 8, 3)};
  for (const tLocalExtreme& e : stored)
    lines.push_back(
        FixedPointText(e.Point * dt, 8, 3) + " " +
        (s.Variable < 0 ? std::string("no data") : FixedPointText(data.GetVectorValue(e.Point, s.Variable), 7, 3)));
  // A line fits while it ends at least a line's height above the panel's bottom.
  const int fitting = std::max(0, (bottom - 2 * kPanelLine - box->TopY - 3) / kPanelLine + 1);
  // The last fitting line is given up for the count, so it is counted as not shown as well: 30
  // lines with room for 18 show 17 and "13 more ... ".
  if (static_cast<int>(lines.size()) > fitting && fitting > 0) {
    const std::size_t notShown = lines.size() - static_cast<std::size_t>(fitting) + 1;
    lines.resize(static_cast<std::size_t>(fitting));
    lines.back() = std::to_string(notShown) + " more ... ";
  }
  for (std::size_t k = 0; k < lines.size() && static_cast<int>(k) < fitting; ++k)
    canvas.TextOut(box->LeftX + 4, box->TopY + 3 + static_cast<int>(k) * kPanelLine, lines[k]);
}

}  // namespace

// For a limit of 100 and 10 percent this gives 90 for peaks and 110 for valleys. At 0 percent it
// equals the limit, and the first value short of the limit closes the excursion.
double ResetValue(const tLocalExtremesSearch& search) {
  return search.SeekPeaks ? search.LimitValue * (1 - search.ResetPercent / 100)
                          : search.LimitValue * (1 + search.ResetPercent / 100);
}

// Run has to come before Stored, which is empty until then. A panel box that is missing or not in
// use drops only the drawing, not the result.
std::vector<tLocalExtreme> FindLocalMinMax(tZepRealDataArray& data, const tLocalExtremesSearch& search,
                                           std::vector<std::string>& listBox, platform::Canvas& canvas) {
  tExtremesSearch extremes(data, search, listBox);
  std::vector<tLocalExtreme> found = extremes.Run();
  DrawSummaryPanel(data, search, extremes.Stored(), canvas);
  return found;
}
