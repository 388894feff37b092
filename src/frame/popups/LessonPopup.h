#pragma once

#include <functional>
#include <string>

class BaseScene;

/// Dims the screen and opens one of the tutorial's explanations: a title, a picture, a message in which the title's
/// word is light blue, and OK. `highlightKey` colours other words instead. The texts are keys.
void showLessonPopup(BaseScene* screen, const std::string& titleKey, const std::string& messageKey,
                     const std::string& picture, std::function<void()> onClose, const std::string& highlightKey = "");
