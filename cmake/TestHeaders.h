// Precompiled for the tests and their fixtures.
#pragma once

#include "StandardHeaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
