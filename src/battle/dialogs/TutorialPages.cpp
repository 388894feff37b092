/*
 * Keeps the texts, pictures and highlights of the tutorial in one table and builds a popup from
 * the row that belongs to a step. The page and its lesson id come from the same row, so both
 * functions agree on what a step means.
 */
#include "battle/dialogs/TutorialPages.h"

#include "frame/Util.h"
#include "frame/popups/IconDialogPopup.h"

namespace {

// One row of the table. It holds bare pointers, so the texts must live as long as the table does,
// as string literals do.
struct Page {
    const char* title;
    const char* picture;
    const char* message;
    // Phrases to colour. Each stands in the message with exactly this spelling, so a change to the
    // message may need one here too.
    std::vector<const char*> highlights;
    // Empty for the first three pages, which have no id to report.
    std::optional<TriggeredTutorialId> lesson;
};

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Rows are found by position alone: a row that is moved or inserted shifts the meaning of
// the steps after it.
const Page& pageOf(Quest::QuestTutorialStep step)
{
    // By the steps' numbers, from 1.
    static const Page pages[] = {
        {"Attack the Enemy!",
         "tutorial/tutorial_attack.png",
         "Pull back to aim, and release to smash into the enemy!\n"
         "TIP: You can start your aim from anywhere on the screen.",
         {"Pull back", "release"},
         std::nullopt},
        {"Boss Weak Spot",
         "tutorial/tutorial_weakspot.png",
         "Get a Direct Hit on a Boss' Weak Spot for more damage!\n"
         "TIP: Use Lancers to hit a Boss’ weak spot more easily.",
         {"Weak Spot"},
         std::nullopt},
        {"Loot Crates",
         "tutorial/tutorial_lootexplosion.png",
         "Enemies may drop Loot Crates in combat. Be sure to tap or swipe quickly to collect everything!\n"
         "TIP: Bosses always drop Loot Crates.",
         {"Loot Crates"},
         std::nullopt},
        {"Bump Combos",
         "tutorial/tutorial_bumpcombo.png",
         "Aim at your other units to trigger their Bump Combo!\n"
         "TIP: Experiment with different Bump Combos to do the most damage!",
         {"Bump Combo"},
         TriggeredTutorialId::BumpCombos},
        {"Pick-Ups",
         "tutorial/tutorial_pickups.png",
         "Pick-Ups make your Units more powerful or heal your Squad!\n"
         "TIP: Some Pick-Ups get better if you wait a turn or two to get them.",
         {"Pick-Ups"},
         TriggeredTutorialId::PickUps},
        {"Lancers",
         "tutorial/tutorial_lancer.png",
         "Some Units are Lancers – they go straight through Enemies!\n"
         "TIP: Lancers tend to be slower than Bouncers.",
         {"Lancers"},
         TriggeredTutorialId::Lancers},
        {"Super Powers",
         "tutorial/tutorial_superpower.png",
         "Units can use their Super Power when their turn counter reaches 0.\n"
         "TIP: Experiment with different Super Powers to do the most damage!",
         {"Super Power"},
         TriggeredTutorialId::SuperPowers},
    };
    // Step 1 takes row 0 and step 7 takes row 6, the last. The step must lie in that range.
    return pages[static_cast<int>(step) - 1];
}

} // namespace

IconDialogPopup* createTutorialPage(Quest::QuestTutorialStep step)
{
    const Page& page = pageOf(step);
    auto* popup = IconDialogPopup::create();
    popup->setMessage(page.title, page.message, page.picture);
    // One call for each phrase, after the message is set; the attack page makes two.
    for (const char* words : page.highlights)
        popup->setColorOfMessage(words, Util::COLOR_LIGHT_BLUE);
    return popup;
}

std::optional<TriggeredTutorialId> oncePerAccountLesson(Quest::QuestTutorialStep step)
{
    return pageOf(step).lesson;
}
