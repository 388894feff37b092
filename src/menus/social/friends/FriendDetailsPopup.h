// A friend's name and leader unit, with CLOSE and UNFRIEND.
#pragma once

#include "frame/popups/Popup.h"

struct FriendInfo;

class FriendDetailsPopup : public Popup {
public:
    /// `onUnfriend` runs once the popup has begun to close.
    static FriendDetailsPopup* create(const FriendInfo& player, Callback onUnfriend);
    bool init(const FriendInfo& player, Callback onUnfriend);
};
