#pragma once

#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "PrivateProertyBar/FontListRules.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "SharedMainWindow.h"
#include "ShxFixtures.h"
#include "SystemSwitches.h"
#include "TolvicWidget.h"
#include "canvas/items/ItemRecords.h"
#include "codes/CodeParams.h"
#include "facade/Quarvel.h"
#include "text/TextParam.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "TestWait.h"

#include <memory>

// The real main window offscreen, its font folders in a temporary home
// (TrueType files copied from the DejaVu package, SHX files written by the
// test), with helpers that put texts, codes, rounded rectangles, delays and
// images on its canvas and select them the way a click does.
namespace PropertyBarFixture {

// Types a value field's text with keys and commits it with Return, as the
// operator does; the boxes it raised (a refusal names the field).
inline QList<Prompt::Request> typeAndCommit(NumberField *edit, const QString &text)
{
    Prompt::Answers boxes({QMessageBox::Ok, QMessageBox::Ok});
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    return boxes.requests();
}

inline const QString DejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// A font root holding the given TrueType names (all DejaVu Sans) and one
// small and one big SHX font.
struct FontRoot
{
    explicit FontRoot(const QStringList &trueTypeNames)
    {
        const QDir root(dir.path());
        root.mkpath(QStringLiteral("ttffont"));
        root.mkpath(QStringLiteral("shxfont"));
        root.mkpath(QStringLiteral("shxzhfont"));
        for (const QString &name : trueTypeNames)
            QFile::copy(DejaVu, root.filePath(QStringLiteral("ttffont/") + name));
        QList<ShxFixtures::Glyph> glyphs;
        for (char c : QByteArray("HELOhelo0123456789"))
            glyphs.append({c, QByteArray("\x01\x44\x20\x02\x4C\x10\x00", 7)});
        ShxFixtures::writeFile(root.filePath(QStringLiteral("shxfont/romans.shx")), ShxFixtures::shapes(4, glyphs));
        ShxFixtures::writeFile(root.filePath(QStringLiteral("shxfont/txt.shx")), ShxFixtures::shapes(4, glyphs));
        ShxFixtures::writeFile(root.filePath(QStringLiteral("shxzhfont/gbcbig.shx")),
                               ShxFixtures::bigfont(4, {{0x81, 0xFE}}, {}));
        FontListRules::setFontsRoot(dir.path());
    }
    ~FontRoot() { FontListRules::setFontsRoot(QString()); }

    QTemporaryDir dir;
};

inline const QStringList DefaultTrueTypeNames{QStringLiteral("DejaVuSans.ttf"), QStringLiteral("arialbd.ttf"),
                                               QStringLiteral("Arial Narrow.ttf")};

// Cases take turns on one main window over one font root, as building the
// window took most of each case; each finds it as new (SharedMainWindow).
// By default the rows of one table share it and the next test function gets
// a window of its own; given the names of a class's cases, those cases
// share it across the class. The program's parts find each other through a
// registry that hands out the first living window's, so a case that builds
// its own window runs with the shared one gone.
struct SharedRows
{
    SharedRows() = default;
    explicit SharedRows(QByteArrayList sharing)
        : acrossFunctions(true)
        , sharing(std::move(sharing))
    {
    }

    // Before each case.
    void begin()
    {
        const QByteArray current(QTest::currentTestFunction());
        if (acrossFunctions ? !sharing.contains(current) : current != function)
            drop();
        function = current;
    }
    // After each case.
    void end() { main.restore(QTest::currentTestFailed()); }
    FontRoot &fontRoot()
    {
        if (!fonts)
            fonts = std::make_unique<FontRoot>(DefaultTrueTypeNames);
        return *fonts;
    }
    void drop()
    {
        main.drop();
        fonts.reset();
        function.clear();
    }

