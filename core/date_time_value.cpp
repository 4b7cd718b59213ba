#include "core/date_time_value.h"

#include <ctime>

namespace {

// 1 January 1970 in days since 30 December 1899.
constexpr double kUnixEpochDays = 25569.0;
constexpr double kSecondsPerDay = 86400.0;

}  // namespace

double DateTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Local wall-clock time, as the record keeps it.
  return kUnixEpochDays + (static_cast<double>(now) + static_cast<double>(local.tm_gmtoff)) / kSecondsPerDay;
}
