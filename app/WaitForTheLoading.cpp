/*
 * Plays an animated picture in a frameless, translucent window that blocks the application's other
 * windows while it is shown.
 */
#include "WaitForTheLoading.h"
#include "ui_WaitForTheLoading.h"

#include <QMovie>

WaitForTheLoading::WaitForTheLoading(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WaitForTheLoading)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    // Closing deletes the object, so create it with new and do not use it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    m_movie = new QMovie(QStringLiteral(":/res/image/loading.gif"), QByteArray(), this);
    ui->label->setMovie(m_movie);
    m_movie->start();
}

WaitForTheLoading::~WaitForTheLoading()
{
    delete ui;
}
