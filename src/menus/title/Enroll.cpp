/*
 * Asks a new player for a name and registers it with the chosen leader. The screen is built once
 * in init, which also gives the name box the focus after a short wait. OK sends the name to the
 * server through createAccount, and onAccountAnswer either reports the problem and lets the player
 * try again, or stores the credentials and leads on to the start screen. BACK and the hardware key
 * share one way back to the screen beneath.
 */
#include "menus/title/Enroll.h"

#include "data/tracking/TrackingManager.h"
#include "data/user/RestoreId.h"
#include "data/user/UserManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/input/Listener.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "frame/NativeBridge.h"
#include "frame/Navigation.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "menus/title/Start.h"
#include "units/leader/Starters.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

constexpr int kContentZ = 1000;
// Enforced by the name box itself; createAccount checks only for an empty name.
constexpr std::size_t kMaxNameLength = 9;
constexpr float kKeyboardDelay = 0.5f;
// Serves both ways out: the slide back and the wait before the start screen.
constexpr float kLeaveDelay = 0.3f;

// An answer without an id is only logged; nothing is stored, and the enrolment goes on regardless.
void saveRestoreId(const Value& answer)
{
    if (!answer.has("restore_id"))
        return Util::log("Something wrong, a restore id isn't return from server.", false);
    const std::string restoreId = answer["restore_id"].asString();
    NativeBridge::setNativeUserProperty(kRestoreIdProperty, restoreId);
    Util::log("---------- Saving generated restoreId by server: " + restoreId);
}

} // namespace

Scene* Enroll::createScene(int leaderUnitId, Element leaderElement)
{
    return sceneOf(create(leaderUnitId, leaderElement), Screen::Enroll);
}

Enroll* Enroll::create(int leaderUnitId, Element leaderElement)
{
    return make<Enroll>(leaderUnitId, leaderElement);
}

bool Enroll::init(int leaderUnitId, Element leaderElement)
{
    if (!MenuScene::init())
        return false;
    // Both must be set before setupScene, which picks the portrait, emblem and name by the
    // element.
    leaderUnitId_ = leaderUnitId;
    leaderElement_ = leaderElement;
    SoundManager::getInstance()->playBgm(Bgm::Menu);
    KeyValueStore::instance().setBool(UserManager::TUTORIAL_HOME_TAP_MISSION, true);

    addBackgroundImage("bg.png");
    add(fluidLayer.get(), Anchor::Middle, centred, kContentZ);
    setupScene();
    listenToBackKeyInTutorial();

    // This block outlasts the one of a first entry, which would lift it early.
    blockOnFirstEnter = false;
    // The callback uses nameBox_, so the block has to come after setupScene, which creates it.
    blockEventFor(kKeyboardDelay, [this] { nameBox_->focus(); });
    return true;
}

void Enroll::setupScene()
{
    // The parts are placed by fractions of the picture's size, from the question at 0.8 of its
    // height down to the buttons at 0.155.
    Node* content = fluidLayer->add(pictureNode("bg_leader_evolve.png"), Anchor::Middle, centred);
    content->add(outlinedLabel(Util::LS("What's Your Name?"), 14, Colors::White, 2), Anchor::Middle, at(0.5f, 0.8f));
    nameBox_ = content->add(createNameBox(), {0.505f, 0.5f}, at(0.5f, 0.696f));
    content->add(getLeaderIcon(leaderElement_), {0.45f, 0.5f}, at(0.5f, 0.47f));
    content->add(createLeaderLabel(leaderElement_), Anchor::Middle, at(0.5f, 0.29f));
    content->add(createButtons(), Anchor::Middle, at(0.5f, 0.155f));
}

EditBox* Enroll::createNameBox()
{
    // The font table is indexed by FontType's value, so the two must keep the same order.
    const char* font = GameLabel::fonts[static_cast<int>(FontType::Bold)];
    auto* box = EditBox::create({230, 40}, NineSlice::create("overlay_black.png"), font);
    box->setTextColor(Colors::White);
    box->setPlaceholder("Name:");
    box->setMaxLength(kMaxNameLength);
    box->setMode(EditBox::Mode::CapitalSentences);
    return box;
}

