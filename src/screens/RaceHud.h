#pragma once

#include <array>
#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class GameObject;
class Image;
class RectTransform;
class Text;

// Where the player stands while a race of four runs: the live place ("2nd") and a bar of the
// course from the top platform to the finish, a dot for every racer on it, the player's largest.
class RaceHud : public Component {
public:
    static constexpr int kRacers = 4;

    // Shown only while such a race runs.
    Ref<GameObject> panel;
    Ref<Text> place;
    // Filled as far as the player has come.
    Ref<Image> fill;
    // The bar the dots run along.
    Ref<RectTransform> track;
    // One per racer, the player's first.
    std::array<Ref<Image>, kRacers> dots;

    void LateUpdate() override;

private:
    void Show();

    int shownPlace = 0;
};
