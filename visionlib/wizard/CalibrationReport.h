#pragma once

#include <QString>

// What a freshly written camera calibration file says about its own
// quality: the reprojection error in pixels, read back from the file so the
// operator sees what was stored, not what was meant to be.
struct CalibrationReport
{
    enum class Status {
        Read,       // error holds the stored value
        Unreadable, // the file could not be opened
        Missing,    // no real "reprojection_error" in it
        Failed      // the reader threw; failure holds its text
    };

    Status status = Status::Unreadable;
    double error = -1.0;
    QString failure;

    static CalibrationReport read(const QString &path);
};
