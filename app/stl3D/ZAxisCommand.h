#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The lift command both 3D pages send from their Z-axis field.
class ZAxisCommand
{
public:
    // "$FS2=<distance>\r\n" with the field's number, negated downwards, in
    // the shortest form ("2", "-0.25"). Nothing when the field holds no
    // finite number: "inf" would reach the controller as a word it cannot parse.
    static std::optional<QByteArray> move(const QString &fieldText, bool upward);
};
