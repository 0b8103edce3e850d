#pragma once

#include <QObject>

#include <functional>
#include <vector>

// Lets one test executable hold several Qt Test classes: each file registers
// its class with VELTRANE_TEST and the common main runs them in turn.
namespace TestRegistry {
using Factory = std::function<QObject *()>;
std::vector<Factory> &factories();

struct Registration
{
    explicit Registration(Factory factory) { factories().push_back(std::move(factory)); }
};
} // namespace TestRegistry

#define VELTRANE_TEST(Class) \
    static const TestRegistry::Registration registration_##Class([]() -> QObject * { return new Class; });
