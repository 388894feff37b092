#pragma once

#include "frame/popups/Popup.h"

#include <string>

namespace eng {
class Sprite;
}

class Button;
class GameLabel;

/// A popup with a title, a picture, a message and a button, one under the other. It grows to fit them.
class IconDialogPopup : public Popup {
public:
    static IconDialogPopup* create();
    /// Calls `setupPopup`, and through it `createButtons` and `updatePositions`.
    bool init();

    void open() override;
    virtual void setMessage(const std::string& title, const std::string& message, const std::string& iconFile);
    /// Relabels the button, where `createButtons` made a single one.
    virtual void setButtonText(const std::string& text);
    /// Shows a node in place of the title label; null brings the label back.
    virtual void setTitleNode(eng::Node* node);
    virtual GameLabel* getMessage() const { return messageLabel; }
    /// Colours the first occurrence of `text` at or after the letter `start`.
    void setColorOfMessage(const std::string& text, eng::Color3 color, int start = 0);
    virtual void updatePositions();

protected:
    virtual void setupPopup();
    /// A CLOSE button. An override may return any node, such as a row of buttons.
    virtual eng::Node* createButtons();

    float gap = 10;
    float topMargin = 15;
    eng::Ref<eng::Node> titleNode;
    eng::Ref<GameLabel> titleLabel;
    eng::Ref<GameLabel> messageLabel;
    eng::Ref<eng::Sprite> iconSprite;
    /// What `createButtons` returned.
    eng::Ref<eng::Node> button;

private:
    /// The standard button, which switches itself off when tapped.
    eng::Weak<Button> closeButton_;
};
