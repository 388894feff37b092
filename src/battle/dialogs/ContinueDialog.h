// Offers a fallen squad the paid continue, and shows the power-ups that come with it.
#pragma once

#include "data/battle/FieldModels.h"
#include "frame/popups/Dialog.h"

class ContinueDialog : public Dialog {
public:
    /// In Prism.
    static constexpr int kPrice = 5;

    static ContinueDialog* create(const std::vector<PowerUpModel>& powerUps, int balance);
    bool init(const std::vector<PowerUpModel>& powerUps, int balance);

    /// Either choice stops the countdown and makes both buttons inactive.
    Callback onContinue;
    Callback onQuit;

    /// Makes the buttons active again after a failed payment.
    void allowChoice();
    /// Co-op: gives the player ten seconds to choose.
    void countDown(Callback onTimeOut);

private:
    void addPowerUps(const std::vector<PowerUpModel>& powerUps);
    void addButtons();
    void captionContinueButton();
    void choose(const Callback& choice);

    int balance_ = 0;
    eng::Ref<Button> quit_;
    eng::Ref<Button> continue_;
    eng::Ref<GameLabel> countDown_;
};
