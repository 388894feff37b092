/*
 * Fills an IconDialogPopup with texts looked up by key and hands it to the screen to open.
 */
#include "frame/popups/LessonPopup.h"

#include "frame/BaseScene.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/popups/IconDialogPopup.h"

void showLessonPopup(BaseScene* screen, const std::string& titleKey, const std::string& messageKey,
                     const std::string& picture, std::function<void()> onClose, const std::string& highlightKey)
{
    auto* popup = IconDialogPopup::create();
    popup->setMessage(Util::LS(titleKey), localized(messageKey), picture);
    popup->setButtonText(Util::LS("OK"));
    // This must follow setMessage, because the words are searched for in the text the label then
    // holds.
    popup->setColorOfMessage(Util::LS(highlightKey.empty() ? titleKey : highlightKey), Util::COLOR_LIGHT_BLUE);
    screen->openPopup(popup, std::move(onClose));
}
