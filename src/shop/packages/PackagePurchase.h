#pragma once

#include <functional>
#include <string>

class MenuScene;

/// Buys a Prism package through the store behind the screen's loading screen, and tells the player how it went.
/// `onConfirmed` runs when the message of success is dismissed.
void buyPackage(MenuScene* screen, const std::string& productId, std::function<void()> onConfirmed);
