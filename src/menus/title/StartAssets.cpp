// The title's check and download of the asset packages.
#include "menus/title/Start.h"

#include "data/tracking/TrackingManager.h"
#include "engine/core/Text.h"
#include "frame/NativeBridge.h"
#include "frame/Util.h"
#include "net/assets/AssetsManager.h"

#include <algorithm>
#include <cstdlib>

using namespace eng;
using mf::AssetsManager;

namespace {

constexpr float kProgressTime = 0.1f;

/// Whether every published package is the installed one. The first that is not is logged under `complaint`.
bool arePackagesInstalled(const std::string& complaint)
{
    for (const AssetsManager::Package& package : AssetsManager::packages) {
        // The checksum of an installed package is kept as a native property under the package's
        // url. restoreAssets() blanks these entries, so they no longer match a published checksum.
        const std::string stored = NativeBridge::getNativeUserProperty(package.at("url"));
        if (stored != package.at("md5")) {
            Util::log(complaint, false);
            Util::log("Stored:  " + stored, false);
            Util::log("Fetched: " + package.at("md5"), false);
            return false;
        }
    }
    return true;
}

} // namespace

void Start::loadAssets()
{
    // Sets tutorialStep_, which finishStartUp() and navigateToNextScene() read once the assets are
    // in place.
    checkTutorialStatus();
    // Reports the time since loadMasterData() began and in the same step restarts the mark, so
    // that onAssetsDownloaded() measures the assets alone.
    trackingManager().trackTime(TrackingManager::CATEGORY_DATA_DOWNLOAD, TrackingManager::TIME_INITIAL_DATA,
                                std::exchange(stepStart_, std::clock()));

    // The updater is kept in a field because the retry and restore paths call update() on it
    // again, with the same callbacks.
    assetUpdater_ = AssetsManager::create(
        AssetsManager::getBaseUrl() + "version.manifest", Util::getAssetsRoot(),
        whileAlive(this, [this](mf::AssetsError error) { onAssetError(error); }),
        whileAlive(this, [this](int, int downloaded, int total) { onAssetProgress(downloaded, total); }),
        whileAlive(this, [this](int) { onAssetsDownloaded(); }));
    assetUpdater_->update();
}

void Start::onAssetError(mf::AssetsError error)
{
    // An up-to-date installation is reported through the error callback too, so it has to be
    // sorted out before the failures.
    if (error == mf::AssetsError::NoNewVersion)
        return onAssetsUpToDate();
    Util::log(format("Error occurs, error code: %d ... trying update again", static_cast<int>(error)), false);
    showPopup("Error", Util::LS("asset_download_error"), [this] { assetUpdater_->update(); });
}

void Start::onAssetsUpToDate()
{
    Util::log("No new version of assets, proceed.");
    // A current version number is not enough: the stored checksums must match as well, or the
    // packages are fetched afresh.
    if (!arePackagesInstalled("No version update, but stored file data is inconsistent."))
        return showPopup("Error", "Assets update needed.", [this] { restoreAssets(); });

    setLoadingProgression(100, kProgressTime);
    showNextFlavorText(flavorIndex_);
    Util::printSearchPaths();
    finishStartUp();
}

void Start::onAssetProgress(int downloaded, int total)
{
    // A total of zero would divide by zero below. Leaving before firstReport is cleared also lets
    // the first report with a real total do the set-up.
    if (total == 0)
        return;
    if (std::exchange(download_.firstReport, false))
        beginDownloadProgress(total);

    // Repeated reports with the same count change nothing. The starting value of -1 makes even a
    // first count of 0 a change.
    if (std::exchange(download_.downloaded, downloaded) != downloaded) {
        ++download_.changes;
        // The percentage reached before the download stays the fixed base. From 40, with 5 of 10
        // packages, this gives 40 + 5 * 60 / 10 = 70, and 10 of 10 gives 100.
        setLoadingProgression(currentPercent_ + downloaded * (100 - currentPercent_) / total, kProgressTime);
    }
    // With a threshold of 2 the text changes on every third change of the count.
    if (download_.changes > download_.challengeThreshold) {
        Util::log("One asset downloaded. Challenging flavor text update...");
        showNextFlavorText(download_.flavorIndex);
        download_.changes = 0;
    }
}

void Start::beginDownloadProgress(int total)
{
    Util::log("Resume progression... total: " + std::to_string(total));
    setLoadingProgression(currentPercent_, 0);
    // The download advances a copy, so after a restore it starts again from the same text as
    // before.
    download_.flavorIndex = flavorIndex_;
    showNextFlavorText(download_.flavorIndex);

    // A long download spreads the remaining texts evenly over its packages.
    const int textsLeft = std::max(1, kFlavorTextCount - 1 - download_.flavorIndex);
    // With 100 packages and index 4, 20 texts are left and the threshold is 5. Below 25 packages
    // it is random, from 0 to total - 1. The minimum of 1 above keeps the division valid once the
    // last text is reached.
    download_.challengeThreshold =
        total < kFlavorTextCount ? static_cast<int>(arc4random_uniform(total)) : total / textsLeft;
    Util::log("Challenge threshold: " + std::to_string(download_.challengeThreshold));
}

void Start::onAssetsDownloaded()
{
    setLoadingProgression(100, kProgressTime);
    // The finished callback is not taken as proof: every package must also have its published
    // checksum stored.
    if (!arePackagesInstalled("Update succeeded, but stored file data is inconsistent.")) {
        showLoading(false);
        return showPopup("Error", "Update download failed", [this] { restoreAssets(); });
    }

    Util::log("Assets download successfully finished with success");
    trackingManager().trackTime(TrackingManager::CATEGORY_DATA_DOWNLOAD, TrackingManager::TIME_ASSET, stepStart_);
    Util::printSearchPaths();
    finishStartUp();
}

// Starts over from nothing: the version and checksums are forgotten and the folder is emptied by
// removing it. The folders must be made again before update() has anything to write to.
void Start::restoreAssets()
{
    Util::log("Trying restore assets...", false);
    AssetsManager::resetVersion();
    for (const AssetsManager::Package& package : AssetsManager::packages)
        NativeBridge::setNativeUserProperty(package.at("url"), "");

    NativeBridge::removeDirectory(Util::getAssetsRoot());
    Util::setupAssetsRoot();
    Util::createAssetsDirectories();
    Util::printSearchPaths();
    // A fresh state makes the next report run beginDownloadProgress() again, with its own total
    // and threshold.
    download_ = {};
    assetUpdater_->update();
}
