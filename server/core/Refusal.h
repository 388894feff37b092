#pragma once

#include "server/core/Json.h"

#include <stdexcept>
#include <string>

namespace server {

/// Thrown to turn a request down. Whatever the request had changed is rolled back, and the player is
/// shown the message.
class Refusal : public std::runtime_error {
public:
    /// `action` tells the client what to do next; `extra` holds further members for the answer's data.
    explicit Refusal(const std::string& message, const std::string& action = {}, Json extra = {})
        : std::runtime_error(message), data_(std::move(extra))
    {
        data_.set("title", "Error").set("message", message).set("action", action);
    }

    const Json& data() const { return data_; }

private:
    Json data_;
};

/// Refuses the request with `message` unless the condition holds.
inline void require(bool condition, const char* message, const char* action = "")
{
    if (!condition)
        throw Refusal(message, action);
}

/// The record that a look-up found; refuses the request with `message` when it found none.
template <typename Record>
const Record& required(const Record* record, const char* message)
{
    if (!record)
        throw Refusal(message);
    return *record;
}

} // namespace server
