/*
 * Builds a column of rows from what the subclass returns and puts it into the base's scroll view.
 * Entering runs the base's entry slide on the list as it stands, then rebuilds the rows and slides
 * again, so that the new scroll view gets a slide of its own. The rows and the record of the
 * expanded ones last only until the next rebuild.
 */
#include "frame/menu/MenuListScene.h"

#include "engine/action/Actions.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/RowStack.h"

using namespace eng;

namespace {

constexpr float kRowGap = 4;

} // namespace

MenuListScene* MenuListScene::create()
{
    return make<MenuListScene>();
}

Scene* MenuListScene::createScene()
{
    return sceneOf(create(), Screen::Unknown);
}

bool MenuListScene::init()
{
    if (!MenuScrollScene::init())
        return false;
    addChild(fluidLayer);
    return true;
}

void MenuListScene::onEnter()
{
    stopSlides(subHeader);
    MenuScrollScene::onEnter();
    reloadList();
    // The base has already set its own flag by now, so telling the first entry apart takes a
    // second one.
    if (std::exchange(listEntered, true))
        fadeBackElements();
    else
        fadeInElements();
}

void MenuListScene::fadeInElements()
{
    // With a width of 320 the sub-header starts at -160, moves by 160 twice and ends at 160.
    slideInTwice(-getContentSize().width / 2, getContentSize().width);
}

void MenuListScene::fadeBackElements()
{
    slideInTwice(getContentSize().width * 1.5f, 0);
}

void MenuListScene::slideInTwice(float subHeaderFromX, float listFromX)
{
    // Every entry fades twice, before and after the rows are built, and moves add up. So the sub-header starts a whole
    // width from the middle; the list starts afresh each time and moves only once.
    slideIn(subHeader, subHeaderFromX, kSubHeaderSlideInTime);
    slideListIn(listFromX);
}

void MenuListScene::reloadList()
{
    rows.clear();
    expansions.clear();
    const int count = numberOfRows();
    if (count < 1)
        return removeScrollView();

    if (scrollView) {
        fluidLayer->removeAllChildren();
        fluidLayer->removeFromParent();
    }
    fluidLayer = FluidLayer::create();

    rows = makeRows(count, [this](int index) { return cellForIndex(index); });
    // addScrollView reads this height to place the content, so it has to be set first.
    fluidLayer->setContentSize({getContentSize().width, stackedHeight(rows, kRowGap) + getPaddingBottom()});
    if (reverseDisplayOrder())
        stackUpwards(fluidLayer, rows, kRowGap);
    else
        stackDownwards(fluidLayer, rows, kRowGap);
    addScrollView(fluidLayer);
}

void MenuListScene::expand(int index, float up, float down, float duration)
{
    if (index < 0 || index >= std::ssize(rows))
        return;
    expansions[index] = {static_cast<int>(up), static_cast<int>(down)};
    shiftRows(index, up, down, duration);
}

void MenuListScene::contract(int index, float duration)
{
    // Taking the record out makes a second contract, or one after a reload, do nothing.
    const auto expansion = expansions.extract(index);
    if (!expansion)
        return;
    const auto [up, down] = expansion.mapped();
    shiftRows(index, static_cast<float>(-up), static_cast<float>(-down), duration);
}

void MenuListScene::shiftRows(int index, float up, float down, float duration)
{
    const bool reversed = reverseDisplayOrder();
    for (int i = 0; i < std::ssize(rows); ++i) {
        // For index 2 of 5 rows, 3 and 4 lie below, or 0 and 1 when row 0 is at the bottom.
        const bool below = reversed ? i < index : i > index;
        rows[i]->runAction(act::moveBy(duration, {0, below ? down : up}));
    }
}
