/*
 * Checks how an answer becomes a code and texts for the player: 0 for success, 3 for a refusal or
 * an HTTP error, 1 for no connection and 4 for no answer at all.
 */
#include "net/ManagerRequest.h"

#include "tests/net/NetTest.h"

#include <tuple>

namespace {

using AnswerStatus = NetTest;
using eng::ValueMap;

auto fieldsOf(const Success* success, const Error* error)
{
    const ManagerRequest::Status status = ManagerRequest::getStatus(success, error, "test");
    return std::tuple(status.code, status.title, status.message, status.action);
}

TEST_F(AnswerStatus, TakesTheServersTextsOrTheLocalisedDefaults)
{
    // The localised texts differ from their keys, so a result shows whether the table was used.
    folder.write("assets/en.lproj/Localized.strings",
                 "\"SERVER ERROR\" = \"Down\";\n\"server_error\" = \"Try later\";\n\"Error\" = \"Oops\";\n");
    const ValueMap texts{{"title", "T"}, {"message", "M"}, {"action", "A"}};
    const auto ofSuccess = [](const Success& success) { return fieldsOf(&success, nullptr); };
    const auto ofError = [](const Error& error) { return fieldsOf(nullptr, &error); };

    EXPECT_EQ(ofSuccess({texts}), std::tuple(0, "T", "M", "A"));
    EXPECT_EQ(ofSuccess({eng::ValueList{1}}), std::tuple(0, "", "", ""));
    EXPECT_EQ(ofError(Error::refusal(texts)), std::tuple(3, "T", "M", "A"));
    // A title that is not text counts as missing and gets the default; a missing action stays
    // empty.
    EXPECT_EQ(ofError(Error::refusal(ValueMap{{"title", 5}, {"message", "M"}})), std::tuple(3, "Oops", "M", ""));
    EXPECT_EQ(ofError(Error::httpStatus(503)), std::tuple(3, "Oops", "Try later", ""));
    // Without a connection the texts in the value are ignored, even though all three are present.
    EXPECT_EQ(ofError({"HTTP_STATUS_-1", "", texts}), std::tuple(1, "Down", "Try later", ""));
    EXPECT_EQ(fieldsOf(nullptr, nullptr), std::tuple(4, "Error", "unknown error, both success and error is empty", ""));
}

} // namespace
