#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>

// The page's hidden text field passes what a phone's keyboard types, which reaches no key events
// there; the game takes it as SDL's typed text and key presses.
extern "C" {

EMSCRIPTEN_KEEPALIVE void droprace_type_text(const char* text) {
    size_t length = std::strlen(text);
    // An event holds a little text; longer input (a pasted name) goes in pieces cut between
    // characters.
    size_t at = 0;
    while (at < length) {
        size_t piece = std::min(length - at, sizeof(SDL_TextInputEvent::text) - 1);
        while (at + piece < length && piece > 0 && (static_cast<unsigned char>(text[at + piece]) & 0xC0) == 0x80) --piece;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, text + at, piece);
        SDL_PushEvent(&event);
        at += piece;
    }
}

EMSCRIPTEN_KEEPALIVE void droprace_press_key(int scancode) {
    SDL_Event event{};
    event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}
}
