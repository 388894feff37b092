/*
 * Emits particles from a small generated description and checks how many are alive and where they
 * are drawn. The values are chosen so that counts follow from rate times time and positions from
 * speed times age. One extra particle either way is allowed in the counts, since time passes in
 * frames.
 */
#include "engine/media/ParticleSystem.h"

#include "engine/core/Log.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class ParticleSystemTest : public testing::Test {
protected:
    /// Red squares of 10 points that live for a second and fly straight up.
    ParticleSystem* show(float duration, int rate, int burst, float speed = 0)
    {
        const auto real = [](auto value) { return "<real>" + std::to_string(value) + "</real>"; };
        // Both numbers of a pair are equal, which leaves no spread in life, size or speed.
        const auto pair = [&](auto value) { return "<array>" + real(value) + real(value) + "</array>"; };
        files.write("white.ppm", "P3 1 1 255 255 255 255\n");
        const std::string file = files.write(
            "test.plist", "<plist><dict><key>texture</key><string>white.ppm</string><key>duration</key>" +
                              real(duration) + "<key>rate</key>" + real(rate) + "<key>burst</key>" + real(burst) +
                              "<key>life</key>" + pair(1) + "<key>size</key>" + pair(10) + "<key>speed</key>" +
                              pair(speed) + "<key>growth</key>" + pair(1) + "<key>colors</key><array><array>" +
                              real(1) + real(0) + real(0) + real(1) + "</array></array></dict></plist>");
        Node* parent = stage.show(Node::create());
        // With the parent at the origin, the system's own position is also the point on the stage.
        parent->setPosition(0, 0);
        auto* system = ParticleSystem::create(file);
        system->setPosition(100, 100);
        parent->addChild(system);
        return system;
    }

    bool isRed(float x, float y) { return stage.pixelAt({x, y}) == Colors::Red; }

    Stage stage;
    TempDir files;
};

TEST_F(ParticleSystemTest, ATimedSystemStopsByItselfAndMayRemoveItself)
{
    const Weak<ParticleSystem> system = show(0.5f, 20, 5);
    system->setAutoRemove(true);
    stage.wait(0.8f);
    EXPECT_FALSE(system->isEmitting());
    // Half a second at 20 a second gives 10, and the burst adds 5. At 0.8 seconds none has reached
    // its life of one second.
    EXPECT_NEAR(system->getParticleCount(), 15, 1);
    stage.wait(1);
    EXPECT_EQ(system.get(), nullptr);
}

TEST_F(ParticleSystemTest, AnEndlessSystemRunsUntilStoppedAndCanRestart)
{
    ParticleSystem* system = show(0.1f, 30, 0);
    // Replaces the 0.1 seconds from the file. Births and deaths then balance at 30 particles, rate
    // times life.
    system->setDuration(ParticleSystem::kEndless);
    stage.wait(3);
    EXPECT_NEAR(system->getParticleCount(), 30, 1);

    system->stop();
    // Without new particles, the older half dies in half a second.
    stage.wait(0.5f);
    EXPECT_NEAR(system->getParticleCount(), 15, 1);

    system->restart();
    EXPECT_EQ(system->getParticleCount(), 0);
    stage.wait(0.2f);
    EXPECT_NEAR(system->getParticleCount(), 6, 1);
}

TEST_F(ParticleSystemTest, ParticlesFollowTheirNodeUnlessFlyingFree)
{
    ParticleSystem* system = show(0, 0, 1, 100);
    stage.wait(0.5f);
    EXPECT_TRUE(isRed(100, 150));

    // A particle that has risen 50 points moves along with its node. Flying free, it is drawn
    // where it was sent out, back at x = 100, although the node has already moved.
    system->setPosition(200, 100);
    EXPECT_TRUE(isRed(200, 150));
    system->setFreeFlying(true);
    EXPECT_TRUE(isRed(100, 150));
    EXPECT_FALSE(isRed(200, 150));

    system->setFreeFlying(false);
    system->setRotation(90);
    system->setScale(2);
    // Turned and doubled, 50 up becomes 100 to the right of (200, 100). The square doubles too and
    // covers 90 to 110 in height; at its old size it would end at 105 and miss 108.
    EXPECT_TRUE(isRed(300, 108));
}

TEST_F(ParticleSystemTest, AnUnusableFileGivesNullAndIsReported)
{
    EXPECT_EQ(ParticleSystem::create("absent.plist"), nullptr);
    // Readable, but without a texture or any other entry, so it is refused and reported like the
    // absent file.
    EXPECT_EQ(ParticleSystem::create(files.write("empty.plist", "<plist><dict></dict></plist>")), nullptr);
    EXPECT_EQ(MissingAssets::take().size(), 2u);
}

} // namespace
