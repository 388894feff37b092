// Shows the daily reward that the server has just granted: the week of consecutive log-ins, and the next goal for
// log-ins in all.
#pragma once

#include "frame/popups/Popup.h"

#include <string>

class BaseScene;
struct GoalData;

class LoginRewardPopup : public Popup {
public:
    /// Dims the screen and opens a new popup on it.
    static void showOn(BaseScene* scene);
    static LoginRewardPopup* create();
    bool init();

    /// CONTINUE lifts the dimming of `scene`.
    void setupPopup(BaseScene* scene);

private:
    void addCounter(const std::string& caption, int days, float height);
    void addNote(const std::string& text, float height);
    void addWeek(int consecutiveDays);
    static void addNextGoal(eng::Node* backing, const GoalData& goal, bool reachedToday);
    void addButtons(BaseScene* scene, bool goalReached);
};
