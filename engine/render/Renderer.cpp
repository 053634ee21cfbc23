#include "engine/render/Renderer.h"

#include "engine/scene/DrawList.h"
#include "engine/scene/StreamedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

// Batches go to SDL as they are.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));
static_assert(sizeof(Vec2) == sizeof(SDL_FPoint) && sizeof(Color4B) == sizeof(SDL_Color));

namespace {

bool isIdentity(const AffineTransform& t) {
    return t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1 && t.tx == 0 && t.ty == 0;
}

bool same(const AffineTransform& x, const AffineTransform& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &result)) {
        return {a.x, a.y, 0, 0};
    }
    return result;
}

// SDL's software renderer draws a textured quad that is an axis-aligned rectangle as a copied
// rectangle, and gets one of the two quarter-turns wrong on the way. A hundredth of a pixel on one
// corner of such a triangle keeps it on the triangle path, which draws it right.
void nudgeQuarterTurnedTriangles(std::vector<SDL_Vertex>& vertices, const int* indices, int count) {
    for (int i = 0; i + 2 < count; i += 3) {
        SDL_Vertex& first = vertices[indices[i]];
        for (std::size_t k = 1; k < 3; ++k) {
            const SDL_Vertex& other = vertices[indices[i + k]];
            const float dx = other.position.x - first.position.x, dy = other.position.y - first.position.y;
            const float du = other.tex_coord.x - first.tex_coord.x,
                        dv = other.tex_coord.y - first.tex_coord.y;
            if ((dy == 0 && dx != 0 && du == 0 && dv != 0) || (dx == 0 && dy != 0 && dv == 0 && du != 0)) {
                first.position.x += 0.01f;
                break;
            }
        }
    }
}

// SDL's software rasteriser maps textures wrongly across very large triangles (a 1280-pixel panel
// comes out sheared, and may read outside the picture), so textured triangles are cut until no side
// spans more than this many pixels. The mapping is affine, so the pieces show the same picture.
constexpr float largestSoftwareTriangle = 256;

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

float span(const SDL_Vertex& a, const SDL_Vertex& b) {
    return std::max(std::fabs(a.position.x - b.position.x), std::fabs(a.position.y - b.position.y));
}

// Appends triangle (a, b, c), halved at its longest side until every side is short enough.
void appendCut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
               std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
    const float ab = span(a, b), bc = span(b, c), ca = span(c, a);
    if (std::max({ab, bc, ca}) <= largestSoftwareTriangle) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {first, first + 1, first + 2});
    } else if (ab >= bc && ab >= ca) {
        const SDL_Vertex m = midpoint(a, b);
        appendCut(a, m, c, vertices, indices);
        appendCut(m, b, c, vertices, indices);
    } else if (bc >= ca) {
        const SDL_Vertex m = midpoint(b, c);
        appendCut(a, b, m, vertices, indices);
        appendCut(a, m, c, vertices, indices);
    } else {
        const SDL_Vertex m = midpoint(c, a);
        appendCut(a, b, m, vertices, indices);
        appendCut(m, b, c, vertices, indices);
    }
}

// Beyond this the text is stretched instead: a label zoomed far in is not worth a huge texture.
constexpr float largestTextPixels = 400;

} // namespace

