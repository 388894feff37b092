/*
 * Shows the player's morph materials in four rows and lets a tap on one combine it into the next.
 * The popups are built once in init and filled again for each use. A tap goes through
 * setupUpgradePopup to a popup, whose choice comes back to combine or unlockEvents. After a
 * successful combine the item store is loaded anew, the icons in icons_ are brought up to date
 * from it and the gain is shown.
 */
#include "units/morph/MorphMaterialScene.h"

#include "data/item/ItemManager.h"
#include "data/quest/QuestManager.h"
#include "data/unit/Element.h"
#include "data/user/UserManager.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/menu/TextBubble.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "units/morph/MaterialUpgradePopup.h"
#include "units/morph/MorphMaterialSprite.h"
#include "units/morph/MorphMaterials.h"
#include "units/morph/MorphWidgets.h"

#include <functional>

using namespace eng;
using namespace MorphMaterials;

namespace {

constexpr Size kViewSize{300, 320};
constexpr int kViewZ = 1500;
constexpr float kRowHeight = 60;
constexpr float kRowGap = 20;
constexpr float kHintSeconds = 3;

void addRowTitle(Node* row, const std::string& title, float x, float width)
{
    row->add(MorphWidgets::tag(title, width), Anchor::BottomMiddle, {x, kRowHeight - 15});
}

/// Rows count from the bottom.
Node* addRow(Node* view, int index, float width, const std::string& title = "")
{
    // Each row stands 80 above the one before: the bottom edges are at 5, 85, 165 and 245. The
    // fourth row thus ends at 305, inside the view's height of 320.
    Node* row = view->add(MorphWidgets::box({width, kRowHeight}), Anchor::BottomMiddle,
                          at(0.5f, 0) + Vec2(0, 5 + static_cast<float>(index) * (kRowHeight + kRowGap)));
    if (!title.empty())
        addRowTitle(row, title, width / 2, 100);
    return row;
}

} // namespace

MorphMaterialScene* MorphMaterialScene::create()
{
    return make<MorphMaterialScene>();
}

Scene* MorphMaterialScene::createScene()
{
    return sceneOf(create(), Screen::MorphMaterial);
}

bool MorphMaterialScene::init()
{
    if (!MenuScene::init())
        return false;
    addBackgroundImage("bg.png");
    MorphWidgets::addCentred(this, fluidLayer);
    addSubHeader(Util::LS("MORPH MATERIALS"), true, false);

    createInfoPopup();
    onTap(
        subHeader->add(textButton(ButtonType::Normal, Util::LS("INFO"), {80, 38}), Anchor::MiddleRight, at(1, 0.5f), 1),
        [this] { openPopup(infoPopup_, {}, MorphWidgets::kPopupZ); });
    createUpgradePopup();
    createUpgradePopupWithMissionUnlock();
    createUpgradeSuccessPopup();
    createMaterialView();
    return true;
}

void MorphMaterialScene::createInfoPopup()
{
    const Size size{getContentSize().width * 0.95f, 320};
    infoPopup_ = MorphWidgets::notice(size, Util::LS("MORPH MATERIALS"), 0.975f, Util::LS("CLOSE"));
    MorphWidgets::addParagraph(infoPopup_, Util::LS("Morph Desc"), size.height * 0.9f);

    // The rules follow each other down the popup as shares of its height. At 320 they are placed
    // at 152, 128, 104 and 80.
    float share = 0.475f;
    for (const char* rule :
         {"10 Pebbles -> 1 Stone", "10 Stones -> 1 Jewel", "20 Crystals -> 1 Gem", "100 Gems -> 1 Mega Orb"}) {
        MorphWidgets::addParagraph(infoPopup_, Util::LS(rule), size.height * share)->setTextColor(Colors::Yellow);
        share -= 0.075f;
    }
}

void MorphMaterialScene::createUpgradePopup()
{
    // bind_front fixes the scene and leaves the material open, which gives the one-argument
    // handler the popup expects. The popup passes the material in when the player chooses to
    // combine.
    upgradePopup_ = MaterialUpgradePopup::create(std::bind_front(&MorphMaterialScene::combine, this));
}

void MorphMaterialScene::createUpgradePopupWithMissionUnlock()
{
    upgradePopupWithEvent_ =
        MaterialUpgradePopup::create(std::bind_front(&MorphMaterialScene::combine, this), [this] { unlockEvents(); });
}

void MorphMaterialScene::createUpgradeSuccessPopup()
{
    successPopup_ = MorphWidgets::notice({300, 180}, Util::LS("SUCCESS"), 0.9f, Util::LS("CONTINUE"));
    MorphWidgets::addParagraph(successPopup_, Util::LS("Materials converted successfully!"), 80);
}

// Stones are at the bottom and the mega orb at the top. The icons start with a quantity of 0, so
// the reload at the end is needed to show what the player owns, and it must follow the rows
// because it walks the icons they register.
void MorphMaterialScene::createMaterialView()
{
    Node* view = fluidLayer->add(Node::create(kViewSize), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, 6), kViewZ);
    fillStoneRow(addRow(view, 0, kViewSize.width));
    fillElementRow(addRow(view, 1, kViewSize.width, Util::LS("CRYSTALS")), kFirstCrystal);
    fillElementRow(addRow(view, 2, kViewSize.width, Util::LS("GEMS")), kFirstGem);
    addMaterial(addRow(view, 3, kRowHeight, Util::LS("MEGA ORBS")), kMegaOrb, kRowHeight / 2);
    view->add(TextBubble::create(Util::LS("TAP HERE TO COMBINE"), kHintSeconds), Anchor::Middle, at(0.5f, 0.2f));
    reloadMaterialView();
}

