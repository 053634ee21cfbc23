#include "engine/render/Renderer.h"

#include "engine/scene/DrawList.h"
#include "engine/scene/StreamedPicture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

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
    bool opaque = false;
    if (!batch.texture.empty()) {
        if (StreamedPicture::isStreamedName(batch.texture)) {
            texture = streams_.get(batch.texture);
        } else {
            const TextureCache::Picture& picture = textures_.picture(batch.texture);
            texture = picture.texture.get();
            opaque = picture.opaque;
        }
        if (!texture) {
            return; // a missing picture draws nothing; the cache has logged it
        }
        SDL_SetTextureBlendMode(texture, sdlBlend(batch.blend));
    } else {
        SDL_SetRenderDrawBlendMode(&target_, sdlBlend(batch.blend));
    }
    const SDL_Vertex* pixels = reinterpret_cast<const SDL_Vertex*>(batch.vertices.data());
    if (!listInPixels_) {
        vertices_.clear();
        for (const DrawVertex& v : batch.vertices) {
            vertices_.push_back(toSdl(v.position, v.color, v.uv));
        }
        pixels = vertices_.data();
    }
    const int vertexCount = static_cast<int>(batch.vertices.size());
    const int indexCount = static_cast<int>(batch.indices.size());
    if (software_ && shortcuts_ && !texture && batch.blend == BlendMode::Alpha) {
        drawPlainInRuns(pixels, vertexCount, batch.indices.data(), indexCount);
        return;
    }
    if (software_ && shortcuts_ && texture) {
        drawTexturedOnSoftware(*texture, opaque, batch.blend, pixels, vertexCount, batch.indices.data(),
                               indexCount);
        return;
    }
    submit(texture, pixels, vertexCount, batch.indices.data(), indexCount);
}

void Renderer::drawPlainInRuns(const SDL_Vertex* vertices, int vertexCount, const int* indices, int count) {
    // SDL's software target blends each plain triangle through a temporary surface of its own; an
    // opaque one looks the same unblended and is drawn straight into the target. Runs of opaque and
    // translucent triangles keep the batch's order.
    const auto opaque = [&](int first) {
        return vertices[indices[first]].color.a == 255 && vertices[indices[first + 1]].color.a == 255 &&
               vertices[indices[first + 2]].color.a == 255;
    };
    // Mostly every corner is opaque: one look at the corners then stands for every triangle's.
    const bool allOpaque = std::all_of(vertices, vertices + vertexCount,
                                       [](const SDL_Vertex& vertex) { return vertex.color.a == 255; });
    if (allOpaque && count >= 3) {
        SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(&target_, nullptr, vertices, vertexCount, indices, count / 3 * 3);
        return;
    }
    for (int begin = 0; begin + 2 < count;) {
        const bool runOpaque = opaque(begin);
        int end = begin + 3;
        while (end + 2 < count && opaque(end) == runOpaque) {
            end += 3;
        }
        SDL_SetRenderDrawBlendMode(&target_, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(&target_, nullptr, vertices, vertexCount, indices + begin, end - begin);
        begin = end;
    }
}

std::optional<Renderer::UprightCopy> Renderer::uprightCopy(const SDL_Vertex* corner, SDL_Texture& texture) {
    const SDL_Color colour = corner[0].color;
    for (int i = 1; i < 4; ++i) {
        const SDL_Color other = corner[i].color;
        if (other.r != colour.r || other.g != colour.g || other.b != colour.b || other.a != colour.a) {
            return std::nullopt;
        }
    }
    // Going round the quad, its sides run along the rows and columns of both the target and the
    // picture, in turn.
    const auto across = [&](int a, int b) {
        return corner[a].position.y == corner[b].position.y &&
               corner[a].tex_coord.y == corner[b].tex_coord.y && corner[a].position.x != corner[b].position.x;
    };
    const auto down = [&](int a, int b) {
        return corner[a].position.x == corner[b].position.x &&
               corner[a].tex_coord.x == corner[b].tex_coord.x && corner[a].position.y != corner[b].position.y;
    };
    const bool upright = (across(0, 1) && down(1, 2) && across(2, 3) && down(3, 0)) ||
                         (down(0, 1) && across(1, 2) && down(2, 3) && across(3, 0));
    // Corners 0 and 2 are opposite; the picture runs the way the rectangle does (not mirrored).
    const SDL_Vertex &from = corner[0], &to = corner[2];
    const bool unmirrored = (to.position.x - from.position.x) * (to.tex_coord.x - from.tex_coord.x) > 0 &&
                            (to.position.y - from.position.y) * (to.tex_coord.y - from.tex_coord.y) > 0;
    int width = 0, height = 0;
    if (!upright || !unmirrored || SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height) != 0) {
        return std::nullopt;
    }
    // The copy takes whole pixels of the picture; a rectangle cut between them keeps the triangles.
    float edges[4] = {std::min(from.tex_coord.x, to.tex_coord.x) * static_cast<float>(width),
                      std::max(from.tex_coord.x, to.tex_coord.x) * static_cast<float>(width),
                      std::min(from.tex_coord.y, to.tex_coord.y) * static_cast<float>(height),
                      std::max(from.tex_coord.y, to.tex_coord.y) * static_cast<float>(height)};
    for (float& edge : edges) {
        if (std::fabs(edge - std::round(edge)) > 1e-3f) {
            return std::nullopt;
        }
        edge = std::round(edge);
    }
    const SDL_Rect source{static_cast<int>(edges[0]), static_cast<int>(edges[2]),
                          static_cast<int>(edges[1] - edges[0]), static_cast<int>(edges[3] - edges[2])};
    const SDL_FRect target{std::min(from.position.x, to.position.x), std::min(from.position.y, to.position.y),
                           std::fabs(to.position.x - from.position.x),
                           std::fabs(to.position.y - from.position.y)};
    return UprightCopy{source, target, colour};
}

