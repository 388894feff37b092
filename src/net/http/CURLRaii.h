#pragma once

#include <curl/curl.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace networkex {

/// One libcurl transfer. Certificate and host are always verified, and the transfer gives up as soon as the process
/// is closing.
class CURLRaii {
public:
    /// Takes a piece of the answer; false aborts the transfer.
    using Sink = std::function<bool(std::string_view)>;

    /// Sets libcurl up once for the process. Needed only before using it without this class.
    static void initLibrary();

    CURLRaii(const std::string& url, const std::string& caBundlePath);
    ~CURLRaii();
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;

    /// An option that libcurl refuses makes `perform` fail.
    template <typename T>
    void setOption(CURLoption option, T value)
    {
        if (setUp_ == CURLE_OK)
            setUp_ = curl_easy_setopt(handle_, option, value);
    }

    void setHeaders(const std::vector<std::string>& lines);
    void setBodySink(Sink sink);
    void setHeaderSink(Sink sink);

    /// Whether an answer came in full, whatever its status.
    bool perform();

    long responseCode() const;
    /// The length that the answer announced; -1 when it has not.
    curl_off_t expectedBytes() const;
    const std::string& errorText() const { return errorText_; }

private:
    CURLcode transfer();

    CURL* handle_ = nullptr;
    curl_slist* headers_ = nullptr;
    CURLcode setUp_ = CURLE_OK;
    Sink bodySink_;
    Sink headerSink_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    std::string errorText_;
};

} // namespace networkex
