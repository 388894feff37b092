#include "net/http/CookieStore.h"

#include "engine/core/Files.h"
#include "net/http/CURLRaii.h"

#include <utility>

namespace networkex {
namespace {

void lockShare(CURL*, curl_lock_data kind, curl_lock_access, void* locks)
{
    static_cast<std::mutex*>(locks)[kind].lock();
}

void unlockShare(CURL*, curl_lock_data kind, void* locks)
{
    static_cast<std::mutex*>(locks)[kind].unlock();
}

} // namespace

CookieStore::CookieStore(std::string path) : path_(std::move(path))
{
    CURLRaii::initLibrary();
    share_ = curl_share_init();
    curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, lockShare);
    curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, unlockShare);
    curl_share_setopt(share_, CURLSHOPT_USERDATA, shareLocks_.data());
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);

    keeper_ = curl_easy_init();
    curl_easy_setopt(keeper_, CURLOPT_SHARE, share_);
    curl_easy_setopt(keeper_, CURLOPT_COOKIEFILE, path_.c_str());
    curl_easy_setopt(keeper_, CURLOPT_COOKIELIST, "RELOAD");
    saved_ = describe();
}

CookieStore::~CookieStore()
{
    curl_easy_cleanup(keeper_);
    curl_share_cleanup(share_);
}

void CookieStore::attach(CURLRaii& transfer)
{
    transfer.setOption(CURLOPT_SHARE, share_);
    // An empty name switches cookies on without reading a file.
    transfer.setOption(CURLOPT_COOKIEFILE, "");
}

void CookieStore::save()
{
    const std::lock_guard lock(fileLock_);
    std::string current = describe();
    if (current != saved_ && eng::writeFileAtomically(path_, current, eng::FileAccess::OwnerOnly))
        saved_ = std::move(current);
}

std::string CookieStore::describe()
{
    curl_slist* cookies = nullptr;
    curl_easy_getinfo(keeper_, CURLINFO_COOKIELIST, &cookies);
    std::string text;
    for (const curl_slist* cookie = cookies; cookie; cookie = cookie->next)
        text.append(cookie->data).push_back('\n');
    curl_slist_free_all(cookies);
    return text;
}

} // namespace networkex
