#pragma once

// What every manager does with a server's answer: make a status of it, apply it if it is a success, and call back once.

#include "engine/core/Value.h"
#include "net/ApiTypes.h"
#include "net/ManagerRequest.h"

#include <functional>
#include <string>

/// Takes the records of a successful answer into a manager.
using ApplyAnswer = std::function<void(const eng::Value& answer)>;

/// Hands the status to `onDone`. `tag` names the call in the log; `apply` and `onDone` may be empty.
ServerCallback answerWithStatus(std::string tag, ApplyAnswer apply, ManagerRequest::StatusCallback onDone);

/// The same, and `onDone` also gets the answer itself: null on failure.
ServerCallback answerWithValue(std::string tag, ApplyAnswer apply, ManagerRequest::DataCallback<eng::Value> onDone);

/// The status of an immediate request, which `send` makes with the callback it is given. It is `NotSet` when the
/// answer is put off because the session had expired.
ManagerRequest::Status statusOfImmediate(const std::function<void(ManagerRequest::StatusCallback)>& send);
