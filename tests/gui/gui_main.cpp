// The GUI tests create the real dialogs in this process, so they need the module's resources and
// a message queue on the main thread; googletest's own main is enough for that.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
