/*
 * Fills a dialog with power-up icons, a quit and a continue button and, on request, a countdown.
 * The balance given at creation decides whether the player can continue, at the start and again
 * each time allowChoice reopens the choice. Either tap goes through choose, which ends the
 * countdown and locks the buttons before it calls the owner's callback.
 */
#include "battle/dialogs/ContinueDialog.h"

#include "battle/nodes/PowerUp.h"
#include "engine/action/Actions.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr float kHeight = 240;
// Fractions of the message area's width. Their number also caps the row: a fourth power-up is left
// out.
constexpr float kPowerUpPlaces[] = {0.3f, 0.5f, 0.7f};
/// Centres the row, whose buttons differ in width.
constexpr float kButtonShift = -37;
constexpr float kCaptionGap = 5;
constexpr int kSecondsToChoose = 10;

} // namespace

ContinueDialog* ContinueDialog::create(const std::vector<PowerUpModel>& powerUps, int balance)
{
    return make<ContinueDialog>(powerUps, balance);
}

bool ContinueDialog::init(const std::vector<PowerUpModel>& powerUps, int balance)
{
    if (!Dialog::init())
        return false;
    // Stored before addButtons, which reads it for the price caption and to decide whether
    // continue is active.
    balance_ = balance;
    setAnchorPoint({0.5f, 0.15f});
    setMessage("HEAL SQUAD AND CONTINUE?",
               "Use the power of the Prism to fully heal your Squad and continue the Mission! As an added bonus, all "
               "Super Powers will be ready to use and Pick-ups will appear on the battlefield.");
    setDialogSize({kDefaultSize.width, kHeight});
    messageLabel->setPosition(messageArea->getContentSize().at(0.5f, 0.75f));
    addPowerUps(powerUps);
    addButtons();
    return true;
}

void ContinueDialog::addPowerUps(const std::vector<PowerUpModel>& powerUps)
{
    for (std::size_t i = 0; i < std::min(powerUps.size(), std::size(kPowerUpPlaces)); ++i)
        messageArea->add(PowerUp::iconForType(powerUps[i].type, powerUps[i].level), Anchor::Middle,
                         at(kPowerUpPlaces[i], 0.25f));
}

void ContinueDialog::addButtons()
{
    quit_ = textButton(ButtonType::Cancel, "QUIT", {75, 0});
    continue_ = textButton(ButtonType::Normal, "", {150, 0});
    captionContinueButton();
    onTap(quit_, [this] { choose(onQuit); });
    onTap(continue_, [this] { choose(onContinue); });

    setButtons({quit_, continue_});
    for (Button* button : {quit_, continue_})
        button->setPositionX(button->getPositionX() + kButtonShift);
    allowChoice();
}

void ContinueDialog::captionContinueButton()
{
    const std::string price = std::to_string(kPrice) + "/" + std::to_string(balance_);
    auto* prism = Sprite::create("icon_currency.png");
    if (prism)
        scaleToFit(prism, {18, 18});

    // Lays the parts out from left to right. Parts 60, 18 and 30 wide start at 0, 65 and 88, which
    // leaves x at 123; taking off the last gap makes the row 118 wide. A missing prism picture
    // takes up no room, because x moves only when a part was added.
    auto* row = Node::create();
    float x = 0;
    for (Node* part :
         std::initializer_list<Node*>{shadowLabel(Util::LS("CONTINUE"), 14), prism, shadowLabel(price, 14)})
        if (row->add(part, Anchor::MiddleLeft, {x, 0}))
            x = rightOf(part) + kCaptionGap;
    row->setContentSize({x - kCaptionGap, 0});
    shrinkToWidth(row, 0.92f * widthOf(continue_));
    continue_->add(row, Anchor::Middle, centred, continue_->getLabel()->getZOrder());
}

void ContinueDialog::allowChoice()
{
    quit_->setActive(true);
    // The price itself is enough: a balance of 5 may continue, a balance of 4 can only quit.
    continue_->setActive(balance_ >= kPrice);
}

void ContinueDialog::choose(const Callback& choice)
{
    // Null unless countDown was called. The steps run on this label, so removing it keeps a late
    // time-out from following the choice.
    if (countDown_)
        countDown_->removeFromParent();
    quit_->setActive(false);
    continue_->setActive(false);
    choice();
}

void ContinueDialog::countDown(Callback onTimeOut)
{
    countDown_ = messageArea->add(plainLabel("", 14), {0.5f, 0.8f}, at(0.5f, 0));
    std::vector<Action> steps;
    // Ten captions, from 10 down to 1, stay for a second each, so the time-out comes after ten
    // seconds. It calls onTimeOut directly and does not pass through choose.
    for (int left = kSecondsToChoose; left > 0; --left) {
        steps.push_back(
            act::call([this, left] { countDown_->setString("Quitting in " + std::to_string(left) + "..."); }));
        steps.push_back(act::delay(1));
    }
    steps.push_back(act::call(std::move(onTimeOut)));
    countDown_->runAction(act::sequence(std::move(steps)));
}
