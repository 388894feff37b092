// The game's usual look for an edit box.
#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace eng {
class EditBox;
}

/// Black letters on white.
eng::EditBox* whiteTextField(eng::Size size, const std::string& placeholder);
