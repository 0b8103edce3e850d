#include "TestRegistry.h"

#include <QApplication>
#include <QTest>

#include <memory>

std::vector<TestRegistry::Factory> &TestRegistry::factories()
{
    static std::vector<Factory> list;
    return list;
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    int failures = 0;
    for (const auto &factory : TestRegistry::factories()) {
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures > 255 ? 255 : failures;
}
