/*
 * Plays the intro video over a black layer and then replaces itself with the title. showIntroMovie
 * builds the layer and the player, and play starts the video after a delay. On iOS a stay in the
 * background pauses and resumes the same player; elsewhere the position is worked out from the
 * clock, and a new player is built that seeks to it. The end of the video and a tap both lead to
 * the title, and a null background_ marks a movie that was skipped.
 */
#include "menus/title/IntroMovie.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "frame/AppEvents.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "menus/title/Start.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

constexpr int kBackgroundZ = 99999;
constexpr float kStartDelay = 1;
/// How much is shown again after a stay in the background.
constexpr double kRewindSeconds = 2;

// Replaces the scene instead of pushing, so the movie does not stay beneath the title.
void goToTitle()
{
    director().replaceScene(Start::createScene(false, false));
}

} // namespace

Scene* IntroMovie::createScene()
{
    return sceneOf(create(), Screen::IntroMovie);
}

IntroMovie* IntroMovie::create()
{
    return make<IntroMovie>();
}

bool IntroMovie::init()
{
    if (!MenuScene::init())
        return false;
    showIntroMovie();
    return true;
}

// Runs at the start and again for each rebuilt player. The player hangs under the background, so
// removing the background takes both away.
void IntroMovie::showIntroMovie()
{
    background_ = ColorLayer::create(Colors::Black, getContentSize());
    background_->setName("intro_movie_background");
    addChild(background_, kBackgroundZ);

    // On wide Android screens the player's centre goes to three quarters of the height instead of
    // the middle.
    const bool raised = Util::isAndroid() && Util::isWideScreen();
    player_ = background_->add(VideoPlayer::create(), Anchor::Middle, at(0.5f, raised ? 0.75f : 0.5f));
    player_->setName("intro_movie_player");
    player_->setContentSize(getContentSize());
    player_->setFullScreen(true);
    player_->setMuted(SoundManager::getInstance()->isMuted());
    player_->onEvent = [this](VideoPlayer::Event event) { videoEventCallback(event); };
    // The wait is the player's own, so that a set-up that is thrown away never starts its successor.
    player_->after(kStartDelay, [this] { play(); });
}

void IntroMovie::play()
{
    // Android gets a fixed relative path, while other platforms need the file looked up first.
    player_->setFile(Util::isAndroid() ? "movies/intro_movie.mp4" : Files::find("intro_movie.mp4"));
    // The picture fills the window wherever the player stands, and so does the area that skips it.
    auto* skip = player_->add(TouchNode::create(getContentSize()), Anchor::BottomLeft, player_->convertToNodeSpace({}));
    onTap(skip, [this] {
        finishIntroMovie();
        goToTitle();
    });

    player_->play();
    // Taken anew at every start, so that the next stay adds only what was played since this one.
    startTime_ = Clock::monotonic();
    // The exchange yields the old value: the first pass registers the listeners, once, and later
    // passes seek to the saved position.
    if (std::exchange(started_, true)) {
        player_->seekTo(playPosition_);
        Util::log(format("----- Resume the intro movie while seeking to %g seconds.", playPosition_));
    } else {
        setListener();
        Util::log("----- Start playing the intro movie...");
    }
}

void IntroMovie::setListener()
{
    listenTo(kEventComeToBackground, [this] { onBackground(); });
    listenTo(kEventComeToForeground, [this] { onForeground(); });
}

void IntroMovie::onBackground()
{
    Util::log("----- Detecting going background. The intro movie is paused.");
    // A player that is still waiting to go on has played nothing since the last stay.
    if (!player_ || !player_->isPlaying())
        return;
    if (Util::isIOS())
        player_->pauseVideo();
    else
        playPosition_ += static_cast<float>(std::max(0., std::floor(Clock::monotonic() - startTime_) - kRewindSeconds));
}

void IntroMovie::onForeground()
{
    Util::log("----- Detecting coming foreground. The intro movie is resumed.");
    // The listeners stay on after a skip, when there is nothing left to resume.
    if (!background_)
        return;
    if (Util::isIOS())
        return player_->play();
    // The old player goes with its background before showIntroMovie puts new ones into the same
    // members.
    background_->removeFromParent();
    showIntroMovie();
}

void IntroMovie::videoEventCallback(VideoPlayer::Event event)
{
    switch (event) {
    case VideoPlayer::Event::Playing:
        return Util::log("----- Video is playing.");
    case VideoPlayer::Event::Paused:
        // On Android a pause while the movie is still up leads straight to the title.
        if (Util::isAndroid() && background_)
            goToTitle();
        return Util::log("----- Video was paused.");
    case VideoPlayer::Event::Stopped:
        return Util::log("----- Video is stopped.");
    case VideoPlayer::Event::Completed:
        Util::log("----- Video is completed.");
        if (background_)
            goToTitle();
    }
}

// Stops the video and clears both members. From then on, a late Paused or Completed event finds
// background_ null and does not change the scene a second time.
void IntroMovie::finishIntroMovie()
{
    if (player_)
        player_->stop();
    removeChild(background_);
    background_ = nullptr;
    player_ = nullptr;
}
