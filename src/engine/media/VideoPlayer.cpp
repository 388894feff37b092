/*
 * Plays a video by a clock of its own, which each update moves on and the decoder's picture
 * follows. Sound is handed to the mixer as one piece from the current position, so starting or
 * seeking replaces it. The playing flag lets play and halt act only on a real change, so repeated
 * calls report nothing.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/media/Audio.h"
#include "engine/media/VideoDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace eng {

VideoPlayer* VideoPlayer::create()
{
    return make<VideoPlayer>();
}

VideoPlayer::VideoPlayer()
{
    Node::setAnchorPoint(Anchor::Middle);
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setFile(const std::string& file)
{
    decoder_ = VideoDecoder::open(Files::find(file));
    // Dropped because the next video may have another size; drawing makes a new one with the first
    // picture.
    texture_ = nullptr;
    position_ = 0;
    if (!decoder_)
        MissingAssets::report(file);
}

void VideoPlayer::play()
{
    if (std::exchange(playing_, true))
        return;
    startSound();
    scheduleUpdate();
    report(Event::Playing);
}

void VideoPlayer::pauseVideo()
{
    halt(Event::Paused);
}

void VideoPlayer::stop()
{
    // Rewinds even a paused video, though halt then reports nothing.
    position_ = 0;
    halt(Event::Stopped);
}

void VideoPlayer::seekTo(float seconds)
{
    position_ = std::max(seconds, 0.f);
    if (playing_)
        startSound();
}

void VideoPlayer::startSound()
{
    Audio::stopEffect(soundId_);
    if (decoder_ && !muted_)
        soundId_ = Audio::playSamples(decoder_->soundFrom(position_));
}

void VideoPlayer::halt(Event why)
{
    if (!std::exchange(playing_, false))
        return;
    Audio::stopEffect(soundId_);
    unscheduleUpdate();
    report(why);
}

void VideoPlayer::report(Event event)
{
    // The copy keeps the running function alive if the handler replaces onEvent.
    if (const auto handler = onEvent)
        handler(event);
}

void VideoPlayer::update(float dt)
{
    position_ += dt;
    if (!decoder_ || !decoder_->advanceTo(position_)) {
        // The rewind comes before the report, so a handler that calls play starts from the
        // beginning.
        position_ = 0;
        halt(Event::Completed);
    }
}

void VideoPlayer::onExit()
{
    Audio::stopEffect(soundId_);
    Node::onExit();
}

void VideoPlayer::draw(Renderer& renderer, const Transform& toWorld)
{
    // Only a changed picture is uploaded; otherwise the texture keeps the last one, also after the
    // end.
    if (const Color4* picture = decoder_ ? decoder_->takePicture() : nullptr) {
        if (!texture_)
            texture_ = make<Texture>(decoder_->width(), decoder_->height(), nullptr);
        texture_->upload(0, 0, decoder_->width(), decoder_->height(), picture);
    }
    if (!texture_)
        return;
    const Size area = fullScreen_ ? visibleSize() : getContentSize();
    const Size pixels = texture_->pixelSize();
    // The smaller ratio fits the whole picture in: a 640 by 480 video in an area of 1280 by 720 is
    // scaled by 1.5 to 960 by 720 and centred.
    const Size shown = pixels * std::min(area.width / pixels.width, area.height / pixels.height);
    renderer.drawQuad({texture_}, fullScreen_ ? Transform() : toWorld, {area.centre() - shown.centre(), shown},
                      Renderer::kWholeTexture, getDisplayedColor().premultiplied());
}

} // namespace eng
