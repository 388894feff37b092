// A small button that shows an icon in place of a caption. ButtonBase.h has the handler and the active state.
#pragma once

#include "engine/scene/Sprite.h"
#include "frame/widgets/ButtonBase.h"

enum class IconButtonType { Back = 1, Reload = 2 };

class IconButton : public ButtonBase {
public:
    static IconButton* create(IconButtonType type);
    IconButton() : ButtonBase("IconButton") {}
    virtual bool init(IconButtonType type);

    TapHandler getOntouch() const { return getOnTouch(); }
    void adjustElementsPos() override;

protected:
    void showPressed(bool pressed) override;

private:
    eng::Ref<eng::Sprite> icon_;
    eng::Ref<eng::Sprite> pressedIcon_;
};
