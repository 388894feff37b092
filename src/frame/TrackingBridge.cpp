/*
 * Passes each tracking call on to a static method of one Java class. Each function supplies the
 * Java method's name, its JNI signature and the arguments, and `callTracker` adds the class name.
 * No state is kept here and no result comes back. The C++ compiler cannot check the signature
 * texts, so a change to a Java method must be repeated here by hand.
 */
#include "frame/TrackingBridge.h"

#include "platform/StaticMethods.h"

#include <cstdint>
#include <vector>

namespace {

// The signature lists the parameter types in brackets and then the result: "(Z)V" takes a boolean
// and returns nothing. `arguments` must follow the same order and types.
void callTracker(const char* method, const char* signature, const platform::JavaArguments& arguments = {})
{
    platform::callStatic("com/dunmarek/android/util/MarketingTracker", method, signature, arguments);
}

} // namespace

void TrackingBridge::initialSetup(bool enabled)
{
    callTracker("setupTracker", "(Z)V", {enabled});
}

void TrackingBridge::setSceneName(const std::string& name)
{
    callTracker("trackScene", "(Ljava/lang/String;)V", {name});
}

void TrackingBridge::setEvent(const std::string& category, const std::string& action, const std::string& label,
                              int value)
{
    // Three strings and then `I`, a 32-bit Java int.
    callTracker("trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                {category, action, label, value});
}

void TrackingBridge::setPurchase(const std::string& transactionId, const std::string& productId,
                                 const std::string& name, float price, const std::string& currency)
{
    // The `F` before the last string is the price, passed as a Java float.
    callTracker("trackPurchase", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V",
                {transactionId, productId, name, price, currency});
}

void TrackingBridge::setPurchaseStart(const std::string& productId, const std::string& name, float price,
                                      const std::string& currency)
{
    callTracker("trackPurchaseStart", "(Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V",
                {productId, name, price, currency});
}

void TrackingBridge::setUserTime(const std::string& category, int milliseconds, const std::string& label)
{
    // `J` is a 64-bit Java long, so the `int` is widened explicitly to match it.
    callTracker("trackUserTime", "(Ljava/lang/String;JLjava/lang/String;)V",
                {category, std::int64_t{milliseconds}, label});
}

void TrackingBridge::startApsalarSession(bool flag)
{
    callTracker("startApsalarSession", "(Z)V", {flag});
}

void TrackingBridge::endApsalarSession()
{
    callTracker("endApsalarSession", "()V");
}

void TrackingBridge::sendApsalarEvent(const std::string& name, const std::map<std::string, std::string>& attributes)
{
    // Flattens the map into one list with each key directly before its value: {a: 1, b: 2} becomes
    // a, 1, b, 2. The map's order sorts the pairs by key, and an empty map gives an empty list.
    std::vector<std::string> keysAndValues;
    for (const auto& [key, value] : attributes) {
        keysAndValues.push_back(key);
        keysAndValues.push_back(value);
    }
    // `[Ljava/lang/String;` stands for a Java array of strings.
    callTracker("sendApsalarEvent", "(Ljava/lang/String;[Ljava/lang/String;)V", {name, keysAndValues});
}

void TrackingBridge::sendMIEvent(const std::string& name)
{
    callTracker("sendMIEvent", "(Ljava/lang/String;)V", {name});
}

void TrackingBridge::sendMIFunnel(const std::string& funnel, int step, const std::string& stepName,
                                  const std::string& stepValue)
{
    callTracker("sendMIFunnel", "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V",
                {funnel, step, stepName, stepValue});
}
