#pragma once
// The drawing interface the engine's draw list feeds. It owns the textures
// it creates and turns runs of triangles into as few back-end calls as it
// can: consecutive draws that share a texture and blend mode become one
// batch, sent when either changes or at Flush. Clipping cuts triangles as
// they are queued, so it never splits a batch. A Renderer belongs to
// its Display and lives exactly as long as it; nothing else constructs one.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/platform/DrawTypes.h"

namespace engine::platform {

class Renderer {
public:
    /// What the last frames cost; reset by ResetStats.
    struct Stats {
        int batches = 0;    // back-end geometry calls
        int triangles = 0;  // triangles sent in them
    };

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// A texture from `width * height` RGBA pixels, top row first. Linear
    /// filtering smooths scaled textures; without it they sample nearest.
    /// Null pixels leave the texture transparent.
    TextureId CreateTexture(int width, int height, const uint8_t* rgba, bool linear = true);
    /// A texture from a PNG file; a zero id and `error` set if it fails.
    TextureId LoadTexture(const std::string& path, std::string& error, bool linear = true);
    /// Replaces a rectangle of a texture's pixels (`rgba` holds rect.width * rect.height pixels).
    void UpdateTexture(TextureId texture, PixelRect rect, const uint8_t* rgba);
    void DestroyTexture(TextureId texture);
    bool IsAlive(TextureId texture) const;
    /// Zero size for a dead or zero id.
    PixelSize TextureSize(TextureId texture) const;

    /// Drawing outside the rectangle is discarded until the clip is cleared.
    void SetClip(std::optional<PixelRect> clip);
    void SetBlend(BlendMode mode);

    /// Fills the whole target, ignoring the clip.
    void Clear(Rgba color);
    /// Queues triangles; `indices` count in threes into `vertices`. A zero
    /// texture draws vertex colours alone; a dead one draws nothing.
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    /// Sends the pending batch to the back end.
    void Flush();

    const Stats& GetStats() const { return _stats; }
    void ResetStats() { _stats = {}; }

    struct Impl;
    /// For the rest of the platform layer only.
    Impl& Internal() { return *_impl; }

private:
    friend class Display;
    explicit Renderer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> _impl;
    Stats _stats;
};

}  // namespace engine::platform
