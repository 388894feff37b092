/*
 * Keeps a process-wide table of functions that stand in for Java static methods and calls them by
 * name. Class, method and signature are joined into one key, so overloads are separate entries. A
 * mutex guards the table but is not held while a method runs.
 */
#include "platform/StaticMethods.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace platform {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, StaticMethod> methods;
};

Registry& registry()
{
    // Never destroyed, so calls made while the process ends still find a live table.
    static auto* instance = new Registry;
    return *instance;
}

std::string fullName(std::string_view className, std::string_view name, std::string_view signature)
{
    return std::string(className).append(".").append(name).append(signature);
}

StaticMethod findMethod(const std::string& name)
{
    const std::lock_guard lock(registry().mutex);
    const auto found = registry().methods.find(name);
    // Returns a copy, so the method may itself use the registry without deadlock, and clearing the
    // table does not destroy it mid-call.
    return found == registry().methods.end() ? nullptr : found->second;
}

/// The part of a signature that these arguments stand for, such as "(I[I)".
std::string parameterList(const JavaArguments& arguments)
{
    // In the order of JavaValue's alternatives.
    constexpr const char* codes[] = {"V", "Z", "I", "J", "F", "Ljava/lang/String;", "[I", "[Ljava/lang/String;"};
    // A text and an int give "(Ljava/lang/String;I)".
    std::string list = "(";
    for (const auto& argument : arguments)
        list += codes[argument.index()];
    return list + ")";
}

} // namespace

std::string JavaValue::text() const
{
    const auto* held = std::get_if<std::string>(this);
    return held ? *held : "";
}

JavaValue callStatic(std::string_view className, std::string_view name, std::string_view signature,
                     const JavaArguments& arguments)
{
    const auto methodName = fullName(className, name, signature);
    const auto method = findMethod(methodName);
    if (!method)
        return {};
    // The closing parenthesis is part of the prefix, so too few arguments fail as well; the result
    // type after it is not compared.
    if (!signature.starts_with(parameterList(arguments)))
        throw std::logic_error(methodName + " was called with " + parameterList(arguments));
    return method(arguments);
}

void registerStaticMethod(std::string_view className, std::string_view name, std::string_view signature,
                          StaticMethod method)
{
    const std::lock_guard lock(registry().mutex);
    registry().methods[fullName(className, name, signature)] = std::move(method);
}

void clearStaticMethods()
{
    const std::lock_guard lock(registry().mutex);
    registry().methods.clear();
}

} // namespace platform
