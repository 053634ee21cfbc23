/*
 * Opens a video file and hands out its pictures one by one as RGBA frames with times in seconds.
 * The constructor does all the setup and records a failure in error_ instead of throwing; next
 * then pulls frames through receiveFrame, which feeds packets to the decoder until a picture comes
 * out, and convert fills in the result. After a failure or the end, next returns nothing.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/video/FfmpegLibrary.h"

namespace engine {
namespace {

// Used when a file does not say its frame rate.
constexpr double fallbackFrameSeconds = 1.0 / 25.0;

std::string describe(const FfmpegLibrary& ff, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ff.av_strerror(code, text, sizeof text);
    return text;
}

} // namespace

// Owns the FFmpeg objects of one open file. The destructor copes with null pointers, so the
// constructor can return at any step. startTime counts in units of timeBase, while frameSeconds
// and nextTime are seconds.
struct VideoDecoder::Codec {
    explicit Codec(const FfmpegLibrary& library) : ff(library) {}
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;

    const FfmpegLibrary& ff;
    AVFormatContext* format = nullptr;
    AVCodecContext* context = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    AVRational timeBase{1, 1};
    std::int64_t startTime = 0;
    double frameSeconds = fallbackFrameSeconds;
    double nextTime = 0; // for frames that carry no time

    ~Codec() {
        ff.sws_freeContext(scaler);
        ff.av_frame_free(&frame);
        ff.av_packet_free(&packet);
        ff.avcodec_free_context(&context);
        ff.avformat_close_input(&format);
    }
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) {
    const FfmpegLibrary* library = FfmpegLibrary::shared();
    if (library == nullptr) {
        // Set directly, because fail reads codec_, which is still null here.
        error_ = FfmpegLibrary::loadError();
        return;
    }
    codec_ = std::make_unique<Codec>(*library);
    Codec& c = *codec_;
    const FfmpegLibrary& ff = *library;
    // Plain files only: a name is never taken as a network address or another protocol.
    AVDictionary* options = nullptr;
    ff.av_dict_set(&options, "protocol_whitelist", "file", 0);
    int code = ff.avformat_open_input(&c.format, file.c_str(), nullptr, &options);
    ff.av_dict_free(&options);
    if (code < 0) {
        fail("cannot open the file", code);
        return;
    }
    if ((code = ff.avformat_find_stream_info(c.format, nullptr)) < 0) {
        fail("cannot read the streams", code);
        return;
    }
    const AVCodec* decoder = nullptr;
    c.stream = ff.av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (c.stream < 0) {
        // A negative stream index is itself an FFmpeg error code, so it serves as the reason.
        fail("no video stream", c.stream);
        return;
    }
    AVStream* stream = c.format->streams[c.stream];
    c.context = ff.avcodec_alloc_context3(decoder);
    if (!c.context || (code = ff.avcodec_parameters_to_context(c.context, stream->codecpar)) < 0 ||
        (code = ff.avcodec_open2(c.context, decoder, nullptr)) < 0) {
        fail("cannot start the decoder", code);
        return;
    }
    if (c.context->width <= 0 || c.context->height <= 0) {
        fail("no picture size", AVERROR_INVALIDDATA);
        return;
    }
    c.timeBase = stream->time_base;
    // Some videos do not start at zero; convert subtracts this so that times count from the start
    // of the stream.
    c.startTime = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    const AVRational rate = ff.av_guess_frame_rate(c.format, stream, nullptr);
    if (rate.num > 0 && rate.den > 0) {
        // A frame's duration is the inverse of the rate: 30000/1001 frames a second gives
        // 1001/30000, about 0.0334 s.
        c.frameSeconds = av_q2d(av_inv_q(rate));
    }
    c.packet = ff.av_packet_alloc();
    c.frame = ff.av_frame_alloc();
    if (!c.packet || !c.frame) {
        fail("out of memory", AVERROR(ENOMEM));
    }
}

VideoDecoder::~VideoDecoder() = default;

// The size is 0 when setup stopped before a decoder context existed.
int VideoDecoder::width() const {
    return codec_ && codec_->context ? codec_->context->width : 0;
}

int VideoDecoder::height() const {
    return codec_ && codec_->context ? codec_->context->height : 0;
}

std::optional<VideoFrame> VideoDecoder::next() {
    // Checked first, since receiveFrame uses codec_ without testing it, and it is null when the
    // library did not load.
    if (failed() || ended_) {
        return std::nullopt;
    }
    VideoFrame frame;
    if (!receiveFrame(frame)) {
        return std::nullopt;
    }
    return frame;
}

// Asks for a picture first and reads a packet only when the decoder answers EAGAIN. One packet
// need not give one picture: several may go in before the first comes out, and some come out only
// while draining.
bool VideoDecoder::receiveFrame(VideoFrame& frame) {
    Codec& c = *codec_;
    const FfmpegLibrary& ff = c.ff;
    for (;;) {
        const int received = ff.avcodec_receive_frame(c.context, c.frame);
        if (received == 0) {
            // Converted before the unref, which releases the picture data that convert reads.
            convert(frame);
            ff.av_frame_unref(c.frame);
            ++framesDecoded_;
            return true;
        }
        if (received == AVERROR_INVALIDDATA) {
            continue; // a damaged picture is skipped
        }
        if (received != AVERROR_EOF && received != AVERROR(EAGAIN)) {
            fail("cannot decode", received);
            return false;
        }
        if (received == AVERROR_EOF || draining_) {
            ended_ = true;
            // A file that ends without a single picture counts as failed, not as an empty video.
            if (framesDecoded_ == 0) {
                fail("no picture in the file", AVERROR_INVALIDDATA);
            }
            return false;
        }
        const int read = ff.av_read_frame(c.format, c.packet);
        // Only a true end of file starts the draining; any other read error fails the video.
        if (read == AVERROR_EOF) {
            draining_ = true;
            ff.avcodec_send_packet(c.context, nullptr);
            continue;
        }
        if (read < 0) {
            fail("cannot read the file", read);
            return false;
        }
        // Packets of other streams, such as sound, are skipped and count as sent; the unref below
        // releases both kinds.
        const int sent = c.packet->stream_index == c.stream ? ff.avcodec_send_packet(c.context, c.packet) : 0;
        ff.av_packet_unref(c.packet);
        // A damaged packet is passed over, so decoding goes on with the next one.
        if (sent < 0 && sent != AVERROR_INVALIDDATA) {
            fail("cannot decode", sent);
            return false;
        }
    }
}

void VideoDecoder::convert(VideoFrame& frame) {
    Codec& c = *codec_;
    const FfmpegLibrary& ff = c.ff;
    const std::int64_t pts = c.frame->best_effort_timestamp;
    // With a time base of 1/90000, a start of 3000 and a timestamp of 48000, the time is
    // 45000/90000 = 0.5 s. A frame without a timestamp follows on from the previous frame's end.
    frame.time =
        pts == AV_NOPTS_VALUE ? c.nextTime : static_cast<double>(pts - c.startTime) * av_q2d(c.timeBase);
    frame.duration = c.frameSeconds;
    c.nextTime = frame.time + frame.duration;
    frame.width = c.frame->width;
    frame.height = c.frame->height;
    // Four bytes a pixel, widened before multiplying so that the product is not computed in int;
    // 1280 × 720 takes 3686400 bytes.
    frame.rgba.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4);
    // Returns the same scaler while size and pixel format stay the same, and otherwise frees it
    // and makes another, so the result must replace c.scaler. The size does not change, only the
    // pixel format.
    c.scaler = ff.sws_getCachedContext(c.scaler, frame.width, frame.height,
                                       static_cast<AVPixelFormat>(c.frame->format), frame.width, frame.height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!c.scaler) {
        fail("cannot convert the picture", AVERROR(EINVAL));
        frame.rgba.assign(frame.rgba.size(), 0);
        return;
    }
    // RGBA is packed into a single plane, so the other three stay null; a row of 1280 pixels is
    // 5120 bytes with no padding.
    std::uint8_t* planes[4] = {frame.rgba.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {frame.width * 4, 0, 0, 0};
    ff.sws_scale(c.scaler, c.frame->data, c.frame->linesize, 0, frame.height, planes, strides);
}

void VideoDecoder::fail(const std::string& why, int code) {
    // The first error is kept, as later ones may only follow from it.
    if (error_.empty()) {
        error_ = why + " (" + describe(codec_->ff, code) + ")";
    }
}

} // namespace engine
