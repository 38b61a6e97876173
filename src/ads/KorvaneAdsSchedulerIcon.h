#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"

class GameObject;

// The promotion icon: stays as its template made it until the picture has loaded, then shows
// the picture in its child "Picture", framed by its own, and pulses; a tap opens the promotion
// panel with the picture, the caption and a download button that opens the store link and
// reports the click.
class KorvaneAdsSchedulerIcon : public Component {
public:
    // The panel; when empty, the one in the resources.
    Template intersitial;
    // The colour of the frame round the picture, once the picture shows.
    Color frameColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Start() override;
    // The icon's own button.
    void onCallIntersitial();
    void onDownload();
    void onClose();

private:
    Routine ShowIcon();
    Routine sendClick();
    void FillPanel();

    Ref<GameObject> intersitialObj;
};
