#include "platform/window/KeyboardIndicators.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace platform {

KeyboardIndicatorState ReadKeyboardIndicators()
{
    KeyboardIndicatorState state;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return state;
    // By name, not by bit: keymaps order their indicators as they like.
    const auto isOn = [display](const char* name) {
        const Atom atom = XInternAtom(display, name, True);
        Bool on = False;
        if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
            return false;
        return on == True;
    };
    state.capsLock = isOn("Caps Lock");
    state.numLock = isOn("Num Lock");
    state.scrollLock = isOn("Scroll Lock");
    return state;
}

}  // namespace platform
