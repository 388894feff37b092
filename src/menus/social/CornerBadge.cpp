/*
 * Builds a small badge from a backing picture and an outlined label over it.
 */
#include "menus/social/CornerBadge.h"

#include "engine/scene/Sprite.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

Node* createCornerBadge(const std::string& text, float fontSize, BadgeLook look, float stretch)
{
    Node* badge = Node::create();
    if (auto* backing = Sprite::create(look == BadgeLook::Gold ? "label_backing_gold.png" : "label_backing.png")) {
        backing->setScale(stretch, 1);
        // Measured after scaling, so the badge includes the stretch: 40 wide at 1.5 gives 60.
        badge->setContentSize(backing->getBoundingBox().size);
        badge->add(backing, Anchor::Middle, centred);
    }
    badge->add(outlinedLabel(text, fontSize), {0.5f, 0.35f}, centred);
    return badge;
}
