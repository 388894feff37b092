/*
 * Simulates particles on the CPU and draws each as one quad. An update moves the living, emits new
 * ones, drops the dead and may then remove the node itself. Particle positions are kept relative
 * to the emitter, and only drawing decides whether that means the node's present place or the one
 * recorded at birth. The recipe is shared and constant, so the settings that can be changed per
 * node are copied from it.
 */
#include "engine/media/ParticleSystem.h"

#include "engine/media/AssetName.h"
#include "engine/media/ParticleRecipe.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace eng {
namespace {

constexpr int kMaxParticles = 2000;

/// Particles have their own generator: drawing from the game's would let the frame rate change a battle.
float pick(ParticleRecipe::Range range)
{
    // One default-seeded generator serves all systems, so what a system draws depends on how many
    // draws came before it.
    static std::minstd_rand generator;
    return std::lerp(range.low, range.high, std::uniform_real_distribution<float>()(generator));
}

/// Degrees clockwise from straight up.
Vec2 heading(float degrees)
{
    // The minus sign makes the angle run clockwise: 90 degrees points right.
    return Vec2(0, 1).rotated(-toRadians(degrees));
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file)
{
    return make<ParticleSystem>(file);
}

bool ParticleSystem::init(const std::string& file)
{
    recipe_ = ParticleRecipe::load(file);
    if (!recipe_)
        return false;
    textureFile_ = besideFile(file, recipe_->texture);
    duration_ = recipe_->duration;
    freeFlying_ = recipe_->freeFlying;
    return true;
}

void ParticleSystem::setDuration(float seconds)
{
    duration_ = seconds;
}

void ParticleSystem::setFreeFlying(bool free)
{
    freeFlying_ = free;
}

void ParticleSystem::setAutoRemove(bool remove)
{
    autoRemove_ = remove;
}

void ParticleSystem::stop()
{
    emitting_ = false;
}

void ParticleSystem::restart()
{
    // Clearing the started flag as well makes the next emission fire the burst again and take a
    // new origin, so no trail is drawn from the old place.
    particles_.clear();
    elapsed_ = 0;
    owed_ = 0;
    emitting_ = true;
    started_ = false;
}

bool ParticleSystem::isEmitting() const
{
    return emitting_;
}

int ParticleSystem::getParticleCount() const
{
    return static_cast<int>(particles_.size());
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt)
{
    // The living move before new ones are added, because a newborn is already advanced by its own
    // share of the frame and would otherwise move twice.
    for (Particle& particle : particles_)
        advance(particle, dt);
    if (emitting_)
        emit(dt);
    // This follows the emission so that a newborn whose life is shorter than its head start is
    // gone before drawing.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (autoRemove_ && !emitting_ && particles_.empty())
        removeFromParent();
}

void ParticleSystem::emit(float dt)
{
    const Vec2 origin = convertToWorldSpace({});
    if (!started_) {
        started_ = true;
        lastOrigin_ = origin;
        for (int i = std::min(recipe_->burst, kMaxParticles); i > 0; --i)
            spawn(origin, 0);
    }

    const bool timed = duration_ >= 0;
    // Only time before the end of the duration earns particles: with a duration of 1, 0.95 elapsed
    // and a frame of 0.1, that is 0.05 seconds. A negative duration has no end.
    const float seconds = timed ? std::clamp(duration_ - elapsed_, 0.f, dt) : dt;
    // Whole particles are born and the fraction is carried over. At a rate of 50 and frames of
    // 0.016 seconds, the first frame earns 0.8 and bears none; the second reaches 1.6, bears one
    // and keeps 0.6.
    owed_ = std::clamp(owed_ + seconds * recipe_->rate, 0.f, static_cast<float>(kMaxParticles));
    const int count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    // Births are spread over the frame, in time and along the node's way, so that a fast trail has no clumps.
    for (int i = 1; i <= count; ++i) {
        // With four births the shares are 0.25, 0.5, 0.75 and 1. The first has already lived three
        // quarters of the frame, and the last starts at the present origin with age 0.
        const float share = static_cast<float>(i) / static_cast<float>(count);
        spawn(lerp(lastOrigin_, origin, share), dt * (1 - share));
    }

    lastOrigin_ = origin;
    elapsed_ += dt;
    // Checked after emitting, so a duration of 0 still gives the burst once.
    emitting_ = !timed || elapsed_ < duration_;
}

void ParticleSystem::spawn(Vec2 origin, float age)
{
    // Births beyond the limit are lost rather than put off, since the caller has already taken
    // them from what is owed.
    if (getParticleCount() >= kMaxParticles)
        return;
    const ParticleRecipe& recipe = *recipe_;
    const Vec2 inBox{recipe.box.x * pick({-0.5f, 0.5f}), recipe.box.y * pick({-0.5f, 0.5f})};
    const Vec2 flight = heading(pick(recipe.angle));
    // Radial particles start along the line they will fly; the others are placed on the radius in
    // a direction of their own.
    const Vec2 outwards = recipe.radial ? flight : heading(pick({0, 360}));
    const bool spins = recipe.spin.low != 0 || recipe.spin.high != 0;

    Particle particle{.position = inBox + outwards * pick(recipe.radius),
                      .velocity = flight * pick(recipe.speed),
                      .origin = origin,
                      .life = pick(recipe.life),
                      .size = pick(recipe.size),
                      .rotation = spins ? pick({0, 360}) : 0,
                      .spin = pick(recipe.spin),
                      .swirl = pick(recipe.swirl)};
    advance(particle, age);
    particles_.push_back(particle);
}

void ParticleSystem::advance(Particle& particle, float dt) const
{
    particle.age += dt;
    // The exponential makes drag independent of the frame rate: two half steps multiply to the
    // same factor as one whole step.
    particle.velocity = (particle.velocity + recipe_->gravity * dt) * std::exp(-recipe_->drag * dt);
    particle.position += particle.velocity * dt;
    // Position and velocity turn together about the emitter, so the path itself bends around it.
    if (particle.swirl != 0) {
        const float turn = -toRadians(particle.swirl * dt);
        particle.position = particle.position.rotated(turn);
        particle.velocity = particle.velocity.rotated(turn);
    }
    // Converts an angle counted anticlockwise from the right into one counted clockwise from up,
    // so a particle flying straight up has a rotation of 0.
    if (recipe_->aligned)
        particle.rotation = 90 - toDegrees(particle.velocity.angle());
    else
        particle.rotation += particle.spin * dt;
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!texture_)
        texture_ = TextureCache::load(textureFile_);
    if (!texture_)
        return;

    const Material material{texture_, recipe_->additive ? kAdditiveBlend : Blend{}};
    // The shape is scaled to a width of 1, so a particle's size is its width: a texture of 64 by
    // 32 gives 1 by 0.5.
    const Size shape = texture_->pixelSize() / texture_->pixelSize().width;
    const Color4 tint = getDisplayedColor();
    Transform emitter = toWorld;
    for (const Particle& particle : particles_) {
        // Only the translation is replaced, so the node's present scale and rotation still apply
        // to free-flying particles.
        if (freeFlying_) {
            emitter.tx = particle.origin.x;
            emitter.ty = particle.origin.y;
        }
        // The update has removed particles whose age reached their life, so the divisor is above 0
        // and progress stays below 1.
        const float progress = particle.age / particle.life;
        const float width = particle.size * recipe_->growthAt(progress);
        renderer.drawQuad(material, emitter * Transform::compose(particle.position, particle.rotation, {width, width}),
                          {-shape.centre(), shape}, Renderer::kWholeTexture,
                          (recipe_->colorAt(progress) * tint).premultiplied());
    }
}

} // namespace eng
