/*
 * Lets GoogleMock take its flags from argv, then runs all tests through runBesideGui.
 */
#include "support/gui_thread.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return zemra::test::runBesideGui(argc, argv, [] { return RUN_ALL_TESTS(); });
}
