#pragma once

#include <QByteArrayView>

// Small facts about the text of vector files that several readers share.
namespace ImportText {

// Outlines smaller than this (in file units) in both directions are dust,
// not drawing; every route drops them.
constexpr double MinimumExtent = 0.01;

// The separators of dictionary values and references: space, tab, CR, LF.
inline bool isLineOrSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// ASCII white space as regular expressions know it, vertical tab included.
inline bool isAsciiSpace(char c)
{
    return isLineOrSpace(c) || c == '\f' || c == '\v';
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline qsizetype skipLineOrSpace(QByteArrayView text, qsizetype i)
{
    while (i < text.size() && isLineOrSpace(text[i]))
        ++i;
    return i;
}

} // namespace ImportText
