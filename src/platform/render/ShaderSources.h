#pragma once

// GLSL ES 3.00 sources of the renderer's two programs.
namespace shader_sources {

// Meshes, instanced: a model matrix and a tint per instance, lit by one directional light.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Quads for text and the UI: colour times texture, or a distance field's edge; optionally
// with rounded corners.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

}  // namespace shader_sources
