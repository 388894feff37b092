#pragma once

#include "frame/widgets/Carousel.h"

class SquadLayer;

/// The carousel of the player's five squads.
class SquadCarousel : public Carousel {
public:
    static SquadCarousel* create();
    bool init() override;
    void onExit() override;

    /// Null while no page is shown.
    SquadLayer* getCurrentPage() const;
    void removeBubble();

protected:
    eng::Node* createCurrentNode(int index) override;
};
