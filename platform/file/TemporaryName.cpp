#include "platform/file/TemporaryName.h"

#include <sys/random.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>

namespace platform::file {
namespace {

constexpr std::string_view kSuffix = ".saving";
constexpr std::string_view kRandomLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kHashLength = 8;  // hexadecimal digits

// The bytes of a temporary's name besides the part taken from the target:
// the leading dot, the dot before the random part, the random part, the suffix.
constexpr std::size_t kFixedLength = 2 + TemporaryName::kRandomLength + kSuffix.size();

std::string HashOf(const std::string& name)
{
    std::uint32_t hash = 2166136261u;  // 32-bit FNV-1a
    for (const unsigned char byte : name)
        hash = (hash ^ byte) * 16777619u;
    char text[kHashLength + 1];
    std::snprintf(text, sizeof text, "%08x", hash);
    return text;
}

// The first bytes of `name`, at most `length` of them, never ending inside
// a character of several bytes.
std::string StartOf(const std::string& name, std::size_t length)
{
    std::size_t cut = std::min(length, name.size());
    while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

std::string StemOf(const std::string& target, std::size_t nameMax)
{
    const std::size_t room = nameMax > kFixedLength ? nameMax - kFixedLength : 0;
    if (target.size() <= room)
        return target;
    const std::string hash = HashOf(target);
    if (room <= kHashLength + 1)
        return hash.substr(0, room);
    return StartOf(target, room - kHashLength - 1) + "~" + hash;
}

}  // namespace

TemporaryName::TemporaryName(const std::string& target, std::size_t nameMax) : prefix_(".")
{
    // Appended rather than joined with `+`: GCC 12 at -O3 takes a literal
    // put before a temporary string for an overlapping copy (-Wrestrict).
    prefix_ += StemOf(target, nameMax);
    prefix_ += '.';
}

std::string TemporaryName::With(std::string_view random) const
{
    std::string name = prefix_;
    name += random;
    name += kSuffix;
    return name;
}

bool TemporaryName::Matches(std::string_view name) const
{
    if (name.size() != prefix_.size() + kRandomLength + kSuffix.size() || !name.starts_with(prefix_) ||
        !name.ends_with(kSuffix))
        return false;
    const std::string_view random = name.substr(prefix_.size(), kRandomLength);
    return random.find_first_not_of(kRandomLetters) == std::string_view::npos;
}

std::string TemporaryName::RandomPart()
{
    unsigned char bytes[kRandomLength];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        std::random_device device;
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(device());
    }
    std::string random;
    for (const unsigned char byte : bytes)
        random += kRandomLetters[byte % kRandomLetters.size()];
    return random;
}

}  // namespace platform::file
