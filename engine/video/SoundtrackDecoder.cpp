/*
 * Reads a file's best audio stream from start to end and collects it as interleaved 16-bit
 * samples. The decode loop takes every frame the decoder has ready before it reads another packet,
 * and at the end of the file it drains the frames still held back. Streams owns the FFmpeg
 * objects, so each early return releases them.
 */
#include "engine/video/SoundtrackDecoder.h"

#include "engine/video/FfmpegLibrary.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

// The pointers start null, and FFmpeg's free functions accept that, so the destructor works after
// a setup that stopped halfway.
struct Streams {
    explicit Streams(const FfmpegLibrary& library) : ff(library) {}
    Streams(const Streams&) = delete;
    Streams& operator=(const Streams&) = delete;

    const FfmpegLibrary& ff;
    AVFormatContext* format = nullptr;
    AVCodecContext* context = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;

    ~Streams() {
        ff.av_frame_free(&frame);
        ff.av_packet_free(&packet);
        ff.avcodec_free_context(&context);
        ff.avformat_close_input(&format);
    }
};

std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

// Sample `i` of channel `channel` of the decoded frame, as a float in [-1, 1]; the sample formats
// the game's encoder and the common ones write.
float sampleAt(const AVFrame& frame, int channel, int i) {
    const int channels = frame.ch_layout.nb_channels;
    // Planar formats (the ones ending in P) keep a plane per channel; the others interleave in
    // plane 0, where sample 3 of channel 1 in stereo is at index 3 * 2 + 1 = 7.
    switch (static_cast<AVSampleFormat>(frame.format)) {
    case AV_SAMPLE_FMT_FLTP:
        return reinterpret_cast<const float*>(frame.extended_data[channel])[i];
    case AV_SAMPLE_FMT_FLT:
        return reinterpret_cast<const float*>(frame.extended_data[0])[i * channels + channel];
    case AV_SAMPLE_FMT_S16P:
        return reinterpret_cast<const std::int16_t*>(frame.extended_data[channel])[i] / 32768.0f;
    case AV_SAMPLE_FMT_S16:
        return reinterpret_cast<const std::int16_t*>(frame.extended_data[0])[i * channels + channel] /
               32768.0f;
    default:
        return 0;
    }
}

// Must list the same formats as the switch in sampleAt, which turns any other into silence.
bool isReadable(AVSampleFormat format) {
    return format == AV_SAMPLE_FMT_FLTP || format == AV_SAMPLE_FMT_FLT || format == AV_SAMPLE_FMT_S16P ||
           format == AV_SAMPLE_FMT_S16;
}

void append(const AVFrame& frame, SampledSound& sound) {
    const int channels = frame.ch_layout.nb_channels;
    for (int i = 0; i < frame.nb_samples; ++i) {
        for (int channel = 0; channel < sound.channels; ++channel) {
            // The index is capped at the frame's last channel, so a mono frame within a stereo
            // sound fills both sides from channel 0.
            sound.samples.push_back(toSample(sampleAt(frame, std::min(channel, channels - 1), i)));
        }
    }
}

} // namespace

std::optional<SampledSound> SoundtrackDecoder::decode(const std::filesystem::path& file,
                                                      const std::function<bool()>& stopped) {
    const FfmpegLibrary* library = FfmpegLibrary::shared();
    if (library == nullptr) {
        return std::nullopt;
    }
    const FfmpegLibrary& ff = *library;
    Streams s(ff);
    AVDictionary* options = nullptr;
    ff.av_dict_set(&options, "protocol_whitelist", "file", 0); // plain files only, as for the pictures
    const int opened = ff.avformat_open_input(&s.format, file.c_str(), nullptr, &options);
    // Opening leaves the options it did not use in the dictionary, so it is freed whether or not
    // the file opened.
    ff.av_dict_free(&options);
    if (opened < 0) {
        return std::nullopt;
    }
    const AVCodec* decoder = nullptr;
    const int stream = ff.av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0) {
        return std::nullopt;
    }
    s.context = ff.avcodec_alloc_context3(decoder);
    s.packet = ff.av_packet_alloc();
    s.frame = ff.av_frame_alloc();
    if (!s.context || !s.packet || !s.frame ||
        ff.avcodec_parameters_to_context(s.context, s.format->streams[stream]->codecpar) < 0 ||
        ff.avcodec_open2(s.context, decoder, nullptr) < 0 || !isReadable(s.context->sample_fmt) ||
        s.context->ch_layout.nb_channels <= 0) {
        return std::nullopt;
    }
    SampledSound sound;
    sound.rate = s.context->sample_rate;
    // Further channels are dropped, not mixed in: a six-channel stream keeps its first two.
    sound.channels = std::min(s.context->ch_layout.nb_channels, 2);
    bool draining = false;
    while (!stopped()) {
        const int received = ff.avcodec_receive_frame(s.context, s.frame);
        if (received == 0) {
            append(*s.frame, sound);
            ff.av_frame_unref(s.frame);
            continue;
        }
        // EAGAIN normally asks for more input; once draining there is none left, so it ends the
        // sound just as EOF does.
        if (received == AVERROR_EOF || (received == AVERROR(EAGAIN) && draining)) {
            return sound.samples.empty() ? std::nullopt : std::optional<SampledSound>(std::move(sound));
        }
        // Any other error discards the samples gathered so far; a damaged piece is merely passed
        // over.
        if (received != AVERROR(EAGAIN) && received != AVERROR_INVALIDDATA) {
            return std::nullopt;
        }
        if (received == AVERROR_INVALIDDATA) {
            continue;
        }
        // A read error counts as the end of the file here, so what was decoded before it is kept.
        // The null packet tells the decoder to give up its remaining frames.
        if (ff.av_read_frame(s.format, s.packet) < 0) {
            draining = true;
            ff.avcodec_send_packet(s.context, nullptr);
            continue;
        }
        if (s.packet->stream_index == stream) {
            ff.avcodec_send_packet(s.context, s.packet);
        }
        ff.av_packet_unref(s.packet);
    }
    return std::nullopt;
}

} // namespace engine
