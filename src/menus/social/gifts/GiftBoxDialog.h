// The popup of one gift: its title, its description and, under that, its reward. It is as high as these need.
#pragma once

#include "frame/popups/Dialog.h"

struct GiftItem;

class GiftBoxDialog : public Dialog {
public:
    static GiftBoxDialog* create();

    using Dialog::setMessage;
    virtual void setMessage(const GiftItem& gift);
    void adjustElementsPos() override;

private:
    void placeReward();

    /// Both are null for a reward without an icon.
    eng::Ref<eng::Layer> rewardIcon_;
    eng::Ref<GameLabel> rewardName_;
};
