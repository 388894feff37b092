// The seven pages that explain the battle, each when its situation first arises.
#pragma once

#include "battle/Quest.h"
#include "data/tutorial/TutorialStep.h"

#include <optional>

class IconDialogPopup;

/// Closed, for the caller to add and open.
IconDialogPopup* createTutorialPage(Quest::QuestTutorialStep step);

/// The id under which the server remembers that the page was seen; nothing for the tutorial battle's own pages.
std::optional<TriggeredTutorialId> oncePerAccountLesson(Quest::QuestTutorialStep step);