Renderer::Renderer(SDL_Renderer& target, const AssetFiles& assets)
    : target_(target), textures_(target, assets), streams_(target), texts_(target, assets) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&target, &width, &height);
    resolution_.setFrameSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setResolution(resolution_);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(&target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Renderer::setResolution(const DesignResolution& resolution) {
    resolution_ = resolution;
    designToPixels_ = resolution.designToWindowTransform();
}

void Renderer::clear(Color4B color) {
    SDL_RenderSetClipRect(&target_, nullptr);
    SDL_SetRenderDrawColor(&target_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(&target_);
}

void Renderer::draw(const DrawList& list) {
    listInPixels_ = same(list.viewTransform(), designToPixels_);
    listToPixels_ = listInPixels_ ? AffineTransform{} : designToPixels_ * list.viewTransform().inverse();
    listInPixels_ = listInPixels_ || isIdentity(listToPixels_);
    clips_.clear();
    applyClip();
    for (const DrawList::Command& command : list.commands()) {
        switch (command.kind) {
        case DrawList::Command::Kind::Batch:
            drawBatch(list.batches()[command.index]);
            break;
        case DrawList::Command::Kind::Text:
            drawText(list.texts()[command.index]);
            break;
        case DrawList::Command::Kind::PushClip:
            pushClip(list.clips()[command.index]);
            break;
        case DrawList::Command::Kind::PopClip:
            popClip();
            break;
        }
    }
    clips_.clear();
    applyClip();
}

void Renderer::present() {
    SDL_RenderPresent(&target_);
    texts_.endFrame();
}

void Renderer::drawBatch(const DrawBatch& batch) {
    if (batch.indices.empty() || (!clips_.empty() && SDL_RectEmpty(&clips_.back()))) {
        return;
    }
    SDL_Texture* texture = nullptr;
    if (!batch.texture.empty()) {
        if (StreamedPicture::isStreamedName(batch.texture)) {
            texture = streams_.get(batch.texture);
        } else {
            const TextureCache::Picture& picture = textures_.picture(batch.texture);
            texture = picture.texture.get();
        }
        if (!texture) {
            return; // a missing picture draws nothing; the cache has logged it
        }
        if (software_ && picture.opaque && batch.blend == BlendMode::Alpha &&
            copyUprightPicture(batch, *texture)) {
            return;
        }
        SDL_SetTextureBlendMode(texture, sdlBlend(batch.blend));
    } else {
        SDL_SetRenderDrawBlendMode(&target_, sdlBlend(batch.blend));
    }
    const int indexCount = static_cast<int>(batch.indices.size());
    if (listInPixels_) {
        submit(texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
               static_cast<int>(batch.vertices.size()), batch.indices.data(), indexCount);
        return;
    }
    vertices_.clear();
    for (const DrawVertex& v : batch.vertices) {
        vertices_.push_back(toSdl(v.position, v.color, v.uv));
    }
    submit(texture, vertices_.data(), static_cast<int>(vertices_.size()), batch.indices.data(), indexCount);
}

bool Renderer::copyUprightPicture(const DrawBatch& batch, SDL_Texture& texture) {
    // One quad as DrawList::addQuad lays it out: bottom-left, bottom-right, top-right, top-left.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    if (batch.vertices.size() != 4 ||
        !std::equal(batch.indices.begin(), batch.indices.end(), kQuad, kQuad + 6)) {
        return false;
    }
    SDL_Vertex corner[4];
    for (int i = 0; i < 4; ++i) {
        const DrawVertex& v = batch.vertices[i];
        if (!(v.color == Color4B{255, 255, 255, 255})) {
            return false;
        }
        corner[i] = toSdl(v.position, v.color, v.uv);
    }
    const auto& [bl, br, tr, tl] = corner;
    const bool upright = bl.position.y == br.position.y && tl.position.y == tr.position.y &&
                         bl.position.x == tl.position.x && br.position.x == tr.position.x &&
                         bl.tex_coord.y == br.tex_coord.y && tl.tex_coord.y == tr.tex_coord.y &&
                         bl.tex_coord.x == tl.tex_coord.x && br.tex_coord.x == tr.tex_coord.x;
    // Not mirrored: the picture runs the way the rectangle does, left to right and top to bottom.
    const bool unmirrored = (br.position.x - bl.position.x) * (br.tex_coord.x - bl.tex_coord.x) > 0 &&
                            (bl.position.y - tl.position.y) * (bl.tex_coord.y - tl.tex_coord.y) > 0;
    int width = 0, height = 0;
    if (!upright || !unmirrored || SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height) != 0) {
        return false;
    }
    // The copy takes whole pixels of the picture; a rectangle cut between them keeps the triangles.
    const float u0 = std::min(bl.tex_coord.x, br.tex_coord.x) * static_cast<float>(width);
    const float u1 = std::max(bl.tex_coord.x, br.tex_coord.x) * static_cast<float>(width);
    const float v0 = std::min(bl.tex_coord.y, tl.tex_coord.y) * static_cast<float>(height);
    const float v1 = std::max(bl.tex_coord.y, tl.tex_coord.y) * static_cast<float>(height);
    for (float edge : {u0, u1, v0, v1}) {
        if (std::fabs(edge - std::round(edge)) > 1e-3f) {
            return false;
        }
    }
    const SDL_Rect from{static_cast<int>(std::round(u0)), static_cast<int>(std::round(v0)),
                        static_cast<int>(std::round(u1 - u0)), static_cast<int>(std::round(v1 - v0))};
    const SDL_FRect to{std::min(bl.position.x, br.position.x), std::min(tl.position.y, bl.position.y),
                       std::fabs(br.position.x - bl.position.x), std::fabs(bl.position.y - tl.position.y)};
    // Nearest pixels and no blending, as the triangles draw an opaque picture.
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(&texture, SDL_ScaleModeNearest);
    SDL_RenderCopyF(&target_, &texture, &from, &to);
    SDL_SetTextureScaleMode(&texture, SDL_ScaleModeLinear);
    return true;
}

