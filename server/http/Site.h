#pragma once

#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>

#include <string>

namespace server {

class Api;
class Interference;
class StaticFiles;

/// What is found at one of the server's addresses: turns HTTP requests into calls of the part that their
/// path belongs to.
class Site : public Poco::Net::HTTPRequestHandlerFactory {
public:
    Site(Api& api, StaticFiles& staticFiles, Interference& interference, bool isStaging);

    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest& request) override;

private:
    using Request = Poco::Net::HTTPServerRequest;
    using Response = Poco::Net::HTTPServerResponse;

    void serveApi(Request& request, Response& response);
    void serveStaticFile(Request& request, Response& response);

    Api& api_;
    StaticFiles& staticFiles_;
    Interference& interference_;
    bool isStaging_;
};

/// The value of the request's session cookie; empty without one.
std::string sessionCookie(const Poco::Net::HTTPRequest& request);

} // namespace server
