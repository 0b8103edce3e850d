#pragma once

#include "IResizable.h"

#include <QList>
#include <QPointer>
#include <QToolBar>

#include <functional>

class CustMenu;
class QAction;
#include <QGraphicsItem>
class QToolButton;
class QUndoStack;
class Quarvel;

// The main window's top tool bar: project, undo stack, clipboard, delete,
// centre, grouping and combining, alignment, distribution, mirror, manual
// update and image crop. Most buttons act on the canvas through the facade
// and then tell the object list, which brings its rows up to date.
class ShortcutToolbar : public QToolBar, public IResizable
{
    Q_OBJECT

public:
    explicit ShortcutToolbar(QWidget *parent = nullptr);
    ~ShortcutToolbar() override;

    void deleteSelected();
    void disableGroupButtons();
    void enableGroupCombineButtons();
    void enableSeparateButton();
    void enableUngroupButton();
    void applyScale(double factor) override;

    // The buttons in row order, as named below, for the window and tests.
    enum Button {
        New, Open, Save, SaveAs, Undo, Redo, Copy, Paste, Delete, Center, Group, Ungroup, Combine, Separate,
        Align, VDistribution, HDistribution, Mirror, ManualUpdate, CropImage, ButtonCount
    };
    QToolButton *button(Button which) const { return m_buttons.value(which); }
    // Whether the buttons show their labels under the icons; without room
    // for every label the row shows icons only and the labels stay in the
    // tooltips.
    bool labelsShown() const;
    QList<QAction *> distributionActions() const { return m_distributionActions; }
    QList<QAction *> mirrorActions() const { return m_mirrorActions; }

    void openPro();
    void copy();
    void paste();
    // Asked before the selection is combined; true keeps it as it is (the
    // check has told the operator why).
    void setCombineCheck(std::function<bool()> refused) { m_combineRefused = std::move(refused); }

signals:
    void sendCopyItem(int type);
    void sendDeleteItem(QGraphicsItem *item);
    void sendnewProject();
    void sendopenProject();
    void sendoPrjName(QString fileName);
    void sendsaveProject();
    void sendfsaveProject(QString name);
    void sendGroup(QList<QGraphicsItem *> items);
    void senddipGroup(QGraphicsItem *item);
    void sendCombine(QList<QGraphicsItem *> items);
    void sendDisCombine();
    void sendUndoSignal();
    void sendRedoSignal();
    void sendVariableList();
    void sendDeleteUpdateWidget();
    void openProjectRequested(QString path);
    void pasteSignal();
    void sendCopySiganl(QGraphicsItem *item);
    void sendCropImg();

public slots:
    void updateBtnEnabled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void handleProjectOpened(bool success);

private:
    void buildButtons();
    void fitLabels();
    void showLabels(bool on);
    CustMenu *buildMenu(QToolButton *anchor, const QList<QToolButton *> &excluded);
    void setGroupButtons(bool group, bool ungroup, bool combine, bool separate);
    void setButtonOn(Button which, bool on);
    void setDistributionEnabled(bool on);
    void onSelectionChanged();
    void cropRule(const QList<QGraphicsItem *> &members);

    Quarvel *m_facade = nullptr;
    QUndoStack *m_undoStack = nullptr;
    std::function<bool()> m_combineRefused;
    double m_scale = 1.0;
    bool m_baseSizesRecorded = false;
    QList<QToolButton *> m_buttons;
    QWidget *m_row = nullptr;
    // The row's width with labels, measured while they were last shown.
    int m_labelledWidth = 0;
    QList<QAction *> m_distributionActions;
    QList<QAction *> m_mirrorActions;
    bool m_copied = false;
    int m_copiedShapeId = -1;
    // A copied temporary group; it may be dissolved and freed before the paste.
    QGraphicsItem *m_copiedGroup = nullptr;
};
