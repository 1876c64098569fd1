#pragma once
// Every test starts from the program's state at start-up, whatever the tests
// before it did in the same process, so that a binary runs whole and in any
// order. The test mains install a listener that, before each test, runs the
// resets of the layers above the core (windows unloaded, message and start
// hooks, the shell's registry) and then sets the core back: `velto::Gen` to
// its defaults, the system clock, no Euro converter registered, no notice of
// example tables installed (and none given yet). After each
// test it fails the test that left the current folder elsewhere, and goes
// back to it.
#include <functional>

namespace velto::test {

// Adds a layer's reset to those that run before every test, ahead of the
// core's (a window's handlers may still write `velto::Gen`).
void AzzeraPrimaDiOgniTest(std::function<void()> azzera);

// Installs the listener; the test mains call it once, after InitGoogleTest.
void InstallaStatoPulito();

}  // namespace velto::test
