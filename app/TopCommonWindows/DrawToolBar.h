#pragma once

#include "imported/ImportLeftOut.h"

#include "IResizable.h"

#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

class Quarvel;
class QFrame;
class QGraphicsItem;
class QMenu;
class QToolButton;
class QVBoxLayout;

// The column of tool buttons beside the canvas: selection and hand-drag
// modes, the shapes, the picture and colour-image dialogs, the draw and
// relief menus. It also gives every new item the program's defaults before
// the object list sees it, and imports files by their suffix.
class DrawToolBar : public QWidget, public IResizable
{
    Q_OBJECT
public:
    explicit DrawToolBar(QWidget *parent = nullptr);
    ~DrawToolBar() override;

    void applyScale(double scale) override;

    // True when an item was added; an unreadable or refused file adds
    // nothing, leaves the canvas and its history as they were, and is
    // refused in a message naming the file and the reason. remember: the
    // picture dialog starts in the file's folder next time (not so for
    // files taken from the resource library).
    bool addFileToScene(const QString &path, bool remember = true);
    // Tells the operator in one message that these files were not taken,
    // being of a kind the bar does not import.
    void refuseUnsupportedFiles(const QStringList &paths);

    // Outside programs are looked for here first, then on the PATH.
    void setToolsFolder(const QString &folder) { m_toolsFolder = folder; }

    QToolButton *button(const QString &text) const;
    QMenu *drawMenu() const { return m_drawMenu; }
    QMenu *reliefMenu() const { return m_reliefMenu; }
    QMenu *overflowMenu() const { return m_overflowMenu; }
    QToolButton *overflowButton() const { return m_overflowButton; }
    bool grayReliefPending() const { return m_grayReliefPending; }
    int defaultRedSource() const { return m_defaultRedSource; }
    double scale() const { return m_scale; }
    float stride() const { return m_stride; }

    // How many of the widgets of these heights fit above an overflow button
    // of height m in height h; all of them when none must move. A height of
    // 0 or less counts as 30.
    static int fittingCount(const QList<int> &heights, int h, int m);

    // The bar's width at a scale: wide enough for its widest label, never
    // below 80 scaled pixels (55 at least) and never above twice that.
    int fittedWidth(double scale) const;

signals:
    void addObjSignal(int Type, QString itemName, int SourceLineValue, QGraphicsItem *item);
    void addTemporaray();
    void open3DMarkWidget();
    void showResLibrary();
    void hideResLibrary();

public slots:
    void selectionMode();
    void dragdropMode();
    void printText();
    void printBitmap();
    void printImgRefile();
    void print3DRefile();
    void printBarCode();
    void printTdCode();
    void printDelay();
    void printLine();
    void printfoldLine();
    void printbezierCurve();
    void printroundRectang();
    void printrectangleAct();
    void printCircle();
    void printPentagon();
    void printHexagon();
    void openThreeDWidget();
    void openColourImgWidget();
    void DetermineIsHave3DMark();
    void DetermineIsHaveColours();
    // The delay button follows no feature bit; kept for the connection panel.
    void DetermineIsHaveDelay() {}
    void printpBitmap(QString path);
    void newAddAiToSvg(QString path);
    void addNcG(QString filePath);
    bool convertAiToSvgSync(QString aiPath, QString *errorMsg);
    bool convertAiToPng(QString aiPath, int dpi);
    QPainterPath parseSvgPathData(QString data);
    QPainterPath parsePolylinePoints(QString points);
    QPainterPath parse(QString path);
    void onAddDrawSingleItem(QGraphicsItem *item);
    void updateSourceLight(QList<int> list);
    void receivestride(float stride) { m_stride = stride; }

public:
    void setButtonVisible(QWidget *widget, bool visible);
    void updateOverflowMenu();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // False, after telling the operator which font folders are empty, while
    // the facade lacks a font a new code needs.
    bool codeFontsListed();
    void InitLayout();
    void InitDrawMenu();
    void InitReliefMenu();
    void InitButtonStyle();
    QMenu *buildMenu(QToolButton *owner);
    QToolButton *addButton(const QString &text);
    QString startFolder() const;
    void rememberFolder(const QString &file);
    int itemCount() const;
    // Says that the file added nothing, and why (a general reason when the
    // reader gave none).
    void refuseFile(const QString &path, QString reason);
    // The kinds of content an import did not read, with how many of each
    // ("3 个文字、1 个点"); empty when it read every kind.
    static QString unreadText(const ImportLeftOut &leftOut);
    int widestButton() const;

    QPointer<Quarvel> m_quarvel;
    QWidget *m_container = nullptr;
    QVBoxLayout *m_containerLayout = nullptr;
    QFrame *m_line = nullptr;
    QList<QToolButton *> m_buttons; // the twelve, in table order
    QList<QWidget *> m_layoutWidgets;
    QSet<QWidget *> hiddenButtons;
    QToolButton *m_overflowButton = nullptr;
    QMenu *m_overflowMenu = nullptr;
    QMenu *m_drawMenu = nullptr;
    QMenu *m_reliefMenu = nullptr;
    QToolButton *m_selectButton = nullptr;
    QToolButton *m_dragButton = nullptr;
    QToolButton *m_drawButton = nullptr;
    QToolButton *m_reliefButton = nullptr;
    QToolButton *m_libraryButton = nullptr;
    QToolButton *m_delayButton = nullptr;
    QToolButton *m_threeDButton = nullptr;
    QToolButton *m_colourButton = nullptr;
    double m_scale = 1.0;
    bool menuOpen = false;
    bool m_grayReliefPending = false;
    int m_defaultRedSource = 1;
    float m_stride = 0.0f;
    QString m_toolsFolder;
};
