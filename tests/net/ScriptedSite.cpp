/*
 * Answers HTTPS requests from a queue that a test fills, and records each one. `Handlers` makes a
 * `Handler` for a request, and that passes it to `ScriptedSite::serve`. Serving happens on the
 * listener's threads while the test scripts, releases and reads, so `mutex_` guards the shared
 * state.
 */
#include "tests/net/ScriptedSite.h"

#include "server/http/Listener.h"

#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPServerRequestImpl.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/StreamCopier.h>

using namespace Poco::Net;

namespace {

struct Handler : HTTPRequestHandler {
    explicit Handler(ScriptedSite& owner) : server(owner) {}
    void handleRequest(HTTPServerRequest& request, HTTPServerResponse& response) override
    {
        server.serve(request, response);
    }

    ScriptedSite& server;
};

struct Handlers : HTTPRequestHandlerFactory {
    explicit Handlers(ScriptedSite& owner) : server(owner) {}
    // Poco takes ownership of the handler and deletes it.
    HTTPRequestHandler* createRequestHandler(const HTTPServerRequest&) override { return new Handler(server); }

    ScriptedSite& server;
};

} // namespace

// Port 0 lets the system pick a free one, which `host` reports. `listener_` is the last member, so
// the state that its threads use is built before it and outlives it.
ScriptedSite::ScriptedSite(Context::Ptr tls)
    : listener_(std::make_unique<server::Listener>("127.0.0.1", 0, tls, new Handlers(*this)))
{
}

ScriptedSite::~ScriptedSite()
{
    // Otherwise a held answer would keep its thread waiting during the shutdown.
    release();
}

std::string ScriptedSite::host() const
{
    return "127.0.0.1:" + std::to_string(listener_->port());
}

void ScriptedSite::script(std::vector<Answer> answers)
{
    const std::lock_guard lock(mutex_);
    answers_.insert(answers_.end(), answers.begin(), answers.end());
}

void ScriptedSite::release()
{
    const std::lock_guard lock(mutex_);
    // Never reset, so answers scripted as held later on don't wait either.
    released_ = true;
    releasedSignal_.notify_all();
}

std::vector<ScriptedSite::Request> ScriptedSite::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> ScriptedSite::lines() const
{
    std::vector<std::string> lines;
    for (const Request& request : requests())
        lines.push_back(request.line);
    return lines;
}

void ScriptedSite::serve(HTTPServerRequest& request, HTTPServerResponse& response)
{
    std::string body;
    if (request.hasContentLength())
        Poco::StreamCopier::copyToString(request.stream(), body);

    std::unique_lock lock(mutex_);
    // Recorded before any wait, so a test can see a request whose answer is held.
    requests_.push_back({request.getMethod() + " " + request.getURI() + (body.empty() ? "" : " " + body),
                         {request.begin(), request.end()}});
    Answer answer;
    if (!answers_.empty()) {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    // Waiting gives up the mutex, so other requests are served meanwhile.
    releasedSignal_.wait(lock, [&] { return released_ || !answer.held; });
    lock.unlock();

    // Takes the socket away from Poco and closes it without a response.
    if (answer.status == 0)
        return dynamic_cast<HTTPServerRequestImpl&>(request).detachSocket().close();
    response.setStatusAndReason(static_cast<HTTPResponse::HTTPStatus>(answer.status));
    for (const auto& [name, value] : answer.headers)
        response.set(name, value);
    response.sendBuffer(answer.body.data(), answer.body.size());
}
