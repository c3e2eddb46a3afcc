#pragma once
// The reference-counted base of every facade object.

#include <cstdint>

namespace WindowsLayer {

/// A reference-counted object, created with a count of 1. The object
/// destroys itself when `Release` drops the count to 0; it cannot be deleted
/// directly. Main thread only.
class IUnknown {
public:
    IUnknown(const IUnknown&) = delete;
    IUnknown& operator=(const IUnknown&) = delete;

    /// Adds a reference; the new count.
    std::int32_t AddRef();
    /// Drops a reference: the count left, or 0 when the object was destroyed
    /// (the pointer must not be used afterwards).
    std::int32_t Release();
    [[nodiscard]] std::int32_t referenceCount() const { return referenceCount_; }

protected:
    IUnknown() = default;
    virtual ~IUnknown() = default;

private:
    std::int32_t referenceCount_ = 1;
};

} // namespace WindowsLayer
