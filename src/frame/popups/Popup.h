#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace eng {
class NineSlice;
}

/// A panel in the middle of the screen that grows when it is opened and shrinks to nothing when it is closed. Its owner
/// adds it, dims the screen behind it (`BaseScene::openPopup` does both) and removes it.
class Popup : public eng::Layer {
public:
    using Callback = std::function<void()>;

    static constexpr eng::Size kDefaultSize{280, 200};
    /// How long opening and closing take.
    static constexpr float kScaleTime = 0.4f;

    static Popup* create();
    bool init();

    virtual void open();
    /// Does nothing unless the popup is open.
    virtual void close();
    bool isOpen() const { return opened; }

    /// The callback runs as the popup starts to close.
    virtual void setOnClose(Callback callback) { onCloseCallback = std::move(callback); }
    const Callback& getOnClose() const { return onCloseCallback; }

    /// Subclasses redraw their content.
    virtual void refreshPopup();

    /// Resizes the panel and the content node too.
    void setContentSize(eng::Size size) override;
    eng::Node* getContentNode() const { return contentNode; }

protected:
    /// Empty and as large as the popup, for subclasses to lay out in.
    eng::Ref<eng::Node> contentNode;
    Callback onCloseCallback;
    bool opened = false;
    eng::Ref<eng::NineSlice> panelSprite;

private:
    void runScale(float scale);
};
