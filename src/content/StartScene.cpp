#include "content/StartScene.h"

#include "ads/ADS.h"
#include "ads/CrashlyticsInit.h"

#include "platform/runtime/Runtime.h"

namespace {
class EnterGame : public Component {
public:
    void Start() override { LoadScene("Game"); }
};
}  // namespace

// The ad manager and the crash reporter's start live here, once per run, and stay for every Game
// scene after.
void BuildStartScene() {
    GameObject::Create("ADS")->AddComponent<ADS>();
    GameObject::Create("CrashlyticsInit")->AddComponent<CrashlyticsInit>();
    GameObject::Create("Splash")->AddComponent<EnterGame>();
}