void Renderer::drawText(const DrawText& text) {
    if (!clips_.empty() && SDL_RectEmpty(&clips_.back())) {
        return;
    }
    // Rasterised at the size it shows on the target, so it stays sharp in any window; the box is
    // still the design-size box, which is what the label measured.
    const AffineTransform toPixels = listToPixels_ * text.transform;
    const float pixelsPerPoint = std::sqrt(std::fabs(toPixels.a * toPixels.d - toPixels.b * toPixels.c));
    const float pixelSize = std::clamp(std::round(text.fontSize * pixelsPerPoint), 1.0f, largestTextPixels);
    const TextCache::Line line = texts_.text(text.text, text.font, pixelSize);
    if (!line.texture) {
        return;
    }
    SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    // The texture's top row is the top of the text, which is y = height in text space (y up).
    const float w = line.size.width * text.fontSize / pixelSize,
                h = line.size.height * text.fontSize / pixelSize;
    vertices_ = {
        toSdl(text.transform.apply({0, h}), text.color, {0, 0}),
        toSdl(text.transform.apply({w, h}), text.color, {1, 0}),
        toSdl(text.transform.apply({w, 0}), text.color, {1, 1}),
        toSdl(text.transform.apply({0, 0}), text.color, {0, 1}),
    };
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    submit(line.texture, vertices_.data(), 4, indices, 6);
}

void Renderer::submit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int count) {
    if (software_ && texture) {
        cutVertices_.clear();
        cutIndices_.clear();
        for (int i = 0; i + 2 < count; i += 3) {
            appendCut(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], cutVertices_,
                      cutIndices_);
        }
        nudgeQuarterTurnedTriangles(cutVertices_, cutIndices_.data(), static_cast<int>(cutIndices_.size()));
        SDL_RenderGeometry(&target_, texture, cutVertices_.data(), static_cast<int>(cutVertices_.size()),
                           cutIndices_.data(), static_cast<int>(cutIndices_.size()));
        return;
    }
    SDL_RenderGeometry(&target_, texture, vertices, vertexCount, indices, count);
}

void Renderer::pushClip(const Rect& listRect) {
    const Vec2 a = listToPixels_.apply(listRect.origin);
    const Vec2 b = listToPixels_.apply({listRect.maxX(), listRect.maxY()});
    const int left = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int top = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int right = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int bottom = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    SDL_Rect rect{left, top, right - left, bottom - top};
    clips_.push_back(clips_.empty() ? rect : intersection(clips_.back(), rect));
    applyClip();
}

void Renderer::popClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    applyClip();
}

void Renderer::applyClip() {
    // An empty clip is not handed to SDL, which may read it as "no clipping"; the draws skip instead.
    if (clips_.empty() || SDL_RectEmpty(&clips_.back())) {
        SDL_RenderSetClipRect(&target_, nullptr);
    } else {
        SDL_RenderSetClipRect(&target_, &clips_.back());
    }
}

SDL_Vertex Renderer::toSdl(Vec2 listPoint, Color4B color, Vec2 uv) const {
    const Vec2 pixel = listToPixels_.apply(listPoint);
    return {{pixel.x, pixel.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}};
}

} // namespace engine
