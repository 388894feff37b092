// The line to the app's Java side: static methods, looked up by class, name and type signature.
//
//     callStatic(userProperty, "get", "(Ljava/lang/String;)Ljava/lang/String;", {key}).text()
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// An argument or a result: void, Z, I, J, F, String, int[] or String[].
struct JavaValue : std::variant<std::monostate, bool, int, std::int64_t, float, std::string, std::vector<int>,
                                std::vector<std::string>> {
    using variant::variant;

    /// Empty unless the value is a text.
    std::string text() const;
};

using JavaArguments = std::vector<JavaValue>;
using StaticMethod = std::function<JavaValue(const JavaArguments&)>;

/// Calls a method on the calling thread, whichever that is; threads need no attaching or detaching here. Does nothing
/// and gives void when there is no such method. Arguments that contradict the signature throw std::logic_error.
JavaValue callStatic(std::string_view className, std::string_view name, std::string_view signature,
                     const JavaArguments& arguments = {});

/// Adds a method, or replaces the one of the same class, name and signature.
void registerStaticMethod(std::string_view className, std::string_view name, std::string_view signature,
                          StaticMethod method);
void clearStaticMethods();

} // namespace platform
