#pragma once
// The primitive shapes of mesh renderers, each inside the unit cube centred on
// the object (so a default box collider covers it): box; plane (flat, facing
// up); quad (upright, facing the camera of zero rotation); cylinder, cone,
// sphere and pyramid standing on y = -0.5; wedge (a box cut from its top back
// edge to its bottom front edge); torus lying flat. Curved sides are smooth,
// flat faces keep their own normals: a low-poly look.

#include "engine/desktop/gl_resources.h"
#include "engine/graphics/graphics_components.h"

namespace engine::desktop {

MeshData buildShape(Shape shape);
// The sky: a sphere seen from inside, radius 1.
MeshData buildSkyDome();

}  // namespace engine::desktop
