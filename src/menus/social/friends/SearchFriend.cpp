/*
 * Asks for a friend code and hands it to the result screen. The search itself runs there, so
 * submit makes no request and shows no loading screen. The scene is pushed, which keeps this one
 * beneath it to return to.
 */
#include "menus/social/friends/SearchFriend.h"

#include "data/user/UserManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "frame/Util.h"
#include "frame/popups/Popup.h"
#include "frame/widgets/Widgets.h"
#include "menus/social/friends/SearchFriendResult.h"

using namespace eng;

namespace {

// The hint in createInputPopup spells out the same limit, so change both together.
constexpr std::size_t kCodeLength = 8;

GameLabel* line(const std::string& text)
{
    return shadowLabel(text, 14, Colors::White, FontType::Regular);
}

} // namespace

Scene* SearchFriend::createScene()
{
    return sceneOf(create(), Screen::FriendSearch);
}

SearchFriend* SearchFriend::create()
{
    return make<SearchFriend>();
}

bool SearchFriend::init()
{
    return CodeEntryScene::init(Util::LS("SEARCH FRIEND"));
}

std::string SearchFriend::getInviteIdString()
{
    return Util::LS("Your Friend Code is") + " " + userManager().getUserData().inviteId;
}

Popup* SearchFriend::createInputPopup()
{
    auto* popup = Popup::create();
    popup->setContentSize(kPanelSize);

    GameLabel* title = line(Util::LS("Friend Search"));
    float top = kPanelSize.height - heightOf(title) / 2;
    // Hangs each node directly under the one before by moving top down to its lower edge. In a
    // panel 200 high with a title of 20, the title starts at 190 and the next node at 170. The
    // order of the calls is thus the order on screen.
    const auto stack = [&](Node* node) {
        top = bottomOf(popup->add(node, Anchor::TopMiddle, {kPanelSize.width / 2, top}));
    };
    stack(title);
    stack(createCodeBox(Util::LS("Friend Code:"), kCodeLength));
    stack(line("Max. 8 characters"));
    stack(line(getInviteIdString()));
    stack(createSubmitButton(Util::LS("SEARCH")));
    return popup;
}

void SearchFriend::submit(const std::string& code)
{
    director().pushScene(SearchFriendResult::createScene(code));
}
