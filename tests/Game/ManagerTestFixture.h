#pragma once
// Every reader test starts from empty reader caches and an empty in-memory resource store.
#include "MemoryResourceStore.h"

#include <gtest/gtest.h>

namespace ManagerTests {

class ManagerTest : public testing::Test {
protected:
    ManagerTest();
    ~ManagerTest() override;

    MemoryResourceStore& store;
};

} // namespace ManagerTests
