#pragma once

#include "frame/BaseScene.h"

namespace ManagerRequest {
struct Status;
}

class FluidLayer;
class Footer;
class GameLabel;
class Header;
class IconButton;
class Telop;

/// The base of the menu screens: header, footer, ticker, sub-header and content layer, the slides between screens, the
/// back key and the leave confirmation. docs/adding-a-screen.md shows its use.
class MenuScene : public BaseScene {
public:
    using SceneFactory = std::function<eng::Scene*()>;

    static constexpr int kSubHeaderZ = 95;
    static constexpr int kHeaderFooterZ = 100;
    static constexpr int kTelopZ = 200;
    static constexpr int kLeavePopupTag = 333;
    static constexpr float kSubHeaderHeight = 38;
    /// How long the content takes to slide in or out, and the sub-header to slide out.
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kSubHeaderSlideInTime = 0.2f;
    /// How long a screen that is left backwards stays.
    static constexpr float kPopDelay = 0.4f;

    static MenuScene* create();
    static eng::Scene* createScene();
    ~MenuScene() override;
    bool init();

    void onEnter() override;

    // The frame

    virtual bool needHeader() const { return true; }
    virtual bool needFooter() const { return true; }
    /// Each is null on a screen without it.
    Header* getHeader() const { return header; }
    Footer* getFooter() const { return footer; }
    FluidLayer* getSubHeader() const { return subHeader; }
    IconButton* getBackButton() const;

    void addBackgroundImage(const std::string& file);
    virtual void addTelop(const std::string& text);
    /// The top of the sub-header: below the header and the ticker.
    float getSubHeaderY() const;
    /// An empty bar, for the screen to size and fill.
    void addSubHeader();
    /// A bar with the children "title" and "backButton". Add `fluidLayer` first to have it sized to the room left.
    void addSubHeader(const std::string& title, bool withBackButton = true, bool withBacking = true);
    void setActiveBackButton(bool active);

    /// Brings the header up to date; screens extend it. Also runs shortly after a return to the foreground.
    void refreshScene() override;
    virtual void enableHeaderRefresh(bool enable) { headerRefreshEnabled = enable; }
    virtual void runFooterAnimation();

    /// Takes the loading screen down and shows the status's message under "SERVER ERROR".
    void showFailure(const ManagerRequest::Status& status, Callback onOk = {});

    // Coming and going. Screens extend the four fades to move their own nodes.

    /// On the first entry.
    virtual void fadeInElements();
    /// Before another screen covers this one.
    virtual void fadeOutElements();
    /// When the covering screen has gone.
    virtual void fadeBackElements();
    /// Before this screen is popped.
    virtual void fadePopElements();
    /// Both ignore a null node.
    static void runFadeInAction(eng::Node* node, eng::Vec2 from, eng::Vec2 by, float duration);
    static void runFadeOutAction(eng::Node* node, eng::Vec2 by, float duration);

    /// Blocks the screen, runs `fadeOutElements`, and after `delay` unblocks and calls back.
    void slideOutThen(Callback next, float delay = kSlideTime);
    /// The same with `fadePopElements`.
    void slideBackThen(Callback next, float delay = kPopDelay);
    /// The scene is made once this screen has slid out.
    void slideOutAndPush(SceneFactory createNext);
    /// What the back button does.
    void slideBackAndPop();

    /// `fadeOutElements`, then `cleanUpEventListeners`.
    virtual void cleanUpScene();
    virtual void cleanUpEventListeners();

    // The leave confirmation

    /// Makes the footer's tabs and the header's shop area ask before they leave.
    virtual void setupLeavePopupNode(const std::string& title, const std::string& message);
    /// The hit area that asks before going to `screen`.
    eng::Node* createLeavePopupNode(Screen screen, const std::string& title, const std::string& message);
    /// Adds the confirmation and returns it unopened.
    virtual Dialog* createLeavePopup(const std::string& title, const std::string& message, const Callback& onLeave,
                                     Screen screen = Screen::Unknown);
    /// What LEAVE runs first.
    virtual Callback getLeaveCleanupFunc();

    /// When set, the back key runs this instead of the back button; a function that does nothing disables the key.
    Callback onHarwWareBackButtonPressed;

protected:
    virtual void addHeaderFooter();
    virtual GameLabel* createTitleLabel(const std::string& title);
    /// Also starts listening to the back key.
    virtual IconButton* createBackButton();
    /// For a screen that sets `onHarwWareBackButtonPressed` and has no standard back button.
    void listenToBackKey();

    /// Slides a node in sideways from `fromX` by half the screen's width, towards the middle.
    void slideIn(eng::Node* node, float fromX, float duration = kSlideTime) const;
    /// Ends the slides of a node that was still moving when the screen was covered: they would add to its next one.
    static void stopSlides(eng::Node* node);

    /// The heights of the frame's parts; 0 for one that the screen lacks.
    float headerHeight() const;
    float telopHeight() const;
    float subHeaderHeight() const;
    float footerHeight() const;

    eng::Ref<Header> header;
    eng::Ref<Telop> telop;
    eng::Ref<FluidLayer> subHeader;
    /// The content layer. It always exists; a screen that wants it adds, sizes and places it.
    eng::Ref<FluidLayer> fluidLayer;
    eng::Ref<Footer> footer;
    eng::Ref<Dialog> leavePopup;
    bool entered = false;
    bool blockOnFirstEnter = true;
    bool headerRefreshEnabled = true;
    /// A listener of the screen's own that `cleanUpEventListeners` removes.
    eng::Weak<eng::Listener> extraListener;

private:
    void onBackKey();
    void askBeforeLeaving(Screen screen, const std::string& title, const std::string& message);
    FluidLayer* shownFluidLayer() const;

    eng::Weak<eng::Listener> backKeyListener_;
    eng::Weak<IconButton> backButton_;
};
