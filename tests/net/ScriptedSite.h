// An HTTPS server on loopback that records what it is asked and answers as a test tells it to.
#pragma once

#include <Poco/Net/Context.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Poco::Net {
class HTTPServerRequest;
class HTTPServerResponse;
} // namespace Poco::Net

namespace server {
class Listener;
}

class ScriptedSite {
public:
    struct Request {
        /// The method, the target and, if there is one, the body, with spaces between.
        std::string line;
        std::map<std::string, std::string> headers;
    };

    struct Answer {
        /// 0 cuts the connection instead.
        int status = 200;
        std::string body = R"({"status":"success"})";
        std::map<std::string, std::string> headers{};
        /// Waits for `release`.
        bool held = false;
    };

    explicit ScriptedSite(Poco::Net::Context::Ptr tls);
    ~ScriptedSite();

    /// "127.0.0.1:port"
    std::string host() const;

    /// Adds answers for the coming requests, in order. Requests beyond them get the default answer.
    void script(std::vector<Answer> answers);
    void release();

    std::vector<Request> requests() const;
    std::vector<std::string> lines() const;

    void serve(Poco::Net::HTTPServerRequest& request, Poco::Net::HTTPServerResponse& response);

private:
    mutable std::mutex mutex_;
    std::condition_variable releasedSignal_;
    bool released_ = false;
    std::deque<Answer> answers_;
    std::vector<Request> requests_;
    std::unique_ptr<server::Listener> listener_;
};
