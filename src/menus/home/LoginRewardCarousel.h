// The seven days of the week of consecutive log-ins, each with its rewards, on a ring.
#pragma once

#include "frame/widgets/Carousel3D.h"

class LoginRewardCarousel : public Carousel3D {
public:
    static LoginRewardCarousel* create();
    bool init() override;

protected:
    eng::Node* createCurrentNode(int index) override;
    void setupNodeInfos() override;
    void setListener() override;
};
