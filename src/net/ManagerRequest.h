#pragma once

// The outcome of a server call as the managers hand it to the screens.

#include <functional>
#include <string>

struct Error;
struct Success;

namespace ManagerRequest {

/// Whether a call worked, with the texts that a screen shows or acts on.
struct Status {
    enum Code : int {
        Ok = 0,
        NoAnswer = 1,
        Failed = 3,  ///< An error reported by the server or the store.
        Unknown = 4, ///< Neither an answer nor an error.
        NotSet = 5,
    };

    bool ok() const { return code == Ok; }

    int code = NotSet;
    std::string title{};
    std::string message{};
    std::string action{};
};

/// A result with its status. The value means something only when the status is ok.
template <typename T>
struct Data {
    T value{};
    Status status{};
};

using StatusCallback = std::function<void(Status)>;

template <typename T>
using DataCallback = std::function<void(Data<T>)>;

/// Turns what a server call's callback was given into a status. `tag` names the call in the log.
Status getStatus(const Success* success, const Error* error, const std::string& tag);

} // namespace ManagerRequest
