/*
 * Keeps a copy of the latest descriptor noted for each of the two calls in one shared record. A
 * slot is empty until its first note, a later note overwrites it, and forgetting empties both.
 */
#include "platform/gl/PixelFormatRequests.h"

namespace platform::gl {
namespace {

struct Requests {
    std::optional<PIXELFORMATDESCRIPTOR> choice;
    std::optional<PIXELFORMATDESCRIPTOR> set;
};

Requests& Last()
{
    static Requests requests;
    return requests;
}

}  // namespace

std::optional<PIXELFORMATDESCRIPTOR> LastChoiceRequest() { return Last().choice; }

std::optional<PIXELFORMATDESCRIPTOR> LastSetRequest() { return Last().set; }

void ForgetPixelFormatRequests() { Last() = {}; }

void NoteChoiceRequest(const PIXELFORMATDESCRIPTOR& request) { Last().choice = request; }

void NoteSetRequest(const PIXELFORMATDESCRIPTOR& request) { Last().set = request; }

}  // namespace platform::gl
