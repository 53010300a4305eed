#pragma once

#include "support/TestPlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zanderly {

/// Something to own a test's listeners: `signal.add(owner.get(), [&] { ++calls; })`.
class TestOwner : public virtual Object {};

/// The fixture for whatever needs the platform, which is up before a derived fixture's fields are made. An uncaught
/// error that the test did not take with `takeErrors` fails it.
class PlatformTest : public testing::Test, public TestPlatform {
public:
    const Ref<TestOwner> owner = make<TestOwner>();

protected:
    explicit PlatformTest(PlatformOptions options = {}) : TestPlatform(std::move(options)) {}
    ~PlatformTest() override;
};

} // namespace zanderly
