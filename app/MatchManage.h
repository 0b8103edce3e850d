#pragma once

#include "ItemParam.h"

#include "MainWindow.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class ComNetwork;
class MarkTipDialog;
class QGraphicsItem;
class Quarvel;

// Joins the camera window to the canvas and the controller: learns where the
// canvas items lie relative to the taught template, places copies of them on
// the parts the camera finds, has the copies alone generated and marked, and
// steps the conveyor between shots (batch marking) or marks one shot (bulk
// fill in plane marking). Never shown; the main window owns it.
class MatchManage : public QWidget
{
    Q_OBJECT
public:
    explicit MatchManage(QWidget *parent = nullptr);
    ~MatchManage() override;

    const QList<ItemParam> &itemParams() const { return ItemParams; }
    bool batchRunning() const { return dynamic_Symbol; }
    bool bulkFillPending() const { return m_bulkFillPending; }
    double stepDistance() const { return m_stepDistance; }
    // The copies of the last placement, posed on the found parts.
    QList<QGraphicsItem *> copies() const { return m_copyList; }

signals:
    void pipeLineMoved();
    void positioningStarted();
    void markingStarted();
    void sendRestartTiming();

public slots:
    void onReceiveStartMark();
    void onProcessBatchMarking(std::vector<MatchResult> process_result);
    void onReceiveModelPos(MatchResult Model);
    void onReceiveSaveModelFile(QString FilePath, MatchResult pos);
    void onReceiveReadModelFile(QString FilePath);
    void onStartMotorMovement();
    void onReceiveStopDynamicMark();
    void onReceiveStepDistance(double stepDistance);
    void onReceiveDirection(bool symbol);
    void onReceiveSource(QList<int> SourceList);
    void onResetBluePos();

private:
    void genWorkData();
    bool onMoveAndRotatedItem(QGraphicsItem *copy, const ItemParam &param, int number);
    void learn(const MatchResult &model, bool withLog);
    void onSendFinished(int type);
    void onDeviceReply(const QString &text);
    // A run whose data never come ends, saying why, instead of waiting for
    // a transfer.
    void onGenerationFailed(const QString &reason);
    void onFlipLight(int value);
    void onEnableLight(bool enable);
    void onOpenLight(bool open);
    void onFocus();

    // Ends a batch run: the camera's run stops, the guide light comes back.
    void endRun();
    void dropCopies();
    bool linkUp() const;
    void sendCommand(const QString &command, const char *log = nullptr);
    // The tip text for a lost link, by link kind.
    void showLinkLost();
    void setTipText(const QString &text);
    bool tipHidden() const;
    void storeDevValue(const QString &key, const QVariant &value);
    static bool planeMode();
    static bool batchMode();

    QPointer<Quarvel> m_quarvel;
    QPointer<MainWindow> m_camera;
    QPointer<ComNetwork> m_link;
    QPointer<MarkTipDialog> m_tip;

    QList<ItemParam> ItemParams;
    MatchResult m_modelPos;
    MatchResult m_matchPose;
    // Made for the placement, in no scene: deleted here once generation has
    // taken them (next placement, stop, destruction).
    QList<QGraphicsItem *> m_copyList;
    bool dynamic_Symbol = false;
    bool m_bulkFillPending = false;
    // The facade was asked for the copies' data and has not answered yet.
    bool m_dataAsked = false;
    double m_stepDistance = 0;
};
