#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "frame/Screen.h"

#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Label;
class NineSlice;
class Node;
class ShaderProgram;
class Sprite;
class Value;
} // namespace eng

class TouchNode;
struct NodeLWF;

namespace rapidjson {
class CrtAllocator;
template <typename CharType>
struct UTF8;
template <typename BaseAllocator>
class MemoryPoolAllocator;
template <typename Encoding, typename Allocator>
class GenericValue;
} // namespace rapidjson

/// Static helpers for the whole game: platform facts, dates, texts, the log, the asset folders and node tricks.
/// `log` and `json2valueObject` may be called on any thread, the rest on the main thread only.
class Util {
public:
    using JsonValue =
        rapidjson::GenericValue<rapidjson::UTF8<char>, rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>>;

    static constexpr eng::Color3 COLOR_GREY_OUT{100, 100, 100};
    static constexpr eng::Color3 COLOR_LIGHT_GREEN{170, 255, 223};
    static constexpr eng::Color3 COLOR_LIGHT_LIGHT_GREEN{180, 235, 231};
    static constexpr eng::Color3 COLOR_LIGHT_BLUE{34, 207, 255};
    static constexpr eng::Color3 COLOR_LIGHT_LIGHT_BLUE{29, 238, 255};
    static constexpr eng::Color3 COLOR_LIGHT_YELLOW{255, 216, 2};
    static constexpr eng::Color3 COLOR_BLUE{136, 211, 253};

    // Platform facts

    static bool isAndroid() { return true; }
    static bool isIOS() { return false; }
    static std::string getOS() { return "android"; }
    /// The build's environment letter, shown beside the version.
    static std::string getEnv() { return "A"; }
    static bool isWideScreen();
    static float getAppVersion();

    // Dates, from the device clock in UTC

    /// "2031-04-09 17:05:00"
    static std::string getCurrentTime();
    static std::string getCurrentTime(const std::tm* time);
    /// Monday 1 to Sunday 7.
    static int getCurrentWeekDay();
    /// "04/09" for a text in the form of `getCurrentTime`.
    static std::string getDate(const std::string& dateTime);

    // Texts

    /// The localised text of a key; empty for an unknown key. `localized` (frame/Text.h) also fills placeholders.
    static const std::string& LS(std::string_view key);
    /// Replaces every occurrence in place, and tells whether there was one.
    static bool strReplace(std::string& text, const std::string& from, const std::string& to);
    static std::vector<std::string> split(const std::string& text, char separator);
    /// The texts between each opening tag and the next closing tag.
    static std::vector<std::string> getTagString(const std::string& text, const std::string& opening,
                                                 const std::string& closing);
    static std::string getStringWithComma(int number);
    static std::string implodeHttpParam(const std::string& name, const std::vector<int>& numbers);
    static std::string vectorToCommaString(const std::vector<int>& numbers);
    /// Appends the keys to `keys` and the values, in the same order, to `values`.
    static void mapToCommaString(const std::map<int, int>& map, std::string& keys, std::string& values);
    /// 40 lower-case hexadecimal digits.
    static std::string generateSha1(const std::string& text);
    /// A new account password.
    static std::string getUUPW();
    /// The name under which analytics knows a screen.
    static std::string getScreenName(Screen screen);

    static eng::Value json2valueObject(const JsonValue& json);

    // Nodes

    /// Sets the opacity of a node and of all its descendants.
    static void setOpacity(eng::Node* node, int opacity);
    /// Appends the descendants that the list lacks, depth first.
    static void getDescendantNode(const eng::Node* node, std::vector<eng::Node*>& list);

    /// The shared grey shader: built at the first request, dropped when the app returns to the foreground.
    static eng::Ref<eng::ShaderProgram> grayProgram;
    static void setGrayScale(eng::Sprite* sprite);
    static void setGrayScale(eng::NineSlice* sprite);
    /// A new sprite, white wherever the given one is opaque.
    static eng::Sprite* getSilhouette(const eng::Sprite* sprite);

    /// Loads a movie into a holder node (frame/NodeLWF.h). It is idle until played.
    static NodeLWF getNodeLWF(const std::string& file);

    /// Covers a node with a touch area of its present size that lets touches pass on.
    static TouchNode* addTouch(eng::Node* node, std::function<void()> onTap, std::function<void()> onLongPress = {});
    static TouchNode* addTouch(eng::Node* node, const std::string& name, std::function<void()> onTap,
                               std::function<void()> onLongPress = {});

    /// Colours the first occurrence of `text` at or after the letter `start`.
    static void setLabelStringColor(eng::Label* label, const std::string& text, eng::Color3 color, int start = 0);
    /// Turns the tags <b> (blue), <y>, <g> and <r> in a label's text into coloured letters.
    static void updateTextWithColorTag(eng::Label* label);

    // Logging

    /// Writes to the console unless `silent`.
    static void log(const std::string& text, bool silent = true);
    static void logToFile(const std::string& /*component*/, const std::string& /*message*/, const std::string& /*file*/)
    {
    }
    static void printSearchPaths() {}

    // Asset folders

    /// Where downloaded packages are unzipped: "mf" in the writable folder, with no trailing slash.
    static std::string getAssetsRoot();
    static const std::vector<std::string>& getPrepackagedPaths();
    static void setupAssetsRoot();
    static void createAssetsDirectories();
    /// Sets the search paths so that a downloaded file wins over the packaged one.
    static void setupAssetsDirectory();
};
