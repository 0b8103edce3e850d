/*
 * Builds small DXF drawings from group-code fixtures, or takes ready ones from the test data
 * directory, and passes their paths to dx_iface::readDrawing. The return value, lastError(), the
 * store behind data() and the resulting QPainterPath are then compared with what the drawing
 * should give. Text decoding and the bounding of declared counts are tested directly on
 * DxfTextDecoder and DxfGroupReader, without a file. A slot ending in _data fills the table whose
 * rows the slot of the same name fetches, so columns and fetches must agree in name and type.
 * Tests share the temporary directory and the unit that init() sets.
 */
#include "DxfFixtures.h"
#include "UnitHelpers.h"
#include "imported/DxfGroupReader.h"
#include "imported/DxfTextDecoder.h"
#include "imported/dx_iface.h"
#include "imported/dx_ifaceData.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

using namespace DxfFixtures;

namespace {

// TEST_DATA_DIR has to be defined as a quoted string, because the slash is joined to it as an
// adjacent literal at compile time.
QString dataFile(const char *name)
{
    return QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name);
}

// Reduces entities to their kinds in store order, so one comparison checks both how many there are
// and how they follow each other.
QList<DxfEntity::Kind> kinds(const std::vector<DxfEntity> &entities)
{
    QList<DxfEntity::Kind> list;
    for (const DxfEntity &e : entities)
        list.append(e.kind);
    return list;
}

// The result points into the given vector and holds only as long as that vector is unchanged. It
// is null when no entity has the kind, so callers verify it before they dereference it.
const DxfEntity *firstOf(const std::vector<DxfEntity> &entities, DxfEntity::Kind kind)
{
    for (const DxfEntity &e : entities) {
        if (e.kind == kind)
            return &e;
    }
    return nullptr;
}

// Group 340 holds the handle of the image's definition. It is matched with group 5 of an IMAGEDEF,
// so the two helpers have to be given the same handle for the image to get a file name.
QByteArray imageText(const QByteArray &ref)
{
    return group(0, "IMAGE") + group(8, "0") + group(10, 1.0) + group(20, 2.0) + group(340, ref);
}

QByteArray imageDefText(const QByteArray &handle, const QByteArray &file)
{
    return group(0, "IMAGEDEF") + group(5, handle) + group(1, file);
}

} // namespace

