/*
 * Runs a particle system off the stage and shows it as a picture. The particles are never added as
 * a child, so each update has to advance them by hand before it draws them into the texture.
 */
#include "frame/widgets/ParticleSystemSprite.h"

using namespace eng;

ParticleSystemSprite* ParticleSystemSprite::create(const std::string& file)
{
    auto* sprite = make<ParticleSystemSprite>();
    return sprite->initWithParticleSystem(file) ? sprite : nullptr;
}

bool ParticleSystemSprite::initWithParticleSystem(const std::string& file)
{
    particles_ = ParticleSystem::create(file);
    if (!particles_)
        return false;
    particles_->setPosition(visibleSize().centre());
    renderTexture_ = RenderTexture::create(visibleSize());
    setTexture(renderTexture_->getTexture());
    setFlippedY(true);
    scheduleUpdate();
    return true;
}

void ParticleSystemSprite::update(float dt)
{
    particles_->update(dt);
    renderTexture_->render({particles_});
}

void ParticleSystemSprite::onExit()
{
    // Stopped first, since the update uses both references below without checking them.
    unscheduleUpdate();
    particles_ = nullptr;
    renderTexture_ = nullptr;
    Sprite::onExit();
}
