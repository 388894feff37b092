/*
 * Wraps a manager's callbacks into the single callback that a request takes. The success or error
 * becomes a status, a success is applied, and the status is reported last, so onDone already sees
 * the manager's new data. answerWithValue runs through answerWithStatus and keeps the same order.
 */
#include "data/Answers.h"

#include <memory>
#include <utility>

using ManagerRequest::Status;

ServerCallback answerWithStatus(std::string tag, ApplyAnswer apply, ManagerRequest::StatusCallback onDone)
{
    return
        [tag = std::move(tag), apply = std::move(apply), onDone = std::move(onDone)](Success* success, Error* error) {
            const Status status = ManagerRequest::getStatus(success, error, tag);
            if (status.ok() && apply)
                apply(success->value);
            if (onDone)
                onDone(status);
        };
}

ServerCallback answerWithValue(std::string tag, ApplyAnswer apply, ManagerRequest::DataCallback<eng::Value> onDone)
{
    return
        [tag = std::move(tag), apply = std::move(apply), onDone = std::move(onDone)](Success* success, Error* error) {
            // Capturing by reference works because report is used up within this call.
            const auto report = [&](const Status& status) {
                if (onDone)
                    onDone({status.ok() ? success->value : eng::Value(), status});
            };
            answerWithStatus(tag, apply, report)(success, error);
        };
}

Status statusOfImmediate(const std::function<void(ManagerRequest::StatusCallback)>& send)
{
    // Shared, because an answer that is put off arrives after this function has returned.
    const auto result = std::make_shared<Status>();
    send([result](Status status) { *result = std::move(status); });
    // This copy is what the caller keeps; a later answer changes only the shared status.
    return *result;
}
