#pragma once

#include "platform/render/GlyphQuad.h"
#include "platform/render/ScreenRect.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Textured quads kept in the order they were added and drawn with one call per run that
// shares a texture: glyphs and UI rectangles alike.
class QuadBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::uint8_t color[4] = {};
        // Position from the rectangle's centre, for rounding its corners.
        Vec2 local;
        // Half size, corner radius, 1 for a distance field.
        float shape[4] = {};
    };

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void Clear();
    // Each glyph's plane point (x, y) goes through model to (x', y', z').
    void AddGlyphs(GLuint sdfPage, std::span<const ColoredGlyphQuad> glyphs, const Mat4& model);
    void AddRect(GLuint texture, const ScreenRect& rect);
    std::size_t QuadCount() const { return vertices_.size() / 4; }
    // With the quad program and its matrix already set; returns the draw calls made.
    int Draw();
    // Draw in parts, with other draws between them: the quads go up once, then any range of them
    // (by the order they were added) draws on its own.
    void Upload();
    int DrawRange(std::size_t firstQuad, std::size_t endQuad);

private:
    struct Run {
        GLuint texture = 0;
        std::size_t firstQuad = 0;
        std::size_t quads = 0;
    };

    void Add(GLuint texture, const std::array<Vertex, 4>& corners);
    void EnsureIndices(std::size_t quads);

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t indexedQuads_ = 0;
};
