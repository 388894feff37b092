/*
 * Registers the tracking methods of one Java class so that a call to any of them ends as a line in
 * a local log. A table supplies names and signatures, and the same handler serves every row: it
 * turns the arguments into a JSON list and appends that after the method's name. The handlers
 * share one log and keep it alive between them.
 */
#include "platform/JavaClasses.h"

#include "engine/core/Json.h"
#include "platform/AnalyticsLog.h"
#include "platform/Profile.h"
#include "platform/StaticMethods.h"

namespace platform {

namespace {

struct Report {
    const char* name;
    const char* signature;
};

constexpr Report kReports[] = {
    {"trackScene", "(Ljava/lang/String;)V"},
    {"trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
    {"trackPurchase", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V"},
    {"trackPurchaseStart", "(Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V"},
    {"trackUserTime", "(Ljava/lang/String;JLjava/lang/String;)V"},
    {"setupTracker", "(Z)V"},
    {"startApsalarSession", "(Z)V"},
    {"endApsalarSession", "()V"},
    {"sendApsalarEvent", "(Ljava/lang/String;[Ljava/lang/String;)V"},
    {"sendMIEvent", "(Ljava/lang/String;)V"},
    {"sendMIFunnel", "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;)V"},
};

struct ToValue {
    eng::Value operator()(std::monostate) const { return {}; }

    // Chosen over the template below for int[] and String[], because it is the more specialised of
    // the two.
    template <class Item>
    eng::Value operator()(const std::vector<Item>& items) const
    {
        return eng::ValueList(items.begin(), items.end());
    }

    template <class Scalar>
    eng::Value operator()(const Scalar& scalar) const
    {
        return scalar;
    }
};

std::string describe(const JavaArguments& arguments)
{
    eng::ValueList values;
    for (const auto& argument : arguments)
        values.push_back(std::visit(ToValue(), argument));
    return eng::toJson(values);
}

} // namespace

void registerMarketingTrackerClass(const Profile& profile)
{
    const auto log = std::make_shared<AnalyticsLog>(profile.dataFile("analytics.log"));
    for (const auto& report : kReports) {
        registerStaticMethod("com/dunmarek/android/util/MarketingTracker", report.name, report.signature,
                             [log, report](const JavaArguments& arguments) {
                                 // The inner parentheses come first because two plain C strings,
                                 // the name and the space, cannot be added with +.
                                 log->append(report.name + (" " + describe(arguments)));
                                 return JavaValue();
                             });
    }
}

} // namespace platform
