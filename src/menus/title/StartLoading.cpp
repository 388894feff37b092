// The title's loading of master data and player data, and the panel that shows its progress. Master data fills the
// first quarter of the bar, player data the second, and the asset packages the rest.
#include "menus/title/Start.h"

#include "data/DataManager.h"
#include "data/tracking/TrackingManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/NineSlice.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Bar.h"
#include "frame/widgets/Widgets.h"

#include <algorithm>
#include <cstdlib>

using namespace eng;
using ManagerRequest::Status;

namespace {

constexpr int kPercentPerRange = 25;
constexpr int kMasterRangeStart = 0;
constexpr int kUserRangeStart = kPercentPerRange;
// Loading data leaves the bar below 50, so this mark is first passed while the assets are dealt
// with.
constexpr int kPreloadSoundsAbovePercent = 50;
constexpr float kProgressTime = 0.3f;

constexpr int kUserMasterFetch = 0;
// Ids run from 0 to one below this count. Another fetch needs an id in that range, or
// initFetchStatus() won't register it.
constexpr int kFetchCount = 1;

constexpr Size kPanelSize{280, 72};
constexpr float kPanelOpenTime = 0.3f;
constexpr float kBarWidth = 220;

} // namespace

// Also the retry after a failure, so it rebuilds the panel, the texts and the percentage from zero
// instead of relying on what an earlier try left.
void Start::loadMasterData()
{
    stepStart_ = std::clock();
    showLoading(false);
    // Must come before any text is shown, because showFlavorText() looks its index up in this
    // list.
    setupFlovorTexts();
    showStartSceneLoading(true, 0);
    currentPercent_ = 0;
    setLoadingProgression(0, 0);
    showFlavorText(0);
    // Text 0 is on show now; the progress reports switch to text 1, and the end of this step moves
    // on to 2.
    flavorIndex_ = 1;

    // This start time covers the master data request alone, while stepStart_ runs on until
    // loadAssets().
    const auto onDone = [this, start = std::clock()](const Status& status) { onMasterDataLoaded(status, start); };
    const auto onProgress = [this](int done, int count) {
        advanceProgress(kMasterRangeStart, done, count);
        showFlavorText(flavorIndex_);
    };
    dataManager().syncMaster(whileAlive(this, onDone), whileAlive(this, onProgress));
}

void Start::onMasterDataLoaded(const Status& status, std::clock_t requestStart)
{
    if (!status.ok()) {
        showStartSceneLoading(false);
        return showServerError(status.message, [this] { loadMasterData(); });
    }
    showNextFlavorText(flavorIndex_);
    trackingManager().trackTime(TrackingManager::CATEGORY_DATA_DOWNLOAD, TrackingManager::TIME_INITIAL_MASTER_DATA,
                                requestStart);
    // The map is filled only here. A retry of the player data keeps it, so that fetches which
    // succeeded are remembered.
    initFetchStatus();
    loadUserData();
}

void Start::loadUserData()
{
    // The panel is missing only on a retry, since a failure closes it. It comes back at the
    // percentage already reached, without animation.
    if (!loadingPanel_) {
        showStartSceneLoading(true, static_cast<float>(currentPercent_) / 100);
        setLoadingProgression(currentPercent_, 0);
        showFlavorText(flavorIndex_);
    }
    if (fetchSucceeded(kUserMasterFetch))
        return;

    // With nothing done yet, this lets the bar move up towards 25, the start of its range.
    advanceProgress(kUserRangeStart, 0, 1);
    const auto onDone = [this, start = std::clock()](const Status& status) {
        trackingManager().trackTime(TrackingManager::CATEGORY_DATA_DOWNLOAD,
                                    TrackingManager::TIME_INITIAL_USER_MASTER_DATA, start);
        // The result has to be recorded before the check, which reads nothing but the map and the
        // last failure.
        updateFetchStatus(kUserMasterFetch, status);
        checkAllUserDataLoaded();
    };
    const auto onProgress = [this](int done, int count) { advanceProgress(kUserRangeStart, done, count); };
    dataManager().getUserMaster(whileAlive(this, onDone), whileAlive(this, onProgress));
}

void Start::initFetchStatus()
{
    fetches_.clear();
    for (int id = 0; id < kFetchCount; ++id)
        fetches_[id] = Fetch::Pending;
}

bool Start::fetchSucceeded(int id) const
{
    const auto fetch = fetches_.find(id);
    // An unknown id is logged and counts as not succeeded, so its fetch would be made.
    if (fetch == fetches_.end()) {
        Util::log(format("Something goes wrong, fetchId %d doesn't exist in the userDataFetchStatsu map.", id), false);
        return false;
    }
    return fetch->second == Fetch::Succeeded;
}

void Start::updateFetchStatus(int id, const Status& status)
{
    fetches_[id] = status.ok() ? Fetch::Succeeded : Fetch::Failed;
    // A success leaves lastFailure_ alone, so the error shown is that of the latest fetch to fail.
    if (!status.ok())
        lastFailure_ = status;
}

