// Menu screens for a player who is past the tutorial, with every route leading to a plain menu screen.
#pragma once

#include "data/user/UserManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "frame/Navigation.h"
#include "frame/Routes.h"
#include "frame/menu/MenuScene.h"
#include "tests/frame/ScreenTest.h"

// Loads a known level table and player into the user manager and points the routes at bare menu
// screens, so that tests can move between screens without building the real ones. A test calls
// open to push a screen and let it settle, then compares sceneStack with the ids it expects. Those
// ids are read back from the tag on the first child of each scene.
class MenuFrameTest : public ScreenTest {
protected:
    MenuFrameTest()
    {
        userManager().loadMaster(json(R"({"user_level": [
            {"level": 11, "exp": 1000}, {"level": 12, "exp": 1500}, {"level": 13, "exp": 2300}]})"));
        setPlayer({});
        routes().home = [] { return menuScene(Screen::Home); };
        routes().units = [] { return menuScene(Screen::Units); };
        routes().gacha = [] { return menuScene(Screen::Gacha); };
        routes().friends = [] { return menuScene(Screen::Friend); };
        routes().menu = [] { return menuScene(Screen::Menu); };
        routes().shop = [] { return menuScene(Screen::Shop); };
    }

    static eng::Value json(const std::string& text) { return eng::parseJson(text).value(); }

    /// Loads the usual player with some members changed.
    static void setPlayer(const eng::ValueMap& changes)
    {
        eng::Value user = json(R"({"name": "Nova", "level": 12, "exp": 1820, "credit": 12400, "wallet_point": 25,
            "stamina": 14, "stamina_max": 20, "tutorial_step": 99999,
            "tutorial_step_map": {"5000": {"completed_step": 5000}, "99999": {"completed_step": 99999}}})");
        // Both times get the same instant, so no time lies between the stamina update and the
        // server's clock.
        const int now = static_cast<int>(eng::Clock::now());
        user.set("server_time", now);
        user.set("stamina_updated", now);
        // Changes go in last, so they win over the defaults and over the two times: {"credit",
        // 777} replaces 12400.
        for (const auto& [key, value] : changes)
            user.set(key, value);
        userManager().setUserData(user);
    }

    static eng::Scene* menuScene(Screen id)
    {
        MenuScene* screen = MenuScene::create();
        screen->addBackgroundImage("bg.png");
        // The flag is false when the tag is a multiple of 100: 200 gives false, 201 gives true.
        screen->addSubHeader(Util::getScreenName(id), toTag(id) % 100 != 0);
        return sceneOf(screen, id);
    }

    /// Pushes a menu screen and lets it slide in.
    MenuScene* open(Screen id)
    {
        eng::director().pushScene(menuScene(id));
        stage.wait(0.5f);
        return static_cast<MenuScene*>(runningScreen());
    }

    /// The screens' ids, lowest first.
    static std::vector<Screen> sceneStack()
    {
        std::vector<Screen> ids;
        // front() needs at least one child, so a scene on the stack must already hold its screen.
        for (const eng::Scene* scene : eng::director().getSceneStack())
            ids.push_back(static_cast<Screen>(scene->getChildren().front()->getTag()));
        return ids;
    }
};
