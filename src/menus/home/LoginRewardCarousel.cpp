/*
 * Supplies the pages for a Carousel3D: one for each day of the player's current login week, with a
 * tab for the day's number and a row for each reward. The base class does the turning, and this
 * class overrides its hooks for pages, spacing and touches.
 */
#include "menus/home/LoginRewardCarousel.h"

#include "data/user/UserManager.h"
#include "engine/input/Listener.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/Text.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr int kDays = UserManager::kLoginRewardDays;
constexpr Size kPageSize{80, 50};
constexpr float kRowStep = 20;

/// Empty for a type without an icon.
std::string iconOf(const std::string& rewardType)
{
    if (rewardType == "credit")
        return "icon_credits.png";
    if (rewardType == "gacha_point")
        return "icon_pod_key.png";
    return rewardType == "premium" ? "icon_currency.png" : "";
}

Node* dayTab(int index)
{
    // Integer division finds how many days came before this week. With weeks of seven days, a
    // counter of 10 gives 9 / 7 * 7 = 7, so the tabs read 8 to 14, while a counter of 7 gives 0
    // and tabs 1 to 7.
    const int weekStart = (userManager().getUserData().consecutiveLoginCounter - 1) / kDays * kDays;
    Node* tab = NineSlice::create("label_backing.png", Size(75, 20));
    auto* day = outlinedLabel(localized("Consecutive Reward Label", {{"%counter%", weekStart + index + 1}}), 12);
    tab->add(day, Anchor::Middle, at(0.5f, 0.65f))->setScale(0.5f);
    return tab;
}

Node* rewardRow(const std::string& type, int quantity)
{
    Node* row = NineSlice::create("stat_backing.png", Size(40, 12));
    if (Sprite* icon = row->add(Sprite::create(iconOf(type)), Anchor::Middle, at(0, 0.5f)))
        icon->setScale(0.6f);
    row->add(plainLabel("x" + std::to_string(quantity), 8), Anchor::MiddleLeft, {15, 6});
    return row;
}

} // namespace

LoginRewardCarousel* LoginRewardCarousel::create()
{
    return make<LoginRewardCarousel>();
}

bool LoginRewardCarousel::init()
{
    // Set before the base class initialises, so that the count is in place when its init() runs.
    pageCount_ = kDays;
    return Carousel3D::init();
}

Node* LoginRewardCarousel::createCurrentNode(int index)
{
    Node* page = Node::create(kPageSize);
    page->setAnchorPoint(Anchor::Middle);
    page->add(NineSlice::create("daily_bonus_backing.png", kPageSize), Anchor::Middle, centred);
    page->add(dayTab(index), Anchor::Middle, at(0.5f, 1));

    const UserManager::LoginRewards rewards = userManager().getConsecutiveLoginReward(index);
    // A single reward sits in the middle of the page, which is 50 high; two sit at 32 and 12. A
    // third would land at -8, below the page's edge.
    float y = rewards.size() == 1 ? 25 : 32;
    for (const auto& [type, quantity] : rewards) {
        page->add(rewardRow(type, quantity), Anchor::Middle, {kPageSize.width / 2, y});
        y -= kRowStep;
    }
    return page;
}

void LoginRewardCarousel::setupNodeInfos()
{
    spreadNodeInfos(0.6f, 1.2f);
}

void LoginRewardCarousel::setListener()
{
    Carousel3D::setListener();
    // Set after the base class has set its listener up. Swallowed touches don't reach what lies
    // beneath the carousel.
    getListener()->swallows = true;
}
