#pragma once
// The GLSL programs of the GL backend (internal to platform/render). Each surface shader kind is
// one program built from the same source with its own define.
#include <string>

#include "platform/render/Material.h"

enum class GlProgramKind { Lit, Unlit, Liquid, Face, Particle, Shadow, Overlay, Count };

GlProgramKind ProgramFor(ShaderKind kind);
// The vertex and fragment source of a program.
std::string GlVertexSource(GlProgramKind kind);
std::string GlFragmentSource(GlProgramKind kind);
