#pragma once

#include "server/api/Api.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace server {

/// Stands between the network and the answers, and does there what a test has asked for through Controls.
class Interference {
public:
    using Observer = std::function<void(const std::string& path)>;

    /// What to send for a request whose true answer `produce` gives; nothing when it is to be dropped.
    std::optional<ApiAnswer> pass(const ApiRequest& request, const std::function<ApiAnswer()>& produce);

    void observe(Observer observer);
    void replaceNext(const std::string& path, ApiAnswer answer);
    void dropNext(const std::string& path);
    void hold(const std::string& path);
    void release();
    int heldCount() const;

    /// Starts noting requests. Off in ordinary play, where nobody would read them.
    void startWatching();
    int requestCount(const std::string& path) const;
    int stagingRequestCount() const;
    std::string lastForm(const std::string& path) const;

private:
    struct Traffic {
        int count = 0;
        std::string lastForm;
    };

    void announce(const std::string& path) const;
    std::optional<ApiAnswer> receive(const ApiRequest& request);

    mutable std::mutex mutex_;
    std::condition_variable released_;
    Observer observer_;
    std::map<std::string, std::deque<ApiAnswer>> replacements_;
    std::multiset<std::string> drops_;
    std::set<std::string> heldPaths_;
    int heldCount_ = 0;
    int releases_ = 0;

    bool watching_ = false;
    std::map<std::string, Traffic> traffic_;
    int stagingRequests_ = 0;
};

} // namespace server
