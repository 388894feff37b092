#include "net/coop/SocketIOClient.h"

#include "net/Hosts.h"
#include "net/HttpClient.h"
#include "platform/Settings.h"

#include <string>

std::shared_ptr<networkex::SIOClient> SocketIOClient::create(networkex::SocketIO::SIODelegate& delegate, int uid)
{
    const std::string query = "?test_app=" + HttpClient::urlencode(platform::Settings::current().testAppId) +
                              "&test_branch=master&id=" + std::to_string(uid);
    return networkex::SocketIO::connect("https://" + Hosts::socket() + "/mf" + query, delegate);
}
