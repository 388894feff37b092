/*
 * Lets a caller replace, hold back or drop the answers to chosen paths, and count the requests. In
 * pass, a request is announced and noted, gets a queued replacement or its real answer, then waits
 * if its path is held, and may be dropped at the end. One mutex guards the shared state, but it is
 * not held while the observer or produce runs.
 */
#include "server/http/Interference.h"

namespace server {

std::optional<ApiAnswer> Interference::pass(const ApiRequest& request, const std::function<ApiAnswer()>& produce)
{
    announce(request.path);
    std::optional<ApiAnswer> answer = receive(request);
    // With a replacement waiting, produce is not called at all, so the request has none of its
    // usual effects.
    if (!answer)
        answer = produce();

    std::unique_lock lock(mutex_);
    // Holding comes after produce: the request has already taken effect, and only its answer is
    // late.
    if (heldPaths_.contains(request.path)) {
        ++heldCount_;
        // Waits for a change in the number of releases, not for the path to leave heldPaths_. If
        // that number was 3, the wait ends at 4, even when the path is held again at once.
        released_.wait(lock, [this, before = releases_] { return releases_ != before; });
    }
    if (const auto drop = drops_.find(request.path); drop != drops_.end()) {
        // Erases by iterator, which removes one entry. Two calls of dropNext for a path thus drop
        // two answers.
        drops_.erase(drop);
        answer.reset();
    }
    return answer;
}

// The observer calls back in, so it runs without the lock.
void Interference::announce(const std::string& path) const
{
    std::unique_lock lock(mutex_);
    const Observer observer = observer_;
    lock.unlock();
    if (observer)
        observer(path);
}

std::optional<ApiAnswer> Interference::receive(const ApiRequest& request)
{
    const std::scoped_lock lock(mutex_);
    if (watching_) {
        Traffic& traffic = traffic_[request.path];
        traffic = {traffic.count + 1, request.form};
        stagingRequests_ += request.viaStaging;
    }
    const auto waiting = replacements_.find(request.path);
    // A queue stays in the map after its last answer is taken, so an empty one counts as none.
    if (waiting == replacements_.end() || waiting->second.empty())
        return std::nullopt;
    ApiAnswer replacement = std::move(waiting->second.front());
    waiting->second.pop_front();
    return replacement;
}

void Interference::observe(Observer observer)
{
    const std::scoped_lock lock(mutex_);
    observer_ = std::move(observer);
}

void Interference::replaceNext(const std::string& path, ApiAnswer answer)
{
    const std::scoped_lock lock(mutex_);
    replacements_[path].push_back(std::move(answer));
}

void Interference::dropNext(const std::string& path)
{
    const std::scoped_lock lock(mutex_);
    drops_.insert(path);
}

void Interference::hold(const std::string& path)
{
    const std::scoped_lock lock(mutex_);
    heldPaths_.insert(path);
}

void Interference::release()
{
    const std::scoped_lock lock(mutex_);
    heldPaths_.clear();
    // Waiting requests do not lower the count themselves, so it is reset for them here.
    heldCount_ = 0;
    ++releases_;
    released_.notify_all();
}

int Interference::heldCount() const
{
    const std::scoped_lock lock(mutex_);
    return heldCount_;
}

void Interference::startWatching()
{
    const std::scoped_lock lock(mutex_);
    watching_ = true;
}

int Interference::requestCount(const std::string& path) const
{
    const std::scoped_lock lock(mutex_);
    const auto found = traffic_.find(path);
    // A path without noted requests gives 0 and is not added to the map.
    return found == traffic_.end() ? 0 : found->second.count;
}

int Interference::stagingRequestCount() const
{
    const std::scoped_lock lock(mutex_);
    return stagingRequests_;
}

std::string Interference::lastForm(const std::string& path) const
{
    const std::scoped_lock lock(mutex_);
    const auto found = traffic_.find(path);
    return found == traffic_.end() ? std::string() : found->second.lastForm;
}

} // namespace server
