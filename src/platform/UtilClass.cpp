/*
 * Registers native handlers for the static methods of one Java class, each under a name and a JNI
 * signature. registerUtilClass goes through four groups in turn: the account, folders, links and
 * sharing, and notifications. The handlers run long after that call, so they keep what they need
 * by shared pointer: the account group shares one store, and the other groups share the desktop or
 * the notifications. Arguments are read by position, in the order that the signature gives, and a
 * void method answers with an empty JavaValue.
 */
#include "platform/JavaClasses.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "platform/Desktop.h"
#include "platform/LocalNotifications.h"
#include "platform/Profile.h"
#include "platform/Settings.h"
#include "platform/StaticMethods.h"

#include <Poco/String.h>
#include <Poco/UUIDGenerator.h>

#include <algorithm>
#include <filesystem>

namespace platform {

namespace {

// In a JNI signature the parameters stand in brackets and the result follows: here no parameter to
// String, String to void, and String to boolean.
constexpr const char* kGivesText = "()Ljava/lang/String;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kTakesPath = "(Ljava/lang/String;)Z";

void define(std::string_view name, std::string_view signature, StaticMethod method)
{
    registerStaticMethod("com/dunmarek/android/util/Util", name, signature, std::move(method));
}

/// Links come from the server, and the desktop would just as readily open a local file or another program's scheme.
bool isWebOrMailLink(const std::string& url)
{
    const auto lower = Poco::toLower(url);
    // One byte below 32, such as a tab or a line break, rejects the whole link. The parameter is
    // unsigned because bytes above 127, as in UTF-8 text, could otherwise be negative and count as
    // controls.
    const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
    return !hasControls &&
           (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:"));
}

void defineAccount(const Profile& profile)
{
    const auto account =
        std::make_shared<eng::KeyValueStore>(profile.dataFile("account.json"), eng::FileAccess::OwnerOnly);
    // Makes a new random UUID on each call and stores nothing; it is kept only when the Java side
    // hands it to saveUUIDAndPassword.
    define("getUUID", kGivesText, [](const JavaArguments&) { return Poco::UUIDGenerator().createRandom().toString(); });
    define("getSavedUUID", kGivesText, [account](const JavaArguments&) { return account->getString("uuid"); });
    define("getSavedPassword", kGivesText, [account](const JavaArguments&) { return account->getString("password"); });
    define("saveUUIDAndPassword", "(Ljava/lang/String;Ljava/lang/String;)V", [account](const JavaArguments& args) {
        account->setAll({{"uuid", args[0].text()}, {"password", args[1].text()}});
        return JavaValue();
    });
}

void defineFolders()
{
    define("createDirectory", kTakesPath, [](const JavaArguments& args) {
        std::error_code error;
        // Missing parents are made as well, and a directory that is already there is no error, so
        // that answers true. The error_code overload reports a failed file operation without
        // throwing through the Java call.
        std::filesystem::create_directories(args[0].text(), error);
        return !error;
    });
    define("removeDirectory", kTakesPath, [](const JavaArguments& args) {
        std::error_code error;
        // Deletes the directory with everything in it. A path that does not exist is no error, so
        // removing twice answers true both times.
        std::filesystem::remove_all(args[0].text(), error);
        return !error;
    });
}

void defineLinksAndSharing(const std::shared_ptr<Desktop>& desktop)
{
    define("getUpdateURL", kGivesText,
           [](const JavaArguments&) { return "https://" + Settings::current().staticHost + "/"; });
    define("openURL", kTakesText, [desktop](const JavaArguments& args) {
        // The method is void, so the Java caller is not told of a refusal; it shows only in the
        // log.
        if (isWebOrMailLink(args[0].text()))
            desktop->openUrl(args[0].text());
        else
            eng::log("Refused to open a link that is neither a web nor a mail address");
        return JavaValue();
    });

    const auto copy = [desktop](const JavaArguments& args) {
        desktop->setClipboard(args[0].text());
        return JavaValue();
    };
    define("copyTextToClipboard", kTakesText, copy);
    // A desktop has no share sheet.
    define("openShareApps", kTakesText, copy);
}

void defineNotifications(const std::shared_ptr<LocalNotifications>& notifications)
{
    define("registerLocalNotification", "(Ljava/lang/String;II)V", [notifications](const JavaArguments& args) {
        notifications->schedule(args[0].text(), std::get<int>(args[1]), std::get<int>(args[2]));
        return JavaValue();
    });
    // Despite the "All" in its name, this passes on just the numbers in the int array that the
    // caller gives, for which "[I" is the JNI notation.
    define("cancelAllLocalNotifications", "([I)V", [notifications](const JavaArguments& args) {
        notifications->cancel(std::get<std::vector<int>>(args[0]));
        return JavaValue();
    });
}

} // namespace

void registerUtilClass(const Profile& profile, std::shared_ptr<Desktop> desktop,
                       std::shared_ptr<LocalNotifications> notifications)
{
    defineAccount(profile);
    defineFolders();
    defineLinksAndSharing(desktop);
    defineNotifications(notifications);
}

} // namespace platform
