#pragma once

#include "MainWindow.h"
#include "roi/ROIGraphicsView.h"
#include "widgets/VisionPrompt.h"
#include "NumberField.h"

#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include "TestWait.h"
#include <QTextEdit>

#include "../visionwindow/WindowFixture.h"
#include "WorkerRig.h"
#include "OperatorKeys.h"

// Answers every modal message and file request of the library: keeps each
// message's text and each file request, and answers files with nextFile.
struct Prompts
{
    QStringList texts;
    QList<VisionPrompt::FileRequest> requests;
    QString nextFile;
    VisionPrompt::Answers answers {
        [this](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                texts << box->text();
            } else {
                auto *label = dialog->findChild<QLabel *>(QStringLiteral("tipLabel"));
                texts << (label ? label->text() : QStringLiteral("<no tipLabel>"));
            }
            return int(QDialog::Rejected);
        },
        [this](const VisionPrompt::FileRequest &request) {
            requests << request;
            return nextFile;
        }};
};

// HOME (and with it the desktop "img" folder) in a temporary folder.
struct TemporaryHome
{
    QTemporaryDir home;
    QByteArray previous = qgetenv("HOME");
    TemporaryHome() { qputenv("HOME", home.path().toLocal8Bit()); }
    ~TemporaryHome() { qputenv("HOME", previous); }
};

inline ROIGraphicsView *editorOf(MainWindow *window)
{
    return window->findChild<ROIGraphicsView *>(QStringLiteral("graphicsView"));
}

inline QString logOf(MainWindow *window)
{
    return window->findChild<QTextEdit *>(QStringLiteral("LogTextEdit"))->toPlainText();
}

inline void click(MainWindow *window, const char *slot)
{
    QVERIFY(QMetaObject::invokeMethod(window, slot));
}

// The editor shows the picture with a rectangle region around the part
// centred at `part`.
inline void showWithRegion(MainWindow *window, const cv::Mat &picture, cv::Point part)
{
    editorOf(window)->setImage(picture);
    editorOf(window)->setRoi(RoiInfo {0, QRectF(part.x - 40, part.y - 40, 80, 80)});
}

// The program's language as its locale (what the number fields read with)
// while it lives.
struct LocaleInForce
{
    QLocale previous;
    explicit LocaleInForce(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleInForce() { QLocale::setDefault(previous); }
};

// Replaces a parameter field's text with keys, as the operator types, and
// confirms it with Return.
inline void typeInto(MainWindow *window, const char *field, const QString &keys)
{
    auto *edit = window->findChild<NumberField *>(QLatin1String(field));
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    typeAsOperator(edit, keys);
    QTest::keyClick(edit, Qt::Key_Return);
}
