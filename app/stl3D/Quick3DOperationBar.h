#pragma once

#include <QList>
#include <QWidget>

class Domain;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Floating tool bar over an embedded 3D view: six view presets that drive the
// view directly, and a Move button opening a move/rotate panel whose requests
// go to the hosting page by signal (the page owns the model's transform).
// The page places it over its view as a child, so it stays on top of the
// page whatever the window manager does; the open panel hangs below the
// row of buttons inside the bar.
class Quick3DOperationBar : public QWidget
{
    Q_OBJECT

public:
    explicit Quick3DOperationBar(QWidget *parent = nullptr);

    void setDomain(Domain *view);

    int getCurrentDirection() const { return currentDirection; }
    int getViewDirection() const { return viewDirection; }
    QList<int> getModelOffset() const { return {offsetX, offsetY, offsetZ}; }

    void resetViewState();
    void resetModelOffset();
    void setViewDirection(int code);
    void resetViewButtons();
    void restartButtonStyle();
    void setMovePanelVisible(bool visible);
    void updateMovePanelPosition();

signals:
    void sendChangeView();
    void sendmoveView(double offsetX, double offsetY, double offsetZ);
    void sendrotateView(int direction, int angle);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_View3DBackBtn_clicked();
    void on_View3DFontBtn_clicked();
    void on_View3DLeftBtn_clicked();
    void on_View3DRightBtn_clicked();
    void on_View3DTopBtn_clicked();
    void on_View3DBottomBtn_clicked();
    void on_View3DMoveBtn_clicked();
    void onButtonGroupClicked(QAbstractButton *button);
    void onMoveClicked();
    void onRotateClicked();

private:
    void buildMovePanel();
    void applyPreset(int code);
    void showMovePanel();
    void closeMovePanel();
    void hideMovePanel();
    void fitAroundMovePanel();
    QPushButton *viewButton(int code) const;

    Domain *domain = nullptr;
    QButtonGroup *buttonGroup = nullptr;
    QList<QPushButton *> m_toolButtons; // by column
    int currentDirection = 3;
    int viewDirection = 5;
    int offsetX = 0;
    int offsetY = 0;
    int offsetZ = 0;
    bool movePanelShown = false;
    QWidget *movePanel = nullptr;
    QGroupBox *m_moveGroup = nullptr;
    QGroupBox *m_rotateGroup = nullptr;
    QRadioButton *m_moveAxes[3] = {};
    QRadioButton *m_rotateAxes[3] = {};
    QLineEdit *m_stepEdit = nullptr;
    QComboBox *m_angleBox = nullptr;
};
