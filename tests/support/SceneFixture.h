#pragma once
// A fresh live scene and clock for each test.
#include "platform/loop/MainLoop.h"
#include "platform/loop/Time.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

class SceneFixture : public ::testing::Test {
protected:
    SceneFixture() {
        Time::Reset();
        Scene::Activate(&scene);
    }
    ~SceneFixture() override {
        if (Scene::Active() == &scene) Scene::Activate(nullptr);
    }
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) loop.RunFrame(dt);
    }

    Scene scene;
    MainLoop loop{scene};
};
