#pragma once

#include "engine/scene/Layer.h"

#include <string>

class Bar;
class Button;
class CountDownTimer;
class GameLabel;
struct UserData;

/// The bar at the top of the menu screens: the player's name, level, experience, balances and energy, and the way to
/// the shop.
class Header : public eng::Layer {
public:
    static Header* create();
    bool init();

    void onEnter() override;
    void onExit() override;

    /// Adds the energy regained so far and shows the player's data.
    void refreshData();

    /// The player's name, not the node's.
    void setName(const std::string& name);
    void setLevel(int level);
    void setCurrency(int currency);
    void setCredits(int credits);
    void setExp(const UserData& data);
    void setStamina(int current, int maximum);

    void setupStaminaTimer();
    void updateStaminaTimer();

private:
    void addShopButton();
    void addBalances();
    void addStamina();
    void addProgress();
    void openShop();

    eng::Ref<GameLabel> nameLabel;
    eng::Ref<GameLabel> currencyLabel;
    eng::Ref<GameLabel> creditsLabel;
    eng::Ref<GameLabel> levelLabel;
    eng::Ref<GameLabel> experienceLabel;
    eng::Ref<Bar> experienceBar;
    eng::Ref<GameLabel> staminaLabel;
    eng::Ref<GameLabel> staminaMaxLabel;
    eng::Ref<Bar> staminaBar;
    eng::Ref<CountDownTimer> staminaTimer;
    eng::Ref<Button> shopButton;
};
