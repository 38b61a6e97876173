#pragma once

class Resources;
class PointerTarget;
class Transform;

// The cross-promotion's icon and panel, as resources.
void RegisterPromotionTemplates(Resources& resources);

// The start menu's promotion: a layer named "CanvasUI" behind every other control of `layer`,
// with the icon on it; it comes and goes with the menu. Returns the icon's control.
PointerTarget* AddPromotionIcon(Transform* layer);
