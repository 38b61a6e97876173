#pragma once

#include <array>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class GameObject;
class Image;
class InputField;

// The rating dialog: five stars. A low rating opens a comment box, a high one the game's page in
// the app store; either way the player can put the dialog away for good.
class DialogRating final : public Component {
public:
    // From the first star to the fifth.
    std::array<Ref<Image>, 5> Star;
    // Hidden until a low rating.
    Ref<GameObject> ButtonSend;
    Ref<InputField> CommentUser;

    // Pointer pressed and released on star 1 to 5.
    void onTouchDownStar(int star);
    void onTouchUpStar(int star);
    // Keeps the comment on the device with the stars given, and is done with the dialog.
    void onClickSend();
    // Dismisses for good.
    void onClickCancel();
    // Closes this time only.
    void Hide();

private:
    void OpenStorePage() const;

    int lastStar = 0;
};
