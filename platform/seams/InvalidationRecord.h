// The repaint requests windows receive while a record lives, for tests that
// must see a window invalidated once and whether its background was to be
// erased.
#pragma once

#include <map>

#include "platform/core/Types.h"
#include "platform/seams/Seam.h"

namespace platform::seams {

class InvalidationRecord;

struct Invalidations {
    using Value = InvalidationRecord*;
};

class InvalidationRecord {
public:
    InvalidationRecord() = default;
    InvalidationRecord(const InvalidationRecord&) = delete;
    InvalidationRecord& operator=(const InvalidationRecord&) = delete;

    // How often `hwnd` was invalidated since the record began.
    int Count(HWND hwnd) const;
    // Whether the last of them asked for the background to be erased.
    bool LastErased(HWND hwnd) const;

    void Note(HWND hwnd, bool erased);

private:
    struct Requests {
        int count = 0;
        bool lastErased = false;
    };
    std::map<HWND, Requests> requests_;
};

// A record in force for as long as this lives.
class ScopedInvalidationRecord : public InvalidationRecord {
public:
    ScopedInvalidationRecord() : guard_(this) {}

private:
    ScopedSeam<Invalidations> guard_;
};

// Called by the window layer for every repaint request.
void NoteInvalidation(HWND hwnd, bool erased);

}  // namespace platform::seams
