// Popups that are made for one question and thrown away with its answer.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>
#include <vector>

class BaseScene;
class Dialog;
class Popup;
enum class ButtonType;

/// A z-order above the screen's own messages.
inline constexpr int kPromptZ = 10000;

/// One of a dialog's buttons.
struct Choice {
    ButtonType look;
    std::string text;
    /// Empty keeps the look's own.
    eng::Size size{};
    /// Runs once the dialog has begun to close.
    std::function<void()> action{};
    bool active = true;
};

/// Gives a dialog its buttons, left to right. A tap on one switches them all off and closes the dialog.
void setChoices(Dialog* dialog, const std::vector<Choice>& choices);
/// A dialog of the short messages' size.
Dialog* createPrompt(const std::string& title, const std::string& message, const std::vector<Choice>& choices);
/// As `BaseScene::openPopup`; the popup removes itself once it has closed.
void openOnce(BaseScene* screen, Popup* popup, int z = kPromptZ);
/// Lets a touch on the dim backing beside the open popup close it.
void closeOnTouchOutside(BaseScene* screen, Popup* popup);
