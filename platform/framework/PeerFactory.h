// How a framework class gets the part of it that only an upper layer can
// make (its native peer): the class holds the peer through a small interface
// of this layer, and the upper layer registers, once at start, the factory
// that makes it. The entry point and the test suites' main register the frame
// and print layers' factories before anything else runs.
//
// A peer asked for while no factory is registered is a program put together
// wrongly, not a condition to live with: the process says which factory is
// missing and ends, rather than going on without a menu or a printer.
#pragma once

#include <memory>
#include <utility>

namespace platform {

// Reports the missing factory of `peer` on the error stream and aborts.
[[noreturn]] void NoPeerFactory(const char* peer);

// The factory of one kind of peer. Peer names itself for the report above
// (static constexpr const char* kName); Args are what the owner hands the
// factory to make it.
template <class Peer, class... Args> class PeerFactory {
public:
    using Make = std::unique_ptr<Peer> (*)(Args...);

    // Installs `make`; null takes the factory away. Gives back the factory
    // that was in force.
    static Make Register(Make make) { return std::exchange(make_, make); }
    static bool IsRegistered() { return make_ != nullptr; }

    // Never null: a factory that cannot make its peer has no way to say so
    // but to fail as a missing one does.
    static std::unique_ptr<Peer> Create(Args... args)
    {
        if (!make_)
            NoPeerFactory(Peer::kName);
        std::unique_ptr<Peer> peer = make_(std::forward<Args>(args)...);
        if (!peer)
            NoPeerFactory(Peer::kName);
        return peer;
    }

private:
    static inline Make make_ = nullptr;
};

}  // namespace platform
