/*
 * Fills a backing node, supplied by the caller, with one of two loading displays. The big one puts
 * a tip in a text frame over a picture, and the normal one puts a label and a looping movie on the
 * backing. The normal parts share a name, by which they are found again and hidden; the big one's
 * parts do not have it, so hiding leaves them alone.
 */
#include "frame/LoadingScreen.h"

#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/NodeLWF.h"
#include "frame/Util.h"
#include "frame/widgets/GameLabel.h"

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace eng;

namespace {

constexpr const char* kLoaderName = "loader";
constexpr int kPictureCount = 4;
constexpr Size kTipFrameSize{250, 100};

constexpr std::array kTips{
    "Aim for other Units in your Squad to trigger powerful Bump Combos!",
    "Merging Units with the same Element gives bonus XP to the enhanced Unit!",
    "Enhance your Units and level them up! Their Attack, Health, and Speed will improve significantly.",
    "Tap and hold on a Unit's portrait to display that Unit's details screen!",
    "All Units give a chance to collect more Loot. A higher Loot skill provides a better chance!",
    "Enhance Units with an exact copy to increase their Loot skill!",
    "Aim between enemies or enemies and walls to increase the hit combo!",
    "Bouncers reflect off enemies; Lancers go straight through!",
    "Med Packs grow into more effective stages after a few turns. Wait for the final stage for the most health!",
    "Don't forget to add new units to your Squad. You can also create additional Squads and experiment!",
    "Lancers are especially useful against a Boss's Weak Point!",
    "Attacking a Boss's Weak Point deals much more damage!",
    "Defeat a Boss before the Bonus Crate turn count reaches zero for extra rewards!",
    "Use a Friend's Unit as your Ally in Missions to get more Pod Warp Points!",
};

std::string nextPicture()
{
    // The random start is drawn once per run, and then the pictures take turns: a start of 2 gives
    // loading_3, loading_4, loading_1 and so on.
    static long counter = lrand48() % kPictureCount;
    const std::string file = "loading/loading_" + std::to_string(counter + 1) + ".png";
    counter = (counter + 1) % kPictureCount;
    return file;
}

} // namespace

std::string getTip()
{
    // One outcome more than there are tips: the first, on Bump Combos, shows twice as often.
    const long outcome = lrand48() % static_cast<long>(kTips.size() + 1);
    // With 14 tips the outcomes are 0 to 14. Both 0 and 1 give the first tip, and 14 gives the
    // last, at index 13.
    return kTips[static_cast<std::size_t>(std::max(outcome - 1, 0L))];
}

void addBigLoadingScreen(Node* backing)
{
    backing->add(Sprite::create(nextPicture()), Anchor::Middle, centred);
    auto* frame = backing->add(NineSlice::create("text_frame.png", kTipFrameSize), Anchor::Middle, at(0.5f, 0.333f));
    frame->add(GameLabel::create(getTip(), 14, FontType::Bold, true, {0.8f * kTipFrameSize.width, 0}, HAlign::Centre,
                                 VAlign::Top),
               Anchor::Middle, centred);
}

void addNormalLoadingScreen(Node* backing)
{
    backing->add(GameLabel::create("LOADING", 20, FontType::Bold, false), Anchor::Middle, centred)
        ->setName(kLoaderName);
    const NodeLWF loader = Util::getNodeLWF("squishy_loader/squishy_loader.lwf");
    backing->add(loader.node.get(), Anchor::Middle, at(0.5f, 0.6f), 1);
    loader.node->setName(kLoaderName);
    loader.loop();
}

void hideLoader(Node* backing)
{
    // The parts are hidden rather than removed, so the list of children does not change during the
    // loop.
    for (Node* part : backing->getChildren()) {
        if (part->getName() == kLoaderName)
            part->setVisible(false);
    }
}
