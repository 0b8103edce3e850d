#pragma once

#include <QObject>
#include <QString>

// Receiver of the mobile platform's photo and file pickers: the platform
// posts a SimpleCustomEvent to the last instance made.
class QtAndJavaNotity : public QObject
{
    Q_OBJECT
public:
    explicit QtAndJavaNotity(QObject *parent = nullptr);
    ~QtAndJavaNotity() override;

    static QtAndJavaNotity *instance();

public slots:
    void openCamera();
    void openAlbum();
    void openDocument();

signals:
    void finishPhoto(QString imgSource);

protected:
    bool event(QEvent *event) override;
};
