#pragma once

#include "engine/scene/Layer.h"
#include "frame/Screen.h"

#include <functional>
#include <map>
#include <string>

namespace eng {
class Sprite;
}

/// One tab of the footer. Its three pictures are children of the tab's touch node.
struct FooterItem {
    Screen screen = Screen::Unknown;
    eng::Ref<eng::Sprite> icon;
    /// The blinking highlight.
    eng::Ref<eng::Sprite> activeIcon;
    eng::Ref<eng::Sprite> tile;
};

/// The five tabs at the bottom of the menu screens, with their highlight and badges. A tab is named by the id of the
/// screen that it leads to: Home, Units, Gacha, Friend or Menu.
class Footer : public eng::Layer {
public:
    using Callback = std::function<void()>;

    /// The screen on which a tab was last highlighted.
    static inline int lastSceneID = 0;

    static Footer* create();
    bool init();

    void addNavigationItem(Screen screen, int fontSize, const std::string& iconFile, const std::string& activeIconFile,
                           const std::string& tileFile, const std::string& label, float x, float y, float size,
                           const Callback& onClick);
    /// The tab's touch node ("footerHome", "footerUnits", "footerGacha", "footerFriend", "footerMenu"), or null.
    eng::Node* getTab(Screen screen) const;
    /// Does what a tap on the tab does.
    void clickOnScreen(Screen screen);

    // The highlight

    /// Highlights the tab of the area that a screen belongs to.
    void runBlinkAnimation(int screenId);
    void blinkNavigationItem(FooterItem* item);
    void selectNavigationItem(FooterItem* item);
    void onChangeScene(Screen screen);
    static eng::Action setupBlinkAnimation();
    static eng::Action setupScaleAnimaion();

    // Badges

    /// Counts again for the Gacha or the Friend tab.
    void refreshCallOut(Screen screen);
    void setupEventCallout(Screen screen, eng::Node* tab);
    void addGachaCallout(eng::Node* tab, int count);
    void addFriendRequestCallout(eng::Node* tab, int count);

private:
    FooterItem* findItem(Screen screen);
    void goTo(Screen screen, const std::function<eng::Scene*()>& createScene);

    std::map<Screen, Callback> clickCallbacks;
    std::map<Screen, FooterItem> items;
    Screen currentTab = Screen::Unknown;
    bool inForcedTutorial = false;
};
