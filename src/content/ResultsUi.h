#pragma once

class GameObject;
class Transform;

// The results panel, inactive until the round ends.
GameObject* BuildResultsPanel(Transform* layer);
