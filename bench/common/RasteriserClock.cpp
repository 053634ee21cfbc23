/*
 * Measures how long SDL's drawing and texture calls take by standing between the engine and SDL.
 * Each wrapper runs the real function through one timing helper, which adds the elapsed time to
 * either the drawing or the upload total. The totals and the call count are shared by the whole
 * process and grow until reset, so a caller that wants one frame's figures resets before the frame
 * and reads after it.
 */
#include "bench/common/RasteriserClock.h"

#include <SDL.h>

namespace bench {
namespace {

RasteriserClock::Duration drawingTime{};
RasteriserClock::Duration uploadTime{};
long calls = 0;

// Adds the time `call` takes to `total`.
template <typename Call> auto timed(RasteriserClock::Duration& total, Call call) {
    const auto begun = std::chrono::steady_clock::now();
    auto result = call();
    total += std::chrono::steady_clock::now() - begun;
    return result;
}

} // namespace

RasteriserClock::Duration RasteriserClock::drawing() {
    return drawingTime;
}

RasteriserClock::Duration RasteriserClock::uploads() {
    return uploadTime;
}

long RasteriserClock::drawCalls() {
    return calls;
}

// Clears all three figures together, so that times and call count always cover the same stretch.
void RasteriserClock::reset() {
    drawingTime = uploadTime = {};
    calls = 0;
}

} // namespace bench

// The linker sends the engine's calls here (--wrap) and names SDL's own functions __real_*.
extern "C" {
// These have C linkage, where names carry no parameter types, so the linker cannot notice a
// signature that differs from SDL's; keep them in step by hand.
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int);
int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_RenderFillRect(SDL_Renderer*, const SDL_Rect*);
void __real_SDL_RenderPresent(SDL_Renderer*);
SDL_Texture* __real_SDL_CreateTextureFromSurface(SDL_Renderer*, SDL_Surface*);
SDL_Texture* __real_SDL_CreateTexture(SDL_Renderer*, Uint32, int, int, int);
int __real_SDL_UpdateTexture(SDL_Texture*, const SDL_Rect*, const void*, int);

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                              int vertexCount, const int* indices, int indexCount) {
    ++bench::calls;
    return bench::timed(bench::drawingTime, [&] {
        return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
    });
}

int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                          const SDL_Rect* to) {
    ++bench::calls;
    return bench::timed(bench::drawingTime,
                        [&] { return __real_SDL_RenderCopy(renderer, texture, from, to); });
}

int __wrap_SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from,
                           const SDL_FRect* to) {
    ++bench::calls;
    return bench::timed(bench::drawingTime,
                        [&] { return __real_SDL_RenderCopyF(renderer, texture, from, to); });
}

// Clearing adds to the drawing time but not to the count: a frame of one clear, three geometry
// calls and one present reports 3 calls.
int __wrap_SDL_RenderClear(SDL_Renderer* renderer) {
    return bench::timed(bench::drawingTime, [&] { return __real_SDL_RenderClear(renderer); });
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    ++bench::calls;
    return bench::timed(bench::drawingTime, [&] { return __real_SDL_RenderFillRect(renderer, rect); });
}

// The real function returns nothing, so the lambda returns a dummy 0 to give the timing helper a
// value to hold.
void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
    bench::timed(bench::drawingTime, [&] {
        __real_SDL_RenderPresent(renderer);
        return 0;
    });
}

// Texture work goes to the upload total and leaves the call count alone.
SDL_Texture* __wrap_SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    return bench::timed(bench::uploadTime,
                        [&] { return __real_SDL_CreateTextureFromSurface(renderer, surface); });
}

// Counted as upload time although no pixels are passed yet; they arrive through SDL_UpdateTexture.
SDL_Texture* __wrap_SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    return bench::timed(bench::uploadTime,
                        [&] { return __real_SDL_CreateTexture(renderer, format, access, w, h); });
}

int __wrap_SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    return bench::timed(bench::uploadTime,
                        [&] { return __real_SDL_UpdateTexture(texture, rect, pixels, pitch); });
}
}
