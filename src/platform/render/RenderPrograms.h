#pragma once

#include "platform/render/MeshQueue.h"
#include "platform/render/QuadBatch.h"
#include "platform/render/ShaderProgram.h"

#include <array>
#include <optional>

struct MeshProgram {
    ShaderProgram program;
    MeshQueue::MaterialUniforms material;
    GLint viewProjection = -1;
    GLint toLight = -1;
    GLint lightColor = -1;
    GLint ambient = -1;
    GLint shininess = -1;
    GLint eye = -1;
};

struct QuadProgram {
    ShaderProgram program;
    GLint matrix = -1;
};

// The renderer's programs, each variant built from one source with the defines it needs, so that
// a pixel runs only what its draw uses. Each is built at its first use, so that the first frame
// (a clear) waits for none; one that does not build is logged once and its draws are skipped.
class RenderPrograms {
public:
    const MeshProgram* Mesh(bool textured);
    const QuadProgram* Quad(QuadKind kind);
    void BuildAll();

private:
    template <typename Program>
    struct Slot {
        std::optional<Program> program;
        bool tried = false;
    };

    // Materials without a texture, then with one.
    std::array<Slot<MeshProgram>, 2> meshes_;
    // In the order of QuadKind.
    std::array<Slot<QuadProgram>, kQuadKinds> quads_;
};
