/*
 * Keeps one process-wide set of live record addresses, which each record enters on construction
 * and leaves on destruction. Lookups test a handle against that set before treating it as a
 * record, so a stale pointer is never dereferenced.
 */
#include "platform/gdi/GdiObject.h"

#include <unordered_set>

namespace platform::gdi {
namespace {

struct ObjectTable {
    std::unordered_set<const void*> live;
    int counted = 0;
};

// Never destroyed: records with static lifetime may end after any other static.
ObjectTable& Table()
{
    static ObjectTable* table = new ObjectTable;
    return *table;
}

}  // namespace

GdiObject::GdiObject(ObjectType type, bool stock) : type_(type), stock_(stock)
{
    Table().live.insert(static_cast<const void*>(this));
    if (!stock_)
        ++Table().counted;
}

GdiObject::~GdiObject()
{
    if (permanentWrapper)
        permanentWrapper->ForgetHandle();
    if (temporaryWrapper)
        temporaryWrapper->ForgetHandle();  // it must not delete what is already going
    // Ended here rather than with the members, so the wrapper's destructor runs while the record
    // is still in the table.
    temporaryWrapper.reset();
    Table().live.erase(static_cast<const void*>(this));
    if (!stock_)
        --Table().counted;
}

int LiveObjectCount() { return Table().counted; }

GdiObject* FindObject(const void* handle)
{
    if (!handle || !Table().live.contains(handle))
        return nullptr;
    return static_cast<GdiObject*>(const_cast<void*>(handle));
}

std::vector<GdiObject*> LiveObjectsOf(ObjectType type)
{
    // A separate list, so objects may be created or deleted while a caller walks it.
    std::vector<GdiObject*> objects;
    for (const void* handle : Table().live) {
        auto* object = static_cast<GdiObject*>(const_cast<void*>(handle));
        if (object->Type() == type)
            objects.push_back(object);
    }
    return objects;
}

}  // namespace platform::gdi
