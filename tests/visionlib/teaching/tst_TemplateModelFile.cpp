/*
 * Exercises the text format of model files from both ends: toText() and write() produce it,
 * parse() and read() take it back, and pictures travel inside as Base64 of a PNG. The helpers at
 * the top build known pictures, parameters and broken texts, which the data-driven cases feed
 * through one check per group. The cases hold parse() and read() to different rules: parse()
 * returns what it could make out and reports a problem on the side, while read() refuses the whole
 * file and leaves the caller's model alone. The save cases begin with a good file on disk, make a
 * later save fail, and compare the folder with what it held before.
 */
#include "teaching/TemplateModelFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TestWait.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include "DiskFaults.h"
#include "TestRegistry.h"

#include <cerrno>
#include <optional>

// Lets MatchParams sit in a test data column and be fetched by QFETCH. The macro specialises a Qt
// template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(MatchParams)

using namespace TemplateModelFile;

namespace {

// A 3-channel picture with distinct pixels, so a wrong crop or a lost
// channel shows in the comparison.
cv::Mat colourPicture(int rows = 80, int cols = 160)
{
    // Red, green and blue each carry something else: blue holds x, green y and red x ^ y. Sides up
    // to 256 keep the (x, y) pairs unique, as a uchar does not wrap before that.
    cv::Mat picture(rows, cols, CV_8UC3);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            picture.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x), uchar(y), uchar(x ^ y));
    return picture;
}

