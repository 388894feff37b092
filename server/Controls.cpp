/*
 * Passes each lever on to the part of the server that it moves. Api takes the clock, the random
 * seed, the service switches and all work on stored data; Interference holds, replaces, drops and
 * counts requests. Work on data runs inside transact(), under uid 0 when no player is acting, and
 * hands its result out through a captured local. The parts are held by reference, so they must
 * outlive this object.
 */
#include "server/Controls.h"

#include "server/api/Api.h"
#include "server/http/Interference.h"
#include "server/http/StaticFiles.h"
#include "server/rules/Accounts.h"

namespace server {

Controls::Controls(Api& api, Interference& interference, StaticFiles& staticFiles, Relay& relay,
                   std::function<void()> openStaging)
    : api_(api), interference_(interference), staticFiles_(staticFiles), relay_(relay),
      openStaging_(std::move(openStaging))
{
}

void Controls::setClock(std::function<Time()> clock)
{
    api_.setClock(std::move(clock));
}

void Controls::setTime(Time time)
{
    // The time is captured by value, since the clock is called long after this method returns.
    setClock([time] { return time; });
}

void Controls::seedRandom(std::uint32_t seed)
{
    api_.seedRandom(seed);
}

void Controls::expireSessions()
{
    api_.transact(0, endAllSessions);
}

void Controls::setMaintenance(bool on)
{
    api_.services().maintenance = on;
}

void Controls::setClientVersion(ClientVersion verdict)
{
    api_.services().clientVersion = verdict;
}

void Controls::actAsStaging()
{
    openStaging_();
}

void Controls::publishAssetPackage(const std::string& url, const std::string& archive)
{
    staticFiles_.publishPackage(url, archive);
}

void Controls::holdAnswers(const std::string& path)
{
    interference_.hold(path);
}

void Controls::releaseAnswers()
{
    interference_.release();
}

int Controls::heldAnswerCount() const
{
    return interference_.heldCount();
}

void Controls::refuseNext(const std::string& path, const std::string& message, const std::string& action)
{
    // The answer is built now and kept for the next request on the path, so no handler has to run
    // for it.
    interference_.replaceNext(path, ApiAnswer::refusal(Refusal(message, action)));
}

void Controls::failNext(const std::string& path, int httpStatus)
{
    interference_.replaceNext(path, {HttpStatus{httpStatus}});
}

void Controls::dropNext(const std::string& path)
{
    interference_.dropNext(path);
}

void Controls::onRequest(std::function<void(const std::string& path)> observer)
{
    interference_.observe(std::move(observer));
}

int Controls::requestCount(const std::string& path) const
{
    return interference_.requestCount(path);
}

int Controls::stagingRequestCount() const
{
    return interference_.stagingRequestCount();
}

Params Controls::lastParams(const std::string& path) const
{
    return Params::decode(interference_.lastForm(path));
}

Account Controls::createAccount(const AccountSetup& setup)
{
    Account account;
    // transact() is used for its effect alone, so the account leaves by the captured reference.
    api_.transact(0, [&](const Context& ctx) { account = setUpAccount(ctx, setup); });
    return account;
}

int Controls::uidOf(const std::string& uuid)
{
    // Stays 0 unless the lookup in the transaction sets it.
    int uid = 0;
    api_.transact(0, [&](const Context& ctx) { uid = uidOfAccount(ctx, uuid); });
    return uid;
}

Json Controls::playerData(int uid)
{
    // Uses the route's own handler, so the shape follows whatever a client would be given.
    return call(uid, Method::Get, "data/user_master");
}

Json Controls::user(int uid)
{
    return call(uid, Method::Get, "mydata/user");
}

Json Controls::call(int uid, Method method, const std::string& path, const Params& params)
{
    // Looked up before the transaction, so an unknown method and path never open one.
    const Route& route = required(findRoute(method, path), "There is no such request.");
    Json data;
    // The handler sees only the context, so the parameters go to transact() and not to the
    // handler.
    api_.transact(
        uid, [&](const Context& ctx) { data = route.handler(ctx); }, params);
    return data;
}

void Controls::edit(int uid, const std::function<void(const Context&)>& work)
{
    api_.transact(uid, work);
}

} // namespace server