void MorphMaterialScene::fillStoneRow(Node* row)
{
    constexpr float kPitch = 80;
    float x = 70;
    // Icons stand at x 70, 150 and 230, with arrows halfway between them at 110 and 190. The jewel
    // ends the chain and so has no arrow after it.
    for (const auto& [material, title] : {std::pair{kPebble, "PEBBLES"}, {kStone, "STONES"}, {kJewel, "JEWELS"}}) {
        addMaterial(row, material, x);
        addRowTitle(row, Util::LS(title), x, 70);
        if (material != kJewel)
            row->add(Sprite::create("morph_material_arrow.png"), Anchor::Middle, {x + kPitch / 2, kRowHeight / 2 - 5});
        x += kPitch;
    }
}

// Only the number of elements is used here. The ids of a row's materials must therefore follow
// each other without gaps from `firstMaterial`, in the order the columns are to show. Columns are
// 60 apart, at x 30, 90, 150 and so on.
void MorphMaterialScene::fillElementRow(Node* row, int firstMaterial)
{
    for (int column = 0; column < std::ssize(kEveryElement); ++column)
        addMaterial(row, firstMaterial + column, 30 + 60 * static_cast<float>(column));
}

void MorphMaterialScene::addMaterial(Node* row, int material, float x)
{
    auto* icon = row->add(MorphMaterialSprite::create(material), Anchor::BottomMiddle, {x, 5});
    icon->addQuantity(0);
    // Jewels and the mega orb are the last of their chains, so they take no tap. The other icons
    // copy the material id into their handler and look up the popup only when tapped.
    if (material != kJewel && material != kMegaOrb)
        icon->setOnTouch([this, material] { openPopup(setupUpgradePopup(material), {}, MorphWidgets::kPopupZ); });
    icons_[material] = icon;
}

void MorphMaterialScene::reloadMaterialView()
{
    for (const auto& [material, icon] : icons_) {
        const int owned = itemManager().getUserItemById(material).quantity;
        const MorphUpgradePath path = itemManager().getMorphUpgradePath(material);
        icon->updateQuantity(owned);
        // A base id of -1 means there is no upgrade path, and the quantity then never blinks. With
        // a requirement of 10, owning 9 leaves it plain and 10 starts the blinking. The other
        // branch matters after a combine, when the quantity may have dropped below the
        // requirement.
        if (path.baseMaterialId != -1 && owned >= path.requirement)
            icon->animateQuantityColor();
        else
            icon->stopAnimateQuantityColor();
    }
}

Popup* MorphMaterialScene::setupUpgradePopup(int material)
{
    Util::log("Creating morph material popup- " + std::to_string(material));
    // Mined materials get the popup that can also open their event. Both popups are shared by many
    // materials, so showMaterial has to run before each opening or the previous material would
    // still be shown.
    MaterialUpgradePopup* popup = isMined(material) ? upgradePopupWithEvent_ : upgradePopup_;
    popup->showMaterial(material);
    return popup;
}

void MorphMaterialScene::combine(int material)
{
    showLoading(true);
    const auto onAnswer = [this, material](const ManagerRequest::Data<Value>& answer) {
        showLoading(false);
        if (!answer.status.ok())
            return showPopup(Util::LS("Error"), answer.status.message);
        // The items are stored before the reload, which reads the quantities back from the item
        // manager and not from the answer. A failed request leaves both the store and the icons as
        // they were.
        itemManager().loadUserItem(answer.value["user_items"]);
        reloadMaterialView();
        showGain(material);
    };
    itemManager().postMorphMaterialUpgrade(material, whileAlive(this, onAnswer));
}

void MorphMaterialScene::showGain(int baseMaterial)
{
    // The material gained is the next one on the path of the material spent, so combining pebbles
    // shows one stone.
    setupUpgradeSucessPopup(itemManager().getMorphUpgradePath(baseMaterial).nextMaterialId);
    openPopup(successPopup_, {}, MorphWidgets::kPopupZ);
}

void MorphMaterialScene::setupUpgradeSucessPopup(int material)
{
    Node* content = successPopup_->getContentNode();
    // The popup is reused, so the icon of an earlier combine has to go before the new one is
    // added.
    content->removeAllChildren();
    content->add(MorphMaterialSprite::create(material), Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, 90))
        ->addQuantity(1);
}

void MorphMaterialScene::unlockEvents()
{
    showLoading(true);
    // A balance equal to the price is enough; below it no request is sent.
    if (userManager().getUserData().walletPoint < questManager().getQuestUnlockPrice())
        return showPopup("NOT ENOUGH PRISMS", "Not enough prisms.");

    const auto onAnswer = [this](const ManagerRequest::Data<Value>& answer) {
        showLoading(false, false, !answer.status.ok());
        if (answer.status.ok())
            refreshScene();
        else
            showPopup(Util::LS("Error"), answer.status.message);
    };
    questManager().postQuestUnlockEvent(EventType::MorphMining, whileAlive(this, onAnswer));
}
