/*
 * Shows a single picture that stays hidden until it is either popped in or shown at once; after
 * completion a late call to play is dropped together with its callback.
 */
#include "quest/result/QuestItem.h"

#include "engine/scene/Sprite.h"
#include "quest/result/Reveal.h"

using namespace eng;

QuestItem* QuestItem::create(const std::string& picture)
{
    return make<QuestItem>(picture);
}

bool QuestItem::init(const std::string& picture)
{
    auto* sprite = Sprite::create(picture);
    // The node takes on the picture's size.
    if (sprite)
        setContentSize(sprite->getContentSize());
    picture_ = addHiddenPicture(this, sprite);
    return true;
}

void QuestItem::playAnimation(const std::function<void()>& onDone)
{
    if (!completed_)
        picture_->runAction(act::sequence(popIn(), callIfSet(onDone)));
}

void QuestItem::completeAnimation()
{
    completed_ = true;
    picture_->setVisible(true);
}
