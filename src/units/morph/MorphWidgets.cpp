/*
 * Builds the shared parts from the same images, fonts and margins. The functions box, tag, notice
 * and paragraph return their node unattached for the caller to place, while addCentred and
 * addParagraph attach theirs to the node they are given.
 */
#include "units/morph/MorphWidgets.h"

#include "engine/scene/NineSlice.h"
#include "frame/menu/Footer.h"
#include "frame/menu/Header.h"
#include "frame/menu/MenuScene.h"
#include "frame/popups/Popup.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace MorphWidgets {

void addCentred(MenuScene* screen, Node* contentLayer)
{
    // Measured up from the bottom of the screen: a header that ends at 500 and a footer that ends
    // at 100 give 300.
    const float middle = (bottomOf(screen->getHeader()) + topOf(screen->getFooter())) / 2;
    screen->add(contentLayer, Anchor::Middle, at(0.5f, 0) + Vec2(0, middle));
}

Node* box(Size size)
{
    Node* backing = NineSlice::create("morph_material_backing.png", Rect{0, 0, 24.5f, 24.5f});
    backing->setContentSize(size);
    return backing;
}

Node* tag(const std::string& text, float width)
{
    GameLabel* label = outlinedLabel(text, 12);
    // A text 60 wide gets a fitted backing of 80 and a limit of 70, so only a fixed width can make
    // the label shrink.
    const Size size = width > 0 ? Size(width, 25) : label->getContentSize() + Size(20, 7);
    Node* backing = NineSlice::create("label_backing.png", size);
    shrinkToWidth(backing->add(label, {0.5f, 0.35f}, centred), size.width - 10);
    return backing;
}

Popup* notice(Size size, const std::string& title, float titleHeight, const std::string& buttonText)
{
    Popup* popup = Popup::create();
    popup->setContentSize(size);
    popup->add(outlinedLabel(title, 14), Anchor::TopMiddle, at(0.5f, titleHeight));
    onTap(popup->add(textButton(ButtonType::Normal, buttonText, {80, 0}), Anchor::BottomMiddle,
                     at(0.5f, 0) + Vec2(0, 15)),
          [popup] { popup->close(); });
    return popup;
}

GameLabel* addParagraph(Node* parent, const std::string& text, float top)
{
    // The text is wrapped to the parent's present width, so the parent needs its size before this
    // call.
    return parent->add(paragraph(text, parent->getContentSize().width), Anchor::TopMiddle, at(0.5f, 0) + Vec2(0, top));
}

GameLabel* paragraph(const std::string& text, float parentWidth)
{
    return wrappedLabel(text, 14, parentWidth * 0.925f, HAlign::Centre, FontType::Regular);
}

} // namespace MorphWidgets
