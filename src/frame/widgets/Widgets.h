// The game's half of the layout vocabulary (engine/scene/Layout.h has the other): labels, buttons and taps in one call.
//
//     auto* retry = add(textButton(ButtonType::Confirm, Util::LS("RETRY")), Anchor::MiddleRight, at(0.95f, 0.5f));
//     onTap(retry, [this] { reload(); });
//
// Texts are shown as given: look them up with `Util::LS` first.
#pragma once

#include "frame/widgets/Button.h"
#include "frame/widgets/GameLabel.h"
#include "frame/widgets/TouchNode.h"

// The colour of these labels is their text colour: change it later with `setTextColor`.

GameLabel* plainLabel(const std::string& text, float size, eng::Color3 color = eng::Colors::White,
                      FontType font = FontType::Bold);
/// With the game's black drop shadow.
GameLabel* shadowLabel(const std::string& text, float size, eng::Color3 color = eng::Colors::White,
                       FontType font = FontType::Bold);
/// With a black outline.
GameLabel* outlinedLabel(const std::string& text, float size, eng::Color3 color = eng::Colors::White, float outline = 1,
                         FontType font = FontType::Bold);
/// White, and broken into lines of at most `width`.
GameLabel* wrappedLabel(const std::string& text, float size, float width, eng::HAlign align = eng::HAlign::Centre,
                        FontType font = FontType::Bold, bool shadow = false);

/// A width or height of 0 in `size` keeps the look's own: `textButton(type, text, {120, 0})`.
Button* textButton(ButtonType type, const std::string& text, eng::Size size = {});

/// Sets the handler of a Button or an IconButton, which ignores double taps.
void onTap(ButtonBase* button, TapHandler handler);
void onTap(TouchNode* area, TapHandler handler);

/// Lays a touch node over the whole of a node, so that no touch reaches what lies behind it.
TouchNode* swallowTouches(eng::Node* node);
