// A one-line text field on a nine-slice background, anchored at its middle. A tap gives it the keyboard; Return or a
// tap elsewhere takes it away.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace eng {

class Label;
class NineSlice;

class EditBox : public Node, private TextSink {
public:
    enum class Mode { Any, CapitalSentences, AllCapitals, Numeric };

    static EditBox* create(Size size, NineSlice* background, const std::string& fontFile);
    bool init(Size size, NineSlice* background, const std::string& fontFile);
    ~EditBox() override;

    const std::string& getText() const { return text_; }
    void setText(const std::string& text);
    void setTextColor(Color3 color);
    void setPlaceholder(const std::string& placeholder);
    /// In characters; 0 is no limit.
    void setMaxLength(std::size_t length) { maxLength_ = length; }
    void setMode(Mode mode) { mode_ = mode; }

    void focus();
    bool hasFocus() const;

    void onExit() override;

    std::function<void()> onEditingBegan;
    std::function<void()> onTextChanged;
    /// The Return key was pressed.
    std::function<void()> onReturn;

private:
    void insertText(const std::string& text) override;
    void editKey(Key key) override;
    void focusLost() override;
    void dropFocus();
    void refresh();

    std::string text_;
    std::size_t maxLength_ = 0;
    Mode mode_ = Mode::Any;
    Ref<Label> label_;
    Ref<Label> placeholder_;
    Ref<Node> caret_;
};

} // namespace eng
