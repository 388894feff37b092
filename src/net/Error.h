#pragma once

#include "engine/core/Value.h"

#include <string>
#include <utility>

/// Why a web API call failed. It lives only for the duration of a callback: copy what you keep.
struct Error {
    static constexpr const char* kInvalidFormat = "INVALID_FORMAT";
    static constexpr const char* kApplicationError = "APPLICATION_ERROR";
    static constexpr const char* kNoAnswer = "HTTP_STATUS_-1";

    /// The answer was not an envelope.
    static Error invalidFormat() { return {kInvalidFormat, "Unknown error occured"}; }
    /// The server refused the call and explains itself in `data`.
    static Error refusal(eng::Value data) { return {kApplicationError, "Error occured", std::move(data)}; }
    /// The answer had another status than 200; -1 when none came.
    static Error httpStatus(long status) { return {"HTTP_STATUS_" + std::to_string(status), "Unknown error occured"}; }

    std::string code;
    std::string message;
    eng::Value value{};
};
