#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"

class IKorvaneAdsListenerIcon;

// The loader of the cross-promotion: the record of the promoted game and its picture, fetched
// once per run as timed routines on a host the caller gives.
class KorvaneAdsIcon : public Component {
public:
    static constexpr std::size_t kMaxRecordBytes = 256 * 1024;
    static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 1024;

    // True once the record and the picture have both loaded; false after any failure.
    static bool IsLoaded() { return isLoaded; }
    // Optional; told of the load and of the panel closing.
    static inline IKorvaneAdsListenerIcon* Listener = nullptr;

    // Starts the record load on context, which must live until the loads end. Nothing is sent
    // without a service address, or with a key that is not a GUID (the key goes into the path
    // as it is).
    static void LoadAd(const std::string& key, Component& context);
    static Routine _LoadAd(std::string key, Ref<Component> ctx);
    // A copy of the icon template at the scene root.
    static void Show();
    // The service address, "/api/startscreen/", the key and the tail.
    static std::string ServiceUrl(const std::string& key, std::string_view tail);
    // As at launch: a test's fresh process.
    static void Clear();

    // Loads the icon template, so that copies made from it start inactive.
    void Start() override;

private:
    static Routine LoadImage();
    static void Fail();
    static void LoadIconTemplate();

    static inline bool isLoaded = false;
    static inline Template icon;
};
