#pragma once
// A fresh engine (clock, input, store, locators) and live scene for each test.
#include "platform/engine/Engine.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

class SceneFixture : public ::testing::Test {
protected:
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) loop.RunFrame(dt);
    }

    Engine engine;
    Scene scene;  // the active scene of `engine`
    MainLoop loop{scene};
};
