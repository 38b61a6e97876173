#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"

// A runtime with a screen and an event system, and builders for the widgets tests tap.
class UiTestScene : public ::testing::Test {
protected:
    UiTestScene() { runtime.services().Set<UiScreen>(&screen); }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }
    // A widget centred on `centre` (reference units from the canvas's lower-left corner).
    RectTransform* MakeRect(const std::string& name, Transform* parent, Vec2 centre, Vec2 size) {
        RectTransform* rect = RectTransform::Create(name, parent);
        rect->SetRect({0.0f, 0.0f}, {0.5f, 0.5f}, centre, size);
        return rect;
    }
    Image* MakePanel(const std::string& name, Transform* parent, Vec2 centre, Vec2 size) {
        return MakeRect(name, parent, centre, size)->gameObject().AddComponent<Image>();
    }
    // A button that counts its clicks in `clicks`.
    Button* MakeButton(const std::string& name, Transform* parent, Vec2 centre, Vec2 size, int& clicks) {
        GameObject& object = MakePanel(name, parent, centre, size)->gameObject();
        auto* button = object.AddComponent<Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    // Screen pixels of a point given in reference units, on the default screen.
    static Vec2 At(Vec2 reference) { return {reference.x, 1920.0f - reference.y}; }

    Runtime runtime{1};
    UiScreen screen;
    EventSystem events{runtime};
};
