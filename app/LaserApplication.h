#pragma once

#include <QApplication>
#include <QString>

class TolvicWidget;

// The application object. The desktop may deliver a project to open before
// the main window exists; such a path waits in m_pendingFile.
class LaserApplication : public QApplication
{
    Q_OBJECT
public:
    LaserApplication(int &argc, char **argv);

    void setWidget(TolvicWidget *w);

    bool event(QEvent *e) override;

public slots:
    void openPendingFile();

private:
    TolvicWidget *m_widget = nullptr;
    QString m_pendingFile;
};
