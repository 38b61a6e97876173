#pragma once

class ControllerSkin;
class GameObject;
class Transform;

// The skin shop's panel under the UI layer, inactive until opened, wired to the shop controller:
// its list, entry template, get-coins button, tints and keys. Right to left, the entries and the
// close button are mirrored.
GameObject* BuildShopPanel(Transform* layer, ControllerSkin& shop, bool rightToLeft);
