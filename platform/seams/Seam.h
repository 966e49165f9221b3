// The one form of every test seam. A seam is where a test stands in for what
// the layer would otherwise ask of a person or the system (the button pressed
// in a message box, the file chosen in a dialog, a file system's behaviour),
// or watches what the layer does (the calls it makes, the repaints it asks
// for). Each seam is a kind: a struct naming the Value in force, whose empty
// default is the program's own behaviour.
//
// A seam's value is set only by a ScopedSeam: while one lives its value is in
// force; when it ends, the value before it comes back, whatever way its scope
// was left. So no seam outlives the test that set it, and the records the
// application sees carry none.
#pragma once

#include <utility>

namespace platform::seams {

template <typename Kind> class ScopedSeam {
public:
    using Value = typename Kind::Value;

    explicit ScopedSeam(Value value) : previous_(std::exchange(Slot(), std::move(value))) {}
    ~ScopedSeam() { Slot() = std::move(previous_); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

    // The newest live guard's value, or the kind's default.
    static const Value& InForce() { return Slot(); }

private:
    static Value& Slot()
    {
        static Value value{};
        return value;
    }

    Value previous_;
};

// What the layer asks of a seam: the value in force.
template <typename Kind> const typename Kind::Value& InForce() { return ScopedSeam<Kind>::InForce(); }

}  // namespace platform::seams
