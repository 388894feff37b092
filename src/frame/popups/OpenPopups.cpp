/*
 * Scans a node's children for a Popup still marked open, so one already shrinking shut no longer
 * counts.
 */
#include "frame/popups/OpenPopups.h"

#include "frame/popups/Popup.h"

#include <algorithm>

bool hasOpenPopup(const eng::Node* screen)
{
    return std::ranges::any_of(screen->getChildren(), [](const eng::Node* child) {
        const auto* popup = dynamic_cast<const Popup*>(child);
        return popup && popup->isOpen();
    });
}
