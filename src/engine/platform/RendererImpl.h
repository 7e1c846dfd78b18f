#pragma once
// The renderer's back-end state, shared only inside the platform layer
// (the display creates it; the direct quad path draws through it).

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/platform/Renderer.h"

namespace engine::platform {

struct Renderer::Impl {
    struct Slot {
        SDL_Texture* texture = nullptr;
        uint16_t generation = 1;
        PixelSize size;
    };

    explicit Impl(SDL_Renderer* r) : sdl(r) {}
    ~Impl();

    /// The live texture behind an id, or null.
    SDL_Texture* Resolve(TextureId id) const;
    TextureId Adopt(SDL_Texture* texture, PixelSize size);
    /// Adds the part of a batched triangle inside the clip to the batch.
    void ClipTriangle(uint32_t a, uint32_t b, uint32_t c);
    static Vertex Lerp(const Vertex& p, const Vertex& q, float t);

    SDL_Renderer* sdl;
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;

    // Untextured triangles are drawn with one white texel, so that every
    // blend mode treats them as it treats textured ones (the software
    // rasteriser ignores additive blending on plain colour fills).
    SDL_Texture* white = nullptr;

    // What the next draw will use.
    BlendMode blend = BlendMode::Normal;
    std::optional<PixelRect> clip;

    // The batch being gathered, and the state it was gathered under. Clipping
    // is done as triangles join it.
    TextureId batchTexture;
    BlendMode batchBlend = BlendMode::Normal;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Vertex> clipIn, clipOut;  // scratch, kept to avoid allocating
    bool reportedFailure = false;
    // The software rasteriser leaves hairline gaps between quads that meet
    // at fractions of a pixel (the pieces of a nine-slice frame); drawing
    // headless, corners are put on whole pixels.
    bool snapToPixels = false;
};

}  // namespace engine::platform
