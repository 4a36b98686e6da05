#pragma once
// A 1.85 m humanoid in T-pose with the bone names the Ragdoll looks for,
// standing on the origin (left is -x, forward +z).
#include "platform/scene/Scene.h"

using namespace engine;

SceneObject& BuildTestSkeleton(Scene& scene, glm::vec3 position);
