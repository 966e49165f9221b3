/*
 * Names the missing peer on the error stream, then aborts, so control never returns to
 * PeerFactory::Create.
 */
#include "platform/framework/PeerFactory.h"

#include <cstdio>
#include <cstdlib>

void platform::NoPeerFactory(const char* peer)
{
    std::fprintf(stderr,
                 "quelmar: no factory is registered for the %s: the frame and print layers register theirs "
                 "before the application starts\n",
                 peer);
    std::abort();
}
