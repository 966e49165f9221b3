#include "platform/window/KeyboardIndicators.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>

#include "platform/window/KeyEventLocks.h"

namespace platform {

namespace {

// Where the keymap keeps each lock's indicator, learnt once per display by
// name (keymaps order their indicators as they like); -1 when it has none.
struct IndicatorBits {
    Display* display = nullptr;
    int caps = -1;
    int num = -1;
    int scroll = -1;
};

int IndicatorIndex(Display* display, const char* name)
{
    const Atom atom = XInternAtom(display, name, True);
    int index = -1;
    if (atom == None || !XkbGetNamedIndicator(display, atom, &index, nullptr, nullptr, nullptr))
        return -1;
    return index;
}

const IndicatorBits& BitsFor(Display* display)
{
    static IndicatorBits bits;
    if (bits.display != display) {
        bits.display = display;
        bits.caps = IndicatorIndex(display, "Caps Lock");
        bits.num = IndicatorIndex(display, "Num Lock");
        bits.scroll = IndicatorIndex(display, "Scroll Lock");
    }
    return bits;
}

bool IsOn(unsigned int state, int index) { return index >= 0 && index < 32 && (state & (1u << index)) != 0; }

}  // namespace

KeyboardIndicatorState ReadKeyboardIndicators()
{
    KeyboardIndicatorState state;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) {
        // A Wayland compositor keeps the lamps to itself; the key events
        // carry the locks.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return LocksFromKeyEvents();
        return state;
    }
    const IndicatorBits& bits = BitsFor(display);
    // One request for all the lamps: the status bar asks at every idle moment.
    unsigned int lamps = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &lamps) != Success)
        return state;
    state.capsLock = IsOn(lamps, bits.caps);
    state.numLock = IsOn(lamps, bits.num);
    state.scrollLock = IsOn(lamps, bits.scroll);
    return state;
}

}  // namespace platform
