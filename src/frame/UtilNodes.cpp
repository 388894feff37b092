/*
 * Works on nodes, sprites and labels: subtree walks for opacity and listing, greying, white
 * silhouettes, movie holders and touch areas. Colouring a tagged label takes two steps: the tagged
 * parts are collected and the tags stripped, then each part is looked up in the plain text and
 * coloured. Both grey overloads share one shader program, kept in Util::grayProgram.
 */
#include "frame/Util.h"

#include "engine/core/Text.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "frame/NodeLWF.h"
#include "frame/widgets/TouchNode.h"

#include <algorithm>

using namespace eng;

namespace {

struct ColorTag {
    const char* opening;
    const char* closing;
    Color3 color;
};

constexpr ColorTag kColorTags[] = {
    {"<b>", "</b>", Util::COLOR_LIGHT_LIGHT_BLUE},
    {"<y>", "</y>", Colors::Yellow},
    {"<g>", "</g>", Util::COLOR_LIGHT_GREEN},
    {"<r>", "</r>", Colors::Red},
};

// Built by the first call that finds Util::grayProgram empty, then handed out again, so the shader
// files are not loaded for each sprite.
ShaderProgram* sharedGrayProgram()
{
    if (!Util::grayProgram)
        Util::grayProgram = ShaderProgram::createFromFiles("gray.vsh", "gray.fsh");
    return Util::grayProgram;
}

} // namespace

Ref<ShaderProgram> Util::grayProgram;

// True for tall screens: 320 by 568 gives 1.775, while 320 by 480 gives exactly 1.5 and is false.
bool Util::isWideScreen()
{
    return visibleSize().height / visibleSize().width > 1.5f;
}

void Util::setOpacity(Node* node, int opacity)
{
    if (!node)
        return;
    node->setOpacity(opacity);
    for (Node* child : node->getChildren())
        setOpacity(child, opacity);
}

// Appends in depth-first order, a parent before its children, and leaves out the node itself. What
// the list already held stays, and a child found in it is still searched for children of its own.
void Util::getDescendantNode(const Node* node, std::vector<Node*>& list)
{
    if (!node)
        return;
    for (Node* child : node->getChildren()) {
        if (std::ranges::find(list, child) == list.end())
            list.push_back(child);
        getDescendantNode(child, list);
    }
}

void Util::setGrayScale(Sprite* sprite)
{
    if (sprite)
        sprite->setShader(sharedGrayProgram());
}

void Util::setGrayScale(NineSlice* sprite)
{
    if (sprite)
        sprite->setShader(sharedGrayProgram());
}

Sprite* Util::getSilhouette(const Sprite* sprite)
{
    const Size size = sprite->getContentSize();

    auto* shape = Sprite::createWithTexture(sprite->getTexture());
    shape->setTextureRect(sprite->getTextureRect());
    shape->setContentSize(size);
    shape->setPosition(size.centre());
    // Overwrites the canvas, so that its alpha becomes the picture's own.
    shape->setBlend({BlendFactor::One, BlendFactor::Zero});

    // White, weighted by the alpha that the shape has left in the texture.
    auto* white = Sprite::create();
    white->setTextureRect({Vec2(), size});
    white->setPosition(size.centre());
    white->setBlend({BlendFactor::DestinationAlpha, BlendFactor::Zero});

    auto* canvas = RenderTexture::create(size);
    // The order matters, as the white rectangle reads the alpha that the shape has just written.
    // Where that is 0.5, all four channels end at 0.5.
    canvas->render({shape, white});
    auto* silhouette = Sprite::createWithTexture(canvas->getTexture());
    silhouette->setFlippedY(true);
    return silhouette;
}

NodeLWF Util::getNodeLWF(const std::string& file)
{
    auto* movie = Movie::create(file);
    const Size size = movie ? movie->getMovieSize() : Size();

    auto* holder = Layer::create();
    holder->setOpacity(50);
    holder->setContentSize(size);
    holder->setAnchorPoint(Anchor::Middle);
    holder->setIgnoresAnchorForPosition(false);
    holder->setScale(1 / director().getContentScaleFactor());

    // A movie hangs down from its root, which therefore goes to the holder's top.
    if (movie)
        movie->moveRoot({-2, -size.height});
    holder->addChild(movie);
    return {holder, movie};
}

// The area takes the size that the node has now; the caller gets it back and may resize it.
TouchNode* Util::addTouch(Node* node, std::function<void()> onTap, std::function<void()> onLongPress)
{
    auto* touch = TouchNode::create(node->getContentSize());
    touch->onTouch = std::move(onTap);
    touch->onLongPressed = std::move(onLongPress);
    touch->enableSwallowTouch(false);
    return node->add(touch, Anchor::Middle, centred);
}

TouchNode* Util::addTouch(Node* node, const std::string& name, std::function<void()> onTap,
                          std::function<void()> onLongPress)
{
    auto* touch = addTouch(node, std::move(onTap), std::move(onLongPress));
    touch->setName(name);
    return touch;
}

void Util::setLabelStringColor(Label* label, const std::string& text, Color3 color, int start)
{
    // Letters are counted in code points, not in UTF-8 bytes: in "né 5" the 5 is letter 3 but byte
    // 4. A negative start counts as 0, and only the first match is coloured.
    const std::u32string wanted = decodeUtf8(text);
    const auto first = decodeUtf8(label->getString()).find(wanted, static_cast<std::size_t>(std::max(start, 0)));
    if (first != std::u32string::npos)
        label->setLetterColor(first, wanted.size(), color);
}

// "HP <g>+5</g>" ends as "HP +5" with letters 3 and 4 in green.
void Util::updateTextWithColorTag(Label* label)
{
    const std::string tagged = label->getString();
    std::string plain = tagged;
    std::vector<std::pair<std::string, Color3>> colouredParts;
    for (const ColorTag& tag : kColorTags) {
        const auto parts = getTagString(tagged, tag.opening, tag.closing);
        if (parts.empty())
            continue;
        strReplace(plain, tag.opening, "");
        strReplace(plain, tag.closing, "");
        for (const std::string& part : parts)
            colouredParts.emplace_back(part, tag.color);
    }
    // Must come before the colouring, which looks up positions in the label's current text.
    label->setString(plain);
    for (const auto& [part, color] : colouredParts)
        setLabelStringColor(label, part, color);
}
