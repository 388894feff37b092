#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "frame/NodeLWF.h"
#include "frame/Sounds.h"

#include <functional>
#include <string>
#include <vector>

/// The full-screen show of an enhancement or a morph: a unit stands on a platform, and its materials appear around it
/// one by one and are drawn into it, on the cues of a movie.
class AbsorptionStage : public eng::Layer {
public:
    /// Above everything else on its screen.
    static constexpr int kZ = 2000;
    /// The movies have cues for no more than this.
    static constexpr std::size_t kMaxMaterials = 10;

    /// What differs between the shows. The cue's number follows each of the three logged beats.
    struct Script {
        Sfx materialSound;
        Sfx finalSound;
        const char* appearLog;
        const char* hitLog;
        const char* vanishLog;
        const char* endLog;
        const char* skipLog;
        const char* hideLog;
    };

    static AbsorptionStage* create(int unitId, const Script& script);
    bool init(int unitId, const Script& script);
    void onExit() override;

    void loadMovie(const std::string& file, const std::vector<std::string>& pictures);
    /// The picture waits unseen for its cue; beyond `kMaxMaterials` it is left out.
    void addMaterial(eng::Node* picture);
    /// The number of materials as the movies spell it: "00" to "10".
    std::string countName() const;
    /// Shortly after `endEvent`, or on a tap, the stage removes itself and calls back.
    void play(const std::string& label, const std::string& endEvent, std::function<void()> onFinished);

private:
    void listenToCues(std::size_t index);
    void hitUnit(bool last);
    void finish();

    Script script_{};
    eng::Ref<eng::Sprite> avatar_;
    eng::Ref<eng::Sprite> silhouette_;
    std::vector<eng::Ref<eng::Node>> materials_;
    NodeLWF movie_;
    std::function<void()> onFinished_;
};