// Reading drawings: which files are read, what the store keeps, how texts
// are decoded and how hostile files end.
class TestDxfReader : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the full path for readDrawing. A failed write ends the run through qFatal, since
    // QVERIFY returns without a value and can't be used in a function that returns a string. A
    // name used again, as by the rows of one table, replaces the earlier file.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        if (!writeFile(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so a unit set elsewhere
    // can't leak in. Outline sizes depend on it: under mm a line one drawing unit long is expected
    // to come out 50 wide.
    void init() { setUnitName(QStringLiteral("mm")); }

    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("reason");
        QTest::newRow("upper-case suffix") << "part.DXF" << true << QString();
        QTest::newRow("lower-case suffix") << "part.dxf" << true << QString();
        // The last suffix decides, and it decides before the content does: the file holds a
        // readable ASCII drawing and is still refused with the message for DWG.
        QTest::newRow("two suffixes ending in dwg")
            << ".b.dwg" << false << "本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入";
        QTest::newRow("no dot") << "partdxf" << false << "不是 DXF 图纸";
        QTest::newRow("other suffix") << "part.svg" << false << "不是 DXF 图纸";
    }
    void fileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, read);
        QFETCH(QString, reason);
        // The same ASCII drawing under every name.
        const QString path = write(name, document(lineText(QPointF(0, 0), QPointF(1, 0))));
        // An expected message has to be announced before the call that logs it, and Qt Test fails
        // the test if it never arrives. This makes the log line, with reason and path, part of
        // what is checked.
        if (!read)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("[dx_iface::readDrawing] %1: %2").arg(reason, path)));
        dx_iface iface;
        QPainterPath out;
        // Success and failure share the three checks: a drawing that is read gives a non-empty
        // outline and an empty error, a refused one an empty outline and its reason.
        QCOMPARE(iface.readDrawing(path, out), read);
        QCOMPARE(out.isEmpty(), !read);
        QCOMPARE(iface.lastError(), reason);
    }

    void refusedContent_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The length is passed explicitly because the bytes contain nulls, at which a plain
        // literal would end. The content alone marks this as DWG, although the file is written
        // under a .dxf name.
        QTest::newRow("DWG under a DXF name") << QByteArray("AC1015\0\0\0\0\0\x01", 12)
                                              << "本软件无法读取 DWG 图纸，请在 CAD 软件中将其另存为 DXF 格式后再导入";
        // The signature takes 22 bytes and the group code 0 the next two, so a length of 30 leaves
        // "SECTIO" with neither its last letter nor its terminating null. The expected offset 22
        // is where the group starts, not where its value does or where the data ends.
        QTest::newRow("binary DXF cut inside a string")
            << QByteArray("AutoCAD Binary DXF\r\n\x1a\0\0\0SECTION", 30) << "图纸在第 22 字节、组 0 的值中途结束";
        QTest::newRow("empty file") << QByteArray() << "图纸文件为空";
        QTest::newRow("plain text") << QByteArray("hello world\n") << "不是 DXF 图纸";
        // A well-formed drawing with nothing to draw counts as a failure with its own reason, not
        // as an empty success.
        QTest::newRow("no entities") << document(QByteArray()) << "图纸中没有图形";
        // Codes and values alternate by line: 0 and SECTION form the first group, so X on the
        // third line stands where a code is due. The reason counts lines from 1.
        QTest::newRow("bad group code") << QByteArray("0\nSECTION\nX\nY\n") << "第 3 行不是组码";
    }
    void refusedContent()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = write(QStringLiteral("refused.dxf"), bytes);
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("[dx_iface::readDrawing] %1: %2").arg(reason, path)));
        dx_iface iface;
        QPainterPath out;
        // Gives the path one element beforehand, so that a refused read that cleared or extended
        // the caller's path would change the count checked below.
        out.moveTo(1, 2);
        QVERIFY(!iface.readDrawing(path, out));
        QCOMPARE(out.elementCount(), 1); // untouched
        QCOMPARE(iface.lastError(), reason);
    }

    void storeKeepsBlocksInFileOrder()
    {
        // The name B is used twice with different contents, one line and then two, so that the
        // sizes tell which block landed in which slot. C is empty and has to keep its slot all the
        // same.
        const QByteArray blocks = blockText("B", lineText(QPointF(0, 0), QPointF(1, 0)))
                                  + blockText("B", lineText(QPointF(0, 5), QPointF(1, 5))
                                                       + lineText(QPointF(1, 5), QPointF(1, 6)))
                                  + blockText("C", QByteArray());
        const QString path = write(QStringLiteral("blocks.dxf"), document(insertText("B", QPointF(10, 0)), blocks));
        dx_iface iface;
        QPainterPath out;
        QVERIFY(iface.readDrawing(path, out));
        const dx_ifaceData *data = iface.data();
        QCOMPARE(data->blocks.size(), size_t(3));
        QCOMPARE(data->blocks[0].name, QStringLiteral("B"));
        QCOMPARE(data->blocks[0].ent.size(), size_t(1));
        QCOMPARE(data->blocks[1].name, QStringLiteral("B"));
        QCOMPARE(data->blocks[1].ent.size(), size_t(2));
        QCOMPARE(data->blocks[2].ent.size(), size_t(0));
        // The model space holds just the insert. The lines it brings in stay in the blocks and are
        // not copied into mBlock.
        QCOMPARE(kinds(data->mBlock.ent), QList<DxfEntity::Kind>{DxfEntity::Insert});
        // Both blocks named B are drawn: three lines.
        QCOMPARE(subpaths(out).size(), 2);
    }

    void unnamedBlockStaysOutOfTheModelSpace()
    {
        // This BLOCK has no group 2, so it has no name. Its long diagonal line makes a leak
        // visible: at 50 per unit it would stretch the outline to 450 by 450.
        const QByteArray unnamed = group(0, "BLOCK") + group(8, "0") + group(70, "0") + group(10, 0.0)
                                   + group(20, 0.0) + lineText(QPointF(0, 0), QPointF(9, 9)) + group(0, "ENDBLK");
        const QString path = write(QStringLiteral("unnamed.dxf"),
                                   document(lineText(QPointF(0, 0), QPointF(1, 0)), unnamed + blockText("B", QByteArray())));
        dx_iface iface;
        QPainterPath out;
        QVERIFY(iface.readDrawing(path, out));
        QCOMPARE(iface.data()->mBlock.ent.size(), size_t(1));
        QCOMPARE(iface.data()->blocks.size(), size_t(2));
        // The unnamed block is stored under an empty name with its line, and the named block after
        // it still gets a slot of its own.
        QCOMPARE(iface.data()->blocks[0].name, QString());
        QCOMPARE(iface.data()->blocks[0].ent.size(), size_t(1));
        QCOMPARE(iface.data()->blocks[1].name, QStringLiteral("B"));
        QCOMPARE(out.boundingRect(), QRectF(0, 0, 50, 0));
    }

    void secondReadStartsEmpty()
    {
        // The first drawing fills both the block list and the model space, so that anything left
        // over from it would show in the counts after the second read on the same dx_iface.
        const QString first = write(QStringLiteral("first.dxf"),
                                    document(lineText(QPointF(0, 0), QPointF(1, 0)) + insertText("B", QPointF(0, 0)),
                                             blockText("B", lineText(QPointF(0, 0), QPointF(0, 1)))));
        const QString second = write(QStringLiteral("second.dxf"), document(lineText(QPointF(5, 5), QPointF(6, 5))));
        dx_iface iface;
        QPainterPath out;
        QVERIFY(iface.readDrawing(first, out));
        QCOMPARE(iface.data()->blocks.size(), size_t(1));
        QPainterPath again;
        QVERIFY(iface.readDrawing(second, again));
        QCOMPARE(iface.data()->blocks.size(), size_t(0));
        QCOMPARE(iface.data()->mBlock.ent.size(), size_t(1));
        QCOMPARE(iface.data()->images.size(), size_t(0));
    }

    void imagesTakeTheirDefinitionsFileName()
    {
        // Two images share the handle 2A and one refers to 2B, which has no definition. This
        // covers a definition used more than once as well as one that is absent.
        const QByteArray entities = imageText("2A") + imageText("2B") + imageText("2A");
        const QByteArray objects = group(0, "SECTION") + group(2, "OBJECTS") + imageDefText("2A", "photo.png")
                                   + group(0, "ENDSEC");
        QByteArray text = document(entities + lineText(QPointF(0, 0), QPointF(1, 0)));
        // The OBJECTS section has to stand before the closing EOF group, which is why the last
        // match is taken. The definition therefore comes after the images that refer to it, and
        // their paths can only be filled in once it has been read.
        text.insert(text.lastIndexOf("0\nEOF"), objects);
        const QString path = write(QStringLiteral("images.dxf"), text);
        // Each call accounts for one message, so three images need three of them.
        QTest::ignoreMessage(QtDebugMsg, "e->eType DRW::IMAGE");
        QTest::ignoreMessage(QtDebugMsg, "e->eType DRW::IMAGE");
        QTest::ignoreMessage(QtDebugMsg, "e->eType DRW::IMAGE");
        dx_iface iface;
        QPainterPath out;
        QVERIFY(iface.readDrawing(path, out));
        const std::vector<dx_ifaceImg> &images = iface.data()->images;
        QCOMPARE(images.size(), size_t(3));
        QCOMPARE(images[0].path, QByteArray("photo.png"));
        QCOMPARE(images[1].path, QByteArray()); // its definition never came
        QCOMPARE(images[2].path, QByteArray("photo.png"));
        // An image without a file name remains an entity of the model space; only its path stays
        // empty.
        QCOMPARE(kinds(iface.data()->mBlock.ent).count(DxfEntity::Image), 3);
    }

    void polylineKindsReachTheirOwnHandlers()
    {
        // The same closed square with a repeated closing vertex, once as a
        // light-weight and once as a heavy polyline: only the heavy one logs
        // the skipped segment.
        QByteArray light = group(0, "LWPOLYLINE") + group(8, "0") + group(90, "4") + group(70, "1");
        QByteArray heavy = group(0, "POLYLINE") + group(8, "0") + group(66, "1") + group(70, "1");
        // The fourth corner repeats the first and group 70 closes the shape, so the closing
        // segment from index 3 to index 0 has no length. That is the segment named in the expected
        // message.
        const QList<QPointF> corners{{0, 0}, {1, 0}, {1, 1}, {0, 0}};
        for (const QPointF &p : corners) {
            light += group(10, p.x()) + group(20, p.y());
            // The heavy square is moved 5 to the right, which keeps it apart from the light ones
            // and makes its vertices recognisable: the second one is at x = 1 + 5 = 6.
            heavy += group(0, "VERTEX") + group(8, "0") + group(10, p.x() + 5) + group(20, p.y());
        }
        heavy += group(0, "SEQEND");
        // The heavy polyline stands between two light ones, so the reader has to switch kind in
        // both directions without mixing up their vertices.
        const QString path = write(QStringLiteral("polylines.dxf"), document(light + heavy + light));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^顶点重合跳过: 3 到 0$")));
        dx_iface iface;
        QPainterPath out;
        QVERIFY(iface.readDrawing(path, out));
        const std::vector<DxfEntity> &entities = iface.data()->mBlock.ent;
        // The extra parentheses keep the commas of the braced list from being taken as separate
        // arguments of the macro.
        QCOMPARE(kinds(entities),
                 (QList<DxfEntity::Kind>{DxfEntity::LwPolyline, DxfEntity::Polyline, DxfEntity::LwPolyline}));
        QCOMPARE(entities[0].vertices.size(), size_t(4));
        QCOMPARE(entities[1].vertices.size(), size_t(4));
        QCOMPARE(entities[1].vertices[1].x, 6.0);
        QCOMPARE(entities[1].flags & 1, 1);
        QCOMPARE(subpaths(out).size(), 3);
    }

    void ezdxfDrawings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("polylineKind");
        // The kind travels as an int, which spares the enum a registration with the meta-type
        // system. R12 is expected to give a heavy polyline, the later versions a light-weight one.
        QTest::newRow("R12") << dataFile("ezdxf_r12.dxf") << int(DxfEntity::Polyline);
        QTest::newRow("R2000 ANSI_1252") << dataFile("ezdxf_r2000.dxf") << int(DxfEntity::LwPolyline);
        QTest::newRow("R2018 UTF-8") << dataFile("ezdxf_r2018.dxf") << int(DxfEntity::LwPolyline);
    }
    void ezdxfDrawings()
    {
        QFETCH(QString, file);
        QFETCH(int, polylineKind);
        dx_iface iface;
        QPainterPath out;
        QVERIFY2(iface.readDrawing(file, out), qPrintable(iface.lastError()));
        const std::vector<DxfEntity> &entities = iface.data()->mBlock.ent;
        QStringList texts;
        for (const DxfEntity &e : entities) {
            if (e.kind == DxfEntity::Text)
                texts << e.text;
        }
        // Both texts have to come out the same from all three files, whatever encoding the version
        // uses.
        QCOMPARE(texts, (QStringList{QStringLiteral("Grüße"), QStringLiteral("中文")}));

        // The same shape is checked through either polyline kind: four vertices, with bit 1 of the
        // flags marking it closed.
        const DxfEntity *polyline = firstOf(entities, DxfEntity::Kind(polylineKind));
        QVERIFY(polyline);
        QCOMPARE(polyline->vertices.size(), size_t(4));
        QCOMPARE(polyline->flags & 1, 1);
        const DxfEntity *arc = firstOf(entities, DxfEntity::Arc);
        QVERIFY(arc);
        QCOMPARE(arc->endAngle, M_PI / 2); // degrees in the file
        const DxfEntity *insert = firstOf(entities, DxfEntity::Insert);
        QVERIFY(insert);
        QCOMPARE(insert->name, QStringLiteral("SQUARE"));
        // Insert angles are held in radians, like the arc's, so a quarter turn is pi / 2.
        QCOMPARE(insert->angle, M_PI / 2);

        // The four loose lines of the rectangle weld into one closed loop.
        bool rectangle = false;
        for (const Subpath &s : subpaths(out)) {
            // A closed loop of four sides has five points because the start is repeated at the
            // end. Size and starting point are checked too, since other closed shapes in the
            // drawing could also have five.
            rectangle = rectangle
                        || (s.closed() && s.points.size() == 5 && near(s.points.first(), QPointF(0, 0))
                            && QPolygonF(s.points).boundingRect() == QRectF(0, 0, 1000, 500));
        }
        QVERIFY(rectangle);
    }

    // Binary drawings written by an outside writer read as their ASCII twins:
    // the same entities, texts and outline.
    void binaryTwinsDrawTheSame_data()
    {
        QTest::addColumn<QString>("ascii");
        QTest::addColumn<QString>("binary");
        QTest::newRow("R12, one-byte codes") << dataFile("ezdxf_r12.dxf") << dataFile("ezdxf_r12_bin.dxf");
        QTest::newRow("R2000 ANSI_1252") << dataFile("ezdxf_r2000.dxf") << dataFile("ezdxf_r2000_bin.dxf");
        QTest::newRow("R2018 UTF-8") << dataFile("ezdxf_r2018.dxf") << dataFile("ezdxf_r2018_bin.dxf");
    }
    void binaryTwinsDrawTheSame()
    {
        QFETCH(QString, ascii);
        QFETCH(QString, binary);
        dx_iface text;
        QPainterPath textOut;
        QVERIFY2(text.readDrawing(ascii, textOut), qPrintable(text.lastError()));
        dx_iface bin;
        QPainterPath binOut;
        QVERIFY2(bin.readDrawing(binary, binOut), qPrintable(bin.lastError()));

        const std::vector<DxfEntity> &a = text.data()->mBlock.ent;
        const std::vector<DxfEntity> &b = bin.data()->mBlock.ent;
        // This comparison has to come first: it leaves the test when the lists differ, so the loop
        // below can use one index for both vectors.
        QCOMPARE(kinds(b), kinds(a));
        for (size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(b[i].text, a[i].text);
            QCOMPARE(b[i].basePoint, a[i].basePoint);
            QCOMPARE(b[i].vertices.size(), a[i].vertices.size());
        }
        QCOMPARE(bin.data()->blocks.size(), text.data()->blocks.size());
        // Two empty outlines would compare equal, so the binary one is first shown to contain
        // something.
        QVERIFY(!binOut.isEmpty());
        QCOMPARE(binOut, textOut);
    }

    // A binary drawing meets the bounds an ASCII one does, and breaks off
    // with a reason where its stream does.
    void hostileBinaryDrawings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("reason");
        const QByteArray twoLines = lineText(QPointF(0, 0), QPointF(1, 0)) + lineText(QPointF(3, 0), QPointF(4, 0));
        // One coordinate of each end is not finite, x of the first and y of the second. The row
        // expects four lines out of five, so such a line must be left out of the store while those
        // around it stay.
        const QByteArray nanLine = group(0, "LINE") + group(8, "0") + group(10, "nan") + group(20, "0")
                                   + group(11, "1") + group(21, "inf");
        QTest::newRow("non-finite coordinates") << binaryDocument(document(twoLines + nanLine + twoLines)) << true
                                                << 4 << QString();
        QTest::newRow("one-byte codes") << binaryDocument(document(twoLines), false) << true << 2 << QString();
        const QByteArray vertices = group(0, "LWPOLYLINE") + group(8, "0") + group(90, "2000000000")
                                    + group(10, 0.0) + group(20, 0.0) + group(10, 1.0) + group(20, 0.0);
        QTest::newRow("vertex count beyond its vertices") << binaryDocument(document(vertices + twoLines)) << true
                                                          << 2 << QString();
        QTest::newRow("value longer than a line buffer")
            << binaryDocument(document(group(0, "TEXT") + group(10, 0.0) + group(20, 0.0) + group(40, 1.0)
                                       + group(1, QByteArray(5000, 'x')) + twoLines))
            << true << 2 << QString();
        QByteArray broken = binaryDocument(document(twoLines + group(0, "TEXT") + group(10, 0.0) + group(20, 0.0)
                                                    + group(40, 1.0) + group(1, "ab") + twoLines));
        // The line break is put in after the conversion because in the ASCII form it would end the
        // value. Binary strings end at their null, so the extra byte needs no length adjusted, and
        // the four lines show that the groups after it are still read in step.
        broken.replace(QByteArray("ab\0", 3), QByteArray("a\nb\0", 4));
        QTest::newRow("line break inside a string") << broken << true << 4 << QString();
        const QByteArray whole = binaryDocument(document(twoLines + lineText(QPointF(7, 0), QPointF(8, 0))));
        // The last line's end point: code 11 and the first bytes of its double.
        const qsizetype lastEnd = whole.lastIndexOf(QByteArray("\x0b\0", 2));
        // Five bytes beyond lastEnd's start keep the two of the code and three of the eight of the
        // double. The reason gives the offset of the group, and the third line lacks its end, so
        // two lines are stored.
        QTest::newRow("cut inside a double") << whole.left(lastEnd + 5) << false << 2
                                             << QStringLiteral("图纸在第 %1 字节、组 11 的值中途结束").arg(lastEnd);
        // Only the first byte of the two-byte code is left, so the reason can name the offset but
        // no group.
        QTest::newRow("cut inside a group code")
            << whole.left(lastEnd + 1) << false << 2 << QStringLiteral("图纸在第 %1 字节的组码中途结束").arg(lastEnd);
    }
    void hostileBinaryDrawings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(int, lines);
        QFETCH(QString, reason);
        const QString path = write(QStringLiteral("hostile-binary.dxf"), bytes);
        dx_iface iface;
        QPainterPath out;
        QCOMPARE(iface.readDrawing(path, out), read);
        QCOMPARE(iface.lastError(), reason);
        // The store is checked even when the read fails: entities completed before the break stay
        // in it, while the outline remains empty.
        QCOMPARE(kinds(iface.data()->mBlock.ent).count(DxfEntity::Line), lines);
        for (const DxfEntity &e : iface.data()->mBlock.ent) {
            QVERIFY(std::isfinite(e.basePoint.x()) && std::isfinite(e.basePoint.y()));
            QVERIFY(std::isfinite(e.secPoint.x()) && std::isfinite(e.secPoint.y()));
        }
        QCOMPARE(out.isEmpty(), !read);
    }

    void textDecoding_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("codePage");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The version outranks the code page: from AC1021 on the bytes are UTF-8 even though
        // ANSI_1252 is set. The literal is split before the e because that letter is a hex digit
        // and would otherwise be drawn into the \x9f escape.
        QTest::newRow("UTF-8 from AC1021") << QByteArray("AC1021") << QByteArray("ANSI_1252")
                                           << QByteArray("Gr\xc3\xbc\xc3\x9f" "e") << QStringLiteral("Grüße");
        QTest::newRow("code page 1252") << QByteArray("AC1015") << QByteArray("ANSI_1252")
                                        << QByteArray("Gr\xfc\xdf" "e") << QStringLiteral("Grüße");
        QTest::newRow("code page 936") << QByteArray("AC1015") << QByteArray("ANSI_936")
                                       << QByteArray("\xd6\xd0\xce\xc4") << QStringLiteral("中文");
        // Without a code page a single high byte is still decoded as a Western character: 0xe9
        // gives é.
        QTest::newRow("no code page") << QByteArray("AC1009") << QByteArray()
                                      << QByteArray("\xe9") << QStringLiteral("é");
        // An escape needs four hex digits, and its u may be of either case. \U+12 has only two
        // digits and stays in the text as written.
        QTest::newRow("escapes") << QByteArray("AC1015") << QByteArray("ANSI_1252")
                                 << QByteArray("\\U+4E2D\\u+6587 \\U+12") << QStringLiteral("中文 \\U+12");
    }
    void textDecoding()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, codePage);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        DxfTextDecoder decoder;
        // The version is set after the code page, so the AC1021 row shows that it prevails over a
        // code page already chosen.
        decoder.setCodePage(codePage);
        decoder.setVersion(version);
        QCOMPARE(decoder.decode(bytes), text);
    }

    void hostileDrawings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        const QByteArray twoLines = lineText(QPointF(0, 0), QPointF(1, 0)) + lineText(QPointF(3, 0), QPointF(4, 0));
        // Only the third line ends at x = 8, so searching for code 11 followed by 8 finds its end
        // point and skips the earlier ends at 1 and 4.
        const QByteArray whole = document(twoLines + lineText(QPointF(7, 0), QPointF(8, 0)));
        // Cut in the middle of the third line's groups.
        QTest::newRow("cut inside an entity") << whole.left(whole.indexOf("11\n8")) << false;
        // Three more characters keep the code 11 and its line break but no value. The row before
        // ends exactly between two groups and is refused as well, so whole groups alone don't make
        // a complete drawing.
        QTest::newRow("cut inside a group") << whole.left(whole.indexOf("11\n8") + 3) << false;

        // Two billion knots are declared and two follow. Reserving room for the declared number
        // would take 16 GB at eight bytes each, so the count can't be used before it is compared
        // with the items present.
        const QByteArray knots = group(0, "SPLINE") + group(8, "0") + group(70, "0") + group(71, "3")
                                 + group(72, "2000000000") + group(73, "4") + group(40, 0.0) + group(40, 1.0)
                                 + group(10, 0.0) + group(20, 0.0) + group(10, 1.0) + group(20, 1.0)
                                 + group(10, 2.0) + group(20, 0.0) + group(10, 3.0) + group(20, 1.0);
        QTest::newRow("knot count beyond its knots") << document(knots + twoLines) << true;
        // Three times 1431655766 is 2^32 + 2, which wraps to 2 in 32 bits. A size worked out from
        // three coordinates per point would then look small while the count stays huge.
        const QByteArray controls = group(0, "SPLINE") + group(8, "0") + group(71, "3") + group(72, "8")
                                    + group(73, "1431655766") + group(10, 0.0) + group(20, 0.0);
        QTest::newRow("control count overflowing") << document(controls + twoLines) << true;
        const QByteArray vertices = group(0, "LWPOLYLINE") + group(8, "0") + group(90, "536870913")
                                    + group(10, 0.0) + group(20, 0.0) + group(10, 1.0) + group(20, 0.0);
        QTest::newRow("vertex count beyond its vertices") << document(vertices + twoLines) << true;
        // Group 42 belongs to the vertex before it, and here the first one comes before there is
        // any vertex.
        const QByteArray strayBulge = group(0, "LWPOLYLINE") + group(8, "0") + group(90, "0") + group(42, 1.0)
                                      + group(10, 0.0) + group(20, 0.0) + group(42, 1.0);
        QTest::newRow("bulge before any vertex") << document(strayBulge + twoLines) << true;
        const QByteArray noCount = group(0, "LWPOLYLINE") + group(8, "0") + group(42, 1.0) + group(10, 0.0)
                                   + group(20, 0.0);
        // The polyline without a count follows one that has vertices, so its early bulge arrives
        // when an earlier polyline has already been read and must not be mixed up with it.
        QTest::newRow("polyline without a count") << document(vertices + noCount + twoLines) << true;
        const QByteArray leader = group(0, "LEADER") + group(8, "0") + group(76, "-5") + group(10, 0.0)
                                  + group(20, 0.0);
        QTest::newRow("negative leader count") << document(leader + twoLines) << true;
        QTest::newRow("value longer than a line buffer")
            << document(group(0, "TEXT") + group(10, 0.0) + group(20, 0.0) + group(40, 1.0)
                        + group(1, QByteArray(5000, 'x')) + twoLines)
            << true;
        QTest::newRow("non-finite coordinates")
            << document(lineText(QPointF(0, 0), QPointF(1, 0)) + group(0, "LINE") + group(10, "nan") + group(20, "inf")
                        + group(11, 1.0) + group(21, 1.0) + lineText(QPointF(3, 0), QPointF(4, 0)))
            << true;
    }
    void hostileDrawings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        const QString path = write(QStringLiteral("hostile.dxf"), bytes);
        dx_iface iface;
        QPainterPath out;
        QCOMPARE(iface.readDrawing(path, out), read);
        if (!read) {
            // The entities before the cut reached the store, nothing is drawn.
            QCOMPARE(kinds(iface.data()->mBlock.ent), (QList<DxfEntity::Kind>{DxfEntity::Line, DxfEntity::Line}));
            QVERIFY(out.isEmpty());
            return;
        }
        // The loose lines after the hostile entity are read, and nothing
        // non-finite reached the store.
        int lines = 0;
        for (const DxfEntity &e : iface.data()->mBlock.ent) {
            lines += e.kind == DxfEntity::Line ? 1 : 0;
            QVERIFY(std::isfinite(e.basePoint.x()) && std::isfinite(e.basePoint.y()));
            QVERIFY(std::isfinite(e.secPoint.x()) && std::isfinite(e.secPoint.y()));
        }
        // Other rows' entities are not lines and don't count, so at least the two loose ones must
        // be found, in whatever place the hostile entity stands.
        QVERIFY(lines >= 2);
        QVERIFY(!out.isEmpty());
    }

    void declaredCountsAreBounded()
    {
        // The library sees no count beyond the items that follow it.
        const QByteArray text = document(group(0, "SPLINE") + group(72, "999999") + group(73, "-3") + group(40, 0.0)
                                         + group(10, 0.0) + group(20, 0.0) + group(0, "LWPOLYLINE") + group(10, 1.0)
                                         + group(20, 1.0) + group(10, 2.0) + group(20, 2.0));
        DxfGroupReader reader;
        QVERIFY(reader.parse(text));
        QMap<int, QByteArray> counts;
        for (const DxfGroup &g : reader.groups()) {
            // The value is copied by pointer and length, so no terminating null is needed. The map
            // keeps one value per code, the last one seen.
            if (g.code == 72 || g.code == 73 || g.code == 74 || g.code == 90)
                counts.insert(g.code, QByteArray(g.value.data(), qsizetype(g.value.size())));
        }
        QCOMPARE(counts.value(72), QByteArray("1"));
        // A negative count becomes 0 and is not raised to the one control point that follows. A
        // missing group would give an empty array here, so comparing with "0" also proves that the
        // group is there.
        QCOMPARE(counts.value(73), QByteArray("0"));
        QCOMPARE(counts.value(74), QByteArray("0")); // added: none declared
        QCOMPARE(counts.value(90), QByteArray("2")); // added: none declared
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included below
// it, where the complete class is visible.
VELTRANE_TEST(TestDxfReader)
#include "tst_DxfReader.moc"
