#pragma once

#include "frame/popups/Popup.h"

#include <string>
#include <vector>

class Button;
class GameLabel;

/// A popup with a title, a message and a row of one to three buttons. It grows taller than the size it was given
/// when the message needs the room.
class Dialog : public Popup {
public:
    /// The size of the short messages that screens show.
    static constexpr eng::Size kMessageSize{kDefaultSize.width, 150};

    static Dialog* create();
    bool init();

    virtual void setMessage(const std::string& title, const std::string& message);
    /// Left to right, in place of the previous ones. Any count but 1 to 3 changes nothing.
    void setButtons(const std::vector<Button*>& buttons);
    void setDialogSize(eng::Size size);
    virtual void adjustElementsPos();

    GameLabel* getMessageLabel() const { return messageLabel; }
    /// Holds the message label and its dark backing, which is named "bg".
    eng::Layer* getMessageArea() const { return messageArea; }
    /// The button of that name, such as "okBtn" or "cancelBtn", or null.
    Button* getButton(std::string_view name) const;

protected:
    eng::Ref<eng::Layer> titleArea;
    eng::Ref<eng::Layer> messageArea;
    eng::Ref<eng::Layer> buttonArea;
    eng::Ref<GameLabel> titleLabel;
    eng::Ref<GameLabel> messageLabel;
    eng::Ref<eng::ColorLayer> messageBacking;

private:
    void growToFitMessage();
    void placeButtons();

    std::vector<eng::Ref<eng::Node>> buttons_;
    /// The height added for the present message.
    float growth_ = 0;
};
