#pragma once

#include "frame/popups/Popup.h"

#include <string>

class Bar;
class GameLabel;

/// Celebrates a rise of the player's level: the experience meter fills once for each level gained, whose number then
/// flies into it, and the rows below count up what the new levels bring.
class LevelUpPopup : public Popup {
public:
    enum class StatType { Energy = 0, Friends = 1 };

    /// Each experience is that gathered within its level.
    static LevelUpPopup* create(int oldLevel, int newLevel, int oldExp, int newExp);
    bool init(int oldLevel, int newLevel, int oldExp, int newExp);

    void open() override;
    void onExit() override;

private:
    // Building (LevelUpPopupLayout.cpp)
    void setupPopup();
    eng::Node* createXpBar(int level, int exp, int required);
    eng::Node* createStatRow(const std::string& picture, const std::string& text, int value, StatType which);
    void showExp(int exp, int required);

    // The animation (LevelUpPopup.cpp)
    void playAnimation();
    void setupBarAnimation(const Callback& onLevelUp);
    void updateExp(float dt);
    void gainLevel();
    void setupLevelAnimation(const Callback& onDone);
    void updateStatLabel();
    static void setupScaleUpAnimation(eng::Node* node);
    void restoreMusic() const;

    int oldLevel_ = 0;
    int newLevel_ = 0;
    int newExp_ = 0;
    int shownLevel_ = 0;
    int shownExp_ = 0;
    int targetExp_ = 0;
    float savedVolume_ = 0;
    /// What follows when the meter reaches its target.
    Callback pendingLevelUp_;

    eng::Ref<Bar> bar_;
    eng::Ref<GameLabel> expLabel_;
    eng::Ref<GameLabel> meterLevelLabel_;
    eng::Ref<GameLabel> bigLevelLabel_;
    eng::Ref<eng::Node> shine_;
    eng::Ref<GameLabel> reachedLabel_;
    /// Each is null when the new level does not raise it.
    eng::Ref<GameLabel> energyLabel_;
    eng::Ref<GameLabel> friendsLabel_;
};
