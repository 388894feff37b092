/*
 * Condenses the two pointers of a server callback into one Status and logs it under the tag. An
 * error outranks a success when both are given, and with neither the code is Unknown. An empty
 * title or message is filled in for failures but left empty for successes.
 */
#include "net/ManagerRequest.h"

#include "frame/Util.h"
#include "net/Error.h"
#include "net/Success.h"

namespace ManagerRequest {
namespace {

std::string textOf(const eng::Value& answer, const std::string& key)
{
    // A member that is not text, such as a number, counts as empty.
    return answer[key].isString() ? answer[key].asString() : std::string();
}

Status withTexts(int code, const eng::Value& answer)
{
    return {code, textOf(answer, "title"), textOf(answer, "message"), textOf(answer, "action")};
}

Status failureOf(const Error& error, const eng::Value& answer)
{
    if (error.code == Error::kNoAnswer)
        return {Status::NoAnswer, Util::LS("SERVER ERROR"), Util::LS("server_error")};

    Status status = withTexts(Status::Failed, answer);
    // Logged before the defaults go in, so that the log shows what the server itself said.
    Util::log(error.message + ", server message: " + status.message, true);
    if (status.title.empty())
        status.title = Util::LS("Error");
    if (status.message.empty())
        status.message = Util::LS("server_error");
    return status;
}

} // namespace

Status getStatus(const Success* success, const Error* error, const std::string& tag)
{
    const std::string heading = "------------ " + tag;
    if (error) {
        // If a map came along as success, its texts are preferred to those carried by the error.
        const Status status = failureOf(*error, success && success->value.isMap() ? success->value : error->value);
        Util::log(heading + " error code: " + error->code + " request error: " + status.message +
                      " action: " + status.action,
                  false);
        return status;
    }
    if (success) {
        const Status status = withTexts(Status::Ok, success->value);
        Util::log(heading + " request success: " + status.message + " action: " + status.action, true);
        return status;
    }
    const Status status{Status::Unknown, "Error", "unknown error, both success and error is empty"};
    Util::log(heading + " request error unknown: " + status.message, true);
    return status;
}

} // namespace ManagerRequest
