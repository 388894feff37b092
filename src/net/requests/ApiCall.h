#pragma once

#include "net/ApiTypes.h"

#include <string>
#include <vector>

/// Describes one web API call, parameter by parameter, and sends it.
class ApiCall {
public:
    static ApiCall get(std::string path);
    static ApiCall post(std::string path);
    /// A POST that says who the player is and which build is calling.
    static ApiCall access(std::string path, const std::string& uuid, const std::string& password);

    ApiCall& text(const std::string& key, std::string value);
    ApiCall& number(const std::string& key, int value);
    ApiCall& flag(const std::string& key, bool value);
    ApiCall& ids(const std::string& key, const std::vector<int>& values);

    ApiCall& cached(bool useCache = true);
    /// A line for the console when the call fails.
    ApiCall& reportFailure(std::string line);
    /// Lines for the silent log when the answer comes.
    ApiCall& traceAnswer(std::string onSuccess, std::string onError);
    /// Writes the path and the parameters so far to the silent log. Not for calls that carry credentials.
    ApiCall& trace();

    void send(ServerCallback callback, bool immediate = false) const;
    void forgetCachedAnswer() const;

    const RequestParams& params() const { return params_; }

private:
    ApiCall(std::string method, std::string path);

    std::string method_;
    std::string path_;
    RequestParams params_;
    bool useCache_ = false;
    std::string successLine_;
    std::string errorLine_;
    bool errorLineIsSilent_ = true;
};
