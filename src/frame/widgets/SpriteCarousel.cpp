/*
 * Supplies picture pages to two kinds of carousel. Both keep the list of files and build a page
 * from it when the base class asks for one by index, through the same helper.
 */
#include "frame/widgets/SpriteCarousel.h"

using namespace eng;

namespace {

Node* createPicturePage(const std::string& file)
{
    auto* picture = Sprite::create(file);
    if (!picture)
        return nullptr;
    picture->setScale(0.5f);
    // Measured after scaling, so the page has the size that is seen: a picture of 600 x 400 gives
    // a page of 300 x 200.
    auto* page = Node::create(picture->getBoundingBox().size);
    page->setAnchorPoint(Anchor::Middle);
    page->add(picture, Anchor::Middle, centred);
    return page;
}

} // namespace

SpriteCarousel* SpriteCarousel::create(const std::vector<std::string>& files)
{
    return make<SpriteCarousel>(files);
}

bool SpriteCarousel::init(const std::vector<std::string>& files)
{
    files_ = files;
    // Set before the base class starts, so that the list and the count are ready for it.
    pageCount_ = static_cast<int>(files.size());
    return Carousel::init();
}

Node* SpriteCarousel::createCurrentNode(int index)
{
    // An index outside the list throws.
    return createPicturePage(files_.at(index));
}

Sprite3DCarousel* Sprite3DCarousel::create(const std::vector<std::string>& files)
{
    return make<Sprite3DCarousel>(files);
}

bool Sprite3DCarousel::init(const std::vector<std::string>& files)
{
    files_ = files;
    pageCount_ = static_cast<int>(files.size());
    return Carousel3D::init();
}

Node* Sprite3DCarousel::createCurrentNode(int index)
{
    return createPicturePage(files_.at(index));
}
