/*
 * Forwards the game's requests to functions of the page's script, converting C++ strings, counters
 * and results to types a C interface can carry. The calls share no state here; only sceneShown()
 * does work of its own, turning the scene's type into a readable class name.
 */
#include "engine/platform/web/BrowserPage.h"

#include "engine/scene/Scene.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

// Defined by the page's script library (browser-page.js).
extern "C" {
// These names must match the script library exactly; C linkage keeps C++ from mangling them.
void ostrevan_save_storage();
void ostrevan_show_notice(const char* text);
int ostrevan_open_url(const char* url);
void ostrevan_frame_shown(double frame, double workMs);
void ostrevan_scene_shown(const char* name);
void ostrevan_game_ended(int status);
}

namespace engine {

void BrowserPage::saveStorage() {
    ostrevan_save_storage();
}

void BrowserPage::showNotice(const std::string& text) {
    ostrevan_show_notice(text.c_str());
}

bool BrowserPage::openUrl(const std::string& url) {
    return ostrevan_open_url(url.c_str()) != 0;
}

void BrowserPage::frameShown(long long frame, double workMs) {
    // Script numbers are doubles, which hold whole numbers exactly up to 2^53, far beyond any real
    // frame count.
    ostrevan_frame_shown(static_cast<double>(frame), workMs);
}

void BrowserPage::sceneShown(const Scene& scene) {
    // The compiler's encoded type name, for example "N6engine5SceneE", which demangles to
    // "engine::Scene".
    const char* mangled = typeid(scene).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete. If it fails, the encoded name is sent instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    ostrevan_scene_shown(status == 0 && name ? name.get() : mangled);
}

void BrowserPage::gameEnded(int status) {
    ostrevan_game_ended(status);
}

} // namespace engine
