/*
 * Lists the special missions of the chosen mode below an optional banner, and lets the player pay
 * to unlock more. events_ is the shared state: a row's index is its position there, so the list
 * may only be replaced together with the rows, as reloadList does. Opening a cell hides the unlock
 * button and stops touches on the other cells; closing it undoes both. A purchase runs from the
 * popup through unlockEvents to the server's answer, which refreshes the scene and reloads the
 * list.
 */
#include "quest/select/QuestEventSelect.h"

#include "data/quest/QuestManager.h"
#include "data/shop/ShopManager.h"
#include "data/user/UserManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "frame/Routes.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/IconButton.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"
#include "quest/select/QuestExpandMenu.h"
#include "quest/select/UnlockMissionPopup.h"

using namespace eng;

namespace {

constexpr int kUnlockButtonZ = 1000;
constexpr int kUnlockPopupZ = 1400;
constexpr float kTitleBarHeight = 30;
/// Lets the last row scroll clear of the unlock button.
constexpr float kPaddingBottom = 32;

/// Whether a weekday event's day has passed, or its bought time has run out, since the list was made.
bool hasLapsed(const QuestEventData& event)
{
    // All three must hold. A Monday event lapses on Tuesday unless it is unlocked, while an
    // Everyday event never does.
    return event.dayOfWeek != DayOfWeek::Everyday &&
           event.dayOfWeek != QuestManager::getDayOfWeek(Util::getCurrentWeekDay()) &&
           !questManager().isEventUnlocked(event.type);
}

/// Null when the first event has none.
Sprite* createBanner(const std::vector<QuestMapData>& events)
{
    // Checked first, because front() on an empty vector is undefined.
    if (events.empty())
        return nullptr;
    const QuestEventData first = questManager().getQuestEvent(events.front().mapId);
    return first.eventId > 0 && !first.bannerImg.empty() ? Sprite::create(first.bannerImg) : nullptr;
}

} // namespace

QuestEventSelect* QuestEventSelect::create(QuestMode mode, RoomType roomType)
{
    return make<QuestEventSelect>(mode, roomType);
}

Scene* QuestEventSelect::createScene(QuestMode mode, RoomType roomType)
{
    return sceneOf(create(mode, roomType), Screen::QuestEventSelect);
}

bool QuestEventSelect::init(QuestMode mode, RoomType roomType)
{
    if (!QuestListScene::init(mode, roomType))
        return false;
    events_ = questManager().getActiveEvents(mode);
    // Made before addTitle, which chooses the sub-header by whether there is a banner. The banner
    // itself is added last, as its position is taken from the sub-header's bottom edge.
    banner_ = createBanner(events_);
    addTitle();
    addUnlockButton();
    if (banner_)
        addBanner();
    return true;
}

void QuestEventSelect::addTitle()
{
    if (banner_)
        addSubHeader("", false);
    else
        addSubHeader();
    subHeader->setContentSize({getContentSize().width - 20, kTitleBarHeight});
    IconButton* back = createBackButton();
    subHeader->addChild(back);

    const std::string& text = mode_ == QuestMode::Solo ? Util::LS("SPECIAL MISSIONS - SINGLE PLAYER")
                                                       : Util::LS("SPECIAL MISSIONS - COOPERATIVE");
    auto* title = subHeader->add(createTitleLabel(text), Anchor::Middle, at(0.55f, 0.5f));
    // The title is centred, so its widest extent is twice the room on its left, less a gap of 4.
    // With its middle at 160 and the back button ending at 50, that is 2 * 106 = 212.
    shrinkToWidth(title, 2 * (title->getPositionX() - rightOf(back) - 4));
}

void QuestEventSelect::addBanner()
{
    add(banner_.get(), Anchor::TopMiddle, {getContentSize().width / 2, bottomOf(subHeader) - 10},
        subHeader->getZOrder());
    Util::addTouch(banner_, "eventBanner", [this] {
        // Stored before the slide starts, so it is already set when the callback creates the gacha
        // scene.
        KeyValueStore::instance().setBool(ShopManager::ENABLE_BACK_BUTTON_GACHA, true);
        slideBackThen([] { director().pushScene(routes().gacha()); }, kSlideTime);
    });
}

void QuestEventSelect::addUnlockButton()
{
    unlockButton_ = add(textButton(ButtonType::Normal, Util::LS("UNLOCK MORE"), {120, 0}), Anchor::BottomMiddle,
                        at(0.5f, 0) + Vec2(0, footerHeight() + 5), kUnlockButtonZ);
    unlockButton_->setName("unlockButton");
    onTap(unlockButton_, [this] { showUnlockMissionPopup(); });
}

void QuestEventSelect::showUnlockButton(bool show)
{
    unlockButton_->setActive(show);
    unlockButton_->setVisible(show);
}

float QuestEventSelect::bannerHeight() const
{
    return banner_ ? heightOf(banner_) : 0;
}

float QuestEventSelect::getPaddingBottom()
{
    return kPaddingBottom;
}

