/*
 * Feeds sample picture bytes to PictureDecoder and checks that it gives either a usable texture or
 * a reason for refusing. Size, validity and two pixels are checked on a good picture, and a table
 * covers the size limit and bad data.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "platform/graphics/PictureDecoder.h"
#include "support/SamplePictures.h"

namespace {

// The span only views the string, so the bytes must outlive the call. A temporary passed as the
// argument does, as it lives to the end of the full expression.
PictureDecoder::Result Decode(const std::string& bytes, int maxSide) {
    return PictureDecoder::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "test",
                                  maxSide);
}

TEST(PictureDecoder, APngBecomesATextureOfItsSize) {
    PictureDecoder::Result decoded = Decode(SamplePictures::PromotionIconPng(128), 1024);
    ASSERT_NE(decoded.texture, nullptr) << decoded.error;
    EXPECT_EQ(decoded.texture->width, 128);
    EXPECT_EQ(decoded.texture->height, 128);
    EXPECT_TRUE(decoded.texture->isValid());
    // The ball is white in the middle, the corner is the gradient's orange.
    Color middle = decoded.texture->GetPixel(64, 54);
    // Blue tells the two spots apart: white has much of it, orange little.
    EXPECT_GT(middle.b, 0.5f);
    Color corner = decoded.texture->GetPixel(2, 2);
    EXPECT_GT(corner.r, 0.9f);
    EXPECT_LT(corner.b, 0.4f);
}

// The side limit is inclusive: 64 pixels pass a limit of 64, 65 do not.
TEST(PictureDecoder, RefusesWhatItCannotOrMustNotDecode) {
    struct Case {
        const char* name;
        std::string bytes;
        int maxSide;
        const char* error;
    };
    const Case cases[] = {
        {"at the limit it is taken", SamplePictures::PromotionIconPng(64), 64, ""},
        {"one pixel wider than the limit", SamplePictures::PromotionIconPng(65), 64, "picture of 65 x 65 is larger"},
        {"a header claiming 60000 x 60000", SamplePictures::PngClaiming(60000, 60000), 1024, "larger than 1024 x 1024"},
        {"pixels that unpack far past the size", SamplePictures::PngBomb(), 1024, "picture does not decode"},
        {"cut in half", SamplePictures::TruncatedPng(), 1024, "picture does not decode"},
        {"an SVG", SamplePictures::Svg(), 1024, "not a PNG or JPEG picture"},
        {"nothing", "", 1024, "no picture data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureDecoder::Result decoded = Decode(c.bytes, c.maxSide);
        // Texture and error text exclude each other: a row that names an error expects a null
        // texture, a row without one expects a picture.
        EXPECT_EQ(decoded.texture == nullptr, *c.error != '\0');
        EXPECT_NE(decoded.error.find(c.error), std::string::npos) << decoded.error;
    }
}

}  // namespace
