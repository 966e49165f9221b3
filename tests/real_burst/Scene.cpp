/*
 * Takes one snapshot of the program's windows, popups and focus, then answers from it which window
 * is frame, bar or dialog. The answers point into `windows`, so they last only as long as that
 * vector is left alone.
 */
#include "tests/real_burst/Scene.h"

namespace burst {

Scene Scene::Of(Desktop& desktop, pid_t program)
{
    Scene scene;
    scene.program = program;
    for (auto& window : desktop.WindowsOf(program)) {
        if (window.viewable)
            scene.windows.push_back(std::move(window));
    }
    scene.popups = desktop.PopupsOf(program);
    scene.focused = desktop.FocusIsWith(program);
    return scene;
}

const ManagedWindow* Scene::Main() const
{
    const ManagedWindow* main = nullptr;
    for (const auto& window : windows) {
        if (window.kind != WindowKind::Normal || window.transient)
            continue;
        // By area: 800x600 (480000) beats 400x300 (120000); on a tie the lower in the stack stays.
        if (!main || window.client.width * window.client.height > main->client.width * main->client.height)
            main = &window;
    }
    return main;
}

const ManagedWindow* Scene::FloatingBar() const
{
    for (const auto& window : windows) {
        if (window.kind == WindowKind::Tool)
            return &window;
    }
    // A bar that floats in a window of the wrong kind is still the bar: a
    // second normal window that belongs to no other.
    const ManagedWindow* main = Main();
    for (const auto& window : windows) {
        if (&window != main && window.kind == WindowKind::Normal && !window.transient)
            return &window;
    }
    return nullptr;
}

const ManagedWindow* Scene::TopDialog() const
{
    // Main() and FloatingBar() point into the same vector as Top(), so comparing addresses tells
    // whether they are the same window.
    const ManagedWindow* top = Top();
    if (!top || top == Main() || top == FloatingBar())
        return nullptr;
    return top;
}

}  // namespace burst
