#include "net/requests/ApiCall.h"

#include "frame/Util.h"
#include "net/NetworkAdapter.h"

#include <locale>
#include <sstream>
#include <utility>

namespace {

std::string appVersionText()
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << Util::getAppVersion();
    return text.str();
}

} // namespace

ApiCall::ApiCall(std::string method, std::string path) : method_(std::move(method)), path_(std::move(path)) {}

ApiCall ApiCall::get(std::string path)
{
    return {"GET", std::move(path)};
}

ApiCall ApiCall::post(std::string path)
{
    return {"POST", std::move(path)};
}

ApiCall ApiCall::access(std::string path, const std::string& uuid, const std::string& password)
{
    return post(std::move(path))
        .text("uuid", uuid)
        .text("uupw", password)
        .text("os_type", Util::getOS())
        .text("app_version", appVersionText());
}

ApiCall& ApiCall::text(const std::string& key, std::string value)
{
    params_[key] = std::move(value);
    return *this;
}

ApiCall& ApiCall::number(const std::string& key, int value)
{
    return text(key, std::to_string(value));
}

ApiCall& ApiCall::flag(const std::string& key, bool value)
{
    return text(key, value ? "1" : "0");
}

ApiCall& ApiCall::ids(const std::string& key, const std::vector<int>& values)
{
    return text(key, Util::implodeHttpParam(key, values));
}

ApiCall& ApiCall::cached(bool useCache)
{
    useCache_ = useCache;
    return *this;
}

ApiCall& ApiCall::reportFailure(std::string line)
{
    errorLine_ = std::move(line);
    errorLineIsSilent_ = false;
    return *this;
}

ApiCall& ApiCall::traceAnswer(std::string onSuccess, std::string onError)
{
    successLine_ = std::move(onSuccess);
    errorLine_ = std::move(onError);
    return *this;
}

ApiCall& ApiCall::trace()
{
    std::string line = (method_ == "GET" ? "Get url: " : "Post url: ") + path_;
    const char* separator = ", Parameters: ";
    for (const auto& [key, value] : params_)
        line += std::exchange(separator, ", ") + key + ": " + value;
    Util::log(line, true);
    return *this;
}

void ApiCall::send(ServerCallback callback, bool immediate) const
{
    auto onSuccess = [callback, line = successLine_](Success* success) {
        Util::log(line, true);
        callback(success, nullptr);
    };
    auto onError = [callback, line = errorLine_, silent = errorLineIsSilent_](Error* error) {
        Util::log(line, silent);
        callback(nullptr, error);
    };
    NetworkAdapter::instance().request(path_, method_, params_, onSuccess, onError, useCache_, immediate);
}

void ApiCall::forgetCachedAnswer() const
{
    NetworkAdapter::instance().clearCache(path_, method_, params_);
}