void Renderer::copy(const UprightCopy& upright, SDL_Texture& texture, SDL_BlendMode blend) {
    // Nearest pixels, as the triangles sample the picture; the vertex colour as the texture's tint.
    const SDL_Color colour = upright.colour;
    SDL_SetTextureBlendMode(&texture, blend);
    SDL_SetTextureScaleMode(&texture, SDL_ScaleModeNearest);
    SDL_SetTextureColorMod(&texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(&texture, colour.a);
    SDL_RenderCopyF(&target_, &texture, &upright.source, &upright.target);
    SDL_SetTextureColorMod(&texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(&texture, 255);
    SDL_SetTextureScaleMode(&texture, SDL_ScaleModeLinear);
}

void Renderer::drawTexturedOnSoftware(SDL_Texture& texture, bool opaque, BlendMode blend,
                                      const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                      int count) {
    // Quads laid out as DrawList::addQuad does (four corners, two triangles) that stand upright are
    // copied: SDL's software target blits a rectangle far faster than it fills two triangles. The
    // rest are cut and drawn as triangles, in the batch's order.
    static constexpr int quadCorners[6] = {0, 1, 2, 0, 2, 3};
    const bool quads = vertexCount * 6 == count * 4;
    int pending = 0; // indices[pending, i) are waiting to be drawn as triangles
    const auto drawPending = [&](int end) {
        if (end > pending) {
            SDL_SetTextureBlendMode(&texture, sdlBlend(blend));
            submit(&texture, vertices, vertexCount, indices + pending, end - pending);
        }
    };
    for (int i = 0; quads && i + 5 < count; i += 6) {
        const int first = i / 6 * 4;
        bool isQuad = true;
        for (int k = 0; k < 6; ++k) {
            isQuad = isQuad && indices[i + k] == first + quadCorners[k];
        }
        if (!isQuad) {
            break;
        }
        if (const auto upright = uprightCopy(vertices + first, texture)) {
            drawPending(i);
            const bool unblended = opaque && blend == BlendMode::Alpha && upright->colour.a == 255;
            copy(*upright, texture, unblended ? SDL_BLENDMODE_NONE : sdlBlend(blend));
            pending = i + 6;
        }
    }
    drawPending(count);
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
    if (software_ && shortcuts_) {
        drawTexturedOnSoftware(*line.texture, false, BlendMode::Alpha, vertices_.data(), 4, indices, 6);
        return;
    }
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
