#include "TestRegistry.h"

#include <QApplication>
#include <QMetaMethod>
#include "TestWait.h"

#include <memory>
#include <optional>

std::vector<TestRegistry::Factory> &TestRegistry::factories()
{
    static std::vector<Factory> list;
    return list;
}

namespace {

// The test functions of a class as Qt Test finds them: its own private
// slots without arguments, less the fixture's and the row tables.
QList<QByteArray> testFunctions(const QMetaObject *meta)
{
    static const QList<QByteArray> fixture{"initTestCase", "initTestCase_data", "cleanupTestCase", "init", "cleanup"};
    QList<QByteArray> names;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
            || method.parameterCount() != 0)
            continue;
        const QByteArray name = method.name();
        if (!name.endsWith("_data") && !fixture.contains(name))
            names << name;
    }
    return names;
}

struct Share
{
    int index = 0; // from 0
    int count = 1;
};

// VELTRANE_TEST_SHARE=<k>/<n>: the k-th of n shares, k from 1.
std::optional<Share> shareAsked()
{
    const QByteArray asked = qgetenv("VELTRANE_TEST_SHARE");
    if (asked.isEmpty())
        return std::nullopt;
    const QList<QByteArray> parts = asked.split('/');
    bool kOk = false;
    bool nOk = false;
    const int k = parts.value(0).toInt(&kOk);
    const int n = parts.value(1).toInt(&nOk);
    if (parts.size() != 2 || !kOk || !nOk || n < 1 || k < 1 || k > n) {
        qFatal("VELTRANE_TEST_SHARE must read <k>/<n> with 1 <= k <= n, not \"%s\"", asked.constData());
    }
    return Share{k - 1, n};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // VELTRANE_TEST_CLASS=<class> runs that test class of the program alone,
    // so that its cases can be given by name without the other classes
    // failing on names they do not hold.
    const QByteArray only = qgetenv("VELTRANE_TEST_CLASS");
    // VELTRANE_TEST_SHARE=<k>/<n> runs every n-th test function of each
    // class, from its k-th, so that a slow area runs as n tests side by
    // side; the n shares hold every function exactly once.
    const std::optional<Share> share = shareAsked();
    int failures = 0;
    for (const auto &factory : TestRegistry::factories()) {
        std::unique_ptr<QObject> test(factory());
        if (!only.isEmpty() && only != test->metaObject()->className())
            continue;
        if (!share) {
            failures += QTest::qExec(test.get(), argc, argv);
            continue;
        }
        const QList<QByteArray> functions = testFunctions(test->metaObject());
        QList<QByteArray> arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QByteArray(argv[i]);
        const qsizetype before = arguments.size();
        for (qsizetype i = share->index; i < functions.size(); i += share->count)
            arguments << functions.at(i);
        // A class with no function in this share runs in another.
        if (arguments.size() == before)
            continue;
        std::vector<char *> pointers;
        for (QByteArray &argument : arguments)
            pointers.push_back(argument.data());
        failures += QTest::qExec(test.get(), int(pointers.size()), pointers.data());
    }
    return failures > 255 ? 255 : failures;
}
