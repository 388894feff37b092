#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Reads a portable binary archive that may be damaged or hostile. cereal's own reader allocates whatever a size tag
/// asks for; this one throws `cereal::Exception` when a tag promises more than the remaining bytes can hold.
class BoundedInputArchive : public cereal::InputArchive<BoundedInputArchive, cereal::AllowEmptyClassElision> {
public:
    explicit BoundedInputArchive(std::string_view bytes)
        : InputArchive(this), stream_(std::string(bytes)), portable_(stream_)
    {
    }

    std::size_t bytesLeft() const { return stream_.view().size() - position(); }

    /// Reads a run of numbers of `ValueSize` bytes each, in this machine's byte order.
    template <std::size_t ValueSize>
    void loadBinary(void* data, std::size_t size)
    {
        portable_.loadBinary<ValueSize>(data, static_cast<std::streamsize>(size));
    }

private:
    std::size_t position() const
    {
        return static_cast<std::size_t>(stream_.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
    }

    std::istringstream stream_;
    cereal::PortableBinaryInputArchive portable_;
};

template <class T>
requires std::is_arithmetic_v<T>
void load(BoundedInputArchive& archive, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        // A bool that holds anything but 0 or 1 has undefined behaviour.
        std::uint8_t byte = 0;
        archive(byte);
        value = byte != 0;
    } else {
        archive.loadBinary<sizeof(T)>(&value, sizeof(T));
    }
}

template <class T>
void load(BoundedInputArchive& archive, cereal::NameValuePair<T>& pair)
{
    archive(pair.value);
}

template <class T>
void load(BoundedInputArchive& archive, cereal::BinaryData<T>& run)
{
    archive.loadBinary<sizeof(std::remove_pointer_t<std::remove_reference_t<T>>)>(run.data, run.size);
}

template <class T>
void load(BoundedInputArchive& archive, cereal::SizeTag<T>& tag)
{
    archive(tag.size);
    if (tag.size > archive.bytesLeft())
        throw cereal::Exception("A size tag promises more than the archive holds");
}

/// A record may be far larger in memory than one byte, so a list grows only as its elements are really read.
template <class T>
requires(!std::is_same_v<T, bool>) void load(BoundedInputArchive& archive, std::vector<T>& list)
{
    cereal::size_type size = 0;
    archive(cereal::make_size_tag(size));
    list.clear();
    while (list.size() < size)
        archive(list.emplace_back());
}

CEREAL_REGISTER_ARCHIVE(BoundedInputArchive)

/// cereal checks each reader against its writer.
template <>
struct cereal::traits::detail::get_output_from_input<BoundedInputArchive> {
    using type = cereal::PortableBinaryOutputArchive;
};
