#pragma once

#include <curl/curl.h>

// libcurl, opened the first time a request is made: with it come its TLS and directory libraries,
// megabytes and milliseconds that a process sending nothing (headless bots, no promotion address)
// never loads.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;

    // The library with its global set-up done, loaded once per process; null (said once in the
    // log) when it is not installed.
    static const CurlLibrary* Get();
};
