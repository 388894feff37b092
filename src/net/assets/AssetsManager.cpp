/*
 * Brings the downloaded assets up to date with a version file on the server. update fetches that
 * file and compares it on the calling thread, then a worker downloads and unpacks the changed
 * packages one by one, and finish reports on the main thread. Results go to the listener and
 * lasting records to the native user properties, both by way of posts to the main thread when they
 * come from the worker. While the worker runs, busy_ keeps the manager alive, which is why its
 * tasks may hold a plain `this`.
 */
#include "net/assets/AssetsManager.h"

#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "engine/core/Workers.h"
#include "frame/NativeBridge.h"
#include "net/Hosts.h"
#include "net/assets/Unzip.h"
#include "net/assets/VersionFile.h"
#include "net/http/CURLRaii.h"
#include "net/http/CaBundle.h"

#include <filesystem>
#include <fstream>
#include <utility>

using networkex::CURLRaii;

namespace mf {
namespace {

constexpr long kConnectTimeoutSeconds = 25;
constexpr long kStallBytesPerSecond = 1;
constexpr long kStallSeconds = 5;
constexpr long kHttpOk = 200;

class ForwardingListener : public AssetsManagerDelegateProtocol {
public:
    ForwardingListener(AssetsManager::ErrorHandler error, AssetsManager::ProgressHandler progress,
                       AssetsManager::SuccessHandler success)
        : error_(std::move(error)), progress_(std::move(progress)), success_(std::move(success))
    {
    }

    void onError(AssetsError code) override { callIfSet(error_, code); }
    void onProgress(int percent, int current, int total) override { callIfSet(progress_, percent, current, total); }
    void onSuccess(int total) override { callIfSet(success_, total); }

private:
    static void callIfSet(const auto& handler, auto... arguments)
    {
        if (handler)
            handler(arguments...);
    }

