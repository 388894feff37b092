#pragma once

#include <string>
#include <vector>

/// The game's line to the host's device services and user properties. Callable from any thread.
class NativeBridge {
public:
    static std::string generateUUID();

    /// Empty when nothing is stored. The host keeps all properties alike, whatever `secure` says.
    static std::string getNativeUserProperty(const std::string& key, bool secure = false);
    static void setNativeUserProperty(const std::string& key, const std::string& value, bool secure = false);

    /// The store page that the forced-update popup leads to.
    static std::string getUpdateURL();
    static void openURL(const std::string& url);
    static void copyTextToClipboard(const std::string& text);
    static void openShareApps(const std::string& text);

    /// The identity in the host's account store; empty when there is none.
    static std::string getSavedUUID();
    static std::string getSavedPassword();
    static void saveUUIDAndPassword(const std::string& uuid, const std::string& password);

    /// Creates missing parents too. Always true: a failure shows when the folder is used.
    static bool createDirectory(const std::string& path);
    /// Deletes the contents too. Always true.
    static bool removeDirectory(const std::string& path);

    static void registerLocalNotification(const std::string& message, int seconds, int id);
    static void cancelAllLocalNotifications(const std::vector<int>& ids);

    /// The last step of every worker thread that may have used the bridge.
    static void detachCurrentThread();
};
