#pragma once

// Forms and messages wait in nested event loops, yet a test should read as one straight story. So the test runs on a
// thread of its own, in strict turns with the program: while one runs the other stands still.

#include <functional>

namespace zemra::test {

// Starts the application, off screen unless QT_QPA_PLATFORM says otherwise, and returns what `story` returns.
int runBesideGui(int argc, char** argv, const std::function<int()>& story);

// Begins `action` on the program's thread, and returns when the program waits for the user again: the action has
// then either ended or opened something that waits.
void onGui(std::function<void()> action);

} // namespace zemra::test
