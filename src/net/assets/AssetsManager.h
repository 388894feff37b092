#pragma once

#include "engine/core/Object.h"
#include "net/assets/AssetsManagerDelegateProtocol.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mf {

/// Brings the downloadable content up to date: fetches the version file, then downloads and unzips on a worker each
/// package whose digest has changed. It keeps itself alive until an update's last report has run.
class AssetsManager : public eng::Object {
public:
    using ErrorCode = AssetsError;
    /// Has exactly the keys "url" and "md5".
    using Package = std::map<std::string, std::string>;

    using ErrorHandler = std::function<void(ErrorCode)>;
    using ProgressHandler = std::function<void(int percent, int current, int total)>;
    using SuccessHandler = std::function<void(int total)>;

    /// The packages that the last check found. Each one's installed digest is the user property named by its "url".
    static inline std::vector<Package> packages;

    /// The handlers may be empty.
    static AssetsManager* create(const std::string& versionFileUrl, const std::string& storagePath,
                                 ErrorHandler onError, ProgressHandler onProgress, SuccessHandler onSuccess);
    AssetsManager(std::string versionFileUrl, std::string storagePath,
                  std::unique_ptr<AssetsManagerDelegateProtocol> listener);

    /// The static web root of the server in use, ending in "/".
    static std::string getBaseUrl();
    static std::string keyOfVersion();
    static std::string keyOfDownloadedVersion();
    /// Makes the next update treat the published version as new.
    static void resetVersion();

    /// Blocks while the version file is fetched. Does nothing while an update is running.
    virtual void update();
    /// Whether a download should follow. When not, the reason is on its way to the listener.
    virtual bool checkUpdate();

private:
    /// Nothing when all went well.
    using Failure = std::optional<ErrorCode>;

    bool fetchVersionFile();
    bool readPackageList();
    void finish(Failure failure);

    // These run on the worker.
    void downloadAndUncompress();
    Failure downLoad();
    Failure fetchPackage(const std::string& url, const std::string& md5);
    bool uncompress(const std::string& url) const;
    void assetsManagerProgressFunc(double received, double expected);

    const std::string versionFileUrl_;
    std::string storagePath_;
    const std::unique_ptr<AssetsManagerDelegateProtocol> listener_;

    /// Set while an update is running.
    eng::Ref<AssetsManager> busy_;
    /// The version file's whole text serves as the version.
    std::string version_;
    std::string downloadedVersion_;
    std::string baseUrl_;
    std::vector<Package> changed_;
    int downloadedCount_ = 0;
    int lastPercent_ = 0;
};

} // namespace mf
