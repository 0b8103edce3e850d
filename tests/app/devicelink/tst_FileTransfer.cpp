/*
 * Feeds hand-made controller bytes to FileTransfer and checks what it sends, reports and gives up
 * on. Each test builds a Harness, which records the transfer's signals in lists: SendFile puts the
 * first frame there, and each acknowledgement fed in leads to the next frame, a resend, a finish,
 * an abort or nothing. Signals arrive by direct call, so the lists can be read right after
 * SendFile or receive(). Time-outs are different: they need a running event loop, which
 * QTRY_COMPARE and qWait provide. Expected frames are mostly written as FrameText descriptions, so
 * a mismatch shows the field that differs.
 */
#include "Device/FileTransfer.h"

#include "ControllerSimulator.h"
#include "FrameText.h"

#include <QSignalSpy>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// The text brings its own line feed. ack("Ok\n") is 31 bytes long: 24 of header, 3 of text and 4
// of end magic. The cut points and byte offsets used in the parser rows rest on this layout.
QByteArray ack(const QByteArray &text)
{
    return ControllerSimulator::frame(0, AckPacket, 0, text);
}

// The i / 251 term tells chunks apart. With i * 7 alone the bytes repeat every 256, so byte 65536
// would equal byte 0 and a chunk sent twice would go unnoticed. With it, byte 65536 is (458752 +
// 261) & 0xFF = 5, while byte 0 is 0.
QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// A transfer with every signal recorded.
struct Harness
{
    FileTransfer transfer;
    QList<QByteArray> sent;
    QList<int> progress;
    QList<uint32_t> finished;
    QStringList aborts;

    // Connects before any file is sent, because frame 0 and progress 0 are already emitted inside
    // SendFile. The lambdas keep `this`, so a Harness has to stay at the address where it was
    // built.
    Harness()
    {
        QObject::connect(&transfer, &FileTransfer::sendData, [this](const QByteArray &b) { sent << b; });
        QObject::connect(&transfer, &FileTransfer::updateProgress, [this](int p) { progress << p; });
        QObject::connect(&transfer, &FileTransfer::sendFinish, [this](uint32_t t) { finished << t; });
        QObject::connect(&transfer, &FileTransfer::abort, [this](const QString &r) { aborts << r; });
        // An unanswered frame is resent after 20 ms, and the read time-out is 200 ms. Tests that
        // need one of the two to fire first, or more time to answer, set their own pair.
        transfer.setTimeoutIntervals(20, 200);
    }
    void receive(const QByteArray &bytes) { transfer.onReadData(0, bytes); }
    QStringList sentText() const
    {
        QStringList lines;
        for (const QByteArray &frame : sent)
            lines << FrameText::describeOne(frame);
        return lines;
    }
};
} // namespace

