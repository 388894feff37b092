#pragma once

#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>

namespace server {

class Api;
class Interference;
class Relay;
class StaticFiles;

/// What is found at one of the server's addresses: turns HTTP requests into calls of the part that their
/// path belongs to.
class Site : public Poco::Net::HTTPRequestHandlerFactory {
public:
    Site(Api& api, StaticFiles& staticFiles, Relay& relay, Interference& interference, bool isStaging);

    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest& request) override;

private:
    using Request = Poco::Net::HTTPServerRequest;
    using Response = Poco::Net::HTTPServerResponse;

    void serveApi(Request& request, Response& response);
    void serveStaticFile(Request& request, Response& response);
    void serveRelay(Request& request, Response& response);

    Api& api_;
    StaticFiles& staticFiles_;
    Relay& relay_;
    Interference& interference_;
    bool isStaging_;
};

} // namespace server
