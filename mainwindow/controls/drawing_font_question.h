#pragma once
// The question every font chosen for the drawings passes: only the Terminal font draws
// the arrows that show the direction of a value, so another font is taken only when the
// user says so.

#include <string>

// True for a font whose name begins with "Terminal", else the user's answer.
bool AcceptDrawingFont(const std::string& name);
