/*
 * Shows the gifts and lets the player open, claim or delete them. gifts_ is a copy of the
 * manager's items, renewed by reloadList. Claiming and deleting pass awaitChange to the manager,
 * which reloads the list after a successful answer. Opening a new gift notes its id in seenIds_,
 * and onExit reports those ids in one call.
 */
#include "menus/social/gifts/GiftBox.h"

#include "data/social/GiftboxManager.h"
#include "engine/core/Value.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/popups/Prompts.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "menus/social/gifts/GiftBoxDialog.h"

#include <algorithm>
#include <utility>

using namespace eng;

namespace {

constexpr const char* kEmptyLabelName = "emptyLabel";
constexpr Size kGiftButtonSize{80, 30};

} // namespace

Scene* GiftBox::createScene()
{
    return sceneOf(create(), Screen::GiftBox);
}

GiftBox* GiftBox::create()
{
    return make<GiftBox>();
}

bool GiftBox::init()
{
    if (!MenuListScene::init())
        return false;
    gifts_ = giftboxManager().getGiftboxItems();
    addBackgroundImage("bg.png");
    addSubHeader(Util::LS("GIFT BOX"), /*withBackButton=*/true, /*withBacking=*/false);
    deleteAllButton_ = subHeader->add(textButton(ButtonType::Cancel, Util::LS("DELETE ALL"), {90, kSubHeaderHeight}),
                                      Anchor::MiddleRight, at(1, 0.5f));
    onTap(deleteAllButton_, [this] { showDeleteAllPopup(); });
    return true;
}

void GiftBox::onExit()
{
    MenuListScene::onExit();
    // The exchange empties seenIds_, so a later exit does not report the same ids again. The
    // callback ignores the answer and captures nothing, as the screen may be gone by then.
    if (!seenIds_.empty())
        giftboxManager().seenGiftItem(std::exchange(seenIds_, {}), [](const auto&) {});
}

void GiftBox::reloadList()
{
    // The copy is renewed first, since the rows, the button's state and the empty label depend on
    // it.
    gifts_ = giftboxManager().getGiftboxItems();
    MenuListScene::reloadList();
    deleteAllButton_->setActive(isDeleteAllEnable());

    // The old label goes on every reload; otherwise a second reload of an empty box would add
    // another over it.
    removeChildByName(kEmptyLabelName);
    if (gifts_.empty()) {
        auto* label = add(plainLabel(localized("empty gift message"), 14), Anchor::Middle, centred);
        label->setAlignment(HAlign::Centre);
        label->setName(kEmptyLabelName);
    }
}

// One claimed, unlocked gift is enough. A box with a locked claimed gift and an unclaimed one
// gives false.
bool GiftBox::isDeleteAllEnable() const
{
    return std::ranges::any_of(gifts_, [](const GiftItem& gift) { return gift.isClaimed() && !gift.locked; });
}

void GiftBox::showGiftPopup(const GiftItem& gift)
{
    const int id = gift.id;
    // The same gift may be opened twice in one visit, so its id is added once.
    if (gift.isNew() && std::ranges::count(seenIds_, id) == 0)
        seenIds_.push_back(id);

    auto* dialog = GiftBoxDialog::create();
    if (gift.isClaimed()) {
        const auto discard = [this, id] { giftboxManager().deleteGiftItem(id, awaitChange()); };
        // The last field disables DELETE for a locked gift.
        setChoices(dialog, {{ButtonType::Normal, Util::LS("CLOSE"), kGiftButtonSize},
                            {ButtonType::Cancel, Util::LS("DELETE"), kGiftButtonSize, discard, !gift.locked}});
    } else {
        const auto claim = [this, id] { giftboxManager().claimGiftItem(id, awaitChange()); };
        setChoices(dialog, {{ButtonType::Normal, Util::LS("CLAIM GIFT"), kGiftButtonSize, claim}});
    }
    // The message has to be set before the layout, which measures it.
    dialog->setMessage(gift);
    dialog->adjustElementsPos();
    openOnce(this, dialog);
    // An unclaimed gift's dialog has no CLOSE button, so a touch outside is the way to leave it
    // unclaimed.
    if (!gift.isClaimed())
        closeOnTouchOutside(this, dialog);
}

void GiftBox::showDeleteAllPopup()
{
    const auto deleteAll = [this] { giftboxManager().deleteAllGiftItem(awaitChange()); };
    openOnce(this, createPrompt(Util::LS("DELETE ALL GIFTS"), Util::LS("delete all gift message"),
                                {{ButtonType::Normal, Util::LS("CLOSE"), {75, 30}},
                                 {ButtonType::Cancel, Util::LS("DELETE ALL"), {85, 30}, deleteAll}}));
}

// Call this as the request is made, since it shows the loading screen at once. An error leaves the
// list unchanged.
ManagerRequest::DataCallback<Value> GiftBox::awaitChange()
{
    showLoading(true);
    return whileAlive(this, [this](const ManagerRequest::Data<Value>& answer) {
        showLoading(false);
        if (!answer.status.ok())
            return showPopup(Util::LS("Error"), answer.status.message);
        refreshScene();
        reloadList();
    });
}
