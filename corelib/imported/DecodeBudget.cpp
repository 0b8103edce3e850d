#include "imported/DecodeBudget.h"

DecodeBudget::DecodeBudget(qint64 limitBytes)
    : m_limit(qMax<qint64>(0, limitBytes))
{
}

bool DecodeBudget::fits(qint64 bytes)
{
    if (!m_exceeded && bytes > m_limit - m_used)
        m_exceeded = true;
    return !m_exceeded;
}

bool DecodeBudget::take(qint64 bytes)
{
    if (!fits(bytes))
        return false;
    m_used += bytes;
    return true;
}
