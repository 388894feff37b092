/*
 * Answers the static get and set calls of one Java class from a JSON file in the profile, so that
 * string properties are kept by name.
 */
#include "platform/JavaClasses.h"

#include "engine/core/KeyValueStore.h"
#include "platform/Profile.h"
#include "platform/StaticMethods.h"

namespace platform {

void registerUserPropertyClass(const Profile& profile)
{
    constexpr const char* className = "com/dunmarek/android/util/UserProperty";
    // The account's uuid is among the properties.
    const auto properties =
        std::make_shared<eng::KeyValueStore>(profile.dataFile("user_properties.json"), eng::FileAccess::OwnerOnly);

    // Both handlers capture the shared pointer by value, so the store lives on after this function
    // returns and the two work on the same data.
    registerStaticMethod(className, "get", "(Ljava/lang/String;)Ljava/lang/String;",
                         [properties](const JavaArguments& args) { return properties->getString(args[0].text()); });
    registerStaticMethod(className, "set", "(Ljava/lang/String;Ljava/lang/String;)V",
                         [properties](const JavaArguments& args) {
                             properties->setString(args[0].text(), args[1].text());
                             return JavaValue();
                         });
}

} // namespace platform
