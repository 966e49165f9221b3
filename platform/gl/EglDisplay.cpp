/*
 * Opens and initialises the EGL display that the contexts share, and answers which extensions it
 * has. Open tries the surfaceless, device and default displays in turn and takes the first that
 * initialises; Shared keeps that result, and the destructor unbinds the thread's context before it
 * terminates the display.
 */
#include "platform/gl/EglDisplay.h"

#include <EGL/eglext.h>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace platform::gl {
namespace {

// Compares whole words between spaces, since a substring search would also accept the start of a
// longer name: "EGL_KHR_image" is not found in "EGL_KHR_image_base". A null list holds no words.
bool HasWord(const char* list, std::string_view word)
{
    if (!list)
        return false;
    std::string_view rest(list);
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        if (rest.substr(0, space) == word)
            return true;
        if (space == std::string_view::npos)
            break;
        rest.remove_prefix(space + 1);
    }
    return false;
}

bool Initialize(EGLDisplay display)
{
    EGLint major = 0;
    EGLint minor = 0;
    return display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor);
}

EGLDisplay SurfacelessDisplay(const char* clientExtensions)
{
    if (!HasWord(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return EGL_NO_DISPLAY;
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    return Initialize(display) ? display : EGL_NO_DISPLAY;
}

// A vendor's EGL without Mesa's platform: the first device that initialises.
EGLDisplay DeviceDisplay(const char* clientExtensions)
{
    if (!HasWord(clientExtensions, "EGL_EXT_platform_device"))
        return EGL_NO_DISPLAY;
    auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    if (!queryDevices)
        return EGL_NO_DISPLAY;
    EGLDeviceEXT devices[8];
    EGLint count = 0;
    // At most eight devices are returned, so any beyond those are not tried.
    if (!queryDevices(8, devices, &count))
        return EGL_NO_DISPLAY;
    for (EGLint i = 0; i < count; ++i) {
        EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
        if (Initialize(display))
            return display;
    }
    return EGL_NO_DISPLAY;
}

EGLDisplay DefaultDisplay()
{
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return Initialize(display) ? display : EGL_NO_DISPLAY;
}

}  // namespace

bool ContextsEnabled()
{
    const char* value = std::getenv(kEglSwitchVariable);
    // Only the exact value "off" disables contexts; an unset variable or any other text leaves
    // them on.
    return !(value && std::strcmp(value, "off") == 0);
}

std::shared_ptr<EglDisplay> EglDisplay::Open()
{
    // Asked without a display, EGL lists its client extensions, or gives null where it has no such
    // list; HasWord then finds nothing and only the default display is tried.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    EGLDisplay display = SurfacelessDisplay(clientExtensions);
    if (display == EGL_NO_DISPLAY)
        display = DeviceDisplay(clientExtensions);
    if (display == EGL_NO_DISPLAY)
        display = DefaultDisplay();
    if (display == EGL_NO_DISPLAY)
        return nullptr;
    return std::shared_ptr<EglDisplay>(new EglDisplay(display));
}

std::shared_ptr<EglDisplay> EglDisplay::Shared()
{
    // Initialised once even when threads race here; a null result is kept too, so a failed open is
    // not retried.
    static const std::shared_ptr<EglDisplay> display = Open();
    return display;
}

EglDisplay::~EglDisplay()
{
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(display_);
}

bool EglDisplay::HasExtension(const char* name) const
{
    return HasWord(eglQueryString(display_, EGL_EXTENSIONS), name);
}

}  // namespace platform::gl
