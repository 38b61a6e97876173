#include "content/StartScene.h"

#include "ads/ADS.h"

#include "platform/runtime/Runtime.h"

namespace {
class EnterGame : public Component {
public:
    void Start() override { LoadScene("Game"); }
};
}  // namespace

// The ad manager lives here, once per run, and stays for every Game scene after.
void BuildStartScene() {
    GameObject::Create("ADS")->AddComponent<ADS>();
    GameObject::Create("Splash")->AddComponent<EnterGame>();
}
