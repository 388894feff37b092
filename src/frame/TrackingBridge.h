/*
 * Declares the static calls that carry analytics data to the host. They hold no state and return
 * nothing, so a caller learns nothing here about whether a report arrived.
 */
#pragma once

#include <map>
#include <string>

/// The game's line to the host's analytics service. `TrackingManager` decides what is reported.
class TrackingBridge {
public:
    static void initialSetup(bool enabled);
    static void setSceneName(const std::string& name);
    static void setEvent(const std::string& category, const std::string& action, const std::string& label, int value);
    static void setPurchase(const std::string& transactionId, const std::string& productId, const std::string& name,
                            float price, const std::string& currency);
    // Takes the same product details as `setPurchase`, but no transaction id.
    static void setPurchaseStart(const std::string& productId, const std::string& name, float price,
                                 const std::string& currency);
    // An `int` of milliseconds reaches about 24.8 days.
    static void setUserTime(const std::string& category, int milliseconds, const std::string& label);

    static void startApsalarSession(bool flag);
    static void endApsalarSession();
    // Attributes are sent in key order, not in the order they were added.
    static void sendApsalarEvent(const std::string& name, const std::map<std::string, std::string>& attributes);

    static void sendMIEvent(const std::string& name);
    static void sendMIFunnel(const std::string& funnel, int step, const std::string& stepName,
                             const std::string& stepValue);
};
