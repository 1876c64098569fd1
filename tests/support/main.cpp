// Tests without windows: every test starts from the program's state at
// start-up (see stato_pulito.h).
#include <gtest/gtest.h>

#include "stato_pulito.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    velto::test::InstallaStatoPulito();
    return RUN_ALL_TESTS();
}
