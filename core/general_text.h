#pragma once
// A real in the run time's general format, as listings and messages show values that
// have no fixed width: the shortest text of up to 15 significant digits, plain
// ("2.5", "-100", "0.001") or, for very large and very small values, with an
// exponent without plus sign or leading zeros ("1E20", "-1.5E-7"). Independent of
// the C locale.

#include <string>

std::string GeneralText(double value);
