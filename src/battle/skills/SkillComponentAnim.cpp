/*
 * Builds the nodes and plays the sound of one skill component in the constructor, then moves those
 * nodes frame by frame along the projectiles' paths. The component type picks an init method,
 * which fills nodes_, and later the matching update method, which reads it. Both sides rely on
 * nodes_[i] belonging to projectiles_[i], so the sprites go in first, in projectile order.
 * update() turns elapsed steps into a path index, and once the chosen method reports that nothing
 * runs any more, the component stays finished.
 */
#include "battle/skills/SkillComponentAnim.h"

#include "battle/nodes/Flourishes.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr int kTrailZ = -10;
constexpr int kExplosionZ = 100;
constexpr float kFadeSeconds = 0.5f;

Vec2 startOf(const ProjectileModel& projectile)
{
    return projectile.path.empty() ? projectile.posn : projectile.path.front();
}

/// The rotation that turns a picture that points up into a direction.
float rotationAlong(Vec2 direction)
{
    // A picture that points up needs no turn for an angle of 90 degrees: (0, 1) gives 0, (1, 0)
    // gives 90 and (0, -1) gives 180.
    return 90 - toDegrees(direction.angle());
}

std::string elementFile(const std::string& prefix, const ProjectileModel& projectile, const char* extension)
{
    // The file name carries the element's enum value: value 2 with the prefix "laser-" gives
    // laser-2.png, so renumbering the enum would pick other pictures.
    return prefix + std::to_string(static_cast<int>(projectile.element)) + extension;
}

/// The particles fly upright however the sprite is turned.
void addTrail(Node* sprite, const std::string& file)
{
    // A child's rotation adds to its parent's, so the opposite angle cancels it.
    if (auto* trail = addParticles(file, sprite, centred, kTrailZ))
        trail->setRotation(-sprite->getRotation());
}

/// Makes a seeker swerve: out over the first half of its way, and back over the second.
void bend(std::vector<Vec2>& path)
{
    Vec2 shift;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The shift adds up from point to point: four points move by 1, 2, 1 and 0 on both axes,
        // so the last one keeps its place.
        shift += i < path.size() / 2 ? Vec2(1, 1) : Vec2(-1, -1);
        path[i] += shift;
    }
}

/// Tells whether any of the sprite's particle systems was still emitting.
bool stopTrails(const Node* sprite)
{
    bool stopped = false;
    for (Node* child : sprite->getChildren()) {
        if (auto* trail = dynamic_cast<ParticleSystem*>(child); trail && trail->isEmitting()) {
            trail->stop();
            stopped = true;
        }
    }
    return stopped;
}

} // namespace

SkillComponentAnim::SkillComponentAnim(ComponentType type, int level, std::vector<ProjectileModel> projectiles)
    : type_(type), level_(level), projectiles_(std::move(projectiles))
{
    switch (type_) {
    case ComponentType::Laser:
        initLaser();
        break;
    case ComponentType::Shockwave:
        initShockwave();
        break;
    case ComponentType::Bullet:
        initBullet();
        break;
    case ComponentType::Homing:
        initHoming();
        break;
    case ComponentType::HomingLance:
        initHomingLance();
        break;
    case ComponentType::Explosion:
        initExplosion();
        break;
    default:
        break;
    }
}

Node* SkillComponentAnim::addProjectileSprite(const ProjectileModel& projectile, const std::string& file)
{
    // A missing picture leaves an empty sprite, so that nodes and projectiles stay in step.
    auto* sprite = Sprite::create();
    sprite->setTexture(file);
    sprite->setPosition(startOf(projectile));
    sprite->setRotation(rotationAlong(projectile.velocity));
    nodes_.emplace_back(sprite);
    return sprite;
}

void SkillComponentAnim::initLaser()
{
    // A level outside 1 to 3 stays silent but still gets its beams.
    if (level_ >= 1 && level_ <= 3)
        playSound(level_ == 1 ? Sfx::ComponentLaser1 : level_ == 2 ? Sfx::ComponentLaser2 : Sfx::ComponentLaser3);
    for (const ProjectileModel& projectile : projectiles_)
        addProjectileSprite(projectile, elementFile("laser-", projectile, ".png"))->setAnchorPoint({0.5f, 0.95f});
    // The charge appears once, at the first projectile, however many beams there are; the emitters
    // below come one to a beam.
    if (!projectiles_.empty())
        addLaserParticles("laser_charge.plist", startOf(projectiles_.front()), 0);
    for (const ProjectileModel& projectile : projectiles_)
        addLaserParticles("laser_emitter.plist", startOf(projectile), rotationAlong(projectile.velocity));
}