void QuestEventSelect::reloadList()
{
    // Renewed before the base class reloads, because cellForIndex reads events_.
    events_ = questManager().getActiveEvents(mode_);
    QuestListScene::reloadList();
    // onCellOpened may have hidden the button for a cell that is now gone.
    showUnlockButton(true);
}

void QuestEventSelect::addScrollView(Layer* content)
{
    QuestListScene::addScrollView(content);
    scrollView->setViewSize({getContentSize().width, listHeight()});
    // Makes room for the banner, whose height counts as 0 when there is none.
    scrollView->setPositionY(scrollView->getPositionY() - bannerHeight());
    // Starts at the top of the list: a view 300 high over content 500 high gets the offset -200,
    // which brings their top edges together.
    scrollView->setContentOffset({0, listHeight() - heightOf(content)});

    topCover->removeAllChildren();
    // Grows to cover the banner's strip as well, so that taps there do not reach rows scrolled
    // beneath it.
    topCover->setContentSize(topCover->getContentSize() + Size(0, bannerHeight()));
    swallowTouches(topCover);
}

Node* QuestEventSelect::cellForIndex(int index)
{
    const QuestMapData& map = events_.at(index);
    auto* cell = createMapCell(index, map, [this](const QuestStageData& stage) { selectStage(stage, true); });
    // Solo mode can list maps made for several players; a tap on such a cell explains this in a
    // popup.
    if (mode_ == QuestMode::Solo && map.mode == QuestMode::Multi)
        Util::addTouch(cell, [this] { QuestUtil::showMultiplayerOnlyPopup(this); });
    return createRow(cell, kEventRowMargin);
}

void QuestEventSelect::onCellOpened(int index)
{
    showUnlockButton(false);
    // Checked on opening, since the day can change or bought time can end while the list is on
    // screen. The early return keeps the cell from opening, and closing the message reloads the
    // list, which also brings the unlock button back.
    if (hasLapsed(questManager().getQuestEvent(events_.at(index).mapId)))
        return showPopup(Util::LS("ERROR"), Util::LS("mission_unlock_expired"), [this] { reloadList(); });
    QuestListScene::onCellOpened(index);
    enableOtherCells(index, false);
}

void QuestEventSelect::onCellClosed(int index)
{
    showUnlockButton(true);
    QuestListScene::onCellClosed(index);
    enableOtherCells(index, true);
}

void QuestEventSelect::enableOtherCells(int index, bool enable)
{
    for (const auto& [row, cell] : cells_) {
        // The cell at `index` is left alone, so the open one can still be used and closed.
        if (row != index)
            cell->toggleSubPanelTouchEnabled(enable);
    }
}

void QuestEventSelect::slideBannerIn()
{
    if (!banner_)
        return;
    // Every entry fades twice, and the two moves would add up.
    banner_->stopAllActions();
    slideIn(banner_, 0);
}

void QuestEventSelect::fadeInElements()
{
    QuestListScene::fadeInElements();
    slideBannerIn();
}

void QuestEventSelect::fadeBackElements()
{
    QuestListScene::fadeBackElements();
    slideBannerIn();
}

void QuestEventSelect::fadeOutElements()
{
    QuestListScene::fadeOutElements();
    runFadeOutAction(banner_, {-getContentSize().width / 2, 0}, kSlideTime);
}

void QuestEventSelect::fadePopElements()
{
    QuestListScene::fadePopElements();
    // Leaves to the right, where fadeOutElements sends the banner to the left.
    runFadeOutAction(banner_, {getContentSize().width / 2, 0}, kSlideTime);
}

void QuestEventSelect::showUnlockMissionPopup()
{
    // The popup is looked up by name among the children, so one that is still attached is opened
    // again instead of being added twice.
    auto* popup = getChildByName<Popup>("unlockPopup");
    if (popup) {
        Util::log("[QuestEventSelect] use an existing unlock popup...");
    } else {
        popup = UnlockMissionPopup::create([this](EventType type) { unlockEvents(type); });
        popup->setName("unlockPopup");
    }
    openPopup(popup, {}, kUnlockPopupZ);
}

void QuestEventSelect::unlockEvents(EventType type)
{
    // Compared locally first, so that a purchase the player cannot afford sends no request.
    if (userManager().getUserData().walletPoint < questManager().getQuestUnlockPrice())
        return showPopup("NOT ENOUGH PRISMS", "Not enough prisms.");

    const auto onAnswer = [this](const ManagerRequest::Data<Value>& answer) {
        if (!answer.status.ok()) {
            showLoading(false, false, true);
            return showPopup(Util::LS("Error"), answer.status.message);
        }
        // The scene and the list are brought up to date before the loading cover goes away.
        refreshScene();
        reloadList();
        showLoading(false);
    };
    showLoading(true);
    // The answer comes later and onAnswer holds a plain `this`, so it is tied to the scene's
    // lifetime with whileAlive.
    questManager().postQuestUnlockEvent(type, whileAlive(this, onAnswer));
}
