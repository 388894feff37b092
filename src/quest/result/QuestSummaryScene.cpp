/*
 * Builds the frame of a mission summary and stacks its windows into one column. initWithStage
 * comes first, as it makes the container, the stage panel and the button; the panel and the button
 * stay outside the scene tree until layOutColumn places them with the sections it is given.
 * showContinue then changes the button once the animations are over.
 */
#include "quest/result/QuestSummaryScene.h"

#include "data/quest/QuestManager.h"
#include "data/tutorial/TutorialManager.h"
#include "engine/media/ParticleSystem.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/LabelWindow.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"

using namespace eng;

namespace {

constexpr Size kTitleTabSize{130, 25};
constexpr float kWideButtonGap = 20;
constexpr float kNarrowButtonGap = 5;

} // namespace

bool QuestSummaryScene::initWithStage(int stageId)
{
    if (!MenuScene::init())
        return false;
    stageId_ = stageId;
    const QuestStageData stage = questManager().getQuestStageById(stageId);
    addBackgroundImage("bg.png");
    addSubHeader();
    QuestUtil::addStageBackground(this, stage);
    add(fluidLayer.get(), Anchor::Middle, centred);
    container_ = fluidLayer->add(Node::create(fluidLayer->getContentSize()), Anchor::Middle, centred);
    stagePanel_ = QuestUtil::createStageMenuSmall(stage);

    skipButton_ = textButton(ButtonType::Confirm, Util::LS("SKIP"));
    Node* glow = ParticleSystem::create("continue.plist");
    // An empty node replaces a missing effect, so the calls on continueGlow_ need no null check.
    // It lies behind the button's label and stays hidden until showContinue.
    continueGlow_ = skipButton_->add(glow ? glow : Node::create(), Anchor::Middle, centred, -1);
    continueGlow_->setScale(0.8f, 0.6f);
    continueGlow_->setVisible(false);
    return true;
}

void QuestSummaryScene::layOutColumn(std::vector<Node*> sections, float margins, bool crowded)
{
    // The panel joins as the first section, so it is measured and placed like the others.
    sections.insert(sections.begin(), stagePanel_);
    const float buttonGap = crowded ? kNarrowButtonGap : kWideButtonGap;
    // First the height of the whole column, then in the second loop the top of what is left of it.
    // From 400, a section 60 high hangs at 390 and leaves 330, so the next hangs at 320.
    float y = margins + buttonGap + heightOf(skipButton_);
    for (const Node* section : sections)
        y += section->getContentSize().height;
    container_->setContentSize({widthOf(fluidLayer), y});

    const float middle = widthOf(container_) / 2;
    for (Node* section : sections) {
        container_->add(section, Anchor::TopMiddle, {middle, y - kWindowGap});
        y -= kWindowGap + section->getContentSize().height;
    }
    container_->add(skipButton_.get(), Anchor::TopMiddle, {middle, y - buttonGap});
}

void QuestSummaryScene::showContinue()
{
    skipButton_->setLabelText(Util::LS("CONTINUE"));
    continueGlow_->setVisible(true);
}

void QuestSummaryScene::fadeOutElements()
{
    MenuScene::fadeOutElements();
    runFadeOutAction(continueGlow_, {-getContentSize().width / 2, 0}, kSlideTime);
}

LabelWindow* QuestSummaryScene::createWindow(const std::string& titleKey, float height)
{
    return LabelWindow::create(Util::LS(titleKey), {kWindowWidth, height}, kTitleTabSize);
}

bool QuestSummaryScene::isAfterFirstBattle()
{
    return tutorialManager().getCurrentForcedTutorialStepData().completedStep == ForcedTutorialId::Battle;
}
