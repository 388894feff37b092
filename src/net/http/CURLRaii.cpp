#include "net/http/CURLRaii.h"

#include "engine/core/Workers.h"

#include <memory>
#include <utility>

namespace networkex {
namespace {

/// How long a silent transfer may go without noticing that the process is closing.
constexpr int kStopCheckMs = 20;

std::size_t feedSink(char* bytes, std::size_t size, std::size_t count, void* sink)
{
    const std::size_t length = size * count;
    return (*static_cast<CURLRaii::Sink*>(sink))({bytes, length}) ? length : 0;
}

} // namespace

void CURLRaii::initLibrary()
{
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

CURLRaii::CURLRaii(const std::string& url, const std::string& caBundlePath)
{
    initLibrary();
    handle_ = curl_easy_init();
    if (!handle_)
        setUp_ = CURLE_FAILED_INIT;

    setOption(CURLOPT_ERRORBUFFER, errorBuffer_);
    setOption(CURLOPT_SSL_VERIFYPEER, 1L);
    setOption(CURLOPT_SSL_VERIFYHOST, 2L);
    setOption(CURLOPT_CAINFO, caBundlePath.c_str());
    // libcurl would otherwise trust the system's folder of authorities besides the bundle.
    setOption(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    setOption(CURLOPT_NOSIGNAL, 1L);
    // A proxy named by the environment can't reach the player's own server.
    setOption(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    setOption(CURLOPT_URL, url.c_str());
}

CURLRaii::~CURLRaii()
{
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

void CURLRaii::setHeaders(const std::vector<std::string>& lines)
{
    for (const auto& line : lines)
        headers_ = curl_slist_append(headers_, line.c_str());
    setOption(CURLOPT_HTTPHEADER, headers_);
}

void CURLRaii::setBodySink(Sink sink)
{
    bodySink_ = std::move(sink);
    setOption(CURLOPT_WRITEFUNCTION, feedSink);
    setOption(CURLOPT_WRITEDATA, &bodySink_);
}

void CURLRaii::setHeaderSink(Sink sink)
{
    headerSink_ = std::move(sink);
    setOption(CURLOPT_HEADERFUNCTION, feedSink);
    setOption(CURLOPT_HEADERDATA, &headerSink_);
}

bool CURLRaii::perform()
{
    const CURLcode result = setUp_ == CURLE_OK ? transfer() : setUp_;
    if (result != CURLE_OK)
        errorText_ = errorBuffer_[0] != '\0' ? errorBuffer_ : curl_easy_strerror(result);
    return result == CURLE_OK;
}

long CURLRaii::responseCode() const
{
    long code = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

curl_off_t CURLRaii::expectedBytes() const
{
    curl_off_t bytes = -1;
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &bytes);
    return bytes;
}

// curl_easy_perform would look at an abort request only once a second.
CURLcode CURLRaii::transfer()
{
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), handle_) != CURLM_OK)
        return CURLE_FAILED_INIT;

    int running = 1;
    while (!eng::Workers::stopping() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, kStopCheckMs, nullptr);

    int waiting = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &waiting);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), handle_);
    return result;
}

} // namespace networkex
