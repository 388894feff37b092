/*
 * A single-line text field that takes its keys while it holds the text focus. A touch gives it
 * focus, which starts SDL text input and the blinking caret, and focusLost undoes both. Typed and
 * pasted text passes through the filters of insertText, while editKey handles paste, return and
 * backspace. Changes to the text end in refresh, which brings the label, placeholder and caret
 * into line with it.
 */
#include "engine/ui/EditBox.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/ui/Label.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

namespace {

constexpr float kPadding = 6;

// Takes the handler by value, so it can replace the box's own callback, or remove the box, while
// it runs.
void fire(std::function<void()> handler)
{
    if (handler)
        handler();
}

// The space counts: "Hi. " starts a new sentence, "Hi." does not.
bool startsSentence(std::u32string_view before)
{
    return before.empty() || before.ends_with(U". ") || before.ends_with(U"! ") || before.ends_with(U"? ");
}

std::string clipboardText()
{
    // SDL allocates this string, and it has to be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

} // namespace

EditBox* EditBox::create(Size size, NineSlice* background, const std::string& fontFile)
{
    return make<EditBox>(size, background, fontFile);
}

bool EditBox::init(Size size, NineSlice* background, const std::string& fontFile)
{
    setContentSize(size);
    setAnchorPoint(Anchor::Middle);
    setCascadeOpacity(true);
    if (add(background, Anchor::Middle, centred))
        background->setContentSize(size);

    // A height of 20 gives a font size of 11, while 40 would give 22 and is held at 18.
    const TextStyle style{fontFile, std::min(size.height * 0.55f, 18.f)};
    const Place start = at(0, 0.5f) + Vec2(kPadding, 0);
    placeholder_ = add(Label::create("", style), Anchor::MiddleLeft, start);
    label_ = add(Label::create("", style), Anchor::MiddleLeft, start);
    if (!label_)
        return false;
    placeholder_->setColor(Colors::Gray);
    caret_ = add(ColorLayer::create(Colors::White, {1, style.fontSize * 1.1f}), Anchor::MiddleLeft, start);
    caret_->setVisible(false);

    auto* touches = listenToTouches(true);
    // The hit test ignores visibility, so a hidden box has to turn the touch down itself.
    touches->onBegan = [this](const Touch& touch) { return isVisibleInTree() && hitTest(touch.location); };
    touches->onEnded = [this](const Touch&) { focus(); };
    return true;
}

EditBox::~EditBox()
{
    // The input system must not be left with a text focus that points to a destroyed box.
    dropFocus();
}

// Does not fire onTextChanged. That is left to insertText and editKey, so a handler may call this
// without looping.
void EditBox::setText(const std::string& text)
{
    text_ = text;
    refresh();
}

void EditBox::setTextColor(Color3 color)
{
    label_->setColor(color);
    caret_->setColor(color);
}

void EditBox::setPlaceholder(const std::string& placeholder)
{
    placeholder_->setString(placeholder);
    placeholder_->setScale(1);
    shrinkToWidth(placeholder_, getContentSize().width - 2 * kPadding);
}

void EditBox::refresh()
{
    label_->setString(text_);
    // Shrinking never enlarges, so without this reset a label once made narrow would stay small
    // after its text is cut.
    label_->setScale(1);
    shrinkToWidth(label_, getContentSize().width - 2 * kPadding);
    placeholder_->setVisible(text_.empty());
    // Comes last because the label's right edge depends on its new text and scale.
    caret_->setPositionX(rightOf(label_));
}

bool EditBox::hasFocus() const
{
    return Input::textFocus() == this;
}

void EditBox::focus()
{
    // Touching a focused box again must not start a second blink or report a second beginning.
    if (hasFocus())
        return;
    Input::setTextFocus(this);
    // Follows the change of focus, since focusLost on another box stops text input for the whole
    // program.
    SDL_StartTextInput();
    caret_->runAction(act::forever(act::sequence(act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f))));
    fire(onEditingBegan);
}

// Checks first, so that a box leaving the stage does not take the focus from another one.
void EditBox::dropFocus()
{
    if (hasFocus())
        Input::setTextFocus(nullptr);
}

void EditBox::focusLost()
{
    SDL_StopTextInput();
    caret_->stopAllActions();
    caret_->setVisible(false);
}

void EditBox::onExit()
{
    dropFocus();
    Node::onExit();
}

void EditBox::insertText(const std::string& text)
{
    // A closed popup stays on stage at scale 0, and must not go on taking keys.
    if (!getWorldTransform().inverse())
        return;
    // Works on code points rather than bytes, so the length limit counts "é" as one.
    std::u32string characters = decodeUtf8(text_);
    for (char32_t character : decodeUtf8(text)) {
        const bool full = maxLength_ > 0 && characters.size() >= maxLength_;
        // Unwanted characters are skipped one by one and the rest kept. With a limit of 3, pasting
        // "cde" after "ab" gives "abc". Line breaks and tabs count as control characters and are
        // dropped.
        if (full || character < U' ' || (mode_ == Mode::Numeric && (character < U'0' || character > U'9')))
            continue;
        // Looks at the text built so far, including what this call has added: "hi. you" pasted
        // into an empty box becomes "Hi. You". Only a to z are raised.
        const bool capital =
            mode_ == Mode::AllCapitals || (mode_ == Mode::CapitalSentences && startsSentence(characters));
        if (capital && character >= U'a' && character <= U'z')
            character -= U'a' - U'A';
        characters += character;
    }
    setText(encodeUtf8(characters));
    fire(onTextChanged);
}

void EditBox::editKey(Key key)
{
    if (!getWorldTransform().inverse())
        return;
    if (key == Key::Paste) {
        insertText(clipboardText());
    } else if (key == Key::Return) {
        // Focus goes first, so the handler can give it to another box without losing it again
        // here.
        dropFocus();
        fire(onReturn);
    } else if (key == Key::Backspace && !text_.empty()) {
        setText(cutToBytes(text_, text_.size() - 1));
        fire(onTextChanged);
    }
}

} // namespace eng
