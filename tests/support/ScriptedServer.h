// Stands in for the web API for as long as it lives: it records the calls and gives the answers that a test has
// prepared, including those that no sound server would give.
#pragma once

#include "engine/core/MainThread.h"
#include "net/NetworkAdapter.h"
#include "net/NetworkClient.h"

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

class ScriptedServer final : public NetworkClient {
public:
    struct Call {
        std::string path;
        RequestParams params;
    };

    ScriptedServer() { NetworkAdapter::instance().setClient(this); }
    ~ScriptedServer() { NetworkAdapter::instance().setClient(nullptr); }

    /// A path with nothing prepared gets no answer from the server.
    void answer(const std::string& path, eng::Value data) { outcomes_[path] = Success{std::move(data)}; }
    void fail(const std::string& path, Error error) { outcomes_[path] = std::move(error); }

    long countCalls(const std::string& path) const { return std::ranges::count(calls, path, &Call::path); }

    std::vector<Call> calls;
    /// The calls whose cached answers were dropped.
    std::vector<Call> forgotten;

private:
    using Outcome = std::variant<Success, Error>;

    void doRequest(const std::string& path, const std::string&, const RequestParams& params, AnswerCallback success,
                   ErrorCallback error, bool, bool immediate) override
    {
        calls.push_back({path, params});
        Outcome outcome = outcomes_.contains(path) ? outcomes_.at(path) : Outcome(Error::httpStatus(-1));
        auto deliver = [=]() mutable {
            if (auto* answer = std::get_if<Success>(&outcome))
                success(answer, {}, false, "");
            else
                error(&std::get<Error>(outcome));
        };
        if (immediate)
            deliver();
        else
            eng::MainThread::post(deliver);
    }

    void doClearCache(const std::string& path, const std::string&, const RequestParams& params) override
    {
        forgotten.push_back({path, params});
    }

    std::map<std::string, Outcome> outcomes_;
};
