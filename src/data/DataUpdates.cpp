// Noticing that the loaded data has gone stale while the app was away. The cure is always the title screen, which
// logs in and loads everything again.

#include "data/DataManager.h"

#include "data/Answers.h"
#include "data/tutorial/TutorialManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "frame/BaseScene.h"
#include "frame/Navigation.h"
#include "frame/Routes.h"
#include "frame/Util.h"
#include "frame/popups/OpenPopups.h"
#include "net/NetworkRequest.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

// Half an hour. The comparison is strict, so exactly 1800 seconds is not enough.
constexpr float kSecondsAwayBeforeVersionCheck = 1800;

void askToReload(const char* titleKey, const char* messageKey)
{
    const auto goToTitle = [] { director().replaceScene(routes().title(false, false)); };
    // Every running screen gets the popup, and each popup leads to the title.
    for (BaseScene* screen : runningScreens())
        screen->showPopup(Util::LS(titleKey), Util::LS(messageKey), goToTitle);
}

void showLoading()
{
    for (BaseScene* screen : runningScreens())
        screen->showLoading(true);
}

/// A popup that was open over the dimming keeps it, or the screen behind would take touches again.
void hideLoading(bool wasDimmed)
{
    for (BaseScene* screen : runningScreens())
        screen->showLoading(false, false, /*keepBacking=*/wasDimmed && hasOpenPopup(screen));
}

} // namespace

// Sets the start of the span that checkUpdates measures.
void DataManager::recordCurrentTime()
{
    backgroundTime = Clock::now();
}

void DataManager::checkUpdates(bool force)
{
    // These two screens are left undisturbed unless the check is forced.
    if (!force && (isScreenRunning(Screen::Quest) || isScreenRunning(Screen::Start))) {
        Util::log("The running scene is quest or start screen, skip checking updates.");
        return;
    }
    // A new day comes first and ends the check even when forced, because the reload it asks for
    // also brings new data.
    if (tutorialManager_->isForcedTutorialComplete() && userManager_->isNewLoginDate())
        return askToReload("New Date", "The game date has changed");

    // The absolute value makes a clock that was set back count too: -2000 becomes 2000, which is
    // over the limit.
    const float secondsAway = std::abs(static_cast<float>(Clock::now() - backgroundTime));
    Util::log("Sleeping time(seconds) - " + std::to_string(secondsAway));
    if (force || secondsAway > kSecondsAwayBeforeVersionCheck)
        checkVersion();
}

// Only compares versions. dataVersion is left as it is, so the difference is found again on the
// next check until fetchVersion stores the new number.
void DataManager::checkVersion()
{
    // Read before showLoading, so that it tells of dimming that was there already and not of the
    // loading display.
    const bool wasDimmed = std::ranges::any_of(runningScreens(), &BaseScene::isDimmed);
    const auto compare = [this, wasDimmed](const ManagerRequest::Data<Value>& answer) {
        // Comes before the status is looked at, so a failed request does not leave the loading
        // display up.
        hideLoading(wasDimmed);
        // A failed check stays silent, and the player goes on with the loaded data.
        if (!answer.status.ok())
            return;
        if (answer.value["version"].asInt() == dataVersion)
            return Util::log("already has updated data");
        Util::log("detected new data version");
        askToReload("Updates Available", "Updates Available Text");
    };
    showLoading();
    NetworkRequest::getVersion(answerWithValue(__PRETTY_FUNCTION__, nullptr, compare), true);
}
