/*
 * Gives each test its own engine with one scene named Test; BRIGHTWAY_CONTENT_DIR, if set, picks
 * the content folder.
 */
#pragma once
// A fresh deterministic engine per test, with the log captured.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : engine_(MakeOptions()) { scene_ = engine_.scenes().CreateScene("Test"); }
  static engine::EngineOptions MakeOptions() {
    engine::EngineOptions o;
    if (const char* dir = std::getenv("BRIGHTWAY_CONTENT_DIR")) o.contentDir = dir;
    return o;
  }
  // Declared before engine_, so capture starts before the engine is built and ends after it is
  // destroyed.
  engine::ScopedLogCapture log_;
  engine::Engine engine_;
  engine::Scene* scene_ = nullptr;
};

}  // namespace testing_support
