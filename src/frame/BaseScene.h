#pragma once

#include "engine/scene/Layer.h"
#include "frame/Screen.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class DrawNode;
class Movie;
} // namespace eng

class Dialog;
class Popup;

/// Which way the tutorial's tap pointer points.
enum class Pointing { Up, Down };

/// The layer that every screen derives from. It has the screen's id, and the things that any screen may lay over
/// itself: the touch block, the dim backing, the loading screens, message popups and the tutorial's guidance.
class BaseScene : public eng::Layer {
public:
    using Callback = std::function<void()>;

    static constexpr int kBackingTag = 777;
    static constexpr int kEventBlockTag = 888;
    static constexpr int kBackingZ = 1000;
    static constexpr int kPopupZ = 1500;
    static constexpr int kTapPointerZ = 1600;
    /// How long the touch blocker waits for a node to slide into place.
    static constexpr float kGuidanceDelay = 0.4f;

    static BaseScene* create();
    static eng::Scene* createScene();
    bool init() { return true; }

    /// The tag is the screen's id. Setting it reports the screen to analytics, so do it once; `sceneOf` does.
    void setTag(int tag) override;
    virtual Screen getScreenId() const { return static_cast<Screen>(getTag()); }

    void onExit() override;
    /// Shows the player's data anew, on the screens that show any.
    virtual void refreshScene() {}

    // Blocking and dimming

    /// Lays a transparent layer that swallows every touch over the screen, under its popups, or removes it.
    eng::Layer* blockEvent(bool enable, bool rememberForBackKey = true);
    /// Blocks touches and the back key for `seconds`, then runs `then`. It lifts only its own block: over one that
    /// another part of the screen laid without a time, it lays none; over another timed one, the two share the layer
    /// until the last of them runs out. `releaseBackKey` tells whether the back key goes with the layer.
    void blockEventFor(float seconds, Callback then = {}, bool releaseBackKey = true);
    bool isBackKeyBlocked() const { return blockHardWareBackkey; }

    eng::Layer* getBacking() const;
    /// Whether the backing is up, and not on its way out.
    bool isDimmed() const;
    /// Fades the dim backing in or out. It swallows touches and blocks the back key.
    eng::Layer* showBacking(bool enable);
    /// The big loading screen has a picture and a tip. Hide with `keepBacking` when a popup follows.
    void showLoading(bool enable, bool big = false, bool keepBacking = false);

    // Popups

    /// A message with one button, labelled "OK" unless `okText` is given. Replaces the previous message.
    void showPopup(const std::string& title, const std::string& message, Callback onOk = {},
                   const std::string& okText = "");
    /// A message with CANCEL and OK. Pass `Callback()` for a button that only closes it.
    void showPopup(const std::string& title, const std::string& message, Callback onOk, Callback onCancel);
    /// The one-button message titled "SERVER ERROR".
    void showServerError(const std::string& message, Callback onOk = {});
    /// The one-button message whose OK retries what the player cannot go on without. A message that comes before it
    /// is answered takes its place only until that message is closed, and then it comes back.
    void showRetryPopup(const std::string& title, const std::string& message, Callback retry);
    /// The dialog of the latest `showPopup`, until it is removed.
    Dialog* getMessageDialog() const;

    /// Dims the screen, then adds and opens a popup. Its closing lifts the dimming and runs `onClose`.
    void openPopup(Popup* popup, Callback onClose = {}, int z = kPopupZ);

    // Tutorial guidance

    /// Lets touches through only within `rect`, which `showHole` lights up. Replaces the previous blocker.
    void showTouchBlocker(bool enable, eng::Rect rect = {}, bool showHole = true, bool circle = false,
                          bool animate = true, bool showDebugRect = false);
    /// The same around wherever `node` is after `kGuidanceDelay`; everything is blocked until then.
    void showTouchBlocker(bool enable, eng::Node* node, bool showHole = true, bool circle = false, bool animate = true,
                          bool showDebugRect = false);

    /// A new tap pointer for the caller to place and add; it replaces the previous one.
    eng::Node* getStationary();
    void removeStationary();
    /// After `delay`, adds the tap pointer at `offset` from where the target's anchor point then is on screen.
    void pointAt(eng::Node* target, eng::Vec2 offset, Pointing pointing = Pointing::Up, int z = kTapPointerZ,
                 float delay = kGuidanceDelay);
    /// Runs a step of the guidance after a wait that `endGuidance` cancels.
    void guideAfter(float seconds, Callback step);
    /// Whether a step of the guidance, the blocker or the pointer is still to come.
    bool isGuidancePending() const;
    /// Removes the touch blocker and the tap pointer, and cancels what was still to come of them.
    void endGuidance();
    /// A popup of this screen that opens stands above the touch blocker, unless the guidance's target is inside it.
    void raiseAboveGuidance(Popup* popup);

protected:
    /// While set, menu screens ignore the back key.
    bool blockHardWareBackkey = false;

private:
    eng::Layer* fadeBackingIn();
    eng::Layer* fadeBackingOut();
    Dialog* replaceMessageDialog(const std::string& title, const std::string& message);

    void addBlockerNode(eng::Node* node, int z);
    /// `z`, or above the touch blocker while there is one.
    int aboveGuidanceZ(int z) const;
    /// Open popups that do not hold the guidance's target stand above the blocker.
    void raisePopupsAbove();
    void addEdgeCatchers();
    void addHole();
    void removeBlockerNodes();
    void drawHole(eng::DrawNode* drawNode, eng::Rect rect, float scale) const;
    void animateClipper(float dt);
    /// Tells whether the hole was still shrinking.
    bool stopClipper();
    void restStationary();
    void discardStationary();

    eng::Weak<Dialog> messageDialog;
    /// The last `showRetryPopup`, until its OK is tapped.
    struct RetryMessage {
        std::string title;
        std::string message;
        Callback retry;
    };
    std::optional<RetryMessage> retryMessage;
    /// The event-blocking layer while only timed blocks hold it, and how many do.
    eng::Weak<eng::Layer> timedBlock;
    int timedBlockHolds = 0;

    /// The node that the touch blocker leaves within reach.
    eng::Weak<eng::Node> guidanceTarget;
    eng::Ref<eng::DrawNode> holeDrawNode;
    eng::Rect holeRect;
    std::vector<eng::Ref<eng::Node>> blockerNodes;
    float holeScale = 1;
    bool holeIsCircle = false;
    bool clipperFirstStep = true;

    int stationaryEndHandlerId = 0;
    eng::Ref<eng::Node> stationaryNode;
    eng::Ref<eng::Movie> stationaryMovie;
};

/// The body of every `createScene`: gives the screen its id and puts it in a scene of its own. Null for a null screen.
eng::Scene* sceneOf(BaseScene* screen, Screen id);
