/*
 * Shows a help topic in a popup that is emptied and refilled for each one. init only sets the
 * size, so setupPopup must run before the first opening or there is nothing to see, not even
 * CLOSE.
 */
#include "menus/settings/HelpContentPopup.h"

#include "data/help/HelpManager.h"
#include "frame/Util.h"
#include "frame/widgets/ScrollView.h"
#include "frame/widgets/Widgets.h"

#include <cmath>

using namespace eng;

namespace {

constexpr Size kSize{280, 400};
// The view is 320 high. Placed 35 below the top, it leaves 400 - 35 - 320 = 45 points for CLOSE.
constexpr Size kViewSize{260, kSize.height - 80};
constexpr float kTextWidth = 250;

Node* bodyOf(const std::string& text)
{
    auto* label = wrappedLabel(text, 12, kTextWidth);
    // A label 412.6 high gets a body of 412.
    Node* body = Node::create({kViewSize.width, std::floor(heightOf(label))});
    body->add(label, Anchor::BottomMiddle, at(0.5f, 0));
    return body;
}

} // namespace

HelpContentPopup* HelpContentPopup::create()
{
    return make<HelpContentPopup>();
}

bool HelpContentPopup::init()
{
    if (!Popup::init())
        return false;
    setContentSize(kSize);
    return true;
}

void HelpContentPopup::setupPopup(int index)
{
    // A bad index throws here, before the old content is removed.
    const HelpContent& topic = helpManager().contents.at(index);
    contentNode->removeAllChildren();

    auto* title = outlinedLabel(Util::LS("HELP") + " - " + topic.title, 16);
    shrinkToWidth(contentNode->add(title, Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, 10)), kTextWidth);
    contentNode->add(uix::ScrollView::createVertical(kViewSize, bodyOf(topic.content)), Anchor::TopMiddle,
                     at(0.5f, 1) - Vec2(0, 35));

    auto* closeButton = textButton(ButtonType::Confirm, Util::LS("CLOSE"));
    onTap(contentNode->add(closeButton, Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, 10)), [this] { close(); });
}
