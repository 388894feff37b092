#pragma once

#include "frame/Screen.h"

#include <initializer_list>

/// Whether the running scene holds one of the screens.
bool isAnyScreenRunning(std::initializer_list<Screen> screens);
