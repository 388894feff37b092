/*
 * Loads in two rounds, because movie and particle files have to be read before the textures they
 * name are known. All textures then go to the cache in a single request.
 */
#include "engine/media/PreloadList.h"

#include "engine/core/Files.h"
#include "engine/core/Parallel.h"
#include "engine/media/AssetName.h"
#include "engine/media/MovieData.h"
#include "engine/media/ParticleRecipe.h"
#include "engine/render/Texture.h"

namespace eng {

void PreloadList::load() const
{
    // Finding these small files takes longer than reading them, and what is found is remembered.
    for (const auto* files : {&movies, &particles})
        forEachInParallel(files->size(), [files](std::size_t i) { Files::find((*files)[i]); });

    std::vector<std::string> textures = pictures;
    // A movie or particle file that fails to load adds no textures, and the rest of the list still
    // loads.
    for (const std::string& file : movies)
        if (const auto movie = MovieData::load(file))
            for (const std::string& texture : movie->textures)
                textures.push_back(besideFile(file, texture));
    for (const std::string& file : particles)
        if (const auto recipe = ParticleRecipe::load(file))
            textures.push_back(besideFile(file, recipe->texture));
    TextureCache::preload(std::move(textures));
}

} // namespace eng