    AssetsManager::ErrorHandler error_;
    AssetsManager::ProgressHandler progress_;
    AssetsManager::SuccessHandler success_;
};

std::string keyWithSuffix(const char* name)
{
    // The name and the number together form the stored key; changing either would make a recorded
    // version look as if it had never been set.
    return name + std::to_string(static_cast<std::ptrdiff_t>(std::hash<std::string>()("mf")));
}

void giveUpWhenStalled(CURLRaii& transfer)
{
    // The transfer ends when it stays below 1 byte per second for 5 seconds. There is no limit on
    // the total time, so a slow but moving download goes on.
    transfer.setOption(CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    transfer.setOption(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
}

/// With its trailing slash.
std::string folderOf(const std::string& path)
{
    // "a/b.zip" gives "a/". Without a slash, npos + 1 wraps to 0 and the result is empty.
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace

AssetsManager* AssetsManager::create(const std::string& versionFileUrl, const std::string& storagePath,
                                     ErrorHandler onError, ProgressHandler onProgress, SuccessHandler onSuccess)
{
    return eng::make<AssetsManager>(
        versionFileUrl, storagePath,
        std::make_unique<ForwardingListener>(std::move(onError), std::move(onProgress), std::move(onSuccess)));
}

AssetsManager::AssetsManager(std::string versionFileUrl, std::string storagePath,
                             std::unique_ptr<AssetsManagerDelegateProtocol> listener)
    : versionFileUrl_(std::move(versionFileUrl)), storagePath_(std::move(storagePath)), listener_(std::move(listener))
{
    // An empty path stays empty, since a slash would turn it into the file system's root.
    if (!storagePath_.empty() && !storagePath_.ends_with('/'))
        storagePath_ += '/';
}

std::string AssetsManager::getBaseUrl()
{
    return "https://" + Hosts::staticFiles() + "/web/static/";
}

std::string AssetsManager::keyOfVersion()
{
    return keyWithSuffix("current-version-code");
}

std::string AssetsManager::keyOfDownloadedVersion()
{
    return keyWithSuffix("downloaded-version-code");
}

void AssetsManager::resetVersion()
{
    // The md5 records of the packages stay, so the next update passes the version check but
    // fetches only the packages whose md5 differs.
    NativeBridge::setNativeUserProperty(keyOfVersion(), "");
    NativeBridge::setNativeUserProperty(keyOfDownloadedVersion(), "");
}

void AssetsManager::update()
{
    if (busy_ || versionFileUrl_.empty() || !checkUpdate())
        return;
    busy_ = this;
    // Read here, before the worker starts, so that the worker needs neither the stored properties
    // nor the settings.
    downloadedVersion_ = NativeBridge::getNativeUserProperty(keyOfDownloadedVersion());
    baseUrl_ = getBaseUrl();
    eng::Workers::start([this] { downloadAndUncompress(); });
}

bool AssetsManager::checkUpdate()
{
    changed_.clear();
    downloadedCount_ = 0;

    Failure failure;
    if (!fetchVersionFile() || !readPackageList())
        failure = ErrorCode::Network;
    else if (NativeBridge::getNativeUserProperty(keyOfVersion()) == version_)
        failure = ErrorCode::NoNewVersion;

    // busy_ is not set yet, so the task needs a reference of its own to keep the manager alive.
    if (failure)
        eng::MainThread::post([self = eng::Ref(this), failure] { self->listener_->onError(*failure); });
    return !failure;
}

bool AssetsManager::fetchVersionFile()
{
    version_.clear();
    CURLRaii transfer(versionFileUrl_, networkex::caBundlePath());
    transfer.setOption(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    giveUpWhenStalled(transfer);
    transfer.setBodySink([this](std::string_view piece) {
        // The body arrives in pieces. version_ ends up as the whole text of the file, so a change
        // of a single byte counts as a new version.
        version_ += piece;
        return true;
    });
    // An error page in JSON would otherwise pass for a version without packages.
    return transfer.perform() && transfer.responseCode() == kHttpOk;
}

bool AssetsManager::readPackageList()
{
    auto listed = parseVersionFile(version_);
    if (!listed)
        return false;
    packages = std::move(*listed);
    for (const Package& package : packages)
        if (NativeBridge::getNativeUserProperty(package.at("url")) != package.at("md5"))
            changed_.push_back(package);
    return true;
}

void AssetsManager::finish(Failure failure)
{
    // The listener may start another update, or let go of this manager.
    const eng::Ref<AssetsManager> self = std::exchange(busy_, nullptr);
    // Leaves the recorded version as it was, so the next update tries again.
    if (failure)
        return listener_->onError(*failure);

    NativeBridge::setNativeUserProperty(keyOfVersion(), version_);
    NativeBridge::setNativeUserProperty(keyOfDownloadedVersion(), "");
    // A file that was found among the packaged ones may now have a downloaded successor.
    eng::Files::purgeCachedEntries();
    listener_->onSuccess(static_cast<int>(changed_.size()));
}

void AssetsManager::downloadAndUncompress()
{
    Failure failure;
    if (downloadedVersion_ != version_) {
        failure = downLoad();
        // Must be posted before finish, which clears this record again. If it is still there at a
        // later start, the downloads for that version are skipped.
        if (!failure)
            eng::MainThread::post([this] { NativeBridge::setNativeUserProperty(keyOfDownloadedVersion(), version_); });
    }
    NativeBridge::detachCurrentThread();
    eng::MainThread::post([this, failure] { finish(failure); });
}

AssetsManager::Failure AssetsManager::downLoad()
{
    for (const Package& package : changed_) {
        const std::string& url = package.at("url");
        const std::string& md5 = package.at("md5");
        if (const Failure failure = fetchPackage(url, md5))
            return failure;
        if (!uncompress(url))
            return ErrorCode::Uncompress;

        // Recorded only after unpacking, so a package that failed earlier is fetched again next
        // time. The strings are copied because the task runs later, and a zip that cannot be
        // removed does not fail the update.
        eng::MainThread::post([url, md5, zip = storagePath_ + url] {
            NativeBridge::setNativeUserProperty(url, md5);
            std::error_code ignored;
            std::filesystem::remove(zip, ignored);
        });
        ++downloadedCount_;
    }
    return std::nullopt;
}

AssetsManager::Failure AssetsManager::fetchPackage(const std::string& url, const std::string& md5)
{
    // The url also names the local file, so it is checked before a folder or file is created.
    if (!staysInsideFolder(url))
        return ErrorCode::CreateFile;
    NativeBridge::createDirectory(folderOf(storagePath_ + url));
    std::ofstream file(storagePath_ + url, std::ios::binary | std::ios::trunc);
    if (!file)
        return ErrorCode::CreateFile;

    // The md5 in the query gives changed content a new URL, so an HTTP cache does not answer with
    // the old package.
    CURLRaii transfer(baseUrl_ + "assets/" + url + "?v=" + md5, networkex::caBundlePath());
    giveUpWhenStalled(transfer);
    assetsManagerProgressFunc(0, 0);
    double received = 0;
    transfer.setBodySink([&](std::string_view piece) {
        received += static_cast<double>(piece.size());
        assetsManagerProgressFunc(received, static_cast<double>(transfer.expectedBytes()));
        return file.write(piece.data(), std::ssize(piece)).good();
    });
    const bool fetched = transfer.perform();
    file.close();
    // Tested before the transfer's result, because a failed write also makes the sink refuse the
    // data; it is reported as CreateFile rather than Network.
    if (!file)
        return ErrorCode::CreateFile;
    return fetched ? Failure() : ErrorCode::Network;
}

bool AssetsManager::uncompress(const std::string& url) const
{
    return unzip(storagePath_ + url, folderOf(storagePath_ + url));
}

void AssetsManager::assetsManagerProgressFunc(double received, double expected)
{
    // 512 of 2048 bytes give 25. An unknown size, passed as zero or less, gives 0 instead of a
    // division by zero.
    const int percent = expected > 0 ? static_cast<int>(received / expected * 100) : 0;
    if (std::exchange(lastPercent_, percent) == percent)
        return;
    // Posted only when the whole percentage changes, not for each piece. The count is copied
    // because the worker may raise it before the task runs.
    eng::MainThread::post([this, percent, done = downloadedCount_] {
        listener_->onProgress(percent, done, static_cast<int>(changed_.size()));
    });
}

} // namespace mf
