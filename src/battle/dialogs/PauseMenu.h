// The battle's pause menu: resume, audio settings, or quit.
#pragma once

#include "engine/scene/Layer.h"

#include <functional>

class Button;
class TouchNode;

class PauseMenu : public eng::ColorLayer {
public:
    /// It starts closed.
    static PauseMenu* create(bool mayQuit);
    bool init(bool mayQuit);

    std::function<void()> onResume;
    /// Called once the player has confirmed.
    std::function<void()> onQuit;

    bool isOpen() const { return isVisible(); }
    void setOpen(bool open);

private:
    Button* addButton(const std::string& text, float height, std::function<void()> handler);
    void showAudioSettings();
    void confirmQuit();
    void showPanel(bool show);
    void showPanelSoon();

    bool mayQuit_ = true;
    eng::Ref<TouchNode> touchCatcher_;
    eng::Ref<eng::Node> panel_;
    eng::Ref<Button> resume_;
    eng::Ref<Button> audio_;
    eng::Ref<Button> quit_;
};
