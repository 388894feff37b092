#pragma once

// The vocabulary of web API calls: their parameters and their callbacks.

#include "net/Error.h"
#include "net/Success.h"

#include <functional>
#include <map>
#include <string>

/// Parameters go on the wire in ascending order of their keys.
using RequestParams = std::map<std::string, std::string>;

using SuccessCallback = std::function<void(Success*)>;
using ErrorCallback = std::function<void(Error*)>;

/// Hears the outcome of a call: exactly one of the two pointers is set.
using ServerCallback = std::function<void(Success*, Error*)>;
