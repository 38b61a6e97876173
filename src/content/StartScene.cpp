#include "content/StartScene.h"

#include "platform/runtime/Runtime.h"

namespace {
class EnterGame : public Component {
public:
    void Start() override { LoadScene("Game"); }
};
}  // namespace

void BuildStartScene() { GameObject::Create("Splash")->AddComponent<EnterGame>(); }
