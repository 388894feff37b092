#pragma once

#include "engine/core/Value.h"

/// The "data" member of a successful answer. It lives only for the duration of a callback: copy what you keep.
struct Success {
    eng::Value value;
};
