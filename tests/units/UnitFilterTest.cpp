/*
 * Checks the stored form of the filter byte by byte, and how taps on its elements affect each
 * other.
 */
#include "units/list/UnitFilter.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

/// Sorted by attack, showing Fire and Water.
const std::string kStored = "\1"
                            "\2\0\0\0"
                            "\6\0\0\0\0\0\0\0"
                            "\0\0\0\0\0"
                            "\1\0\0\0\1"
                            "\2\0\0\0\1"
                            "\3\0\0\0\0"
                            "\4\0\0\0\0"
                            "\5\0\0\0\0"s;

// Starts from the default filter, which shows all elements through their common entry, so the
// first tap on a single element also switches that entry off.
UnitFilter afterTaps(std::initializer_list<Element> taps)
{
    UnitFilter filter;
    for (const Element element : taps)
        filter.toggle(element);
    return filter;
}

} // namespace

TEST(UnitFilter, IsStoredInFortyThreeBytes)
{
    // Tapped in the reverse of the stored order, which must make no difference.
    UnitFilter filter = afterTaps({Element::Water, Element::Fire});
    filter.sortKey = UnitSortKey::ATTACK;
    EXPECT_EQ(filter.encode(), kStored);
    EXPECT_EQ(UnitFilter::decode(kStored), filter);
}

TEST(UnitFilter, RefusesShortAndOutOfRangeFiles)
{
    for (std::size_t length = 0; length < kStored.size(); ++length)
        EXPECT_FALSE(UnitFilter::decode(kStored.substr(0, length))) << length;

    // The sort key twice, the count twice, an unknown and a repeated element, and a flag.
    const std::pair<int, char> damages[] = {{1, 11}, {4, -1}, {5, 5}, {12, 127}, {38, 6}, {38, 4}, {17, 2}};
    // Numbers are little-endian: four bytes of sort key at 1, eight of count at 5, then from 13
    // six entries of a four-byte element and a flag. Offset 38 is thus the last element, 5, where
    // a 4 repeats the one before it, and 17 is the flag of the first entry.
    for (const auto& [offset, byte] : damages) {
        std::string damaged = kStored;
        damaged[offset] = byte;
        EXPECT_FALSE(UnitFilter::decode(damaged)) << offset;
    }
}

TEST(UnitFilter, TheEntryForAllElementsAndTheSingleOnesExcludeEachOther)
{
    using enum Element;
    EXPECT_FALSE(afterTaps({Fire}).showsAllElements());
    EXPECT_TRUE(afterTaps({Fire, Fire}).showsNoElement());
    EXPECT_TRUE(afterTaps({UnitFilter::kAllElements}).showsNoElement());
    EXPECT_EQ(afterTaps({Fire, Light, UnitFilter::kAllElements}), UnitFilter());

    // Five single elements show the same as the common entry, and simplify() turns them into it,
    // which makes the filter equal to the default.
    UnitFilter all = afterTaps({Fire, Water, Earth, Light, Shadow});
    EXPECT_TRUE(all.showsAllElements());
    all.simplify();
    EXPECT_EQ(all, UnitFilter());
}
