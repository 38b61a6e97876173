// Writes the game's icon as PNGs: make_icons [--full-bleed] FOLDER SIZE... gives FOLDER/SIZE.png;
// make_icons --svg FILE writes the scalable tile. It needs nothing but the drawing, so the browser
// build runs it under node as well.
#include <cstdlib>
#include <fstream>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "content/AppIcon.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--svg") {
        std::ofstream file(argv[2], std::ios::binary);
        file << AppIconSvg();
        return file.good() ? 0 : 1;
    }
    int first = 1;
    IconShape shape = IconShape::Tile;
    if (argc > 1 && std::string(argv[1]) == "--full-bleed") {
        shape = IconShape::FullBleed;
        ++first;
    }
    if (argc < first + 2) return 2;
    std::string folder = argv[first];
    for (int i = first + 1; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size <= 0) return 2;
        RgbaImage icon = DrawAppIcon(size, shape);
        std::string path = folder + "/" + argv[i] + ".png";
        if (stbi_write_png(path.c_str(), icon.width, icon.height, 4, icon.pixels.data(), icon.width * 4) == 0) return 1;
    }
    return 0;
}
