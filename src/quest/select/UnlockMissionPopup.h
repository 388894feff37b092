#pragma once

#include "data/quest/QuestTypes.h"
#include "frame/popups/Popup.h"

#include <functional>
#include <string>
#include <vector>

class Button;
class GameLabel;

/// Offers to open the morph mines or the XP expeditions for a while, for Prism. Every button closes it.
class UnlockMissionPopup : public Popup {
public:
    using ChoiceHandler = std::function<void(EventType)>;

    static UnlockMissionPopup* create(ChoiceHandler onChoice);
    bool init(ChoiceHandler onChoice);
    /// Shows the present balance, and greys what is already open.
    void open() override;

private:
    struct Offer {
        EventType type;
        eng::Ref<Button> button;
        eng::Ref<GameLabel> priceLabel;
    };

    /// Lays an offer out downwards from `top`, and gives its bottom edge.
    float addOffer(float top, EventType type, const std::string& title, const std::string& text,
                   const std::string& buttonName);
    void choose(EventType type);

    ChoiceHandler onChoice_;
    std::vector<Offer> offers_;
    eng::Ref<Button> closeButton_;
};
