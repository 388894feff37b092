/*
 * Shows a loader animation above a number of seconds, which the owner of the popup lowers by
 * calling countDown().
 */
#include "coop/LaunchPopup.h"

#include "frame/NodeLWF.h"
#include "frame/Util.h"
#include "frame/widgets/GameLabel.h"
#include "quest/QuestUtil.h"

#include <algorithm>

using namespace eng;

LaunchPopup* LaunchPopup::create()
{
    return make<LaunchPopup>();
}

bool LaunchPopup::init()
{
    if (!Popup::init())
        return false;
    setContentSize({0.8f * visibleSize().width, 0.3f * visibleSize().height});

    const auto [countDownNode, label] = QuestUtil::createMissionCountDownNode(seconds_, 20);
    add(countDownNode, Anchor::Middle, at(0.5f, 0.2f));
    // Kept so that countDown() can rewrite the text, which makes init() a precondition for it.
    secondsLabel_ = label;

    const NodeLWF loader = Util::getNodeLWF("squishy_loader/squishy_loader.lwf");
    add(loader.node.get(), Anchor::Middle, at(0.5f, 0.6f));
    loader.loop();
    return true;
}

int LaunchPopup::countDown()
{
    // Stops at zero, so a late tick shows and returns 0 again.
    seconds_ = std::max(0, seconds_ - 1);
    secondsLabel_->setString(std::to_string(seconds_));
    return seconds_;
}
