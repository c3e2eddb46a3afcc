// Any bytes as the first bytes of an image file: the header readers must
// never read past the bytes given, and a size they accept is always one a
// texture can have.

#include "engine/render/image_header.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

namespace {

using VoZerada::ZuImageInfo;

void checkAccepted(const ZuImageInfo& info) {
    if (info == ZuImageInfo{}) {
        return;
    }
    if (info.widthPx < 1 || info.widthPx > VoZerada::kMaxImageSidePx || info.heightPx < 1 ||
        info.heightPx > VoZerada::kMaxImageSidePx || info.bitsPerPixel < 1 ||
        info.bitsPerPixel > VoZerada::kMaxImageBitsPerPixel) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    (void)VoZerada::readPngHeader(bytes);
    (void)VoZerada::readJpegHeader(bytes);
    (void)VoZerada::readWebpHeader(bytes);
    checkAccepted(VoZerada::readImageHeader(bytes, true));
    checkAccepted(VoZerada::readImageHeader(bytes, false));
    (void)VoZerada::hasJpegExtension(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
