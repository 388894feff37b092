// A developer's screen that drives the co-op socket by hand: JOIN enters a fixed room, and TEST broadcasts the launch
// of a fixed stage to it, as a host would. The menu offers it when the game is started with --debug.
#pragma once

#include "coop/QuestMenuSocketManager.h"
#include "coop/QuestSocketManager.h"
#include "frame/BaseScene.h"

#include <vector>

class Button;

class SocketTest : public BaseScene {
public:
    static eng::Scene* createScene();
    static SocketTest* create();
    bool init();

private:
    void join();
    void test();
    void sendLaunch(const std::vector<UserUnit>& party);
    void fail(const std::string& message);
    void leave();

    QuestSocketManager battleSocket_;
    QuestMenuSocketManager roomSocket_;
    eng::Ref<Button> testButton_;
};
