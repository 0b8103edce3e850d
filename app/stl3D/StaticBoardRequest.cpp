/*
 * Records the kind of run asked for with the connection panel, then sends the matching command to
 * the board. Both entry points differ only in what they pass to announce.
 */
#include "stl3D/StaticBoardRequest.h"

#include "Device/ComNetwork.h"
#include "Device/ConnectDevicesWidget.h"
#include "ObjectRegistry.h"

#include <QDebug>

namespace {
// The connection panel's request numbers.
constexpr int PreviewRequest = 1;
constexpr int MarkRequest = 2;

void announce(ComNetwork *link, int request, const char *log, const QByteArray &command)
{
    // The record needs the panel, the command does not; a null link still leaves the record.
    if (ObjectRegistry::findObject(QStringLiteral("ConnectDevicesWidget"))) {
        ConnectDevicesWidget::pendingRequest = request;
        qDebug() << log;
    }
    if (link)
        link->sendTelnet(command);
}
} // namespace

void StaticBoardRequest::announceMark(ComNetwork *link)
{
    announce(link, MarkRequest, "[SendPreviewDate] 设置 pending 状态为 Mark", QByteArrayLiteral("$SM=0,0\n"));
}

void StaticBoardRequest::announcePreview(ComNetwork *link)
{
    announce(link, PreviewRequest, "[SendPreviewDate] 设置 pending 状态为 Preview", QByteArrayLiteral("$SF=0,0\n"));
}
