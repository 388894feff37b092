/*
 * Shows a scrolling list of debug actions and carries their requests to the server and back. Rows
 * are registered during init as a label and an action, and cellForIndex turns each entry into a
 * tappable panel. Requests go through post, which puts the answer into the managers, then
 * refreshes the screen and reports success. Two rows first open an input form, held in inputPopup_
 * until closeInput swaps it for a result message.
 */
#include "menus/debug/Debug.h"

#include "data/user/UserManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/NineSlice.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "menus/debug/DebugInputPopup.h"
#include "net/NetworkAdapter.h"
#include "net/NetworkClient.h"

using namespace eng;

namespace {

// The staging switch wins over the environment's name. Otherwise "A" is shown as "Live" and other
// names as they are.
std::string environmentName()
{
    if (NetworkClient::shouldConnectStaging)
        return "Staging";
    return Util::getEnv() == "A" ? "Live" : Util::getEnv();
}

std::string serverMessage(const Error* error)
{
    const std::string message = error->value["message"].asString();
    return message.empty() ? Util::LS("server_error") : message;
}

} // namespace

Scene* Debug::createScene()
{
    return sceneOf(create(), Screen::Debug);
}

Debug* Debug::create()
{
    return make<Debug>();
}

bool Debug::init()
{
    if (!ButtonListScene::init(Util::LS("Debug"), /*withBackButton=*/true))
        return false;
    addEnvInfo();
    addBalanceRows();
    addQuestRows();
    addAccountRows();
    addUnitRows();
    addGoalRows();
    addRow("Reset units filter setting", [this] { resetUnitFilters(); });
    return true;
}

void Debug::addEnvInfo()
{
    const std::string text = format("VER: %.1f\n", Util::getAppVersion()) + environmentName();
    subHeader->add(plainLabel(text, 16), Anchor::MiddleRight, at(1, 0.5f) - Vec2(20, 0));
}

// The row lets touches through, so that the scroll view behind it can still be dragged. Without
// its panel picture a row still works, with the label alone.
Node* Debug::cellForIndex(int index)
{
    const Entry& entry = entries_.at(index);
    auto* row = TouchNode::create(rowSize());
    row->enableSwallowTouch(false);
    onTap(row, entry.action);
    if (auto* panel = NineSlice::create("button_panel.png", Rect(0, 0, 57, 57), Rect(28.5f, 28.5f, 1, 1)))
        row->add(panel, Anchor::Middle, centred)->setContentSize(rowSize());
    row->add(plainLabel(entry.label, 12), Anchor::Middle, centred);
    return row;
}

void Debug::scrollViewDidScroll(uix::ScrollView* /*view*/)
{
    // The cast relies on cellForIndex, which builds its rows as TouchNodes.
    for (Node* row : rows)
        static_cast<TouchNode*>(row)->enableTouch(false);
}

void Debug::fadeOutElements()
{
    const float width = getContentSize().width;
    runFadeOutAction(subHeader, {-(width + 2), 0}, kSlideTime);
    runFadeOutAction(scrollView, {-width / 2, 0}, kSlideTime);
}

// The apply step stands first in the condition because the managers outlive this screen and need
// the answer either way. Only then is the weak pointer tested, so onApplied may capture a plain
// `this`.
void Debug::post(const std::string& path, const RequestParams& params, Apply apply, Callback onApplied,
                 ErrorCallback onError)
{
    const auto onSuccess = [apply = std::move(apply), onApplied = std::move(onApplied),
                            screen = Weak<Debug>(this)](const Success* success) {
        if (apply(success->value) && screen) {
            screen->refreshScene();
            onApplied();
        }
    };
    NetworkAdapter::instance().request(path, "POST", params, onSuccess, whileAlive(this, std::move(onError)),
                                       /*useCache=*/false, /*immediate=*/false);
}

void Debug::post(const Request& request)
{
    if (request.showsLoading)
        showLoading(true);
    const auto onApplied = [this, request] {
        showLoading(false, false, true);
        showPopup(request.title, request.message);
    };
    // A request that shows the loading cover just lifts it on failure and writes no log line, so
    // its failureLog can stay empty.
    post(request.path, request.params, request.apply, onApplied, [this, request](const Error* error) {
        if (request.showsLoading)
            return showLoading(false);
        std::string line = request.failureLog;
        Util::strReplace(line, "%s", error->message);
        log(line);
    });
}

// The new units are loaded before the profile is synced. If the sync fails, the form closes here,
// because returning false keeps post from calling the success callback that would close it.
void Debug::setupPostUnitPopup()
{
    const auto apply = [screen = Weak<Debug>(this)](const Value& answer) {
        loadUnits(answer);
        if (userManager().syncUser().ok())
            return true;
        // The units have come all the same; success is told only with the profile in step.
        if (screen)
            screen->inputPopup_->close();
        return false;
    };
    const auto get = [this, apply](const std::vector<std::string>& typed) {
        const std::string got = "You got unit_id: " + typed[0] + " quantity: " + typed[1];
        post(
            "debug/user_unit", {{"unit_id", typed[0]}, {"quantity", typed[1]}}, apply,
            [this, got] { closeInput("GOT UNIT", got); },
            [this](const Error* error) { closeInput("INVALID INPUT", serverMessage(error)); });
    };
    openInput(DebugInputPopup::create("GET UNIT", 200, {{"Unit ID: ", "unit_id:"}, {"Quantity: ", "quantity:"}}, get));
}

void Debug::setupPostLevelPopup()
{
    // The answer carries the user record itself, so no second request is needed to bring the
    // profile up to date.
    const auto apply = [](const Value& answer) {
        userManager().setUserData(answer["user"]);
        return true;
    };
    const auto get = [this, apply](const std::vector<std::string>& typed) {
        post(
            "debug/user_level", {{"level", typed[0]}}, apply, [this] { closeInput("LEVEL UP", "You have leveled up"); },
            [this](const Error* error) { closeInput("ADD LEVEL FAILED", serverMessage(error)); });
    };
    openInput(DebugInputPopup::create("ADD USER LEVEL", 170, {{"Add Level: ", "level:"}}, get));
}

void Debug::openInput(DebugInputPopup* popup)
{
    // The earlier form is removed while inputPopup_ still points to it; after the next line this
    // screen would have no handle on it.
    removeChild(inputPopup_);
    inputPopup_ = popup;
    openPopup(popup);
}

// Success and failure both end here, since the form cannot be dismissed by the player.
void Debug::closeInput(const std::string& title, const std::string& message)
{
    inputPopup_->close();
    showPopup(title, message);
}
