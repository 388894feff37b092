#pragma once

#include <functional>
#include <string>
#include <vector>

namespace networkex {

class HttpClient;
struct HttpResponse;

/// One HTTP exchange to be made, and who hears its answer.
struct HttpRequest {
    enum class Type { Get = 0, Post = 1, Put = 2, Delete = 3, Unknown = 4 };

    Type type = Type::Unknown;
    std::string url;
    std::string body;
    std::string tag;
    std::function<void(HttpClient&, const HttpResponse&)> callback;
    /// Complete lines: name, colon and value.
    std::vector<std::string> headers;
};

} // namespace networkex
