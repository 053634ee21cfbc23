#pragma once

#include "engine/render/StreamingTextures.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DesignResolution.h"
#include "engine/scene/DrawList.h"

#include <SDL.h>
#include <optional>
#include <vector>

namespace engine {

class AssetFiles;

// Draws a frame's DrawList on an SDL renderer (a window's or an offscreen one): triangles through
// SDL_RenderGeometry, so any transform, mirroring and opacity is drawn as the scene graph computed
// it; pictures from the texture cache, streamed pictures (video frames) from their streaming textures;
// text from the text cache; clip rectangles through the renderer's clip rectangle.
class Renderer {
public:
    Renderer(SDL_Renderer& target, const AssetFiles& assets);

    // Where the design area lands on the target; follows the window size.
    void setResolution(const DesignResolution& resolution);
    const DesignResolution& resolution() const { return resolution_; }
    // The view transform that builds draw lists in this target's pixels (DrawList::setViewTransform);
    // lists built so are drawn without transforming or copying their vertices.
    const AffineTransform& designToPixels() const { return designToPixels_; }

    // On the software target, upright pictures are copied and opaque plain triangles drawn unblended
    // (SDL's triangles are slow there); off, every batch goes as triangles, as on other targets. For
    // comparing the two.
    void setSoftwareShortcuts(bool on) { shortcuts_ = on; }

    // Fills the whole target, outside the clip rectangles.
    void clear(Color4B color);
    void draw(const DrawList& list);
    // Shows the frame (windows) and ends the text cache's frame.
    void present();

    TextureCache& textures() { return textures_; }
    TextCache& texts() { return texts_; }
    SDL_Renderer& target() { return target_; }

private:
    void drawBatch(const DrawBatch& batch);
    // The software target's ways around its slow triangles.
    void drawTexturedOnSoftware(SDL_Texture& texture, bool opaque, BlendMode blend,
                                const SDL_Vertex* vertices, int vertexCount, const int* indices, int count);
    // A picture on an upright rectangle, drawn as one scaled copy.
    struct UprightCopy {
        SDL_Rect source;  // in the picture's pixels
        SDL_FRect target; // in the target's
        SDL_Color colour; // the tint
    };
    // The copy that draws the quad with these four corners (in pixels, round the quad); nothing when
    // the quad is not such a rectangle (turned, mirrored, shaded or cut between pixels).
    static std::optional<UprightCopy> uprightCopy(const SDL_Vertex* corner, SDL_Texture& texture);
    void copy(const UprightCopy& upright, SDL_Texture& texture, SDL_BlendMode blend);
    void drawPlainInRuns(const SDL_Vertex* vertices, int vertexCount, const int* indices, int count);
    void drawText(const DrawText& text);
    // Draws `vertices` (in pixels) as the triangles `indices` name.
    void submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                int count);
    void pushClip(const Rect& listRect);
    void popClip();
    void applyClip();
    SDL_Vertex toSdl(Vec2 listPoint, Color4B color, Vec2 uv) const;

    SDL_Renderer& target_;
    bool software_ = false;
    bool shortcuts_ = true;
    TextureCache textures_;
    StreamingTextures streams_; // video frames
    TextCache texts_;
    DesignResolution resolution_;
    AffineTransform designToPixels_;
    AffineTransform listToPixels_;        // for the list being drawn
    bool listInPixels_ = false;           // ... when it is the identity
    std::vector<SDL_Rect> clips_;         // pixel rectangles, each inside the one below it
    std::vector<SDL_Vertex> vertices_;    // a batch moved into pixels, or a text's quad
    std::vector<SDL_Vertex> cutVertices_; // the software target's smaller pieces of it
    std::vector<int> cutIndices_;
};

} // namespace engine
