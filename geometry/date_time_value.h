#pragma once
// Date and time as one real: days since 30 December 1899, the time of day as the
// fraction (the form the geometry record and the jig records keep their time stamps in).

#include <string>

double DateTimeNow();
// "YYYY-MM-DD hh:mm:ss" in local time.
std::string DateTimeText(double dateTime);