    bool acrossFunctions = false;
    QByteArrayList sharing;
    std::unique_ptr<FontRoot> fonts;
    SharedMainWindow main {SharedMainWindow::Hidden};
    QByteArray function;
};

struct Window
{
    explicit Window(const QStringList &trueTypeNames = DefaultTrueTypeNames)
        : ownFonts(std::make_unique<FontRoot>(trueTypeNames))
        , fonts(*ownFonts)
        , ownWindow(std::make_unique<TolvicWidget>())
        , window(ownWindow.get())
    {
        // Texts find their fonts under the same temporary home.
        facade()->setFontsRootPath(fonts.dir.path());
        window->resize(1600, 1000);
    }
    // The rows' shared window, over the default fonts.
    explicit Window(SharedRows &rows)
        : fonts(rows.fontRoot())
        , window(&rows.main.window())
    {
        facade()->setFontsRootPath(fonts.dir.path());
        window->resize(1600, 1000);
    }
    ~Window()
    {
        if (ownWindow) {
            facade()->setFontsRootPath(QString());
            ownWindow.reset();
        }
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    Quarvel *facade() const { return window->quarvel(); }
    ObjPrivatePropertyBar *bar() const { return window->privatePropertyBar(); }
    const ObjPrivatePropertyBarForm &ui() const { return bar()->form(); }
    QGraphicsScene *scene() const { return window->canvasView()->scene(); }

    void show()
    {
        window->show();
        QTest::qWaitForWindowExposed(window);
    }

    // Selects only item and announces it, as a click on the canvas does.
    void select(QGraphicsItem *item)
    {
        scene()->clearSelection();
        if (item)
            item->setSelected(true);
        emit facade()->itemSelected();
    }

    // The one object the facade added while place ran, then selected.
    template <typename Place> QGraphicsItem *added(Place place)
    {
        QSignalSpy spy(facade(), &Quarvel::itemAdded);
        place();
        if (spy.count() != 1)
            return nullptr;
        auto *item = spy.first().first().value<QGraphicsItem *>();
        select(item);
        return item;
    }

    QGraphicsItem *addCode(int shapeId, const QString &text)
    {
        return added([&] {
            if (shapeId == TextShapeId)
                facade()->addTextToScene(text);
            else if (shapeId == QRCodeShapeId)
                facade()->addQRToScene(text);
            else
                facade()->addBCToScene(text);
        });
    }
    QGraphicsItem *addText(const QString &text = QStringLiteral("HELLO")) { return addCode(TextShapeId, text); }

    // Drawn with the tool the drawing bar selects, as the user drags it.
    QGraphicsItem *drawWithTool(int shapeId)
    {
        return added([&] { drag(shapeId); });
    }
    void drag(int shapeId)
    {
        if (shapeId == RoundRectShapeId)
            facade()->addRectRoundToScene();
        else
            facade()->addRectToScene();
        QWidget *viewport = window->canvasView()->viewport();
        const QPoint from = viewport->rect().center() - QPoint(60, 30);
        const QPoint to = viewport->rect().center() + QPoint(60, 30);
        auto send = [viewport](QEvent::Type type, const QPoint &at, Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton, held,
                              Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    QGraphicsItem *addRoundRect(double ratio)
    {
        QGraphicsItem *item = drawWithTool(RoundRectShapeId);
        if (item) {
            facade()->setRectRoundRatio(item, ratio);
            select(item);
        }
        return item;
    }

    QGraphicsItem *addRectangle() { return drawWithTool(RectShapeId); }

    QGraphicsItem *addDelay(unsigned int ms)
    {
        return added([&] { facade()->addDelayToScene(ms); });
    }

    // An image from a small generated PNG: white, with a black square when
    // it should have contours to trace.
    QGraphicsItem *addImage(bool withContours = true)
    {
        const QString path = picture(withContours ? QStringLiteral("square.png") : QStringLiteral("blank.png"),
                                     withContours ? Qt::black : Qt::white);
        return added([&] { facade()->addImgToScene(path); });
    }
    QGraphicsItem *addColourImage()
    {
        const QString path = picture(QStringLiteral("colours.png"), Qt::red);
        return added([&] { facade()->addCImgToScene(path); });
    }
    QString picture(const QString &name, const QColor &square)
    {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 10; y < 30; ++y) {
            for (int x = 10; x < 30; ++x)
                image.setPixelColor(x, y, square);
        }
        const QString path = QDir(fonts.dir.path()).filePath(name);
        image.save(path, "PNG");
        return path;
    }

    std::unique_ptr<FontRoot> ownFonts;
    FontRoot &fonts;
    std::unique_ptr<TolvicWidget> ownWindow;
    TolvicWidget *window;
};

} // namespace PropertyBarFixture
