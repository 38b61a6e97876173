#pragma once

// The size of the drawable screen in pixels. The app puts one in the runtime's services and keeps
// it current as the window changes; without one, canvases assume a headless portrait screen.
struct UiScreen {
    int width = 1080;
    int height = 1920;
};
