#pragma once

// The servers in use: the live ones, or the staging ones once NetworkClient::shouldConnectStaging is set.
// Each is written "host" or "host:port".

#include <string>

namespace Hosts {

const std::string& api();
const std::string& staticFiles();
const std::string& socket();

} // namespace Hosts
