// One frame of the game's opening video ("Videos/1.mp4", 1280 × 720): its decode with the colour
// conversion (what the decoding thread spends per frame, and so the most a game frame can wait for
// it), its upload into the streaming texture (what the frame loop spends when a new frame is due), and
// the widget's share of a game frame while the video plays in real time (decoding runs ahead).
// The first frame of a play also waits for the file to open and its first picture.
#include "engine/base/AssetFiles.h"
#include "engine/render/MediaLibraries.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/StreamingTextures.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/scene/StreamedPicture.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/video/DecodingVideoSource.h"
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr const char* videoAsset = "Videos/1.mp4";

std::filesystem::path videoFile() {
    return engine::AssetFiles(OSTREVAN_ASSET_DIR).resolve(videoAsset).value_or(std::filesystem::path());
}

void decodeFrame(benchmark::State& state) {
    auto decoder = std::make_unique<engine::VideoDecoder>(videoFile());
    for (auto _ : state) {
        auto frame = decoder->next();
        if (!frame) {
            state.PauseTiming();
            decoder = std::make_unique<engine::VideoDecoder>(videoFile());
            state.ResumeTiming();
            frame = decoder->next();
        }
        if (!frame) {
            state.SkipWithError("the video does not decode");
            break;
        }
        benchmark::DoNotOptimize(frame->rgba.data());
    }
}
BENCHMARK(decodeFrame)->Unit(benchmark::kMillisecond);

// What the first game frame of a play waits for: the file opened and its first picture decoded.
void openAndFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        engine::VideoDecoder decoder(videoFile());
        auto frame = decoder.next();
        if (!frame) {
            state.SkipWithError("the video does not decode");
            break;
        }
        benchmark::DoNotOptimize(frame->rgba.data());
    }
}
BENCHMARK(openAndFirstFrame)->Unit(benchmark::kMillisecond);

void uploadFrame(benchmark::State& state) {
    engine::MediaLibraries libraries(true);
    engine::OffscreenTarget target(1280, 720);
    engine::StreamingTextures textures(target.renderer());
    engine::VideoDecoder decoder(videoFile());
    const auto frame = decoder.next();
    if (!frame) {
        state.SkipWithError("the video does not decode");
        return;
    }
    engine::StreamedPicture picture;
    for (auto _ : state) {
        state.PauseTiming();
        picture.show(frame->width, frame->height, frame->rgba); // a copy: a new frame each round
        state.ResumeTiming();
        benchmark::DoNotOptimize(textures.get(picture.name()));
    }
}
BENCHMARK(uploadFrame)->Unit(benchmark::kMillisecond);

// Game frames of 1/60 s paced to real time: the widget's share of each (taking the frame that is due,
// waiting when it is not decoded yet) while the decoding thread keeps ahead. p50, p99 and the longest.
void playingGameFrame(benchmark::State& state) {
    const engine::AssetFiles assets(OSTREVAN_ASSET_DIR);
    engine::VideoSource::install(engine::DecodingVideoSource::opener(assets));
    engine::Stage stage;
    stage.runWithScene(std::make_unique<engine::Scene>());
    auto* player = stage.runningScene()->addChild(std::make_unique<engine::VideoPlayer>());
    player->setFileName(videoAsset);
    player->play();
    std::vector<double> micros;
    auto next = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.runFrame(1.0f / 60.0f);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
        state.ResumeTiming();
    }
    stage.end();
    engine::VideoSource::install(nullptr);
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double share) {
        return micros[static_cast<std::size_t>(share * (micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}
BENCHMARK(playingGameFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
