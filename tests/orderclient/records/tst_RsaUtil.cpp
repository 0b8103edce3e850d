/*
 * Tests RSAUtil::encryptByPublicKey, which takes the modulus and exponent as hex text and returns
 * raw cipher bytes. Round trips use the key of the shared test server, which must be started first
 * and which decrypts the result for comparison. Other cases generate short OpenSSL keys on the
 * spot, or pass unusable key text and expect an empty result plus a warning.
 */
#include "clientCore/RSAUtil.h"

#include "OrderTestServer.h"

#include "TestWait.h"

#include "TestRegistry.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace {
QByteArray paramHex(EVP_PKEY *key, const char *name)
{
    // Starting from null makes OpenSSL allocate the number, so it is released here; the hex string
    // is copied into the QByteArray before its own buffer is freed.
    BIGNUM *bn = nullptr;
    EVP_PKEY_get_bn_param(key, name, &bn);
    char *hex = BN_bn2hex(bn);
    const QByteArray text(hex);
    OPENSSL_free(hex);
    BN_free(bn);
    return text;
}
} // namespace

class TestRsaUtil : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before the other tests and skips them if it fails.
    void initTestCase() { QVERIFY(m_server.start()); }

    void blocksPerChunk_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("blocks");
        // Expected blocks are the byte count divided by 117, rounded up: 200 bytes split into 117
        // and 83, giving 2.
        QTest::newRow("5 bytes") << 5 << 1;
        QTest::newRow("117 bytes") << 117 << 1;
        QTest::newRow("118 bytes") << 118 << 2;
        QTest::newRow("200 bytes") << 200 << 2;
        QTest::newRow("empty") << 0 << 0;
    }

    void blocksPerChunk()
    {
        QFETCH(int, bytes);
        QFETCH(int, blocks);
        QByteArray plain(bytes, '\0');
        // Since 117 is not a multiple of 26, the second chunk starts at 'n' instead of 'a', so
        // swapped or repeated chunks would show after decryption.
        for (int i = 0; i < bytes; ++i)
            plain[i] = char('a' + i % 26);
        const QByteArray cipher = RSAUtil::encryptByPublicKey(plain, m_server.modulusHex().toLatin1(),
                                                              m_server.exponentHex().toLatin1());
        // Each block is 256 bytes, the size of the server key's modulus, however short its chunk
        // is.
        QCOMPARE(cipher.size(), blocks * 256);
        if (bytes > 0)
            QCOMPARE(m_server.decryptHex(QString::fromLatin1(cipher.toHex())), plain);
    }

    void smallKeyAndLowerCaseHex()
    {
        // A 1024-bit key gives 128-byte blocks; hex digits in either case work.
        EVP_PKEY *key = EVP_RSA_gen(1024);
        QVERIFY(key);
        const QByteArray n = paramHex(key, OSSL_PKEY_PARAM_RSA_N).toLower();
        const QByteArray e = paramHex(key, OSSL_PKEY_PARAM_RSA_E);
        const QByteArray first = RSAUtil::encryptByPublicKey("hello", n, e);
        const QByteArray second = RSAUtil::encryptByPublicKey("hello", n, e);
        // Both hex strings are independent copies, so the key is no longer needed.
        EVP_PKEY_free(key);
        QCOMPARE(first.size(), 128);
        QCOMPARE(second.size(), 128);
        QVERIFY2(first != second, "PKCS #1 v1.5 padding is randomised");
    }

    void chineseIsMeasuredAsUtf8()
    {
        // Counted as 40 characters this would fit one chunk; at 3 bytes each it does not.
        const QByteArray plain = QStringLiteral("中").repeated(40).toUtf8(); // 120 bytes: two chunks
        const QByteArray cipher = RSAUtil::encryptByPublicKey(plain, m_server.modulusHex().toLatin1(),
                                                              m_server.exponentHex().toLatin1());
        QCOMPARE(cipher.size(), 2 * 256);
        QCOMPARE(m_server.decryptHex(QString::fromLatin1(cipher.toHex())), plain);
    }

    void unusableKeys_data()
    {
        QTest::addColumn<QByteArray>("modulus");
        QTest::addColumn<QByteArray>("exponent");
        QTest::addColumn<QByteArray>("warning");
        QTest::newRow("modulus without hex digits") << QByteArray("zz") << QByteArray("10001")
                                                    << QByteArray("Invalid Modulus");
        // The modulus is valid hex here, so the warning has to come from the exponent.
        QTest::newRow("empty exponent") << QByteArray("C0FFEE") << QByteArray("") << QByteArray("Invalid Exponent");
    }

    void unusableKeys()
    {
        QFETCH(QByteArray, modulus);
        QFETCH(QByteArray, exponent);
        QFETCH(QByteArray, warning);
        // Must be registered before the call; the test also fails if the expected warning never
        // appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("RSA Create Key Error:.*")
                                                              + QString::fromLatin1(warning)));
        QVERIFY(RSAUtil::encryptByPublicKey("abc", modulus, exponent).isEmpty());
    }

    // A 512-bit key has 64-byte blocks, and the padding takes at least 11, leaving 53 for data.
    void chunkTooLongForKey()
    {
        // 117 bytes do not fit a 512-bit key's PKCS #1 v1.5 capacity.
        EVP_PKEY *key = EVP_RSA_gen(512);
        QVERIFY(key);
        const QByteArray n = paramHex(key, OSSL_PKEY_PARAM_RSA_N);
        const QByteArray e = paramHex(key, OSSL_PKEY_PARAM_RSA_E);
        EVP_PKEY_free(key);
        // The optional group accepts either wording of the failure.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("RSA Encrypt (Size Check )?Failed")));
        QVERIFY(RSAUtil::encryptByPublicKey(QByteArray(117, 'x'), n, e).isEmpty());
    }

private:
    OrderTestServer m_server;
};

VELTRANE_TEST(TestRsaUtil)
#include "tst_RsaUtil.moc"
