/*
 * Builds the settings of one burst from environment variables, with the build's defaults standing
 * in for what is absent. An empty variable counts as unset. The seed is settled last, either
 * parsed from the environment or drawn at random.
 */
#include "tests/real_burst/BurstSettings.h"

#include <cstdlib>
#include <random>

namespace burst {
namespace {

const char* Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Accepts whole decimal numbers from 1 to 999999; "0", "-5" and "12s" all give the fallback.
int Number(const char* name, int fallback)
{
    const char* value = Variable(name);
    if (!value)
        return fallback;
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    return end && *end == '\0' && number > 0 && number < 1000000 ? static_cast<int>(number) : fallback;
}

bool Flag(const char* name, bool fallback)
{
    const char* value = Variable(name);
    if (!value)
        return fallback;
    const std::string text = value;
    return !(text == "0" || text == "no" || text == "off" || text == "false");
}

}  // namespace

BurstSettings SettingsFromEnvironment()
{
    BurstSettings settings;
    settings.seconds = Number("QUELMAR_BURST_SECONDS", QUELMAR_BURST_DEFAULT_SECONDS);
    settings.hangSeconds = Number("QUELMAR_BURST_HANG_SECONDS", QUELMAR_BURST_DEFAULT_HANG_SECONDS);
    // Must follow the hang limit, which its default is derived from: a hang limit of 20 gives 60
    // here.
    settings.startSeconds = Number("QUELMAR_BURST_START_SECONDS", 3 * settings.hangSeconds);
    settings.keepGoing = Flag("QUELMAR_BURST_KEEP_GOING", false);
    settings.printServer = Flag("QUELMAR_BURST_PRINT_SERVER", true);
    if (const char* user = Variable("QUELMAR_BURST_USER"))
        settings.user = user;
    settings.program = Variable("QUELMAR_BURST_PROGRAM") ? Variable("QUELMAR_BURST_PROGRAM") : QUELMAR_PROGRAM;
    settings.artifacts = Variable("QUELMAR_BURST_ARTIFACTS") ? Variable("QUELMAR_BURST_ARTIFACTS")
                                                             : QUELMAR_BINARY_DIR "/real_burst";
    if (const char* seed = Variable("QUELMAR_BURST_SEED")) {
        char* end = nullptr;
        // Base 0 also takes hexadecimal and octal, so "0x10" is 16. A value with trailing
        // characters leaves seedGiven false and is replaced below.
        settings.seed = std::strtoull(seed, &end, 0);
        settings.seedGiven = end && *end == '\0';
    }
    if (!settings.seedGiven) {
        std::random_device device;
        // The remainder keeps a drawn seed to twelve digits at most.
        settings.seed = (static_cast<std::uint64_t>(device()) << 32 | device()) % 1000000000000ull;
    }
    return settings;
}

}  // namespace burst
