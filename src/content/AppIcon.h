#pragma once

#include <string>

#include "platform/render/RgbaImage.h"

// How the picture meets its edges: a rounded tile (desktop menus, the window), or the sky to every
// edge with the scene inside the middle 80 %, for launchers that cut their own shape.
enum class IconShape { Tile, FullBleed };

// The game's icon, a white ball about to drop through a hole of a red platform, drawn square at
// any size: the desktop's menu icons, the window icon and the web page's icons come from here.
RgbaImage DrawAppIcon(int size, IconShape shape = IconShape::Tile);

// The same tile as a scalable SVG drawing, for desktops that draw icons at any size.
std::string AppIconSvg();
