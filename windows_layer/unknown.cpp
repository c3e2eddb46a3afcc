/*
 * Counts references without locks or atomics and deletes the object inside the Release that
 * reaches zero.
 */
#include "windows_layer/unknown.h"

namespace WindowsLayer {

std::int32_t IUnknown::AddRef() {
    return ++referenceCount_;
}

std::int32_t IUnknown::Release() {
    --referenceCount_;
    if (referenceCount_ > 0) {
        return referenceCount_;
    }
    referenceCount_ = 0;
    delete this;
    return 0;
}

} // namespace WindowsLayer
