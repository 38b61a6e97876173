#pragma once

#include <string>

// GLSL ES 3.00 sources of the renderer's programs.
namespace shader_sources {

// The fragment sources come without their first line, the version, so that the defines that
// choose their variant can follow it (FragmentSource).

// Meshes, instanced: a model matrix and a tint per instance, lit by one directional light.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Quads for text and the UI.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

// The version line, then the defines' lines, then the body.
std::string FragmentSource(const char* defines, const char* body);

}  // namespace shader_sources
