#pragma once

#include "platform/render/Window.h"
#include "platform/system/QueryString.h"

#include <filesystem>
#include <string>

// What the game reaches of its page: the options in its address, the save folder the page keeps in
// IndexedDB, the texts of the page's own screens and the text field that brings up a phone's
// on-screen keyboard.
class BrowserPage {
public:
    // The page's "?lang=ar&seed=3".
    static QueryString Query();
    // The page's visible area in CSS pixels, which the game's canvas fills.
    static PixelSize ViewSize();
    // Mounted and filled from IndexedDB (or kept in memory where the browser has none) by the page
    // before the game starts.
    static std::filesystem::path SaveDir();
    // Copies the save folder out to IndexedDB; calls made while a copy runs are folded into one more.
    static void SaveSoon();
    // Fetches url (relative to the page) into the file at path, without waiting; a failure is
    // logged once.
    static void FetchFile(const std::string& url, const std::filesystem::path& path);
    // The texts of the page's own screens, as a JSON object; the game's texts are its own.
    static void SetTexts(const std::string& json);
    // Focuses the page's hidden text field while the game takes typed text, so that a phone shows
    // its keyboard; blurs it when typing ends.
    static void ShowKeyboard(bool shown);
};