Node* Enroll::createButtons()
{
    auto* back = textButton(ButtonType::Cancel, Util::LS("BACK"));
    onTap(back, [this] { goBack(); });
    auto* ok = textButton(ButtonType::Normal, Util::LS("OK"));
    onTap(ok, [this] { createAccount(); });
    return rowOf({back, ok}, 30);
}

// Emblem, portrait and name all come from the starter of the element, not from the leader's unit
// id.
Node* Enroll::createLeaderLabel(Element element)
{
    Sprite* emblem = UnitUtil::getElementSpriteById(starterOf(element).element);
    emblem->setScale(0.8f);
    return rowOf({shadowLabel(Util::LS("Leader:"), 14), emblem, shadowLabel(getLeaderName(element), 14)}, 5);
}

Sprite* Enroll::getLeaderIcon(Element element)
{
    return Sprite::create(starterOf(element).portrait);
}

std::string Enroll::getLeaderName(Element element)
{
    return starterOf(element).name;
}

// Other menu screens hear the key only once the forced tutorial is over.
void Enroll::listenToBackKeyInTutorial()
{
    listenToKeys([this](Key key) {
        // The block is tested before the key, so while it holds, every key is ignored and logged,
        // not just Back.
        if (isBackKeyBlocked()) {
            Util::log("[MenuScene] blockHardWareBackkey = true, ignore it.");
        } else if (key == Key::Back) {
            Util::log("[MenuScene] Hardware back button tap detected");
            goBack();
        }
    });
}

// Pops the scene once the slide is done, so this screen has to have been pushed over the one to
// return to.
void Enroll::goBack()
{
    slideBackThen([] { director().popScene(); }, kLeaveDelay);
}

// Sends the name with the device's user record and the leader's unit id. An empty name ends in a
// popup without a request.
void Enroll::createAccount()
{
    const std::string name = nameBox_->getText();
    if (name.empty())
        return showPopup(Util::LS("USER CREATE FAILED"), Util::LS("Name is empty, please try another name."));

    // The uuid is made only when there is none, so another try after a refused name goes out under
    // the same one.
    if (userManager().getUserData().uuid.empty())
        userManager().createUUID();
    // Read only now, so that the record includes a uuid created just above.
    const UserData user = userManager().getUserData();

    Util::log("Creating an account with the name: " + name, false);
    const auto onAnswer = [this](const ManagerRequest::Data<Value>& answer) {
        onAccountAnswer(answer.value, answer.status);
    };
    showLoading(true);
    // The answer handler uses this screen, hence it is bound to the screen's life by whileAlive.
    userManager().createAccount(user.uuid, user.uupw, name, leaderUnitId_, whileAlive(this, onAnswer));
}

// Sorts the answer three ways: a failed request, a name that the server turned down, and success.
// Only success stores anything or leaves the screen.
void Enroll::onAccountAnswer(const Value& answer, const ManagerRequest::Status& status)
{
    if (!status.ok())
        return showFailure(status);
    // A good status can still carry a refusal: any action other than none or the completed
    // creation is shown with the server's own message.
    if (!status.action.empty() && status.action != UserManager::TUTORIAL_STATUS_COMPLETED_USER_CREATION) {
        showLoading(false, false, true);
        return showPopup(Util::LS("INVALID USER NAME"), answer["message"].asString());
    }

    // The credentials are saved before the start screen is set up, and only once the server has
    // accepted the account.
    userManager().saveAuthProperties();
    saveRestoreId(answer);
    trackingManager().trackTutorialStep(ForcedTutorialId::Enrolment);
    goToStartScene();
}

void Enroll::goToStartScene()
{
    // The start scene is created when the wait is over, and it replaces the whole stack, so Back
    // cannot return to the enrolment.
    after(kLeaveDelay, [] { resetSceneStack(Start::createScene(false, true)); });
}
