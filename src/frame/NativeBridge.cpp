/*
 * Forwards each request to a static Java method on one of two host classes, and turns text results
 * into strings. A call names the class, the method and its JNI signature, followed by the
 * arguments in the signature's order. The class keeps no state of its own, so what is stored here
 * is read back from the host.
 */
#include "frame/NativeBridge.h"

#include "platform/StaticMethods.h"

using platform::callStatic;

namespace {

constexpr const char* kUtil = "com/dunmarek/android/util/Util";
constexpr const char* kUserProperty = "com/dunmarek/android/util/UserProperty";

constexpr const char* kGivesText = "()Ljava/lang/String;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kTakesTextGivesFlag = "(Ljava/lang/String;)Z";

} // namespace

std::string NativeBridge::generateUUID()
{
    return callStatic(kUtil, "getUUID", kGivesText).text();
}

std::string NativeBridge::getNativeUserProperty(const std::string& key, bool /*secure*/)
{
    return callStatic(kUserProperty, "get", "(Ljava/lang/String;)Ljava/lang/String;", {key}).text();
}

void NativeBridge::setNativeUserProperty(const std::string& key, const std::string& value, bool /*secure*/)
{
    callStatic(kUserProperty, "set", kTakesTwoTexts, {key, value});
}

std::string NativeBridge::getUpdateURL()
{
    return callStatic(kUtil, "getUpdateURL", kGivesText).text();
}

void NativeBridge::openURL(const std::string& url)
{
    callStatic(kUtil, "openURL", kTakesText, {url});
}

void NativeBridge::copyTextToClipboard(const std::string& text)
{
    callStatic(kUtil, "copyTextToClipboard", kTakesText, {text});
}

void NativeBridge::openShareApps(const std::string& text)
{
    callStatic(kUtil, "openShareApps", kTakesText, {text});
}

std::string NativeBridge::getSavedUUID()
{
    return callStatic(kUtil, "getSavedUUID", kGivesText).text();
}

std::string NativeBridge::getSavedPassword()
{
    return callStatic(kUtil, "getSavedPassword", kGivesText).text();
}

void NativeBridge::saveUUIDAndPassword(const std::string& uuid, const std::string& password)
{
    callStatic(kUtil, "saveUUIDAndPassword", kTakesTwoTexts, {uuid, password});
}

bool NativeBridge::createDirectory(const std::string& path)
{
    // The signature must name the boolean result even though it is dropped here.
    callStatic(kUtil, "createDirectory", kTakesTextGivesFlag, {path});
    return true;
}

bool NativeBridge::removeDirectory(const std::string& path)
{
    callStatic(kUtil, "removeDirectory", kTakesTextGivesFlag, {path});
    return true;
}

void NativeBridge::registerLocalNotification(const std::string& message, int seconds, int id)
{
    callStatic(kUtil, "registerLocalNotification", "(Ljava/lang/String;II)V", {message, seconds, id});
}

void NativeBridge::cancelAllLocalNotifications(const std::vector<int>& ids)
{
    // The whole list travels as one int array argument.
    callStatic(kUtil, "cancelAllLocalNotifications", "([I)V", {ids});
}

void NativeBridge::detachCurrentThread()
{
    // The desktop host serves any thread without attaching it, so there is nothing to undo.
}
