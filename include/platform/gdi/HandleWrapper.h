// What the framework attaches to a graphics handle: its wrapper object. A
// record knows only that the wrapper must forget the handle when the handle
// ends, so that it never deletes it a second time, and that a temporary one
// ends with it. The framework's CGdiObject implements it.
#pragma once

namespace platform::gdi {

class HandleWrapper {
public:
    virtual ~HandleWrapper() = default;
    virtual void ForgetHandle() = 0;
};

}  // namespace platform::gdi
