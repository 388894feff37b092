/*
 * Checks the HTTP statuses that take over the screen. A 400 raises an error popup whose button
 * leads to the title, and the caller is never answered; a 503 goes to the maintenance scene and
 * also fails the call. The routes are replaced by ones that return an empty scene, so a test can
 * recognise where the game went.
 */
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "frame/BaseScene.h"
#include "frame/Routes.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"
#include "tests/net/NetTest.h"
#include "tests/support/Stage.h"

namespace {

class Interruptions : public NetTest {
protected:
    Interruptions()
    {
        // The base constructor has already pointed the asset root at its temporary folder; these
        // scenes need the game's real assets.
        eng::Files::setAssetRoot(gameAssets);
        Util::setupAssetsDirectory();
        stage.show(BaseScene::createScene());
        // With a second scene on the stack, a depth of 1 at the end proves that the whole stack
        // was replaced and not just its top.
        eng::director().pushScene(BaseScene::createScene());
        stage.step();
    }

    Stage stage;
    // The routes hand out a bare pointer, so this reference keeps the scene alive until it is
    // shown.
    eng::Ref<eng::Scene> destination = eng::Scene::create();
    Reply reply;
};

TEST_F(Interruptions, Status400OffersOnlyTheWayBackToTheTitle)
{
    routes().title = [&](bool playIntro, bool startAtOnce) {
        EXPECT_FALSE(playIntro || startAtOnce);
        return destination.get();
    };
    web.script({{400}});
    // The blocker and the loading sign are up when the error arrives; the popup has to remove the
    // sign and still take the tap.
    stage.first<BaseScene>()->showTouchBlocker(true, eng::Rect(0, 0, 40, 40));
    stage.first<BaseScene>()->showLoading(true);
    NetworkRequest::getUser(reply.callback());

    stage.waitFor("CONNECTION ERROR");
    EXPECT_FALSE(stage.sees("LOADING"));
    stage.wait(1);
    stage.screenshot("connection_error");
    stage.tap("CONTINUE");
    EXPECT_EQ(eng::director().getRunningScene(), destination.get());
    EXPECT_EQ(eng::director().getStackDepth(), 1);
    EXPECT_EQ(reply.count, 0);
}

TEST_F(Interruptions, Status400BeforeTheTutorialsBlockerKeepsItAway)
{
    routes().title = [&](bool, bool) { return destination.get(); };
    web.script({{400}});
    BaseScene* screen = stage.first<BaseScene>();
    eng::Node* target = screen->add(eng::Node::create({40, 40}), eng::Anchor::Middle, eng::centred);
    screen->showTouchBlocker(true, target);
    NetworkRequest::getUser(reply.callback());

    stage.waitFor("CONNECTION ERROR");
    stage.wait(1);
    EXPECT_FALSE(stage.sees("tapBlocker"));
    stage.tap("CONTINUE");
    EXPECT_EQ(eng::director().getRunningScene(), destination.get());
}

TEST_F(Interruptions, Status503ShowsMaintenanceAndFailsTheCall)
{
    routes().maintenance = [&] { return destination.get(); };
    web.script({{503}});
    NetworkRequest::getUser(reply.callback());

    stage.step(2);
    EXPECT_EQ(eng::director().getRunningScene(), destination.get());
    EXPECT_EQ(reply.errorCode, "HTTP_STATUS_503");
}

} // namespace
