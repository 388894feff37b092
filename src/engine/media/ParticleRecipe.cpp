/*
 * Turns a particle property list into a recipe that many systems can share, and reads its growth
 * and colour curves at a moment of a particle's life. A recipe that loads is kept by its resolved
 * path, so later calls return the same object. Both curves go through one interpolation, which
 * relies on the loader having turned away recipes with empty lists.
 */
#include "engine/media/ParticleRecipe.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace eng {
namespace {

// An index past the end reads as 0, so a colour written with only two numbers gets no blue and an
// alpha of 0.
float numberAt(const Value& list, std::size_t index)
{
    return index < list.asList().size() ? list.asList()[index].asFloat() : 0;
}

Vec2 readVector(const Value& list)
{
    return {numberAt(list, 0), numberAt(list, 1)};
}

ParticleRecipe::Range readRange(const Value& list)
{
    return {numberAt(list, 0), numberAt(list, 1)};
}

ParticleRecipe readRecipe(const Value& value)
{
    ParticleRecipe recipe;
    recipe.texture = value["texture"].asString();
    recipe.additive = value["additive"].asBool();
    recipe.freeFlying = value["freeFlying"].asBool();
    recipe.aligned = value["aligned"].asBool();
    recipe.radial = value["radial"].asBool();
    recipe.duration = value["duration"].asFloat();
    recipe.rate = value["rate"].asFloat();
    recipe.burst = value["burst"].asInt();
    recipe.box = readVector(value["box"]);
    recipe.gravity = readVector(value["gravity"]);
    recipe.drag = value["drag"].asFloat();
    recipe.life = readRange(value["life"]);
    recipe.radius = readRange(value["radius"]);
    recipe.angle = readRange(value["angle"]);
    recipe.speed = readRange(value["speed"]);
    recipe.swirl = readRange(value["swirl"]);
    recipe.spin = readRange(value["spin"]);
    recipe.size = readRange(value["size"]);
    for (const Value& factor : value["growth"].asList())
        recipe.growth.push_back(factor.asFloat());
    // Each colour adds one entry to all four channels, so they stay equally long and checking
    // alpha alone for emptiness covers the other three.
    for (const Value& color : value["colors"].asList()) {
        recipe.red.push_back(numberAt(color, 0));
        recipe.green.push_back(numberAt(color, 1));
        recipe.blue.push_back(numberAt(color, 2));
        recipe.alpha.push_back(numberAt(color, 3));
    }
    return recipe;
}

// Needs at least one value, because the subtraction would wrap around on an empty list. For the
// values 1, 3, 2 and a progress of 0.75, the place is 1.5, so the result lies halfway between 3
// and 2, at 2.5.
float sample(const std::vector<float>& values, float progress)
{
    const std::size_t last = values.size() - 1;
    const float place = std::clamp(progress, 0.f, 1.f) * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(place);
    // At a progress of 1 the index is already the last one, and the minimum keeps the second read
    // inside the list.
    return std::lerp(values[index], values[std::min(index + 1, last)], place - static_cast<float>(index));
}

} // namespace

std::shared_ptr<const ParticleRecipe> ParticleRecipe::load(const std::string& file)
{
    static std::map<std::string, std::shared_ptr<const ParticleRecipe>> byPath;
    const std::string path = Files::find(file);
    if (const auto cached = byPath.find(path); cached != byPath.end())
        return cached->second;

    ParticleRecipe recipe = readRecipe(Files::readPropertyList(file));
    // A rejected file is not cached, so the next call reads and reports it again.
    if (recipe.texture.empty() || recipe.growth.empty() || recipe.alpha.empty()) {
        MissingAssets::report(file);
        return nullptr;
    }
    return byPath[path] = std::make_shared<const ParticleRecipe>(std::move(recipe));
}

float ParticleRecipe::growthAt(float progress) const
{
    return sample(growth, progress);
}

Color4 ParticleRecipe::colorAt(float progress) const
{
    // The file gives channels as fractions. They are clamped first because a larger product would
    // not fit a byte, and the conversion cuts off decimals: 0.5 becomes 127.
    const auto byte = [progress](const std::vector<float>& channel) {
        return static_cast<std::uint8_t>(255 * std::clamp(sample(channel, progress), 0.f, 1.f));
    };
    return {byte(red), byte(green), byte(blue), byte(alpha)};
}

} // namespace eng
