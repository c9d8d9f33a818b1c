#pragma once
// A main window opened on a test archive, with a scripted platform.

#include "ScriptedPlatform.h"
#include "TestBundle.h"
#include "shell/ZUBwindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace zub::test {

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every panel with `count(p)` default captions (3 when not given).
    void writeArchive(const std::function<int(int)>& count = {},
                      const std::function<QString(int, int)>& line = {});
    // Makes and shows the main window (its open event runs).
    ZUBwindow& open();
    // Puts the open window on a caption and shows it, as the steps do.
    void showAt(int panel, int caption);

    ScriptedPlatform platform;
    std::unique_ptr<TestBundle> bundle;
    ZUBwindow* window = nullptr;
};

} // namespace zub::test
