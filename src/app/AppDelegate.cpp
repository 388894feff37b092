/*
 * Drives the application through launch, background and foreground. startApplication() fills the
 * route table first, because launching opens the title scene through it. Going to the background
 * stops the animation before the event and the managers are told, and coming back starts it again
 * before they are.
 */
#include "app/AppDelegate.h"

#include "app/Wiring.h"
#include "data/DataManager.h"
#include "data/notification/NotificationManager.h"
#include "data/tracking/TrackingManager.h"
#include "engine/core/Clock.h"
#include "engine/host/View.h"
#include "engine/input/Listener.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Director.h"
#include "frame/AppEvents.h"
#include "frame/Routes.h"
#include "frame/Util.h"

#include <cstdlib>

using namespace eng;

AppDelegate& startApplication()
{
    Util::log("main: starting the application", false);
    static AppDelegate delegate;
    wireRoutes();
    return delegate;
}

Size AppDelegate::designSizeFor(Size frame)
{
    // 640 x 1136 has a ratio of 1.775 and gets 568; 640 x 960 is exactly 1.5, so it gets 480. The
    // width test keeps an empty frame from dividing by zero.
    const bool tall = frame.width > 0 && frame.height / frame.width > 1.5f;
    return {320, tall ? 568 : 480};
}

bool AppDelegate::applicationDidFinishLaunching()
{
    srand48(Clock::randomSeed());

    // A view that was set before launch is kept.
    if (!director().getView())
        director().setView(View::create("My Game"));
    View* view = director().getView();

    Util::setupAssetsRoot();
    Util::setupAssetsDirectory();

    view->setDesignSize(designSizeFor(view->getFrameSize()));
    director().setContentScaleFactor(2);
    director().setFrameInterval(1.f / 60);

    director().replaceScene(routes().title(true, false));
    trackingManager().trackAppLaunch();
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    director().stopAnimation();
    Events::dispatch(kEventComeToBackground);
    dataManager().recordCurrentTime();
    trackingManager().trackAppEnterBackground();
    notificationManager().handleApplicationDidEnterBackground();
}

void AppDelegate::applicationWillEnterForeground()
{
    director().startAnimation();
    // A phone may have taken the GL context away meanwhile.
    if (Util::grayProgram) {
        Util::grayProgram->reset();
        Util::grayProgram = nullptr;
    }
    notificationManager().handleApplicationWillEnterForeground();
    Events::dispatch(kEventComeToForeground);
    // A return from the background is tracked with the same call as a fresh launch.
    trackingManager().trackAppLaunch();
}
