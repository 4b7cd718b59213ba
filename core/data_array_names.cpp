// Plot settings and element names of the data array.

#include <algorithm>

#include "core/data_array.h"
#include "core/trace.h"

namespace {

// Creates or drops the plot information, sets how a curve is coloured and keeps the element names.
// InitZepPlotInfo has to run first with true: without plot information the setters keep no name or
// style and the readers answer "none". A name is compared only with those of lower elements, so
// naming in rising order lets each new name be checked against the ones already given.
constexpr std::size_t kNameLength = 8;
// What the plot information counts toward the array's memory.
constexpr std::int32_t kPlotInfoBytes = 148;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

void tRealDataArray::InitZepPlotInfo(bool wanted) {
  Trace("OOP_DATA tRealDataArray.InitZepPlotInfo");
  bZepPlotInfo = wanted;
  if (wanted) {
    auto info = std::make_shared<tZepPlotInfo>();
    info->pVarName.resize(static_cast<std::size_t>(VectorLength + 1));
    for (std::int32_t k = 0; k <= VectorLength; ++k)
      info->pVarName[static_cast<std::size_t>(k)] = "Var " + std::to_string(k);
    // The pointer moves into the member first, because the calls below take addresses through
    // pZepPlotInfo and info is empty from here on.
    pZepPlotInfo = std::move(info);
    RecordBlock(kPlotInfoBytes, pZepPlotInfo.get(), "OOP_DATA  pZepPlotInfo");
    RecordBlock((VectorLength + 1) * 9, &pZepPlotInfo->pVarName, "OOP_DATA  pVarName");
    StartPoint = 0;
    FinishPoint = 100;
    MemoryUsed += kPlotInfoBytes;
  } else {
    pZepPlotInfo.reset();
  }
  // Lap data goes for either value of wanted, so turning plotting off or on again clears it.
  pLap_Times.reset();
  pCumulative_Times.reset();
  Number_Lap_Times = 0;
  Reference_Time = LapStartTime = LapFinishTime = ExtraTime1 = ExtraTime2 = 0.0;
}

void tRealDataArray::SetPlotStyle(std::int32_t colorVariable, tColorValue highColor, double colorThreshold,
                                  tColorValue lowColor, bool colorByValue) {
  if (!bZepPlotInfo || !pZepPlotInfo) return;
  tZepPlotInfo& info = *pZepPlotInfo;
  info.ColorVariable = colorVariable;
  info.HighColor = highColor;
  info.ColorThreshold = colorThreshold;
  info.LowColor = lowColor;
  info.ColorByValue = colorByValue;
}

void tRealDataArray::NextPlotColor(tColorValue& color) {
  // blue, green, aqua, red, purple, navy, gray, teal, lime, silver, maroon, fuchsia, yellow, black
  static constexpr tColorValue kCycle[] = {16711680, 32768,    16776960, 255, 8388736, 8388608, 8421504,
                                           8421376,  65280,    12632256, 128, 16711935, 65535, 0};
  constexpr std::size_t kCount = std::size(kCycle);
  for (std::size_t i = 0; i < kCount; ++i)
    if (kCycle[i] == color) {
      // The remainder wraps the last entry, 0, to the first, 16711680. A colour outside the cycle
      // matches nothing and stays as it is.
      color = kCycle[(i + 1) % kCount];
      return;
    }
}

void tZepRealDataArray::NameVariable(std::int32_t element, const std::string& name) {
  Trace("OOP_DATA tZepRealDataArray.NameVariable");
  const bool inRange = Assert(ElementInRange(element), element, "tZepRealDataArray.NameVariable has Kvector<0 or TOO BIG");
  if (!bZepPlotInfo || !pZepPlotInfo || !inRange) return;
  std::vector<std::string>& names = pZepPlotInfo->pVarName;
  const auto earlier = static_cast<std::size_t>(element);
  const auto countStartingWith = [&](const std::string& prefix) {
    return std::count_if(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(earlier),
                         [&](const std::string& other) { return StartsWith(other, prefix); });
  };
  std::string unique = name.substr(0, kNameLength);
  const std::string given = unique;
  for (std::size_t i = 0; i < earlier; ++i) {
    if (names[i] != unique) continue;
    Assert(false, element, "tZepRealDataArray.NameVariable has duplicate Name " + given);
    // A second "Pressure" is cut to "Pressu", finds one earlier name with that start and becomes
    // "Pressu1". From ten such names on, five characters are kept to leave room for more digits:
    // twelve names starting with "Press" give "Press12".
    unique = unique.substr(0, 6);
    const auto j = countStartingWith(unique);
    if (j <= 9) {
      unique += std::to_string(j);
    } else if (j <= 99) {
      const std::string five = given.substr(0, 5);
      unique = five + std::to_string(countStartingWith(five));
    }
  }
  names[earlier] = unique;
}

void tZepRealDataArray::NameVariableWithUnits(std::int32_t element, std::int32_t unitCode, const std::string& name) {
  NameVariable(element, name);
  // The unit code does not depend on the plot information, so it is stored even when NameVariable
  // has kept no name.
  if (ElementInRange(element) && pUnitsNumber) (*pUnitsNumber)[static_cast<std::size_t>(element)] = unitCode;
}

std::string tZepRealDataArray::GetVariableName(std::int32_t element) const {
  if (!bZepPlotInfo || !pZepPlotInfo) return "none";
  if (!Assert(ElementInRange(element), element, "tZepRealDataArray.GetVariableName has Kvector<0 or TOO BIG"))
    return "none";
  return pZepPlotInfo->pVarName[static_cast<std::size_t>(element)];
}

void tZepRealDataArray::GetVariableNameAndUnits(std::int32_t element, std::int32_t& unitCode,
                                                std::string& name) const {
  if (!bZepPlotInfo || !pZepPlotInfo) {
    unitCode = -1;
    name = "none";
    return;
  }
  // An element out of range leaves unitCode and name as the caller had them; -1 stands for no plot
  // information and -99 for an array without unit codes.
  if (!Assert(ElementInRange(element), element, "tZepRealDataArray.GetVariableName has Kvector<0 or TOO BIG"))
    return;
  unitCode = pUnitsNumber ? (*pUnitsNumber)[static_cast<std::size_t>(element)] : -99;
  name = pZepPlotInfo->pVarName[static_cast<std::size_t>(element)];
}
