#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "race/Platform.h"

// Generates the course of the coming round when the Game scene loads, and keeps the race flag.
class ControllerLvl : public Component {
public:
    static inline Ref<ControllerLvl> instance;
    static inline bool isGame = false;

    std::vector<Template> platformModel;
    Template finishModel;
    Template cubeModel;
    int sizeLvl = 0;
    // One entry per platform from the top: that platform's hole markers.
    std::vector<HoleMarkers> targetArray;
    // The course's platforms from the top, each lower than the one before.
    std::vector<Ref<Platform>> platforms;

    void Awake() override;

    // The course length for a round count, drawn from its range.
    static int DrawSize(int countGame);

private:
    void CreateLvl();
    const Template& DrawTemplate(int countGame) const;
};
