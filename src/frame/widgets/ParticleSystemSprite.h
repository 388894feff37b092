// A screen-sized sprite that shows a particle effect, drawn into its texture every frame. Once it has left the stage
// it stays still.
#pragma once

#include "engine/media/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"

class ParticleSystemSprite : public eng::Sprite {
public:
    /// Null when the file is missing.
    static ParticleSystemSprite* create(const std::string& file);
    virtual bool initWithParticleSystem(const std::string& file);

    void update(float dt) override;
    void onExit() override;

private:
    eng::Ref<eng::RenderTexture> renderTexture_;
    eng::Ref<eng::ParticleSystem> particles_;
};
