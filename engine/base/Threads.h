#pragma once

namespace engine {

// The web page is built without threads (starting one throws there): work meant for a helper thread
// runs on the calling one instead.
#ifdef __EMSCRIPTEN__
inline constexpr bool threadsAvailable = false;
#else
inline constexpr bool threadsAvailable = true;
#endif

} // namespace engine
