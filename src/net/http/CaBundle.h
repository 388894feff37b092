#pragma once

#include <string>

namespace networkex {

/// The folder that holds the writable folder, with a trailing slash.
std::string profileRoot();

/// The file of authorities against which every connection is verified.
std::string caBundlePath();

} // namespace networkex
