/*
 * Keeps one process-wide flag for whether a window can be answered, and supplies the outcome when
 * it cannot. Nothing here sets the flag from PlatformHasNoScreen: the result takes effect only
 * when passed to SetNoOneCanAnswer, and CancelUnanswerable reads the flag alone.
 */
#include "platform/dialog/Unattended.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "platform/core/CommandIds.h"
#include "platform/dialog/MessageBox.h"

namespace platform::dialog {

namespace {

bool& NoOne()
{
    static bool noOne = false;
    return noOne;
}

}  // namespace

bool PlatformHasNoScreen()
{
    // Without an application object there is no platform to ask, which counts as no screen.
    if (!qGuiApp)
        return true;
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ||
           QGuiApplication::screens().isEmpty();
}

void SetNoOneCanAnswer(bool noOne) { NoOne() = noOne; }

bool NoOneCanAnswer() { return NoOne(); }

int SafeAnswer(UINT type)
{
    // Icon and default-button bits lie outside the mask, so they never change the answer.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
    }
}

bool CancelUnanswerable(const std::string& dialogTitle)
{
    if (!NoOneCanAnswer())
        return false;
    std::fprintf(stderr, "quelmar: the dialog \"%s\" is cancelled: there is no screen to show it on\n",
                 dialogTitle.c_str());
    std::fflush(stderr);
    return true;
}

}  // namespace platform::dialog
