/*
 * Turns a movie's JSON into data that a player can use without further checks, and answers its
 * questions about labels and tracks. `load` reads the file, sorts its labels, events and keys,
 * refuses what is not playable and caches the rest by path. The lookups depend on that order and
 * on those checks. Once loaded, the data is const, so several movies can share it.
 */
#include "engine/media/MovieData.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace eng {
namespace {

/// Bounds the laps that a looping label can run in one step.
constexpr float kMaxFrameRate = 240;
/// A float playhead must still resolve fractions of a frame.
constexpr int kMaxFrame = 100000;

// Clearing this map drops only the cache's share; data that a movie holds lives on.
std::map<std::string, std::shared_ptr<const MovieData>>& cache()
{
    static std::map<std::string, std::shared_ptr<const MovieData>> byPath;
    return byPath;
}

// The list alternates frame and value: [1, 0, 11, 100] makes the keys (1, 0) and (11, 100), and an
// odd number at the end is ignored. The sort is stable, so of two keys on one frame the later in
// the file holds from that frame on, which makes a sudden jump.
MovieData::Track readTrack(const Value& value)
{
    const ValueList& numbers = value.asList();
    MovieData::Track track;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        track.keys.push_back({numbers[i].asFloat(), numbers[i + 1].asFloat()});
    std::ranges::stable_sort(track.keys, {}, &MovieData::Track::Key::frame);
    return track;
}

MovieData::Layer readLayer(const Value& value)
{
    const ValueList& anchor = value["anchor"].asList();
    // A negative index wraps to a huge one here, and `isPlayable` then refuses the movie.
    return {.texture = static_cast<std::size_t>(value["texture"].asInt()),
            .additive = value["additive"].asBool(),
            .anchor = anchor.size() == 2 ? Vec2(anchor[0].asFloat(), anchor[1].asFloat()) : Vec2(),
            .first = value["first"].asInt(),
            .last = value["last"].asInt(),
            .x = readTrack(value["x"]),
            .y = readTrack(value["y"]),
            .scaleX = readTrack(value["scaleX"]),
            .scaleY = readTrack(value["scaleY"]),
            .rotation = readTrack(value["rotation"]),
            .opacity = readTrack(value["opacity"])};
}

MovieData readMovie(const Value& value)
{
    MovieData data;
    data.size = {value["width"].asFloat(), value["height"].asFloat()};
    data.frameRate = value["frameRate"].asFloat();
    for (const Value& name : value["textures"].asList())
        data.textures.push_back(name.asString());
    for (const Value& label : value["labels"].asList())
        data.labels.push_back(
            {label["name"].asString(), label["first"].asInt(), label["last"].asInt(), label["loop"].asBool()});
    for (const Value& event : value["events"].asList())
        data.events.push_back({event["name"].asString(), event["frame"].asInt()});
    for (const Value& layer : value["layers"].asList())
        data.layers.push_back(readLayer(layer));
    // `labelAt` searches the labels in this order, and the player walks the events by rising
    // frame; events on the same frame fire in the file's order.
    std::ranges::stable_sort(data.labels, {}, &MovieData::Label::first);
    std::ranges::stable_sort(data.events, {}, &MovieData::Event::frame);
    return data;
}

/// Movies may come in downloaded packages, so the player relies on nothing unchecked.
bool isPlayable(const MovieData& data)
{
    // At least one frame long, or a looping label would never use up its step in `Movie::update`.
    const auto spansFrames = [](const MovieData::Label& label) {
        return label.first >= 1 && label.first < label.last && label.last <= kMaxFrame;
    };
    const auto hasTexture = [&](const MovieData::Layer& layer) { return layer.texture < data.textures.size(); };
    // A frame rate that is not a number fails these comparisons too. One label is required because
    // `labelAt` falls back on the last.
    return data.frameRate > 0 && data.frameRate <= kMaxFrameRate && !data.labels.empty() &&
           std::ranges::all_of(data.labels, spansFrames) && std::ranges::all_of(data.layers, hasTexture);
}

} // namespace

// Holds the first value before the first key and the last value after the last. Between the keys
// (1, 0) and (11, 100), frame 6 lies halfway and gives 50. An empty track is 0 throughout, so a
// layer with no opacity keys is not drawn.
float MovieData::Track::at(float frame) const
{
    if (keys.empty())
        return 0;
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    if (next == keys.end())
        return previous.value;
    // The divisor is above 0, since `upper_bound` puts `previous` at or before the frame and
    // `next` strictly after it.
    return std::lerp(previous.value, next->value, (frame - previous.frame) / (next->frame - previous.frame));
}

std::shared_ptr<const MovieData> MovieData::load(const std::string& file)
{
    const std::string path = Files::find(file);
    if (const auto cached = cache().find(path); cached != cache().end())
        return cached->second;

    // An unreadable file or broken JSON becomes an empty value, which is left to `isPlayable` to
    // refuse. A refusal is not cached, so each further attempt reads the file and reports it
    // again.
    MovieData data = readMovie(parseJson(Files::read(file).value_or("")).value_or(Value()));
    if (!isPlayable(data)) {
        MissingAssets::report(file);
        return nullptr;
    }
    return cache()[path] = std::make_shared<const MovieData>(std::move(data));
}

void MovieData::clearCache()
{
    cache().clear();
}

// If names repeat, the label that starts first is found. The pointer is good for as long as the
// data lives.
const MovieData::Label* MovieData::findLabel(const std::string& name) const
{
    const auto found = std::ranges::find(labels, name, &Label::name);
    return found == labels.end() ? nullptr : &*found;
}

// A frame in a gap belongs to the label after it, and one past the end to the last label: with 1
// to 10 and 20 to 30, frame 15 and frame 40 both give the second.
const MovieData::Label& MovieData::labelAt(int frame) const
{
    const auto found = std::ranges::find_if(labels, [frame](const Label& label) { return frame <= label.last; });
    return found == labels.end() ? labels.back() : *found;
}

} // namespace eng
