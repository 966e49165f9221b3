/*
 * Asks CUPS for a queue's default resolution and returns it in whole dots per inch. A step that
 * yields nothing usable ends in 0, which the caller in PrinterChoice.cpp replaces with the
 * fallback resolution. The destination and its info are held by smart pointers, so the early
 * returns free them too.
 */
#include "platform/print/QueueResolution.h"

#include <cmath>
#include <cups/cups.h>
#include <memory>

namespace platform::print {

namespace {

struct DestinationFree {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};
struct DestinationInfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

using Destination = std::unique_ptr<cups_dest_t, DestinationFree>;
using DestinationInfo = std::unique_ptr<cups_dinfo_t, DestinationInfoFree>;

constexpr double kCentimetresPerInch = 2.54;

}  // namespace

int CupsQueueDefaultResolution(const std::string& queue)
{
    if (queue.empty())
        return 0;
    const Destination destination(cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr));
    if (!destination)
        return 0;
    const DestinationInfo info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, destination.get()));
    if (!info)
        return 0;
    // The attribute belongs to the destination info and is not freed here.
    ipp_attribute_t* resolution = cupsFindDestDefault(CUPS_HTTP_DEFAULT, destination.get(), info.get(),
                                                      "printer-resolution");
    if (!resolution || ippGetValueTag(resolution) != IPP_TAG_RESOLUTION || ippGetCount(resolution) < 1)
        return 0;
    int vertical = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int horizontal = ippGetResolution(resolution, 0, &vertical, &units);
    // The page is laid out in square pixels: a queue with unequal dots
    // across and down is given the finer of the two.
    const int dots = horizontal > vertical ? horizontal : vertical;
    if (dots <= 0)
        return 0;
    // For example, 118 dots per centimetre make 299.72, rounded to 300; truncation would give 299.
    if (units == IPP_RES_PER_CM)
        return static_cast<int>(std::lround(dots * kCentimetresPerInch));
    // A unit that is neither of the two gives 0 rather than a guess.
    return units == IPP_RES_PER_INCH ? dots : 0;
}

}  // namespace platform::print
