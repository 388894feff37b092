/*
 * Shows a row with an OFF and an ON button for each local notification. A row is built from a
 * caption, the manager's present value and a pointer to the matching setter. A tap calls that
 * setter and then relights the pair, so the manager holds the state and the buttons only mirror
 * it.
 */
#include "menus/settings/NotificationSettingScene.h"

#include "data/notification/NotificationManager.h"
#include "engine/scene/NineSlice.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/menu/Header.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

using Setter = void (NotificationManager::*)(bool);

constexpr int kViewZ = 1500;
constexpr Size kViewSize{300, 250};
constexpr Size kRowSize{300, 60};
constexpr float kRowStep = 70;
constexpr Size kButtonSize{50, 0};
constexpr float kCaptionWidth = 155;

/// Colours or greys a button, which takes touches either way.
void light(Button* button, bool lit)
{
    button->setEnableTouch(!lit);
    button->setActive(lit);
    // Touches end up enabled whatever lit is, so the lit button can be tapped again; that sets the
    // same value once more.
    button->setEnableTouch(true);
}

Node* switchRow(const std::string& caption, bool isOn, Setter set)
{
    Node* row = UnitUtil::createWindow(kRowSize);
    // The caption is centred at 90 and held to 155, so it ends at 167.5. OFF covers 175 to 225 and
    // ON 235 to 285, inside a row 300 wide.
    shrinkToWidth(row->add(plainLabel(caption, 14), Anchor::Middle, {90, 30}), kCaptionWidth);
    Button* off = row->add(textButton(ButtonType::Cancel, Util::LS("OFF"), kButtonSize), Anchor::Middle, {200, 30});
    Button* on = row->add(textButton(ButtonType::Normal, Util::LS("ON"), kButtonSize), Anchor::Middle, {260, 30});

    const auto show = [off, on](bool value) {
        light(on, value);
        light(off, !value);
    };
    // The first pass wires OFF to false, the second ON to true. The callbacks copy value, set and
    // show, which are gone by the time of a tap.
    for (const bool value : {false, true}) {
        onTap(value ? on : off, [=] {
            (notificationManager().*set)(value);
            show(value);
        });
    }
    // Only lights the buttons; the setter is not called, so building the screen stores nothing.
    show(isOn);
    return row;
}

} // namespace

Scene* NotificationSettingScene::createScene()
{
    return sceneOf(create(), Screen::NotificationSetting);
}

NotificationSettingScene* NotificationSettingScene::create()
{
    return make<NotificationSettingScene>();
}

bool NotificationSettingScene::init()
{
    if (!MenuScene::init())
        return false;
    addBackgroundImage("bg.png");
    // Halfway between the header's lower edge and the footer's upper one: edges at 420 and 60 put
    // the centre at 240.
    add(fluidLayer.get(), Anchor::Middle, at(0.5f, 0) + Vec2(0, (bottomOf(header) + topOf(footer)) / 2));
    addSubHeader(Util::LS("NOTIFICATION OPTIONS"), /*withBackButton=*/true, /*withBacking=*/false);
    createNotificationView();
    return true;
}

void NotificationSettingScene::createNotificationView()
{
    Node* view = fluidLayer->add(Node::create(kViewSize), Anchor::TopMiddle,
                                 at(0.5f, 1) - Vec2(0, heightOf(subHeader) / 2), kViewZ);
    const NotificationManager& switches = notificationManager();
    float top = 5;
    for (Node* row : {
             switchRow(Util::LS("ENERGY FULL"), switches.fullStaminaEnabled,
                       &NotificationManager::setFullStaminaNotification),
             switchRow(Util::LS("NEW XP EXPEDITION"), switches.xpExpeditionEnabled,
                       &NotificationManager::setXPExpeditionNotification),
             switchRow(Util::LS("NEW RIFT BOSS MISSIONS"), switches.riftBossEnabled,
                       &NotificationManager::setRiftBossNotification),
         }) {
        view->add(row, Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, top));
        // Rows 60 high at steps of 70 leave gaps of 10. Their tops lie 5, 75 and 145 down, and the
        // last ends at 205 of the view's 250.
        top += kRowStep;
    }
}
