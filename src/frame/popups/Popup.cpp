#include "frame/popups/Popup.h"

#include "engine/action/Actions.h"
#include "engine/scene/NineSlice.h"
#include "frame/BaseScene.h"
#include "frame/Util.h"

using namespace eng;

namespace {

constexpr int kScaleActionTag = 900;
constexpr float kScaleEaseRate = 0.2f;

} // namespace

Popup* Popup::create()
{
    return make<Popup>();
}

bool Popup::init()
{
    setIgnoresAnchorForPosition(false);
    setAnchorPoint(Anchor::Middle);
    setPosition(visibleSize().centre());
    panelSprite = add(NineSlice::create("panel_popup.png"), Anchor::Middle, centred);
    contentNode = add(Node::create(), Anchor::Middle, centred);
    Popup::setContentSize(kDefaultSize);
    setScale(0);
    return true;
}

void Popup::setContentSize(Size size)
{
    Layer::setContentSize(size);
    for (Node* part : std::initializer_list<Node*>{panelSprite, contentNode}) {
        if (part) {
            part->setContentSize(size);
            part->setPosition(size.centre());
        }
    }
}

void Popup::open()
{
    runScale(1);
    opened = true;
    // A decision that comes during the tutorial must not wait under its blocker, wherever its screen added it.
    if (auto* screen = dynamic_cast<BaseScene*>(getParent()))
        screen->raiseAboveGuidance(this);
}

void Popup::close()
{
    if (!opened)
        return;
    runScale(0);
    // Cleared first, and a copy called: the callback may close or reopen this popup, or replace itself.
    opened = false;
    if (const Callback callback = onCloseCallback)
        callback();
}

void Popup::refreshPopup()
{
    Util::log("----- refreshing popup doing nothing", false);
}

void Popup::runScale(float scale)
{
    stopActionByTag(kScaleActionTag);
    runAction(act::easeOut(act::scaleTo(kScaleTime, scale), kScaleEaseRate), kScaleActionTag);
}
