#pragma once

namespace mf {

enum class AssetsError {
    /// A package's file could not be created.
    CreateFile = 0,
    /// The version file or a package could not be fetched, or the version file makes no sense.
    Network = 1,
    /// The published version is the installed one.
    NoNewVersion = 2,
    Uncompress = 3,
};

/// Hears how an asset update goes, on the main thread. Every update ends with one error or one success.
class AssetsManagerDelegateProtocol {
public:
    virtual ~AssetsManagerDelegateProtocol() = default;

    virtual void onError(AssetsError) {}
    /// `percent` is of the package being fetched; `current` of the `total` changed packages are done.
    virtual void onProgress(int /*percent*/, int /*current*/, int /*total*/) {}
    virtual void onSuccess(int /*total*/) {}
};

} // namespace mf