void SkillComponentAnim::addLaserParticles(const std::string& file, Vec2 position, float rotation)
{
    // A failed load adds no node. That shifts no index, because the beams are already in place at
    // the front of nodes_.
    if (auto* particles = ParticleSystem::create(file)) {
        particles->setPosition(position);
        particles->setRotation(rotation);
        nodes_.emplace_back(particles);
    }
}

void SkillComponentAnim::initShockwave()
{
    playSound(Sfx::ComponentShockwave);
    for (const ProjectileModel& projectile : projectiles_) {
        Node* wave = addProjectileSprite(projectile, "shockwave.png");
        // Grows from nothing to full size through an action of its own, independent of the steps
        // that updateShockwave() uses for the position.
        wave->setScale(0);
        wave->runAction(act::scaleTo(1, 1));
        addTrail(wave, "shockwave-circles.plist");
        addTrail(wave, "shockwave-globs.plist");
    }
}

void SkillComponentAnim::initBullet()
{
    playSound(Sfx::ComponentBurst);
    for (const ProjectileModel& projectile : projectiles_)
        addProjectileSprite(projectile, elementFile("burst-", projectile, ".png"));
}

void SkillComponentAnim::initHoming()
{
    playSound(Sfx::ComponentSeeker);
    for (ProjectileModel& projectile : projectiles_) {
        // Must come before the sprite is made, which takes its position from the first point of
        // the path.
        bend(projectile.path);
        addTrail(addProjectileSprite(projectile, elementFile("seeker-", projectile, ".png")),
                 elementFile("seeker-", projectile, ".plist"));
    }
}

void SkillComponentAnim::initHomingLance()
{
    playSound(Sfx::ComponentSeekerLance);
    for (const ProjectileModel& projectile : projectiles_) {
        addTrail(addProjectileSprite(projectile, elementFile("seeker-lance-", projectile, ".png")),
                 elementFile("seeker-lance-", projectile, ".plist"));
    }
}

void SkillComponentAnim::initExplosion()
{
    if (projectiles_.empty())
        return;
    playSound(Sfx::ComponentExplosion);
    auto* blast = Node::create();
    blast->setPosition(projectiles_.front().posn);
    // Level 2 gives 1.75 and level 3 gives 2.5; any other level keeps the plain size. The movie
    // and the smoke are children of this node and scale with it.
    blast->setScale(level_ == 3 ? 2.5f : level_ == 2 ? 1.75f : 1);
    nodes_.emplace_back(blast);

    // Hiding the blast is the signal that showFrame() waits for, so the component ends at the next
    // update() while the node stays for another second.
    const NodeLWF fireball = playMovieOnce("explosion/explosion.lwf", blast, {0, 0}, kExplosionZ, [blast] {
        blast->setVisible(false);
        removeAfter(blast, 1);
    });
    // The smoke is tied to an event of the movie, not to a step count, so it keeps time with the
    // fireball.
    fireball.on("start_particles", [blast] {
        for (const char* file :
             {"explosion/smoke_puffs.plist", "explosion/smoke_ring_01.plist", "explosion/smoke_ring_02.plist"})
            addParticles(file, blast, {0, 0});
    });
}

bool SkillComponentAnim::update(int steps)
{
    // The constructor has already placed the nodes at index 0, so step_ starts at 1. A first
    // update(3) shows index 3 and leaves step_ at 4, and update(1) then shows index 4. After the
    // end, the short circuit keeps the update methods from touching nodes that are already removed
    // or fading.
    running_ = running_ && showFrame(static_cast<std::size_t>(step_ + steps - 1));
    step_ += steps;
    return running_;
}

