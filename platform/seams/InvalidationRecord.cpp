/*
 * Keeps a request count and the last erase flag per window, filled through NoteInvalidation while
 * a record is in force.
 */
#include "platform/seams/InvalidationRecord.h"

namespace platform::seams {

int InvalidationRecord::Count(HWND hwnd) const
{
    // Uses find because operator[] would add an entry for a window merely asked about.
    const auto found = requests_.find(hwnd);
    return found == requests_.end() ? 0 : found->second.count;
}

bool InvalidationRecord::LastErased(HWND hwnd) const
{
    const auto found = requests_.find(hwnd);
    return found != requests_.end() && found->second.lastErased;
}

void InvalidationRecord::Note(HWND hwnd, bool erased)
{
    // The first request for a window creates its entry with count 0, which then becomes 1.
    Requests& requests = requests_[hwnd];
    ++requests.count;
    requests.lastErased = erased;
}

void NoteInvalidation(HWND hwnd, bool erased)
{
    if (InvalidationRecord* record = InForce<Invalidations>())
        record->Note(hwnd, erased);
}

}  // namespace platform::seams
