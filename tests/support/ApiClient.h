// A bare web API client for the server's tests and benchmark. Like the game, it trusts only the authority in the
// settings file and opens a new TLS connection for every exchange.
#pragma once

#include "server/api/Routes.h"
#include "server/core/Files.h"
#include "server/core/Secrets.h"

#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

// Each exchange has its own curl handle, but all of a client's exchanges share one cookie store,
// so a session begun by one call carries on in the next. The `try` calls hand back whatever came;
// `get` and `post` throw on anything but a success.
class ApiClient {
public:
    using Json = server::Json;
    using Params = server::Params;

    struct Reply {
        /// 0 when no answer came.
        long status = 0;
        // May hold part of an answer when the transfer broke off, with `status` still 0.
        std::string body;

        Json data() const { return Json::parse(body)["data"]; }
        // The status is tested first, so the body of an HTTP error is never parsed as JSON here.
        bool succeeded() const { return status == 200 && Json::parse(body)["status"] == "success"; }
        // A refusal is a 200 that is no success and carries a message. A lost connection or an
        // HTTP error counts as neither succeeded nor refused.
        bool refused() const { return status == 200 && !succeeded() && !data()["message"].asString().empty(); }
    };

    explicit ApiClient(const std::filesystem::path& settingsFile, const char* hostSetting = "api_host")
        : settings_(Json::parse(server::readFile(settingsFile))),
          origin_("https://" + settings_[hostSetting].asString()), cookies_(curl_share_init(), curl_share_cleanup)
    {
        // Only cookies are shared, not connections. No lock callbacks are set, so a client must
        // not be used from two threads at once.
        curl_share_setopt(cookies_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    }

    /// Sends `target` (path and query) as it stands; with a body, as a POST.
    Reply exchange(const std::string& target, const std::string* body = nullptr) const
    {
        Reply reply;
        std::string authority = settings_["ca_bundle"].asString();
        // NOCOPY makes curl read the certificates straight from `authority`, which is declared
        // before the handle and so outlives it.
        curl_blob trusted{authority.data(), authority.size(), CURL_BLOB_NOCOPY};
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
        CURL* curl = handle.get();
        curl_easy_setopt(curl, CURLOPT_URL, (origin_ + target).c_str());
        // Keeps curl from folding "/../" and "/./", so that a test can send such paths.
        curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
        // An empty proxy also overrides any proxy set in the environment.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CAINFO_BLOB, &trusted);
        curl_easy_setopt(curl, CURLOPT_CAINFO, nullptr);
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
        curl_easy_setopt(curl, CURLOPT_SHARE, cookies_.get());
        // An empty file name turns on cookie handling without reading a file.
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
        // Curl does not copy this body, which must last until the transfer ends, and measures it
        // up to the first zero byte. Setting it makes the request a POST, even when it is empty.
        if (body)
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->c_str());
        // An HTTP error still counts as a completed transfer, so a 404 arrives as status 404.
        if (curl_easy_perform(curl) == CURLE_OK)
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
        return reply;
    }

    Reply sendForm(server::Method method, const std::string& path, const std::string& form) const
    {
        // A POST carries the encoded parameters as its body, a GET as its query; with none, the
        // "?" is left out as well.
        if (method == server::Method::Post)
            return exchange("/web/api/" + path, &form);
        return exchange("/web/api/" + path + (form.empty() ? "" : "?" + form));
    }

    Reply tryGet(const std::string& path, const Params& params = {}) const
    {
        return sendForm(server::Method::Get, path, params.encode());
    }

    Reply tryPost(const std::string& path, const Params& params = {}) const
    {
        return sendForm(server::Method::Post, path, params.encode());
    }

    /// These two give the answer's data, and throw unless it is a success.
    Json get(const std::string& path, const Params& params = {}) const { return dataOf(path, tryGet(path, params)); }
    Json post(const std::string& path, const Params& params = {}) const { return dataOf(path, tryPost(path, params)); }

    /// The signed parameters of a log-in; with a name, those of a registration.
    Params identity(const std::string& uuid, const std::string& password, const std::string& name = {},
                    int leaderUnitId = 110) const
    {
        // The signature covers uuid, password and account key joined in this order with nothing
        // between them.
        return {{"uuid", uuid},
                {"uupw", password},
                {"signature", server::sha1Hex(uuid + password + settings_["account_key"].asString())},
                {"os_type", "android"},
                {"app_version", "1"},
                {"name", name},
                {"unit_id", std::to_string(leaderUnitId)}};
    }

private:
    // Static because curl calls it through a plain function pointer. The ignored size is always 1,
    // and returning less than `count` would abort the transfer.
    static std::size_t append(char* bytes, std::size_t, std::size_t count, void* body)
    {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    }

    static Json dataOf(const std::string& path, const Reply& reply)
    {
        // An answer other than 200 is not parsed, so an error page reaches the exception text as
        // it came.
        const Json answer = reply.status == 200 ? Json::parse(reply.body) : Json();
        if (answer["status"] != "success")
            throw std::runtime_error(path + " answered " + std::to_string(reply.status) + " " + reply.body);
        return answer["data"];
    }

    // Has to stay ahead of `origin_`, which the constructor builds from it.
    Json settings_;
    std::string origin_;
    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> cookies_;
};
