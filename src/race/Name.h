#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

class GameObject;
class TextMesh;

// The floating label above a racer: its place and name.
class Name : public Component {
public:
    // The racer the label follows.
    Ref<GameObject> player;

    void Awake() override;
    void Update() override;
    void SetName(Transform* tr, Color color, const std::string& name, int position);
    void ChangePos(int position);
    void ChangeName(const std::string& name);
    Color GetColor() const;
    std::string GetName() const { return nameBall; }
    // The place shown.
    int GetPos() const { return posBall; }
    void DeleteName();

private:
    void Refresh();

    TextMesh* textMesh = nullptr;
    std::string nameBall;
    int posBall = 1;
};
