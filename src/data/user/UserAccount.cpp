// The account's identity, and the two requests that present it. Neither the uuid nor the password is ever logged.

#include "data/user/UserManager.h"

#include "data/Answers.h"
#include "data/tracking/TrackingManager.h"
#include "frame/NativeBridge.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"

using namespace eng;
using ManagerRequest::Data;
using ManagerRequest::DataCallback;
using ManagerRequest::Status;

namespace {

constexpr const char* kUuidProperty = "uuid";
/// Only older installations have it; the password now lives in the account store alone.
constexpr const char* kPasswordProperty = "uupw";

// Both halves have to match; a store with the right uuid but another password does not count.
bool accountStoreHolds(const UserData& user)
{
    return NativeBridge::getSavedUUID() == user.uuid && NativeBridge::getSavedPassword() == user.uupw;
}

void trackAccountEvent(const std::string& action, const Status& status)
{
    trackingManager().trackEvent(TrackingManager::CATEGORY_ACCOUNT, action,
                                 status.ok() ? TrackingManager::LABEL_SUCCESS : TrackingManager::LABEL_FAIL, 0);
}

UpdateInfo readUpdateInfo(const Success* success, const Error* error)
{
    UpdateInfo info;
    // A failed request can carry a value too. With neither success nor error the value is empty,
    // and the info keeps its defaults.
    const Value answer = success ? success->value : error ? error->value : Value();
    // Read from failures as well as successes, so a login that was refused can still say which
    // version action is wanted.
    if (answer.has("version_action")) {
        info.versionAction = answer["version_action"].asString();
        Util::log("Version action detected: " + info.versionAction);
    }
    // The message is taken only together with an update address, so info.message stays at its
    // default when a successful answer has a message but no address.
    if (success && !answer["update_url"].asString().empty()) {
        info.message = answer["message"].asString();
        info.updateUrl = answer["update_url"].asString();
    }
    return info;
}

} // namespace

// Brings the uuid and password back from two places, the user properties and the account store.
// The uuid property leads if it is set; otherwise the store supplies both, and the property is
// filled from it.
void UserManager::restoreIdentity()
{
    userData_.uuid = NativeBridge::getNativeUserProperty(kUuidProperty);
    userData_.uupw = NativeBridge::getSavedPassword();
    const std::string oldPassword = NativeBridge::getNativeUserProperty(kPasswordProperty);

    if (userData_.uuid.empty()) {
        userData_.uuid = NativeBridge::getSavedUUID();
        NativeBridge::setNativeUserProperty(kUuidProperty, userData_.uuid);
    } else {
        // With a uuid in the properties, a password kept beside it takes precedence over the one
        // read from the store.
        if (!oldPassword.empty())
            userData_.uupw = oldPassword;
        // Writes only when the store differs, which also moves an old password into it.
        if (!accountStoreHolds(userData_))
            NativeBridge::saveUUIDAndPassword(userData_.uuid, userData_.uupw);
    }

    // Reading back first, so that a store that failed to save never costs the only copy.
    if (!oldPassword.empty() && accountStoreHolds(userData_))
        NativeBridge::setNativeUserProperty(kPasswordProperty, "");
}

// Changes the identity in memory only. It lasts beyond this run once saveAuthProperties has stored
// it.
void UserManager::createUUID()
{
    userData_.uuid = NativeBridge::generateUUID();
    userData_.uupw = Util::getUUPW();
}

// The three parts are joined without separators, and their order is part of the signature.
std::string UserManager::createSignature(const std::string& uuid, const std::string& password, const std::string& key)
{
    return Util::generateSha1(uuid + password + key);
}

// The password goes to the account store alone; the uuid goes to both places, because
// restoreIdentity looks at the property first.
void UserManager::saveAuthProperties()
{
    NativeBridge::setNativeUserProperty(kUuidProperty, userData_.uuid);
    NativeBridge::saveUUIDAndPassword(userData_.uuid, userData_.uupw);
}

// All three places have to be emptied. If the store kept its values, restoreIdentity would find
// the uuid property empty and bring the old account back.
void UserManager::clearAuthProperties()
{
    NativeBridge::setNativeUserProperty(kUuidProperty, "");
    NativeBridge::setNativeUserProperty(kPasswordProperty, "");
    NativeBridge::saveUUIDAndPassword("", "");
}

void UserManager::logIn(DataCallback<UpdateInfo> onLogIn)
{
    // The tag is captured here because __PRETTY_FUNCTION__ inside the lambda would name the
    // lambda's call operator instead of logIn.
    NetworkRequest::loginSync([onLogIn, tag = __PRETTY_FUNCTION__](Success* success, Error* error) {
        const Status status = ManagerRequest::getStatus(success, error, tag);
        const UpdateInfo info = readUpdateInfo(success, error);
        trackAccountEvent(TrackingManager::ACTION_ACCOUNT_LOGIN, status);
        // Called after failures too, with whatever update info the answer held, so the receiver
        // has to look at the status.
        onLogIn({info, status});
    });
}

// Sends the identity it is given and does not store it in userData_ or the properties.
void UserManager::createAccount(const std::string& uuid, const std::string& uupw, const std::string& name,
                                int leaderUnitId, DataCallback<Value> onCreated)
{
    // The new account has a tutorial of its own to finish, whatever an earlier one on this device did.
    const auto apply = [](const Value&) { forgetFinishedTutorial(); };
    // Records the registration as a success or a failure before the caller hears of it.
    const auto report = [onCreated](const Data<Value>& answer) {
        trackAccountEvent(TrackingManager::ACTION_ACCOUNT_REGISTER, answer.status);
        onCreated(answer);
    };
    NetworkRequest::createAccount(uuid, uupw, name, leaderUnitId, answerWithValue("create_account", apply, report));
}
