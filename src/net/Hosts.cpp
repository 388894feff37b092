/*
 * Reads NetworkClient::shouldConnectStaging anew at each call and returns a reference into the
 * current settings, so switching the flag affects the URLs built afterwards, not those already
 * built.
 */
#include "net/Hosts.h"

#include "net/NetworkClient.h"
#include "platform/Settings.h"

using platform::Settings;

const std::string& Hosts::api()
{
    return NetworkClient::shouldConnectStaging ? Settings::current().stagingApiHost : Settings::current().apiHost;
}

const std::string& Hosts::staticFiles()
{
    return NetworkClient::shouldConnectStaging ? Settings::current().stagingStaticHost : Settings::current().staticHost;
}

const std::string& Hosts::socket()
{
    return NetworkClient::shouldConnectStaging ? Settings::current().stagingSocketHost : Settings::current().socketHost;
}
