#pragma once

#include "data/unit/UserUnit.h"

#include <string>

/// Another player: a friend, the sender of a friend request or the result of a search.
struct FriendInfo {
    int uid = -1;
    int inviteIdx = -1; ///< The pending friend request, if any.
    std::string name;
    int level = 0;
    UserUnit leaderUnit;
};
