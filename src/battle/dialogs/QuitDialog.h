// The question that comes before every quit of a battle, and the end of any battle dialog.
#pragma once

#include "frame/popups/Dialog.h"

/// What the player is told that quitting costs.
enum class QuitWarning { Paused, Defeat, Coop };

/// Opens the question on `parent`. Either answer dismisses it.
Dialog* askToQuit(eng::Node* parent, QuitWarning warning, Popup::Callback onQuit, Popup::Callback onStay);

/// Closes a popup, takes its tag away so that a successor can have it, and removes it a little later.
void dismiss(Popup* popup);