bool SkillComponentAnim::showFrame(std::size_t frame)
{
    switch (type_) {
    case ComponentType::Laser:
        return updateLaser();
    case ComponentType::Shockwave:
        return updateShockwave(frame);
    case ComponentType::Bullet:
    case ComponentType::Homing:
        return updateBullet(frame);
    case ComponentType::HomingLance:
        return updateHomingLance(frame);
    default:
        // An explosion follows no path and lasts as long as its blast is visible. Without
        // projectiles there is no node, and it ends at the first update.
        return !nodes_.empty() && nodes_.front()->isVisible();
    }
}

bool SkillComponentAnim::updateLaser()
{
    // step_ has not been advanced yet at this point, so this is the first of the frames that
    // update() steps over; with single steps it equals the index the other types get.
    const auto frame = static_cast<std::size_t>(step_);
    bool firing = false;
    for (std::size_t i = 0; i < projectiles_.size(); ++i) {
        const std::vector<Vec2>& path = projectiles_[i].path;
        if (frame >= path.size())
            continue;
        // The beam hangs down from its anchor, so it is flipped to reach forwards.
        const float fullLength = std::max(nodes_[i]->getContentSize().height, 1.0f);
        // The beam is as long as the way covered so far, but never stretched beyond its picture:
        // 50 points of a picture 200 high give -0.25, and 300 points give -1. The lower bound of 1
        // on the height avoids a division by zero for an empty sprite.
        nodes_[i]->setScaleY(-std::min(path[frame].distance(path.front()) / fullLength, 1.0f));
        firing = true;
    }
    if (firing)
        return true;

    // Reached once, when the last beam has run out; beams that ended earlier have kept their final
    // length until now. Particles are only stopped, so that those in the air can live on during
    // the fade.
    for (Node* node : nodes_) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(node))
            particles->stop();
        else
            node->runAction(act::fadeOut(kFadeSeconds));
        removeAfter(node, kFadeSeconds);
    }
    return false;
}

bool SkillComponentAnim::updateShockwave(std::size_t frame)
{
    bool rolling = false;
    for (std::size_t i = 0; i < projectiles_.size(); ++i) {
        if (frame < projectiles_[i].path.size()) {
            nodes_[i]->setPosition(projectiles_[i].path[frame]);
            rolling = true;
        } else if (stopTrails(nodes_[i])) {
            // stopTrails() reports true only while something still emits, so the fade starts once
            // and not again on each later frame.
            nodes_[i]->runAction(act::fadeOut(kFadeSeconds));
        }
    }
    // The waves leave together with the last one, so a fade is seen only while another wave still
    // rolls.
    if (!rolling) {
        for (Node* node : nodes_)
            node->removeFromParent();
    }
    return rolling;
}

bool SkillComponentAnim::updateBullet(std::size_t frame)
{
    bool flying = false;
    for (std::size_t i = 0; i < projectiles_.size(); ++i) {
        if (frame < projectiles_[i].path.size()) {
            nodes_[i]->setPosition(projectiles_[i].path[frame]);
            flying = true;
        } else {
            // This is repeated on later frames while other projectiles fly. nodes_ still holds the
            // node, so the index stays valid after the removal.
            nodes_[i]->removeFromParent();
        }
    }
    return flying;
}

bool SkillComponentAnim::updateHomingLance(std::size_t frame)
{
    for (std::size_t i = 0; i < projectiles_.size(); ++i) {
        const std::vector<Vec2>& path = projectiles_[i].path;
        if (frame >= path.size())
            continue;
        // A lance that still waits already points where it will go.
        const auto here = path.begin() + static_cast<std::ptrdiff_t>(frame);
        // Repeated points give no direction, so the search skips them: with (0, 0), (0, 0), (10,
        // 0) the lance points to the right from index 0 on. If no other point follows, it keeps
        // its last rotation.
        const auto next = std::find_if(here, path.end(), [here](Vec2 point) { return point != *here; });
        if (next == path.end())
            continue;
        const float rotation = rotationAlong(*next - *here);
        nodes_[i]->setRotation(rotation);
        // The trails were set upright for the old rotation, so they have to be turned back again
        // with each change.
        for (Node* trail : nodes_[i]->getChildren())
            trail->setRotation(-rotation);
    }
    return updateBullet(frame);
}
