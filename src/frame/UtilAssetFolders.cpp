/*
 * Lays out the asset folders and the order in which they are searched. One list of packaged
 * folders drives everything: `downloadedFolders` puts the writable root in front of each entry,
 * and the results are both created on disk and used as search paths. A folder added to the list
 * therefore gains its downloaded twin without further changes.
 */
#include "frame/Util.h"

#include "engine/core/Files.h"
#include "frame/NativeBridge.h"

namespace {

/// The writable twin of every packaged folder, in the same order.
std::vector<std::string> downloadedFolders()
{
    std::vector<std::string> folders;
    // "shaders" becomes the writable path followed by "mf/shaders".
    for (const std::string& folder : Util::getPrepackagedPaths())
        folders.push_back(Util::getAssetsRoot() + "/" + folder);
    return folders;
}

} // namespace

std::string Util::getAssetsRoot()
{
    // Joined without a slash, so the writable path has to end in one.
    return eng::Files::writablePath() + "mf";
}

const std::vector<std::string>& Util::getPrepackagedPaths()
{
    // Built once and kept for the whole run, so the returned reference stays valid. The order
    // matters, because it becomes the order of the search paths. Subfolders have entries of their
    // own beside their parents, which makes each one a search path too.
    static const std::vector<std::string> folders{
        "iphonehd",
        "shaders",
        "iphonehd/common",
        "iphonehd/common/bars",
        "iphonehd/common/buttons",
        "iphonehd/common/buttons/button_shop_animation",
        "iphonehd/common/footer",
        "iphonehd/common/unit",
        "iphonehd/common/unit/rarity",
        "iphonehd/common/shine",
        "iphonehd/common/animation/unit_acquire",
        "iphonehd/common/animation/tap_stationary",
        "iphonehd/common/animation/tap_hold",
        "iphonehd/common/animation/rotate_loader",
        "iphonehd/common/icons",
        "iphonehd/quest",
        "iphonehd/quest/clear",
        "iphonehd/quest/clear/loot_chance",
        "iphonehd/quest/clear/clear_bonus",
        "iphonehd/quest/mission_launch",
        "iphonehd/quest/mission_launch/single",
        "iphonehd/quest/mission_launch/multi",
        "iphonehd/quest/multiplayer",
        "iphonehd/quest/multiplayer/room",
        "iphonehd/quest/event",
        "iphonehd/item",
        "iphonehd/units",
        "iphonehd/units/ball",
        "iphonehd/units/full",
        "iphonehd/units/icon",
        "iphonehd/quest_battle",
        "iphonehd/quest_battle/bg",
        "iphonehd/quest_battle/walls",
        "iphonehd/quest_battle/attacks",
        "iphonehd/quest_battle/powerups",
        "iphonehd/gacha",
        "iphonehd/gacha/animation/basic",
        "iphonehd/gacha/animation/premium",
        "iphonehd/gacha/animation/tap_tutorial_gacha",
        "iphonehd/leader_select",
        "iphonehd/leader_select/leader_evolution",
        "iphonehd/home",
        "iphonehd/enhancement",
        "iphonehd/enhancement/animation",
        "iphonehd/morph",
        "iphonehd/morph/animation",
        "iphonehd/shop",
        "iphonehd/shop/icon",
        "iphonehd/invite",
        "iphonehd/rate_us",
        "sounds",
        "sounds/sfx",
        "sounds/sfx/gacha",
        "sounds/sfx/mission_menu",
        "sounds/sfx/mission_result",
        "sounds/sfx/first_time_acquisition",
        "sounds/bgm",
        "movies",
        "certificate",
    };
    return folders;
}

void Util::setupAssetsRoot()
{
    NativeBridge::createDirectory(getAssetsRoot());
}

void Util::createAssetsDirectories()
{
    for (const std::string& folder : downloadedFolders())
        NativeBridge::createDirectory(folder);
}

void Util::setupAssetsDirectory()
{
    // The folders are created before their paths are handed to the engine.
    createAssetsDirectories();
    std::vector<std::string> paths = downloadedFolders();
    // The root goes in front, giving "mf", "mf/iphonehd", "mf/shaders" and so on, under the
    // writable path.
    paths.insert(paths.begin(), getAssetsRoot());
    // The packaged folders go last, behind all the downloaded ones. The two calls give a matching
    // begin and end only because `getPrepackagedPaths` returns a reference to one vector; returned
    // by value, they would belong to different copies.
    paths.insert(paths.end(), getPrepackagedPaths().begin(), getPrepackagedPaths().end());
    eng::Files::setSearchPaths(paths);
}
