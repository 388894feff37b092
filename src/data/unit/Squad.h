#pragma once

#include <array>

/// One of the player's squads. A slot is filled when its id is above 0.
struct Squad {
    static constexpr int kSlotCount = 3;
    static constexpr int kMaxSquads = 5;

    int id = -1; ///< The server's id; -1 while the server has no squad at this order.
    int order = 0;
    std::array<int, kSlotCount> userUnitIds{-1, 0, 0};

    bool operator==(const Squad&) const = default;
};