void Start::resetFailureStatus()
{
    // Only failed fetches become pending again; those that succeeded are then skipped by
    // loadUserData().
    for (auto& [id, fetch] : fetches_)
        if (fetch == Fetch::Failed)
            fetch = Fetch::Pending;
}

bool Start::didAllFinish() const
{
    // An empty map would count as finished, and as succeeded in didAllSucceed(), so
    // initFetchStatus() has to run before either is asked.
    return std::ranges::none_of(fetches_, [](const auto& fetch) { return fetch.second == Fetch::Pending; });
}

bool Start::didAllSucceed() const
{
    return std::ranges::all_of(fetches_, [](const auto& fetch) { return fetch.second == Fetch::Succeeded; });
}

// Does nothing while a fetch is pending, goes on to the assets when all have succeeded, and
// otherwise closes the panel and offers a retry of the failed ones.
void Start::checkAllUserDataLoaded()
{
    if (!didAllFinish())
        return;
    if (didAllSucceed())
        return loadAssets();

    showStartSceneLoading(false);
    // A failure without a code of its own gets the general text instead of its message.
    showServerError(lastFailure_.code == Status::NotSet ? Util::LS("Server error") : lastFailure_.message, [this] {
        resetFailureStatus();
        loadUserData();
    });
}

// The bar goes a random part of the way to its target, so that it moves like something that is really loading.
void Start::advanceProgress(int rangeStart, int done, int count)
{
    const float share = count > 0 ? static_cast<float>(done) / static_cast<float>(count) : 0;
    // Example: from 30, with range start 25 and 1 of 2 done, the target is 25 + 12 = 37 and the
    // span 7, so 0 to 6 is added. The bar thus stays short of the target, and a target already
    // passed never moves it back.
    const int span = rangeStart + static_cast<int>(share * kPercentPerRange) - currentPercent_;
    if (span > 0)
        currentPercent_ += static_cast<int>(arc4random_uniform(span));
    setLoadingProgression(currentPercent_, kProgressTime);
}

void Start::showStartSceneLoading(bool show, float value)
{
    // The old panel goes in either case, so showing always builds a new one. Clearing the
    // references is what lets other methods test whether there is a panel.
    removeChild(loadingPanel_);
    loadingPanel_ = nullptr;
    loadingBar_ = nullptr;
    flavorLabel_ = percentLabel_ = nullptr;
    if (!show)
        return;

    // The panel takes the place of the tap prompt, which onSplashTapped() has hidden.
    loadingPanel_ = add(NineSlice::create("stat_backing.png", kPanelSize), Anchor::Middle, tapSprite_->getPosition());
    swallowTouches(loadingPanel_);
    flavorLabel_ = loadingPanel_->add(plainLabel("", 14), Anchor::Middle, at(0.5f, 1) - Vec2(0, 16));
    loadingBar_ = loadingPanel_->add(Bar::create(Bar::Color::Grey, kBarWidth, 1), Anchor::Middle, centred);
    loadingBar_->setValue(value);
    percentLabel_ = loadingPanel_->add(plainLabel("", 12), Anchor::Middle, at(0.5f, 0) + Vec2(0, 20));
    loadingPanel_->setScale(0);
    loadingPanel_->runAction(act::scaleTo(kPanelOpenTime, 1));
}

// Only draws: currentPercent_ is not touched, which lets the asset step show values above its
// fixed base. Without a panel the call has no effect, so a late report does no harm.
void Start::setLoadingProgression(int percent, float duration)
{
    if (!loadingPanel_)
        return;
    percentLabel_->setString(std::to_string(percent) + "% " + Util::LS("COMPLETE"));
    loadingBar_->setValue(static_cast<float>(percent) / 100, duration);
    // The flag is cleared only once the mark is passed, as the second test is not reached before,
    // and the sounds are then preloaded once per title scene.
    if (percent > kPreloadSoundsAbovePercent && std::exchange(soundPreloadPending_, false))
        SoundManager::getInstance()->preloadSound(SoundGroup::Battle);
}

void Start::setupFlovorTexts()
{
    flavorTexts_.clear();
    for (int i = 0; i < kFlavorTextCount; ++i)
        flavorTexts_.push_back(Util::LS("flavor_text" + std::to_string(i)));
    // A Fisher-Yates shuffle: each text swaps with one at a random place up to and including its
    // own, so it may also stay put.
    for (int i = 1; i < kFlavorTextCount; ++i)
        std::swap(flavorTexts_[i], flavorTexts_[lrand48() % (i + 1)]);
}

void Start::showFlavorText(int index)
{
    if (flavorLabel_)
        flavorLabel_->setString(flavorTexts_.at(index));
}

void Start::showNextFlavorText(int& index)
{
    // Stops at the last text, index 24, and does not wrap round. The index is a reference so that
    // the loading and the download can each advance their own.
    index = std::min(index + 1, kFlavorTextCount - 1);
    showFlavorText(index);
}
