#pragma once

#include "net/http/HttpRequest.h"

#include <string>
#include <vector>

namespace networkex {

/// The outcome of an HTTP exchange.
struct HttpResponse {
    static constexpr long kNoAnswer = -1;

    HttpRequest request;
    /// The transfer worked and the status was 2xx.
    bool succeeded = false;
    std::vector<char> body;
    std::vector<char> headers;
    long code = kNoAnswer;
    std::string errorText;
};

} // namespace networkex
