// The managers of a logged-in game, asked directly, with the real server behind them. No screen is showing, so what a
// manager holds afterwards comes from the answer alone.
#pragma once

#include "data/DataManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "tests/support/game/Journey.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// A callback that keeps what it is called with.
template <typename Result>
class Outcome {
public:
    void operator()(Result result) const { results_->push_back(std::move(result)); }
    const std::vector<Result>& results() const { return *results_; }

private:
    std::shared_ptr<std::vector<Result>> results_ = std::make_shared<std::vector<Result>>();
};

class RequestTest : public testing::Test {
protected:
    using Status = ManagerRequest::Status;
    using Answer = ManagerRequest::Data<eng::Value>;

    static constexpr int kHour = 3600;
    static constexpr int kDay = 24 * kHour;

    void start(const server::AccountSetup& setup = {})
    {
        game.signUp(setup);
        game.startAt();
        game.show(eng::Scene::create());
    }

    /// Calls a manager's request with the arguments and a callback, and gives what that is called with, once.
    template <typename Manager, typename... Parameters, typename... Arguments>
    auto ask(Manager& manager, void (Manager::*request)(Parameters...), Arguments&&... arguments)
    {
        using Callback = std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>;
        const auto outcome = outcomeFor(Callback());
        (manager.*request)(std::forward<Arguments>(arguments)..., outcome);
        game.waitUntil("the answer", [&] { return !outcome.results().empty(); });
        game.step();
        EXPECT_EQ(outcome.results().size(), 1u);
        return outcome.results().front();
    }

    /// Changes the account behind the game's back.
    void editAccount(const std::function<void(const server::Context&)>& work) { game.server().edit(game.uid(), work); }

    static UserData profile() { return userManager().getUserData(); }

    Journey game;

private:
    template <typename Result>
    static Outcome<Result> outcomeFor(const std::function<void(Result)>&)
    {
        return {};
    }
};

inline const ManagerRequest::Status& statusOf(const ManagerRequest::Status& status)
{
    return status;
}

template <typename Value>
const ManagerRequest::Status& statusOf(const ManagerRequest::Data<Value>& answer)
{
    return answer.status;
}

MATCHER(Succeeded, "")
{
    *result_listener << statusOf(arg).message;
    return statusOf(arg).ok();
}

MATCHER_P(RefusedWith, message, "")
{
    *result_listener << statusOf(arg).message;
    return statusOf(arg).code == ManagerRequest::Status::Failed && statusOf(arg).message == message;
}
