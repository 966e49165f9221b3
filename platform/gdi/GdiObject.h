// The table of live graphics objects. Every handle the layer gives out
// (device contexts, palettes, bitmaps) points at a record that registers
// itself here while it lives, so a call can tell a live handle from a stale
// or foreign one, and a test can prove that nothing leaks.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/HandleWrapper.h"

namespace platform::gdi {

enum class ObjectType { DeviceContext, Palette, Bitmap };

class GdiObject {
public:
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    virtual ~GdiObject();

    ObjectType Type() const { return type_; }
    // Stock objects live for the whole process: they are not counted, and
    // deleting one does nothing.
    bool IsStock() const { return stock_; }

    // The framework object attached to this handle, if any, and the temporary
    // wrapper handed out for it otherwise; the temporary one ends with the handle.
    HandleWrapper* permanentWrapper = nullptr;
    std::unique_ptr<HandleWrapper> temporaryWrapper;

protected:
    explicit GdiObject(ObjectType type, bool stock = false);

private:
    ObjectType type_;
    bool stock_;
};

// Live objects that are not stock objects.
int LiveObjectCount();

// The record behind a handle, or nullptr when the handle is not a live object.
// Every handle record has GdiObject as its one, first base, so a handle's
// address is its record's.
GdiObject* FindObject(const void* handle);

template <class Record> Record* FindObjectOf(const void* handle, ObjectType type)
{
    GdiObject* object = FindObject(handle);
    return object && object->Type() == type ? static_cast<Record*>(object) : nullptr;
}

// Every live object of one type, oldest first is not promised.
std::vector<GdiObject*> LiveObjectsOf(ObjectType type);

}  // namespace platform::gdi
