/*
 * Gives a quest map screen its sub-header, with one button that replaces the scene by the other
 * view and one that opens the special missions.
 */
#include "quest/select/MapViewBar.h"

#include "data/quest/QuestManager.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"
#include "quest/select/QuestEventSelect.h"

using namespace eng;

void addMapViewBar(MenuScene* screen, const std::string& switchCaption, MapViewFactory createOtherView, QuestMode mode,
                   RoomType roomType)
{
    constexpr Size kButtonSize{90, 38};
    screen->addSubHeader("");
    Node* bar = screen->getSubHeader();

    auto* switchView = bar->add(textButton(ButtonType::Confirm, switchCaption, kButtonSize), Anchor::Middle, centred);
    // The captures are copies, because the taps come after this function has returned. The other
    // view is created only in the slide's callback.
    onTap(switchView, [=] { screen->slideOutThen([=] { director().replaceScene(createOtherView(mode, roomType)); }); });

    auto* special =
        bar->add(textButton(ButtonType::Confirm, Util::LS("SPECIAL"), kButtonSize), Anchor::MiddleRight, at(1, 0.5f));
    onTap(special, [=] { screen->slideOutAndPush([=] { return QuestEventSelect::createScene(mode, roomType); }); });
    // The badge depends on the solo events, whichever mode the screen is in.
    if (!questManager().getActiveEvents(QuestMode::Solo).empty())
        QuestUtil::addButtonBadge(special);
}
