/*
 * Decodes a video through FFmpeg, keeping one stream open for pictures and opening another for
 * each request for sound, so that reading sound never moves the picture. The current picture
 * covers the time from shownFrom_ up to, but not including, shownUntil_. Advancing decodes frames
 * until that span holds the wanted time, and conversion to RGBA waits until the picture is taken.
 */
#include "engine/media/VideoDecoder.h"

#include "engine/media/Audio.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <utility>

namespace eng {

/// One stream of a file, decoded frame by frame.
class VideoDecoder::Stream {
public:
    // Any failure leaves the codec context null, which is what isOpen tests. The destructor copes
    // with a half-opened stream because FFmpeg's freeing functions accept null.
    Stream(const std::string& path, AVMediaType type)
    {
        av_log_set_level(AV_LOG_FATAL);
        if (avformat_open_input(&file_, path.c_str(), nullptr, nullptr) < 0)
            return;
        const AVCodec* codec = nullptr;
        index_ = av_find_best_stream(file_, type, -1, -1, &codec, 0);
        if (index_ < 0)
            return;
        codec_ = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(codec_, stream().codecpar);
        if (avcodec_open2(codec_, codec, nullptr) < 0)
            avcodec_free_context(&codec_);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream()
    {
        sws_freeContext(scaler_);
        av_frame_free(&frame_);
        av_frame_free(&incoming_);
        av_packet_free(&packet_);
        avcodec_free_context(&codec_);
        avformat_close_input(&file_);
    }

    bool isOpen() const { return codec_ != nullptr; }
    const AVCodecContext& codec() const { return *codec_; }
    AVFrame& frame() const { return *frame_; }
    // Timestamps count in units of the stream's time base: with a base of 1/1000, a timestamp of
    // 400 and a duration of 40 end at 0.44 seconds.
    double frameEnd() const
    {
        return static_cast<double>(frame_->best_effort_timestamp + frame_->pkt_duration) * av_q2d(stream().time_base);
    }

    /// False at the end, where the last frame stays.
    bool next()
    {
        int result = 0;
        // The decoder may need several packets before it yields a frame, so it is fed until it
        // stops asking. A decoding error ends the stream just as its end does.
        while ((result = avcodec_receive_frame(codec_, incoming_)) == AVERROR(EAGAIN))
            feed();
        // Receiving first wipes the frame it is given, so decoding goes into the spare one and
        // swaps only on success.
        if (result == 0)
            std::swap(frame_, incoming_);
        return result == 0;
    }

    void convertPicture(std::vector<Color4>& pixels)
    {
        // The scaler writes whole vector registers, which may run past the last row's end.
        constexpr int slack = 64;
        pixels.resize(static_cast<std::size_t>(codec_->width * codec_->height + slack));
        // The scaler is reused while sizes and format stay the same. The output has the codec's
        // size even if a frame's own size differs.
        scaler_ =
            sws_getCachedContext(scaler_, frame_->width, frame_->height, AVPixelFormat(frame_->format), codec_->width,
                                 codec_->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(pixels.data())};
        const int strides[4] = {codec_->width * 4};
        if (scaler_)
            sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
    }

private:
    const AVStream& stream() const { return *file_->streams[index_]; }

    void feed()
    {
        if (av_read_frame(file_, packet_) < 0) {
            // A null packet tells the decoder that no more input comes. It then hands out the
            // frames it still holds and reports the end, which is what finally stops the loop in
            // next.
            avcodec_send_packet(codec_, nullptr);
            return;
        }
        // Packets of other streams are skipped, but each packet read has to be released either
        // way.
        if (packet_->stream_index == index_)
            avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }

    AVFormatContext* file_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwsContext* scaler_ = nullptr;
    AVPacket* packet_ = av_packet_alloc();
    AVFrame* frame_ = av_frame_alloc();
    AVFrame* incoming_ = av_frame_alloc();
    int index_ = -1;
};

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::string& path)
{
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder(path));
    // The order matters: width reads the codec context, which exists only if the stream is open.
    return decoder->video_->isOpen() && decoder->width() > 0 ? std::move(decoder) : nullptr;
}

VideoDecoder::VideoDecoder(std::string path)
    : path_(std::move(path)), video_(std::make_unique<Stream>(path_, AVMEDIA_TYPE_VIDEO))
{
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::width() const
{
    return video_->codec().width;
}

int VideoDecoder::height() const
{
    return video_->codec().height;
}

bool VideoDecoder::advanceTo(double seconds)
{
    // Our videos last seconds, so going back simply decodes again from the start.
    if (seconds < shownFrom_) {
        video_ = std::make_unique<Stream>(path_, AVMEDIA_TYPE_VIDEO);
        // The empty span makes the loop below decode at least one picture, as the new stream has
        // no frame yet.
        shownFrom_ = shownUntil_ = 0;
        pictureChanged_ = false;
    }
    // With pictures of 0.04 seconds, asking a new decoder for 0.1 decodes three, and the last
    // spans 0.08 to 0.12.
    while (seconds >= shownUntil_) {
        if (!video_->isOpen() || !video_->next())
            return false;
        // A picture starts where the one before it ended, so the spans leave no gaps between them.
        shownFrom_ = std::exchange(shownUntil_, video_->frameEnd());
        pictureChanged_ = true;
    }
    return true;
}

const Color4* VideoDecoder::takePicture()
{
    // Pictures passed over between two calls are decoded but never converted. The returned pointer
    // leads into picture_, which the next conversion overwrites.
    if (!std::exchange(pictureChanged_, false))
        return nullptr;
    video_->convertPicture(picture_);
    return picture_.data();
}

std::vector<std::int16_t> VideoDecoder::soundFrom(double seconds) const
{
    std::vector<std::int16_t> samples;
    Stream sound(path_, AVMEDIA_TYPE_AUDIO);
    SwrContext* resampler = swr_alloc();
    AVFrame* converted = av_frame_alloc();
    while (sound.isOpen() && sound.next()) {
        // The unref at the end of each round resets these fields, so they are set again for every
        // frame. The resampler takes its setup from the two frames on the first conversion.
        av_channel_layout_default(&converted->ch_layout, 2);
        converted->sample_rate = Audio::kSampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        if (swr_convert_frame(resampler, converted, &sound.frame()) == 0) {
            const auto* data = reinterpret_cast<const std::int16_t*>(converted->data[0]);
            // The sample count is per channel, so a stereo frame holds twice as many values.
            samples.insert(samples.end(), data, data + std::ptrdiff_t{converted->nb_samples} * 2);
        }
        av_frame_unref(converted);
    }
    av_frame_free(&converted);
    swr_free(&resampler);
    // Whole pairs are skipped, so left and right keep their places: at a rate of 10000, half a
    // second would drop 5000 pairs, or 10000 values. The minimum gives an empty result for a start
    // past the end.
    const auto skipped = std::min(static_cast<std::ptrdiff_t>(seconds * Audio::kSampleRate) * 2, std::ssize(samples));
    samples.erase(samples.begin(), samples.begin() + skipped);
    return samples;
}

} // namespace eng
