/*
 * Parses a property list with libplist and copies its node tree into a `Value`, with containers
 * calling back into `convert` for their members. The copy shares nothing with the parsed tree,
 * which is freed on return. A file that cannot be read or parsed gives null.
 */
#include "engine/core/Files.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

namespace eng {

namespace {

Value convert(plist_t node);

Value convertArray(plist_t node)
{
    ValueList list;
    for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i)
        list.push_back(convert(plist_array_get_item(node, i)));
    return list;
}

Value convertDictionary(plist_t node)
{
    ValueMap map;
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    // The end shows as a null member. The library allocates the key for the caller, so it is freed
    // once the map has its own copy.
    for (;;) {
        char* key = nullptr;
        plist_t member = nullptr;
        plist_dict_next_item(node, iterator, &key, &member);
        if (!member)
            break;
        map.insert_or_assign(key, convert(member));
        std::free(key);
    }
    std::free(iterator);
    return map;
}

// T follows from the getter passed in; the one for flags writes a byte, hence the comparison with
// 0 in `convert`.
template <class T>
T scalar(plist_t node, void (*get)(plist_t, T*))
{
    T value{};
    get(node, &value);
    return value;
}

Value convert(plist_t node)
{
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN:
        return scalar(node, plist_get_bool_val) != 0;
    case PLIST_UINT:
        // The cast keeps the 64 bits, so values from 2^63 up come out negative.
        return static_cast<std::int64_t>(scalar(node, plist_get_uint_val));
    case PLIST_REAL:
        return scalar(node, plist_get_real_val);
    case PLIST_STRING:
        return plist_get_string_ptr(node, nullptr);
    case PLIST_ARRAY:
        return convertArray(node);
    case PLIST_DICT:
        return convertDictionary(node);
    default:
        return {};
    }
}

} // namespace

Value Files::readPropertyList(const std::string& name)
{
    const auto bytes = read(name);
    if (!bytes)
        return {};
    plist_t root = nullptr;
    plist_from_memory(bytes->data(), static_cast<std::uint32_t>(bytes->size()), &root);
    // Frees the tree even if the conversion throws.
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    return root ? convert(root) : Value();
}

} // namespace eng
