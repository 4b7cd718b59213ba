#pragma once
// The current date and time as one real: days since 30 December 1899, the time of day
// as the fraction (the form the record's time stamps take; DateTimeText shows them).

double DateTimeNow();
