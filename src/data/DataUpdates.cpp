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
#include "net/NetworkRequest.h"

#include <cmath>

using namespace eng;

namespace {

constexpr float SECONDS_AWAY_BEFORE_VERSION_CHECK = 1800;

void askToReload(const char* titleKey, const char* messageKey)
{
    const auto goToTitle = [] { director().replaceScene(routes().title(false, false)); };
    for (BaseScene* screen : runningScreens())
        screen->showPopup(Util::LS(titleKey), Util::LS(messageKey), goToTitle);
}

void showLoading(bool enable)
{
    for (BaseScene* screen : runningScreens())
        screen->showLoading(enable);
}

} // namespace

void DataManager::recordCurrentTime()
{
    backgroundTime = Clock::now();
}

void DataManager::checkUpdates(bool force)
{
    if (!force && (isScreenRunning(Screen::Quest) || isScreenRunning(Screen::Start))) {
        Util::log("The running scene is quest or start screen, skip checking updates.");
        return;
    }
    if (tutorialManager_->isForcedTutorialComplete() && userManager_->isNewLoginDate())
        return askToReload("New Date", "The game date has changed");

    const float secondsAway = std::abs(static_cast<float>(Clock::now() - backgroundTime));
    Util::log("Sleeping time(seconds) - " + std::to_string(secondsAway));
    if (force || secondsAway > SECONDS_AWAY_BEFORE_VERSION_CHECK)
        checkVersion();
}

void DataManager::checkVersion()
{
    const auto compare = [this](const ManagerRequest::Data<Value>& answer) {
        showLoading(false);
        if (!answer.status.ok())
            return;
        if (answer.value["version"].asInt() == dataVersion)
            return Util::log("already has updated data");
        Util::log("detected new data version");
        askToReload("Updates Available", "Updates Available Text");
    };
    showLoading(true);
    NetworkRequest::getVersion(answerWithValue(__PRETTY_FUNCTION__, nullptr, compare), true);
}
