#pragma once

#include <QList>
#include <QString>

#include <optional>

// The port functions a controller offers and the signal-light word, apart
// from the page that shows them.
namespace IoPortFunctions {

struct Function
{
    int value;    // what "$IPFnn" / "$OPFnn" holds
    QString text; // the list text, translated
};

// In list order; "VK-B" controllers offer more than the others.
QList<Function> inputFunctions(bool vkB);
QList<Function> outputFunctions(bool vkB);

// Bit 0 LED1, bit 1 LED2, bit 2 LED3, bits 16-31 the blink interval in ms.
struct SignalLight
{
    bool led1 = false;
    bool led2 = false;
    bool led3 = false;
    quint32 interval = 0;
};
quint32 packSignalLight(const SignalLight &light);
SignalLight unpackSignalLight(quint32 value);
// The interval an interval field holds: text that is no number counts as 0;
// none above 65535, which would lose its high bits in the word and blink at
// another interval than shown.
std::optional<quint32> signalLightInterval(const QString &text);

} // namespace IoPortFunctions
