// A picture button with a caption, in one of the game's looks. It starts three times as wide as its picture (90 x 30
// for most looks), anchored at its bottom left. ButtonBase.h has the handler, the sound and the active state.
#pragma once

#include "frame/widgets/ButtonBase.h"
#include "frame/widgets/GameLabel.h"

/// `Normal` and `Confirm` share a look, as does any value not listed.
enum class ButtonType {
    Normal = 0,
    Cancel = 1,
    Confirm = 2,
    Super = 3,
    Panel = 4,
    PanelBlue = 5,
    PanelBlueOrange = 6,
    PanelGold = 7,
    PanelGreen = 8,
    PanelGreenYellow = 9,
    PanelPurple = 10,
    PanelPurpleGreen = 11,
    PanelRed = 12,
    PanelRedGrey = 13,
    PanelGrey = 14,
    Info = 15,
    Room = 16,
    Secondary = 17,
    Arrow = 18,
    Special = 19,
    TransparentBlue = 22,
    TransparentGreen = 23,
    TransparentPurple = 24,
    Shop = 25,
};

class Button : public ButtonBase {
public:
    static Button* create(ButtonType type);
    Button() : ButtonBase("Button") {}
    virtual bool init(ButtonType type);

    ButtonType getType() const { return type_; }
    /// A caption wider than the button is drawn smaller.
    void setLabelText(const std::string& text) { label_->setString(text); }
    /// Size 14, bold. Resizing the button centres it again.
    GameLabel* getLabel() const { return label_; }
    /// The glow of the special look or the glint of the shop look; null for the others.
    eng::Node* getEffect() const { return effect_; }

    void setContentSize(eng::Size size) override;
    void setEffectSize(eng::Size size);
    void adjustElementsPos() override;
    void visit(eng::Renderer& renderer, const eng::Transform& parentToWorld) override;

protected:
    void showActive(bool active) override;

private:
    void setupEffect();
    void addGlow();
    void addGlint();

    ButtonType type_ = ButtonType::Normal;
    eng::Ref<eng::Node> effect_;
    eng::Ref<GameLabel> label_;
};
