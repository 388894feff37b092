#pragma once

#include <curl/curl.h>

#include <array>
#include <mutex>
#include <string>

namespace networkex {

class CURLRaii;

/// The cookies that all exchanges share, on whichever thread they run. They include the session, so their file is
/// readable by its owner alone.
class CookieStore {
public:
    /// Starts with the cookies of the file, if there is one.
    explicit CookieStore(std::string path);
    ~CookieStore();
    CookieStore(const CookieStore&) = delete;
    CookieStore& operator=(const CookieStore&) = delete;

    /// Makes the transfer send and receive these cookies.
    void attach(CURLRaii& transfer);

    /// Writes the file if the cookies have changed.
    void save();

private:
    std::string describe();

    const std::string path_;
    /// libcurl nests its locks, so each kind of shared data has its own.
    std::array<std::mutex, CURL_LOCK_DATA_LAST> shareLocks_;
    CURLSH* share_ = nullptr;

    std::mutex fileLock_;
    /// Never transfers anything: libcurl offers no other way to read and write a shared store.
    CURL* keeper_ = nullptr;
    std::string saved_;
};

} // namespace networkex