// Compares exactly, which is fair because PNG is lossless.
bool samePicture(const cv::Mat &a, const cv::Mat &b)
{
    // The order matters: cv::norm throws when sizes or types differ, so both are compared first
    // and && stops there. NORM_INF is the largest difference in any channel, so 0 means identical
    // pixels.
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

// MatchMethod is not set here. The refused-file row that replaces "MatchMethod=0" counts on the
// default being written as 0.
MatchParams exampleParams()
{
    MatchParams params;
    params.MatchNumber = 20;
    // Held as a fraction but written as a percentage: 0.85 becomes the line MatchScore=85.
    params.MatchScore = 0.85;
    params.IOUThreshold = 0.2;
    params.maxDefectRatio = 0.05;
    params.Channel = 0;
    params.ThresholdValue = 128;
    params.GraySymbol = true;
    return params;
}

RoiInfo exampleRoi()
{
    // The half pixel in x makes rounding visible. The rounded region, x 11 to 111 and y 20 to 70,
    // still lies inside the default picture of 160 x 80, so nothing is clipped.
    return RoiInfo{0, QRectF(10.5, 20, 100, 50)};
}

// Gives the same kind of bytes a Data line carries before Base64. The returned array copies them,
// since the vector is gone when the function ends.
QByteArray pngBytes(const cv::Mat &picture)
{
    std::vector<uchar> bytes;
    cv::imencode(".png", picture, bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

// A model file's text with one source section around the given Data lines.
QByteArray fileWithSource(const QByteArray &sizeLine, const QByteArray &dataLines)
{
    // MatchNumber=7 stands before the picture and Type=1 after it. decodesImageData() checks both,
    // so a picture that fails to decode must not take the rest of the file with it.
    return "[Parameters]\nMatchNumber=7\n[SourceImage]\nFormat=PNG\n" + sizeLine + "\n" + dataLines
           + "\n\n[ROI]\nType=1\n";
}

} // namespace

class TestTemplateModelFile : public QObject
{
    Q_OBJECT

private slots:
    // Pins the written text itself. A round trip alone would not notice a key renamed in the
    // writer and the reader together, which would leave existing files unreadable.
    void writesTheKnownLayout()
    {
        const QByteArray text = toText(exampleParams(), exampleRoi(), colourPicture());
        // Splitting into lines makes the check match whole lines: "X=10.5" would not be satisfied
        // by a longer line that merely contains it. A missing line is named in the failure
        // message.
        const QList<QByteArray> lines = text.split('\n');
        for (const char *line : {"MatchScore=85", "IOUThreshold=0.2", "maxDefectRatio=0.05", "GraySymbol=1",
                                 "Type=0", "X=10.5", "Width=100", "ThresholdValue=128", "Format=PNG"})
            QVERIFY2(lines.contains(line), line);
        // Headers follow their previous section directly, except after an image.
        QVERIFY(text.contains("GraySymbol=1\n[ROI]\n"));
        // The header follows the region directly, whereas a blank line stands before
        // [TemplateImage], because picture data runs until a blank line.
        QVERIFY(text.contains("Height=50\n[SourceImage]\n"));
        QVERIFY(text.contains("\n\n[TemplateImage]\n"));
        // The last picture is closed by a blank line too, so both image sections end alike.
        QVERIFY(text.endsWith("\n\n"));
        // Checks Qt's own number formatting, with an exponent of at least two digits, and not the
        // writer.
        QCOMPARE(QByteArray::number(1e-5, 'g', 6), QByteArray("1e-05"));
    }

    void readsBackWhatItWrote()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("model.zpr");
        MatchParams params = exampleParams();
        // These four values differ from exampleParams(), so the round trip covers a second set of
        // values, including a flag that is off.
        params.MatchMethod = 1;
        params.Channel = 4;
        params.ThresholdValue = 77;
        params.GraySymbol = false;
        const cv::Mat source = colourPicture();
        QCOMPARE(write(path, params, exampleRoi(), source), WriteStatus::Written);

        TemplateModel model;
        // The second argument supplies values for keys the file lacks. Defaults are passed here,
        // so a key lost on the way would come back as a default and not as the saved value.
        QVERIFY(read(path, MatchParams(), &model));
        QCOMPARE(model.params, params);
        QCOMPARE(model.roiType, 0);
        QCOMPARE(model.roiRect, QRectF(10.5, 20, 100, 50));
        QVERIFY(samePicture(model.sourceImage, source));
        // 10.5 rounds away from zero to 11.
        QVERIFY(samePicture(model.templateImage, source(cv::Rect(11, 20, 100, 50))));

        // What a load restores is enough to save again without a training.
        const QString again = dir.filePath("again.zpr");
        // Feeds only restored values into the second save. Any loss in the score percentage, the
        // half-pixel region or the picture would then show as a difference between the two files.
        QCOMPARE(write(again, model.params, RoiInfo{model.roiType, model.roiRect}, model.sourceImage),
                 WriteStatus::Written);
        QFile first(path), second(again);
        QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        // Compares bytes rather than models, so line order and number formatting must be
        // repeatable as well.
        QCOMPARE(second.readAll(), first.readAll());
    }

    void keepsChannelsAndDepth_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("gray") << CV_8UC1;
        QTest::newRow("BGRA") << CV_8UC4;
        QTest::newRow("16-bit gray") << CV_16UC1;
    }
    void keepsChannelsAndDepth()
    {
        // Goes through toText() and parse() without a file. samePicture() also compares the type,
        // so a 16-bit picture that came back as 8-bit fails, even though its values here, all
        // below 255, would fit into 8 bits.
        QFETCH(int, type);
        cv::Mat picture(30, 40, type);
        cv::randu(picture, 0, 255);
        const TemplateModel model = parse(toText(MatchParams(), RoiInfo{0, QRectF(0, 0, 10, 10)}, picture),
                                          MatchParams());
        QVERIFY(samePicture(model.sourceImage, picture));
    }

    void decodesImageData_data()
    {
        using Kind = ReadProblem::Kind;
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("hasImage");
        QTest::addColumn<int>("problem");
        const QByteArray png = pngBytes(colourPicture(8, 8));
        const QByteArray data = png.toBase64();
        // The Size line counts the PNG's bytes, not the characters of its Base64 text, which is a
        // third longer.
        const QByteArray size = "Size=" + QByteArray::number(png.size());
        const int half = int(data.size() / 2);
        QByteArray unpadded = data;
        while (unpadded.endsWith('='))
            unpadded.chop(1);
        // Guards the "unpadded" row. Base64 pads only when the byte count is not a multiple of 3;
        // without padding to strip, that row would merely repeat "one line".
        QVERIFY(unpadded.size() < data.size());

        QTest::newRow("one line") << fileWithSource(size, "Data=" + data) << true << int(Kind::None);
        QTest::newRow("split over lines")
            << fileWithSource(size, "Data=" + data.left(half) + "\n" + data.mid(half)) << true << int(Kind::None);
        QTest::newRow("unpadded") << fileWithSource(size, "Data=" + unpadded) << true << int(Kind::None);
        // The replacement covers the whole text, so headers, numbers, data and the closing blank
        // line all end in CRLF.
        QTest::newRow("CRLF line ends") << fileWithSource(size, "Data=" + data).replace("\n", "\r\n") << true
                                        << int(Kind::None);
        // A Size of 0 or below marks a picture that was not saved.
        QTest::newRow("size 0 ignores the data")
            << fileWithSource("Size=0", "Data=" + data) << false << int(Kind::None);
        QTest::newRow("negative size") << fileWithSource("Size=-3", "Data=" + data) << false << int(Kind::None);
        QTest::newRow("no size line") << fileWithSource("Format=PNG", "Data=" + data) << false << int(Kind::None);
        QTest::newRow("size that is no number")
            << fileWithSource("Size=many", "Data=" + data) << false << int(Kind::BadNumber);
        QTest::newRow("size other than the data")
            << fileWithSource("Size=1", "Data=" + data) << false << int(Kind::IncompletePicture);
        // The @ sign is outside the Base64 alphabet, so this fails in the text decoding, before
        // there are any picture bytes to look at.
        QTest::newRow("not Base64") << fileWithSource(size, "Data=@@@@not base64") << false << int(Kind::BadPicture);
        const QByteArray hello("hello");
        // The five bytes of "hello" agree with Size=5, so the length check cannot be what refuses
        // this row: the bytes simply are no picture.
        QTest::newRow("Base64 of text") << fileWithSource("Size=5", "Data=" + hello.toBase64()) << false
                                        << int(Kind::BadPicture);
        // 80 Base64 characters hold 60 bytes, fewer than Size states. The next row stores those
        // same 60 bytes under Size=60, so the lengths agree and the fault moves from an incomplete
        // picture to a bad one.
        QTest::newRow("cut in the data") << fileWithSource(size, "Data=" + data.left(80)) << false
                                         << int(Kind::IncompletePicture);
        QTest::newRow("PNG cut short, size to match")
            << fileWithSource("Size=60", "Data=" + png.left(60).toBase64()) << false << int(Kind::BadPicture);
        QTest::newRow("empty data") << fileWithSource(size, "Data=") << false << int(Kind::IncompletePicture);
    }
    void decodesImageData()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, hasImage);
        QFETCH(int, problem);
        ReadProblem found;
        // parse() still returns a model when it reports a problem, which is why the parameters and
        // the region can be checked below for the broken rows too.
        const TemplateModel model = parse(text, MatchParams(), &found);
        QCOMPARE(int(found.kind), problem);
        // None has no key to name, and the key of a bad number is left unchecked here. The
        // remaining problems concern the picture and name its section.
        if (problem != int(ReadProblem::Kind::None) && problem != int(ReadProblem::Kind::BadNumber))
            QCOMPARE(found.key, QStringLiteral("SourceImage"));
        QCOMPARE(!model.sourceImage.empty(), hasImage);
        if (hasImage)
            QVERIFY(samePicture(model.sourceImage, colourPicture(8, 8)));
        // The data ends at the blank line: later sections are still read.
        QCOMPARE(model.params.MatchNumber, 7);
        QCOMPARE(model.roiType, 1);
        QVERIFY(model.templateImage.empty());
    }

    // A file is loaded whole or refused with what is wrong with it; the
    // caller's model stays as it was.
    void refusedFiles_data()
    {
        using Kind = ReadProblem::Kind;
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("key");

        // The loop fills all of the uninitialised array. A fixed seed gives the same bytes on each
        // run, so a failure can be repeated.
        QByteArray garbage(2000, Qt::Uninitialized);
        quint32 seed = 2000;
        // The sum wraps at 32 bits, and the top byte is taken because the low bits of such a
        // generator repeat quickly. The first step gives 3712279497, whose top byte is 221.
        for (char &byte : garbage)
            byte = char((seed = seed * 1103515245u + 12345u) >> 24);
        QTest::newRow("2000 bytes of garbage") << garbage << int(Kind::NotAModel) << QString();
        QTest::newRow("empty file") << QByteArray() << int(Kind::Empty) << QString();
        // Line ends and spaces alone count as empty, the same as a file of no bytes, and not as a
        // foreign format.
        QTest::newRow("blank lines") << QByteArray("\n\r\n  \n") << int(Kind::Empty) << QString();
        QTest::newRow("another kind of INI file")
            << QByteArray("[General]\nX=1\n") << int(Kind::NotAModel) << QString();

        // A valid header claiming 60000 × 60000 pixels with a few bytes
        // behind it: refused before anything is allocated for it.
        QByteArray claim("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // Lengths are passed explicitly because the literals contain zero bytes, at which a plain
        // string constructor would stop. 0xea60 is 60000; at three bytes a pixel the picture would
        // need 10.8 GB. The sizes add up to 16 + 13 + 40 = 69 bytes.
        claim += QByteArray("\0\0\xea\x60\0\0\xea\x60\x08\x02\0\0\0", 13) + QByteArray(40, '\0');
        QTest::newRow("picture header of 60000 x 60000")
            << fileWithSource("Size=" + QByteArray::number(claim.size()), "Data=" + claim.toBase64())
            << int(Kind::PictureTooLarge) << QStringLiteral("SourceImage");
        // Within the pixel limit, but more than 69 bytes can inflate to.
        QByteArray small = claim;
        // PNG stores the width big-endian in bytes 16 to 19 and the height in 20 to 23. The upper
        // two bytes of both are already 0, so 0x0bb8 in the lower two gives 3000. That asks for 27
        // million bytes, while deflate expands about 1032 to 1 at best, roughly 71000 bytes from
        // 69.
        small[18] = '\x0b';
        small[19] = '\xb8'; // 3000 wide
        small[22] = '\x0b';
        small[23] = '\xb8'; // 3000 high
        QTest::newRow("3000 x 3000 in 69 bytes")
            << fileWithSource("Size=" + QByteArray::number(small.size()), "Data=" + small.toBase64())
            << int(Kind::PictureTooLarge) << QStringLiteral("SourceImage");

        // The rows below each spoil one place of this valid file. If the writer changed a
        // spelling, the replacement would find nothing, the file would load, and the row would
        // fail.
        const QByteArray whole = toText(exampleParams(), exampleRoi(), colourPicture());
        // The template picture comes last and ends in two newlines, so dropping 40 characters
        // takes 38 from its data. The source picture before it stays complete.
        QTest::newRow("cut in the template picture")
            << whole.left(whole.size() - 40) << int(Kind::IncompletePicture) << QStringLiteral("TemplateImage");
        QByteArray score = whole;
        score.replace("MatchScore=85", "MatchScore=eighty");
        QTest::newRow("score that is no number") << score << int(Kind::BadNumber) << QStringLiteral("MatchScore");
        QByteArray channel = whole;
        channel.replace("Channel=0", "Channel=9");
        QTest::newRow("channel beyond the six") << channel << int(Kind::OutOfRange) << QStringLiteral("Channel");
        QByteArray ratio = whole;
        // "inf" can be parsed as a floating-point number, so a successful conversion is not
        // enough: it is refused as a bad number, not as one out of range.
        ratio.replace("IOUThreshold=0.2", "IOUThreshold=inf");
        QTest::newRow("ratio that is not finite") << ratio << int(Kind::BadNumber) << QStringLiteral("IOUThreshold");
        QByteArray width = whole;
        width.replace("Width=100", "Width=-100");
        QTest::newRow("negative region") << width << int(Kind::OutOfRange) << QStringLiteral("Width");
        QByteArray type = whole;
        type.replace("Type=0", "Type=7");
        QTest::newRow("unknown region type") << type << int(Kind::OutOfRange) << QStringLiteral("Type");
        QByteArray method = whole;
        method.replace("MatchMethod=0", "MatchMethod=1.5");
        QTest::newRow("method that is no whole number")
            << method << int(Kind::BadNumber) << QStringLiteral("MatchMethod");
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, problem);
        QFETCH(QString, key);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.zpr");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the buffered bytes; without it read() could open the path and find less
        // than the row's content.
        file.close();

        TemplateModel model;
        // Any recognisable value would do. If read() filled the model while parsing and only then
        // found the problem, 42 would be gone.
        model.roiType = 42; // what the caller held
        ReadProblem found;
        QVERIFY(!read(path, MatchParams(), &model, &found));
        QCOMPARE(int(found.kind), problem);
        QCOMPARE(found.key, key);
        QCOMPARE(model.roiType, 42);
        // This problem also carries two amounts, and both must be filled in.
        if (found.kind == ReadProblem::Kind::PictureTooLarge)
            QVERIFY(found.expected > 0 && found.actual > 0);
    }

    // These texts go to parse(), which takes what it can; a bad score or an infinite ratio makes
    // read() refuse the file. An absent region shows as a null rectangle and type -1.
    void readsParametersTolerantly_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<MatchParams>("expected");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<int>("roiType");

        const MatchParams current;   // what missing keys keep
        MatchParams parsed = current;
        // MatchScore=50 is a percentage and becomes 0.5; 99.9 is cut to 99, not rounded to 100.
        parsed.MatchScore = 0.5;
        parsed.ThresholdValue = 99;
        parsed.GraySymbol = false;
        QTest::newRow("truncated threshold, gray off, score percentage")
            << QByteArray("[Parameters]\nMatchScore=50\nThresholdValue=99.9\nGraySymbol=0\n") << parsed
            << QRectF() << -1;

        // A key that is present but unusable gives 0, whereas a missing key keeps the current
        // value.
        MatchParams zeroed = current;
        zeroed.MatchNumber = 0;
        zeroed.IOUThreshold = 0;
        zeroed.maxDefectRatio = 0;
        QTest::newRow("numbers that do not parse or are not finite read as 0")
            << QByteArray("[Parameters]\nMatchNumber=lots\nIOUThreshold=nan\nmaxDefectRatio=inf\n") << zeroed
            << QRectF() << -1;

        MatchParams huge = current;
        // The two keys treat excess differently: the threshold 1e300 is held at the largest int,
        // while a MatchNumber too big for an int reads as 0.
        huge.ThresholdValue = std::numeric_limits<int>::max();
        huge.MatchNumber = 0;
        QTest::newRow("out-of-range numbers stay in range")
            << QByteArray("[Parameters]\nThresholdValue=1e300\nMatchNumber=99999999999999\n") << huge << QRectF()
            << -1;

        // All values here must be ignored: a section in the wrong case, a key in the wrong case,
        // an unknown key, and X=4, which belongs to [Other] and must not reach the region.
        QTest::newRow("keys and sections are case-sensitive, unknown ones skipped")
            << QByteArray("[parameters]\nMatchScore=10\n[Parameters]\nmatchscore=10\nColour=3\n[Other]\nX=4\n")
            << current << QRectF() << -1;

        // "Width=6=7" gives 6, as the value ends at the second equals sign, and a line without one
        // is passed over. The result is x 1, y 2, width 6, height 5.
        QTest::newRow("region in any key order, spaces trimmed, extra = dropped")
            << QByteArray("[ROI]\n  Height = 5 \nWidth=6=7\nY=2\nX=1\nType=2\nlonely line\n") << current
            << QRectF(1, 2, 6, 5) << 2;

        QTest::newRow("empty file") << QByteArray() << current << QRectF() << -1;
        // The length 32 is given because the text begins with a zero byte. The picture section has
        // no Size line, so its stray data is not decoded.
        QTest::newRow("binary noise") << QByteArray("\0\xff[\n=\n]\n==\n[SourceImage]\nData=\xfe\xfe", 32)
                                      << current << QRectF() << -1;
    }
    void readsParametersTolerantly()
    {
        QFETCH(QByteArray, text);
        QFETCH(MatchParams, expected);
        QFETCH(QRectF, rect);
        QFETCH(int, roiType);
        const TemplateModel model = parse(text, MatchParams());
        QCOMPARE(model.params, expected);
        QCOMPARE(model.roiRect, rect);
        QCOMPARE(model.roiType, roiType);
        QVERIFY(model.sourceImage.empty());
    }

    void refusesPicturesThatClaimTooMuch()
    {
        // A valid PNG header claiming 100000 × 100000 pixels, nothing behind it.
        QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // 0x000186a0 is 100000, so the header claims ten thousand million pixels in a total of 29
        // bytes.
        png += QByteArray("\0\x01\x86\xa0\0\x01\x86\xa0\x08\x02\0\0\0", 13);
        QVERIFY(decodePng(png).empty());
        // Sides whose product passes what a 64-bit number holds.
        QByteArray widest("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        // The sides are 3579326044 and 3746608726. Their product, about 1.34e19, exceeds the
        // signed 64-bit maximum of about 9.22e18 and would turn negative if it wrapped, slipping
        // under any upper limit.
        widest += QByteArray("\xd5\x58\x2e\x5c\xdf\x50\xb6\x56\x08\x02\0\0\0", 13);
        QVERIFY(decodePng(widest).empty());
        // 24 bytes reach just to the end of where the height would stand, but there is no PNG
        // signature in front.
        QVERIFY(decodePng(QByteArray(24, '\0')).empty());
        QVERIFY(decodePng(QByteArray()).empty());
    }

    void addsTheExtension_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("bare name") << "/a/x" << "/a/x.zpr";
        // The comparison respects case, so .ZPR does not count as the extension and .zpr is added
        // behind it.
        QTest::newRow("capital extension") << "/a/x.ZPR" << "/a/x.ZPR.zpr";
        QTest::newRow("already there") << "/a/x.zpr" << "/a/x.zpr";
    }
    void addsTheExtension()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(withModelExtension(chosen), written);
    }

    void cropsTheTemplate_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QRect>("expected");   // empty: no template
        // Rounding half to even, as cvRound does, would give x 2, width 10 and height 4 in place
        // of 3, 11 and 5.
        QTest::newRow("inside, half rounds away from zero") << QRectF(2.5, 3.4, 10.5, 4.5) << QRect(3, 3, 11, 5);
        // 0.9 becomes 0 although it would round to 1. Moving the origin to 0 does not shorten the
        // region: -7 with height 5 still gives five rows.
        QTest::newRow("origin below 1 becomes 0") << QRectF(0.9, -7, 5, 5) << QRect(0, 0, 5, 5);
        // The picture is 160 x 80, so 10 columns and 10 rows remain from (150, 70).
        QTest::newRow("clipped at the far edges") << QRectF(150, 70, 40, 40) << QRect(150, 70, 10, 10);
        QTest::newRow("wholly outside") << QRectF(170, 10, 5, 5) << QRect();
        // A width of 0.4 rounds to 0, which counts as no region although the origin lies inside.
        QTest::newRow("no width") << QRectF(10, 10, 0.4, 5) << QRect();
    }
    void cropsTheTemplate()
    {
        QFETCH(QRectF, rect);
        QFETCH(QRect, expected);
        const cv::Mat picture = colourPicture();
        const cv::Mat crop = cropTemplate(picture, rect);
        if (expected.isEmpty()) {
            QVERIFY(crop.empty());
            return;
        }
        QVERIFY(samePicture(crop, picture(cv::Rect(expected.x(), expected.y(), expected.width(), expected.height()))));
    }

    // Every way a save can fail leaves the file that was there, whole, and
    // no stray file beside it; the writer names the cause.
    void failedWritesLeaveTheOldFile_data()
    {
        QTest::addColumn<QString>("target"); // relative to the folder
        QTest::addColumn<int>("fault");      // errno for the writer, 0 none
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("cause");
        // Encoding fails before the writer is involved, so the result names no cause. In the other
        // rows the writer itself reports one.
        QTest::newRow("picture that will not encode")
            << "model.zpr" << 0 << int(WriteStatus::EncodeFailed) << int(FileWriter::Cause::None);
        QTest::newRow("full disk") << "model.zpr" << ENOSPC << int(WriteStatus::WriteFailed)
                                   << int(FileWriter::Cause::DiskFull);
        // stopHere takes the place of an errno and ends the save at the point where the new
        // content has not yet replaced the old.
        QTest::newRow("killed before the rename") << "model.zpr" << int(FileWriter::stopHere)
                                                  << int(WriteStatus::WriteFailed) << int(FileWriter::Cause::Interrupted);
        // The parent of the target is the model file from the first save, so no folder exists to
        // write into.
        QTest::newRow("folder that is a file") << "model.zpr/inner.zpr" << 0 << int(WriteStatus::WriteFailed)
                                               << int(FileWriter::Cause::MissingFolder);
    }
    void failedWritesLeaveTheOldFile()
    {
        QFETCH(QString, target);
        QFETCH(int, fault);
        QFETCH(int, status);
        QFETCH(int, cause);
        QTemporaryDir dir;
        const QString path = dir.filePath("model.zpr");
        // Puts a good file in place first; the failing save then has something to destroy.
        QCOMPARE(write(path, exampleParams(), exampleRoi(), colourPicture()), WriteStatus::Written);
        const QByteArray before = DiskFaults::readAll(path);

        // The size differs from the first picture, so a save that went through after all would
        // change the bytes compared below.
        cv::Mat picture = colourPicture(60, 90);
        if (status == int(WriteStatus::EncodeFailed))
            picture = cv::Mat(10, 10, CV_32FC2, cv::Scalar(1, 2)); // PNG has no such pixels
        FileWriter::Result result;
        {
            // The optional stays empty for fault 0. The inner scope destroys the injected fault as
            // soon as the save returns, before the folder is inspected.
            std::optional<DiskFaults::WriterFault> injected;
            if (fault != 0)
                injected.emplace(fault, QStringLiteral("model.zpr"));
            QCOMPARE(int(write(dir.filePath(target), exampleParams(), exampleRoi(), picture, &result)), status);
        }
        QCOMPARE(int(result.cause()), cause);
        if (cause != int(FileWriter::Cause::None))
            QVERIFY(!result.message().isEmpty());
        QCOMPARE(DiskFaults::readAll(path), before);
        // Hidden files are listed as well, so a leftover temporary file whose name begins with a
        // dot would also be found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"model.zpr"});
    }

    // On a disk that is really full, as the operator meets it.
    void fullDiskLeavesNoEmptyFile()
    {
        QTemporaryDir dir;
        // The disk lies inside the temporary folder and is declared after it, so it is destroyed
        // first.
        DiskFaults::SmallDisk disk(dir.filePath("disk"), 256);
        if (!disk.isMounted())
            QSKIP("a memory disk cannot be mounted here");
        const QString path = disk.path() + QStringLiteral("/model.zpr");
        QCOMPARE(write(path, exampleParams(), exampleRoi(), colourPicture()), WriteStatus::Written);
        const QByteArray before = DiskFaults::readAll(path);
        disk.fill();
        FileWriter::Result result;
        // The larger picture makes the new content differ from the old, so equal bytes afterwards
        // prove that the old file stayed.
        QCOMPARE(write(path, exampleParams(), exampleRoi(), colourPicture(120, 200), &result), WriteStatus::WriteFailed);
        QCOMPARE(result.cause(), FileWriter::Cause::DiskFull);
        QCOMPARE(DiskFaults::readAll(path), before);
        const QString fresh = disk.path() + QStringLiteral("/fresh.zpr");
        // Here no earlier file exists. A failed save must then leave nothing at all, as an empty
        // file would look like a saved model.
        QCOMPARE(write(fresh, exampleParams(), exampleRoi(), colourPicture(), &result), WriteStatus::WriteFailed);
        QVERIFY(!QFile::exists(fresh));
        disk.drain();
    }

    void missingFileIsNotRead()
    {
        TemplateModel model;
        ReadProblem found;
        // A file that cannot be opened is Unreadable, kept apart from Empty, and has to come with
        // a detail text.
        QVERIFY(!read(QStringLiteral("/nonexistent/model.zpr"), MatchParams(), &model, &found));
        QCOMPARE(found.kind, ReadProblem::Kind::Unreadable);
        QVERIFY(!found.detail.isEmpty());
    }
};

VELTRANE_TEST(TestTemplateModelFile)
#include "tst_TemplateModelFile.moc"
