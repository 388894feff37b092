// The two carousels whose pages are pictures, shown at half size.
#pragma once

#include "frame/widgets/Carousel3D.h"

class SpriteCarousel : public Carousel {
public:
    static SpriteCarousel* create(const std::vector<std::string>& files);
    virtual bool init(const std::vector<std::string>& files);

protected:
    eng::Node* createCurrentNode(int index) override;

private:
    // One file for each page, in page order; the page count is taken from its length.
    std::vector<std::string> files_;
};

// Differs from `SpriteCarousel` only in its base class. Pages are made alike, so a change to one
// belongs in the other.
class Sprite3DCarousel : public Carousel3D {
public:
    static Sprite3DCarousel* create(const std::vector<std::string>& files);
    virtual bool init(const std::vector<std::string>& files);

protected:
    eng::Node* createCurrentNode(int index) override;

private:
    std::vector<std::string> files_;
};
