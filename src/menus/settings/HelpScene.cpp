/*
 * Lists the help manager's topics by title and shows the tapped one in a single popup shared by
 * all rows.
 */
#include "menus/settings/HelpScene.h"

#include "data/help/HelpManager.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "menus/settings/HelpContentPopup.h"

using namespace eng;

Scene* HelpScene::createScene()
{
    return sceneOf(create(), Screen::Help);
}

HelpScene* HelpScene::create()
{
    return make<HelpScene>();
}

bool HelpScene::init()
{
    if (!ButtonListScene::init(Util::LS("HELP TOPICS"), /*withBackButton=*/true))
        return false;
    topicPopup_ = HelpContentPopup::create();
    addChild(topicPopup_, kPopupZ);

    const std::vector<HelpContent>& topics = helpManager().contents;
    // Each row keeps its index by value and openTopic looks it up again, so the manager's list
    // must keep its order while this screen lives.
    for (int index = 0; index < std::ssize(topics); ++index)
        addRow(topics[index].title, [this, index] { openTopic(index); });
    return true;
}

void HelpScene::openTopic(int index)
{
    topicPopup_->setupPopup(index);
    playSound(Sfx::ButtonPositive);
    openPopup(topicPopup_);
}