class TestFileTransfer : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs checksum() once for each row added here; the _data suffix ties the two together.
    void checksum_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<uint>("sum");
        QTest::newRow("empty") << QByteArray() << 0u;
        // The sum is wider than a byte: 0xFF + 0xFF stays 0x1FE and is not cut to 0xFE.
        QTest::newRow("FF FF") << QByteArray("\xFF\xFF", 2) << 0x1FEu;
        QTest::newRow("Ok ack") << QByteArray("Ok\n") << uint('O' + 'k' + '\n');
        // With signed char, 0x80 would count as -128 and the sum would come out as 0xFFFFFF81
        // instead of 0x81.
        QTest::newRow("bytes are unsigned") << QByteArray("\x80\x01", 2) << 0x81u;
    }
    void checksum()
    {
        QFETCH(QByteArray, payload);
        QFETCH(uint, sum);
        QCOMPARE(FrameFormat::checksum(payload), sum);
    }

    void frameBytesAreLittleEndian()
    {
        // Pins the layout byte by byte: magic, then total, type, index, length and checksum as
        // four-byte little-endian fields, then payload and end magic. The length counts the whole
        // frame, 24 + 3 + 4 = 31 = 0x1F. The checksum covers the payload alone: 0x4F + 0x6B + 0x0A
        // = 0xC4.
        const QByteArray frame = FrameFormat::build(0, AckPacket, 0, QByteArray("Ok\n"));
        const QByteArray expected = QByteArray::fromHex("547028fa" "00000000" "00000080" "00000000"
                                                        "1f000000" "c4000000" "4f6b0a" "5a0289bd");
        QCOMPARE(frame.toHex(' '), expected.toHex(' '));
    }

    void oneFullChunkIsOneFrame()
    {
        Harness h;
        QVERIFY(h.transfer.SendFile(MarkDataB, pattern(65536)));
        // A frame adds 28 bytes to its payload, so a full chunk gives 65536 + 28 = 65564. The
        // total field holds the size of the file, not of the frame.
        QCOMPARE(h.sentText(), QStringList{QStringLiteral(
                                   "magic=ok total=65536 type=0x2 index=0 length=65564 checksum=ok payload=65536 bytes end=ok")});
        QCOMPARE(FrameText::payload(h.sent.first()), pattern(65536));
        // Sent is not taken: the bar moves with the controller's "Ok".
        QCOMPARE(h.progress, QList<int>{0});
        h.receive(ack("Ok\n"));
        QCOMPARE(h.progress, (QList<int>{0, 100}));
        QCOMPARE(h.finished, QList<uint32_t>{MarkDataB});
        QCOMPARE(h.sent.size(), 1);
    }

    void oneByteMoreNeedsTwoFrames()
    {
        Harness h;
        const QByteArray data = pattern(65537);
        QVERIFY(h.transfer.SendFile(PreviewDataB, data));
        h.receive(ack("Ok\n"));
        // The second frame carries the single byte left over: length 1 + 28 = 29, payload \x05.
        // The cast to uint8_t keeps a byte above 0x7F from being printed as a negative number.
        QCOMPARE(h.sentText(),
                 (QStringList{
                     QStringLiteral("magic=ok total=65537 type=0x7 index=0 length=65564 checksum=ok payload=65536 bytes end=ok"),
                     QStringLiteral("magic=ok total=65537 type=0x7 index=1 length=29 checksum=ok payload=\"\\x%1\" end=ok")
                         .arg(uint8_t(data.back()), 2, 16, QLatin1Char('0'))}));
        // Progress is rounded down: 65536 of 65537 bytes is 99.998 percent and shows as 99. So 100
        // appears only when the last frame is acknowledged.
        QCOMPARE(h.progress, (QList<int>{0, 99}));
        QVERIFY(h.finished.isEmpty());
        h.receive(ack("Ok\n"));
        QCOMPARE(h.progress, (QList<int>{0, 99, 100}));
        QCOMPARE(h.finished, QList<uint32_t>{PreviewDataB});
        QCOMPARE(FrameText::payload(h.sent.at(0)) + FrameText::payload(h.sent.at(1)), data);
    }

    // A job of hundreds of megabytes is read where the caller keeps it, not
    // copied, and let go once it is sent or given up; kept, it stayed
    // resident until the next file.
    void fileIsSharedWhileSentAndLetGoAfter_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("sent") << "sent";
        QTest::newRow("cancelled") << "cancelled";
        QTest::newRow("refused by the controller") << "refused";
    }
    void fileIsSharedWhileSentAndLetGoAfter()
    {
        QFETCH(QString, end);
        Harness h;
        // 196618 bytes make four frames, the last with 10 bytes. Two acknowledgements therefore
        // leave three frames sent and one still unsent, which is the state each ending starts
        // from. Nothing may write to `data` before the checks below, as a write would detach it
        // and hide whether the transfer still shares it.
        QByteArray data = pattern(3 * 65536 + 10);
        QVERIFY(h.transfer.SendFile(MarkDataB, data));
        h.receive(ack("Ok\n"));
        h.receive(ack("Ok\n"));
        QCOMPARE(h.sent.size(), 3);
        // The transfer reads the caller's bytes.
        QVERIFY(!data.isDetached());
        if (end == QLatin1String("sent")) {
            // The first of these acknowledgements releases the fourth frame, the second one
            // confirms it and finishes the file.
            h.receive(ack("Ok\n"));
            h.receive(ack("Ok\n"));
            QCOMPARE(h.finished, QList<uint32_t>{MarkDataB});
        } else if (end == QLatin1String("cancelled")) {
            h.transfer.cancelTransfer();
        } else {
            h.receive(ack("Error\n"));
            QCOMPARE(h.aborts.size(), 1);
        }
        // Detached again means that the transfer has dropped its reference, whichever way the file
        // ended.
        QVERIFY(data.isDetached());
        QByteArray sent;
        for (const QByteArray &frame : std::as_const(h.sent))
            sent += FrameText::payload(frame);
        // For the two endings that stop early only three frames went out, so the comparison covers
        // the first 196608 bytes.
        QCOMPARE(sent, data.left(sent.size()));
        // The next file is taken at once.
        QVERIFY(h.transfer.SendFile(PreviewDataB, pattern(10)));
    }

    // Each row: bytes arriving (in separate reads) while a two-frame file
    // waits for the acknowledgement of frame 0.
    void parser_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QStringList>("answers"); // acknowledgements the program sends back
        QTest::addColumn<int>("nextFrames");      // data frames sent after the first
        QTest::addColumn<QStringList>("aborts");

        const QByteArray ok = ack("Ok\n");
        QTest::newRow("ack split over two reads") << QList<QByteArray>{ok.left(10), ok.mid(10)} << QStringList() << 1
                                                  << QStringList();
        // The cuts fall after byte 2, inside the magic, and after byte 17, inside the length
        // field. The parser must therefore wait for more bytes even when it cannot yet know how
        // long the frame is.
        QTest::newRow("ack split inside the header") << QList<QByteArray>{ok.left(2), ok.mid(2, 15), ok.mid(17)}
                                                     << QStringList() << 1 << QStringList();
        // The noise equals the first three bytes of the magic. A search that failed on the fourth
        // byte and then skipped too far would miss the real start right behind it.
        QTest::newRow("three noise bytes first") << QList<QByteArray>{QByteArray("\x54\x70\x28", 3) + ok}
                                                 << QStringList() << 1 << QStringList();
        QByteArray badTail = ok;
        badTail[badTail.size() - 1] = 0;
        QTest::newRow("wrong end magic, next frame found") << QList<QByteArray>{badTail + ok} << QStringList() << 1
                                                           << QStringList();
        // The program takes no files from the controller. Index 0 is answered with TypeError, a
        // later index with IndexError, and both also abort the file being sent. The answers
        // contain a written-out \n because FrameText escapes the line feed; the abort reason comes
        // without it.
        QTest::newRow("incoming file start") << QList<QByteArray>{ControllerSimulator::frame(4, 3, 0, "abcd")}
                                             << QStringList{"TypeError\\n"} << 0 << QStringList{"TypeError"};
        QTest::newRow("incoming file middle") << QList<QByteArray>{ControllerSimulator::frame(4, 3, 2, "abcd")}
                                              << QStringList{"IndexError\\n"} << 0 << QStringList{"IndexError"};
        QByteArray badSum = ControllerSimulator::frame(4, 3, 0, "abcd");
        // Byte 20 is the low byte of the checksum field, so the payload stays intact and only the
        // sum is wrong.
        badSum[20] = char(badSum.at(20) + 1);
        QTest::newRow("data frame with bad checksum") << QList<QByteArray>{badSum} << QStringList{"ChecksumError\\n"}
                                                      << 0 << QStringList();
        QByteArray badAck = ok;
        // Byte 24 is the first payload byte; "ok" instead of "Ok" puts the sum off by 0x20. Such
        // an acknowledgement is dropped in silence, while a damaged data frame is answered with
        // ChecksumError.
        badAck[24] = 'o';
        QTest::newRow("ack with bad checksum is not answered") << QList<QByteArray>{badAck} << QStringList() << 0
                                                               << QStringList();
        QTest::newRow("Ok wins over ChecksumError") << QList<QByteArray>{ack("ChecksumError\nOk\n")} << QStringList()
                                                    << 1 << QStringList();
        QTest::newRow("ChecksumError resends") << QList<QByteArray>{ack("ChecksumError\n")} << QStringList() << 1
                                               << QStringList();
        QTest::newRow("other text gives up") << QList<QByteArray>{ack("Busy\n")} << QStringList() << 0
                                             << QStringList{"Busy"};
        QTest::newRow("unknown type skipped") << QList<QByteArray>{ControllerSimulator::frame(1, 9, 0, "x") + ok}
                                              << QStringList() << 1 << QStringList();
        // The limit applies to the whole frame: 1048548 + 28 = 1048576 bytes is still accepted.
        // One byte more is dropped with a warning, without an answer and without aborting the
        // file.
        QTest::newRow("largest payload") << QList<QByteArray>{ControllerSimulator::frame(9, 3, 0, QByteArray(1048548, 'a'))}
                                         << QStringList{"TypeError\\n"} << 0 << QStringList{"TypeError"};
        QTest::newRow("one byte too large") << QList<QByteArray>{ControllerSimulator::frame(9, 3, 0, QByteArray(1048549, 'a'))}
                                            << QStringList() << 0 << QStringList();
    }
    void parser()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QStringList, answers);
        QFETCH(int, nextFrames);
        QFETCH(QStringList, aborts);
        // Has to be set before the bytes arrive. It also makes the row fail if the warning is not
        // printed.
        if (QByteArray(QTest::currentDataTag()) == "one byte too large")
            QTest::ignoreMessage(QtWarningMsg, "[FileTransfer::ParsePackage]package size error: 1048577");
        Harness h;
        h.transfer.setTimeOutsEnabled(false);
        QVERIFY(h.transfer.SendFile(MarkDataB, pattern(70000)));
        // Removes frame 0, so what is counted below are reactions to the reads alone. 70000 bytes
        // are two frames, which leaves one more to send.
        h.sent.clear();
        for (const QByteArray &read : reads)
            h.receive(read);
        QStringList sentAcks;
        int dataFrames = 0;
        for (const QByteArray &frame : std::as_const(h.sent)) {
            // Acknowledgements are told from data frames by their type. The two section() calls
            // cut out the text between the quotes after payload=.
            if (FrameText::describeOne(frame).contains(QLatin1String("type=0x80000000")))
                sentAcks << FrameText::describeOne(frame).section(QLatin1String("payload=\""), 1).section(QLatin1Char('"'), 0, 0);
            else
                ++dataFrames;
        }
        QCOMPARE(sentAcks, answers);
        QCOMPARE(dataFrames, nextFrames);
        QCOMPARE(h.aborts, aborts);
    }

    void checksumErrorsThenTimeoutGivesUp()
    {
        Harness h;
        QVERIFY(h.transfer.SendFile(MarkDataB, pattern(100)));
        // Three resends are all a frame gets, whatever causes them. The fourth ChecksumError sends
        // nothing more, and the time-out that follows aborts instead of adding a resend of its
        // own.
        for (int i = 0; i < 4; ++i)
            h.receive(ack("ChecksumError\n"));
        QCOMPARE(h.sent.size(), 4); // once and three resends
        for (const QByteArray &frame : std::as_const(h.sent))
            QCOMPARE(frame, h.sent.first());
        // Nothing was taken: the bar never passed 0.
        QCOMPARE(h.progress, QList<int>{0});
        QTRY_COMPARE(h.aborts, QStringList{QStringLiteral("send timeout")});
        QCOMPARE(h.sent.size(), 4);
        // A late "Ok\n" for the given-up file does not pass it as sent.
        h.receive(ack("Ok\n"));
        QVERIFY(h.finished.isEmpty());
    }

    void silenceResendsThreeTimes()
    {
        Harness h;
        QVERIFY(h.transfer.SendFile(MarkDataA, pattern(10)));
        QTRY_COMPARE(h.aborts.size(), 1);
        QCOMPARE(h.sent.size(), 4);
        // A resend after a time-out starts its own wait: the next "Ok\n" counts.
        Harness again;
        // The longer interval leaves time to answer between the moment the second frame is seen
        // and the moment a third would be due.
        again.transfer.setTimeoutIntervals(150, 1000);
        QVERIFY(again.transfer.SendFile(MarkDataA, pattern(10)));
        QTRY_COMPARE(again.sent.size(), 2);
        again.receive(ack("Ok\n"));
        QCOMPARE(again.finished, QList<uint32_t>{MarkDataA});
    }

    void timeOutsOffWaitsUntilCancelled()
    {
        Harness h;
        h.transfer.setTimeOutsEnabled(false);
        QVERIFY(h.transfer.SendFile(MarkDataA, pattern(200000)));
        // Three times the resend interval of 20 ms, so a timer still running would have added
        // frames by now.
        QTest::qWait(60);
        QCOMPARE(h.sent.size(), 1);
        QVERIFY(h.aborts.isEmpty());
        // 200000 bytes are four frames and only the first has gone out. SendFile returns false and
        // the file under way stays as it is.
        QVERIFY(!h.transfer.SendFile(MarkDataA, pattern(5))); // unsent chunks remain
        h.transfer.cancelTransfer();
        h.receive(ack("Ok\n")); // late, for the cancelled file
        QCOMPARE(h.sent.size(), 1);
        QVERIFY(h.transfer.SendFile(MarkDataA, pattern(5)));
        QVERIFY(FrameText::describeOne(h.sent.last()).contains(QLatin1String("total=5 type=0x0 index=0")));
    }

    // A file cut off by the closed channel is a failure and is told; the
    // next file starts at its first frame.
    void disconnectResets()
    {
        Harness h;
        QVERIFY(h.transfer.SendFile(MarkDataB, pattern(200000)));
        h.receive(ack("Ok\n").left(7)); // half an acknowledgement is dropped too
        h.transfer.onDisconnect();
        QCOMPARE(h.aborts, QStringList{TransferAbort::ConnectionClosed});
        h.transfer.onDisconnect(); // nothing more was on its way
        QCOMPARE(h.aborts.size(), 1);
        // These 24 bytes would complete the acknowledgement if its first 7 had survived the
        // disconnect. They also stand ahead of the complete one fed below, which must still be
        // recognised.
        h.receive(ack("Ok\n").mid(7));
        QCOMPARE(h.sent.size(), 1);
        QVERIFY(h.transfer.SendFile(MarkDataB, pattern(3)));
        QVERIFY(FrameText::describeOne(h.sent.last()).contains(QLatin1String("total=3 type=0x2 index=0")));
        h.receive(ack("Ok\n"));
        QCOMPARE(h.finished, QList<uint32_t>{MarkDataB});
    }

    void abandonTellsOnlyAFileOnItsWay()
    {
        Harness h;
        h.transfer.abandon(TransferAbort::ConnectionClosed);
        QVERIFY(h.aborts.isEmpty());
        QVERIFY(h.transfer.SendFile(MarkDataB, pattern(200000)));
        h.transfer.abandon(TransferAbort::ConnectionClosed);
        QCOMPARE(h.aborts, QStringList{TransferAbort::ConnectionClosed});
        // Giving up clears the sending state as well, so the next SendFile is accepted straight
        // away.
        QVERIFY(!h.transfer.isSending());
        // A finished file is no longer on its way.
        QVERIFY(h.transfer.SendFile(MarkDataB, pattern(5)));
        h.receive(ack("Ok\n"));
        QCOMPARE(h.finished, QList<uint32_t>{MarkDataB});
        h.transfer.abandon(TransferAbort::ConnectionClosed);
        QCOMPARE(h.aborts.size(), 1);
        // Disconnected after it finished: nothing is told either.
        h.transfer.onDisconnect();
        QCOMPARE(h.aborts.size(), 1);
    }

    void newFileWhileLastFrameWaits()
    {
        Harness h;
        h.transfer.setTimeOutsEnabled(false);
        QVERIFY(h.transfer.SendFile(MarkDataB, pattern(10)));
        // Accepted although frame 0 has no answer yet, because a one-frame file has no unsent
        // chunks. The new file takes the place of the old one: the next "Ok\n" finishes
        // PreviewDataB, and MarkDataB is never reported as finished.
        QVERIFY(h.transfer.SendFile(PreviewDataB, pattern(20)));
        QCOMPARE(h.sent.size(), 2);
        h.receive(ack("Ok\n"));
        QCOMPARE(h.finished, QList<uint32_t>{PreviewDataB});
        h.receive(ack("Ok\n")); // nothing is waiting any more
        QCOMPARE(h.finished.size(), 1);
    }

    void emptyFileIsRefused()
    {
        Harness h;
        QTest::ignoreMessage(QtWarningMsg, "[FileTransfer::SendFile]Empty file refused");
        // The refusal leaves no state behind, so the one-byte file below goes through.
        QVERIFY(!h.transfer.SendFile(MarkDataB, QByteArray()));
        QVERIFY(h.sent.isEmpty());
        QVERIFY(h.transfer.SendFile(MarkDataB, pattern(1)));
    }

    void readTimeoutOnlyAbortsAWaitingFile()
    {
        Harness h;
        QVERIFY(h.transfer.SendFile(MarkDataB, pattern(10)));
        h.receive(ack("Ok\n"));
        QCOMPARE(h.finished.size(), 1);
        QTest::qWait(260); // read time-out of the harness is 200 ms
        QVERIFY(h.aborts.isEmpty());

        Harness waiting;
        // The read time-out is now far shorter than the resend interval, so it is the one that
        // ends this transfer.
        waiting.transfer.setTimeoutIntervals(1000, 30);
        QVERIFY(waiting.transfer.SendFile(MarkDataB, pattern(100000)));
        waiting.receive(ack("Ok\n").left(5)); // bytes arrive, then nothing
        QTRY_COMPARE(waiting.aborts, QStringList{QStringLiteral("read timeout")});
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included below it; without that its
// meta-object is missing at link time.
VELTRANE_TEST(TestFileTransfer)
#include "tst_FileTransfer.moc"
