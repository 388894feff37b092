#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// A request's parameters. Every reader refuses the request when its value is missing, malformed or
/// oversized, so handlers only see input of the right shape.
class Params {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static constexpr std::size_t kMaxTextBytes = 256;
    static constexpr std::size_t kMaxListLength = 2000;

    Params() = default;
    Params(std::initializer_list<Values::value_type> values) : values_(values) {}
    explicit Params(Values values) : values_(std::move(values)) {}

    /// Reads a query string or form body. Refuses broken escapes and repeated keys.
    static Params decode(std::string_view form);
    std::string encode() const;

    bool has(std::string_view key) const { return values_.contains(key); }
    /// Well-formed UTF-8, possibly empty.
    const std::string& text(std::string_view key, std::size_t maxBytes = kMaxTextBytes) const;
    int integer(std::string_view key, int lowest = std::numeric_limits<int>::min(),
                int highest = std::numeric_limits<int>::max()) const;
    /// "1" or "0".
    bool flag(std::string_view key) const;
    /// Integers joined with commas; an empty text is an empty list.
    std::vector<int> integers(std::string_view key, std::size_t maxLength = kMaxListLength) const;
    /// Like integers(), but at least one and none twice.
    std::vector<int> distinctIds(std::string_view key, std::size_t maxLength = kMaxListLength) const;

private:
    const std::string& raw(std::string_view key) const;

    Values values_;
};

} // namespace server
