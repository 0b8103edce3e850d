#pragma once

#include "correctionwindow/ImageViewer.h"
#include "correctionwindow/VisualCorrection.h"
#include "wizard/CameraMirrorCorrection.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include "TestWait.h"

#include "../correctionwindow/CorrectionWindowFixtures.h"

// The registry entries the vision window makes before its wizard, a camera
// that repeats whatever frame the case puts in front of it, and the wizard.
struct WizardEnvironment : CorrectionWindowEnvironment
{
    static constexpr int Timeout = 30000;

    // listed = false: the system has no camera (exposure changes warn).
    explicit WizardEnvironment(bool listed = true)
    {
        if (listed) {
            endlessCamera(cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(255)));
        } else {
            makeThread(scripted(log));
        }
    }

    CameraMirrorCorrection *makeWizard()
    {
        wizard = std::make_unique<CameraMirrorCorrection>(VisionSettings::cameraParamsPath());
        detections = std::make_unique<QSignalSpy>(wizard.get(), &CameraMirrorCorrection::detectionFinished);
        return wizard.get();
    }

    void putInFront(const cv::Mat &frame)
    {
        QMutexLocker locker(&log->mutex);
        log->endless = frame;
    }

    template <typename T = QWidget> T *child(const char *name) const
    {
        T *found = wizard->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    void click(const char *button) const { child<QPushButton>(button)->click(); }
    int page() const { return child<QStackedWidget>("stackedWidget")->currentIndex(); }
    QString hint() const { return child<QLabel>("labelHint")->text(); }
    ImageViewer *viewer() const { return child<ImageViewer>("imageView"); }

    // Presses "预览" (or starts the capture) with the frame in front of the
    // camera and waits until its detection has ended; the result.
    bool capture(const cv::Mat &frame, const char *button = "calibrationCameraBtn")
    {
        putInFront(frame);
        const qsizetype before = detections->size();
        click(button);
        if (!TestWait::until([&] { return detections->size() > before; }, Timeout))
            return false;
        return detections->last().at(0).toBool();
    }

    QString storedMatrix() const
    {
        return settings->value(VisionSettings::correctionGroup, QStringLiteral("rotationMatrix")).toString();
    }

    ~WizardEnvironment()
    {
        detections.reset();
        wizard.reset();
        // The thread's own destructor also ends a capture that is still
        // opening; a stop request then would be dropped and never end.
        thread.reset();
    }

    std::unique_ptr<CameraMirrorCorrection> wizard;
    std::unique_ptr<QSignalSpy> detections;
};
