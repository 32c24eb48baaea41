/*
 * Builds a handful of buttons under one root and checks which of them are reported as too small to
 * tap, each as its path and its size after scaling.
 */
#include <gtest/gtest.h>

#include "platform/Node.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TapTargets.h"

using namespace pantrova;

TEST(TapTargets, WhatAThumbCannotHitIsNamedWithItsSizeOnScreen) {
    Node root("Root");
    auto button = [&](const char* name, Vec2 size, float scale, bool picture) {
        Node* n = root.CreateChild(name);
        n->size = size;
        n->localScale = {scale, scale};
        n->AddComponent<Button>();
        if (picture) n->AddComponent<Image>()->picture = "Art/UI/button";
        return n;
    };
    button("Big", {120.f, 60.f}, 1.f, true);
    button("Thin", {200.f, 40.f}, 1.f, true);
    button("Shrunk", {80.f, 80.f}, 0.5f, true);  // 40 x 40 on screen
    button("Marker", {10.f, 10.f}, 1.f, false);  // shows nothing: no target
    button("Hidden", {20.f, 20.f}, 1.f, true)->SetActive(false);

    // Results come in child order. Big passes with a shorter side of 60, while 40 is too little,
    // whether set directly or reached through scale.
    auto small = TapTargetsTooSmall(root);
    ASSERT_EQ(small.size(), 2u);
    EXPECT_EQ(small[0], "Root/Thin (200 x 40)");
    EXPECT_EQ(small[1], "Root/Shrunk (40 x 40)");
}
