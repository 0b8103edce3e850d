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
    // VELTRANE_TEST_CLASS=<class> runs that test class of the program alone,
    // so that its cases can be given by name without the other classes
    // failing on names they do not hold.
    const QByteArray only = qgetenv("VELTRANE_TEST_CLASS");
    int failures = 0;
    for (const auto &factory : TestRegistry::factories()) {
        std::unique_ptr<QObject> test(factory());
        if (!only.isEmpty() && only != test->metaObject()->className())
            continue;
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures > 255 ? 255 : failures;
}
