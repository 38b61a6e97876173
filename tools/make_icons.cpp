// Writes the game's icon as PNGs for the desktop: make_icons FOLDER SIZE... gives FOLDER/SIZE.png.
#include <cstdlib>
#include <string>

#include "content/AppIcon.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    for (int i = 2; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        if (size <= 0 || !DrawAppIcon(size).SavePng(std::string(argv[1]) + "/" + argv[i] + ".png")) return 1;
    }
    return 0;
}
