/*
 * Encrypts data of arbitrary length with RSA by cutting it into chunks and joining the encrypted
 * blocks. The encrypting method builds a key from the hexadecimal texts, uses it for each chunk
 * and frees it before returning. Failures are signalled by a null key or an empty array, never by
 * partial output.
 */
#include "RSAUtil.h"

#include <QtDebug>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <cstdio>

namespace {
// The service splits at 117 bytes, the PKCS #1 v1.5 capacity of a 1024-bit
// key, whatever the key size; it has to be the same here.
constexpr int ChunkSize = 117;
} // namespace

// Each step runs only if the ones before it succeeded, and the first failure leaves its text in
// `failure`. All paths then meet at one cleanup block.
EVP_PKEY *RSAUtil::createPKeyFromHex(const QByteArray &modulusHex, const QByteArray &exponentHex)
{
    OSSL_PARAM_BLD *builder = OSSL_PARAM_BLD_new();
    BIGNUM *n = nullptr;
    BIGNUM *e = nullptr;
    OSSL_PARAM *params = nullptr;
    EVP_PKEY_CTX *ctx = nullptr;
    EVP_PKEY *key = nullptr;
    const char *failure = nullptr;

    if (!builder)
        failure = "Create params failed";
    else if (BN_hex2bn(&n, modulusHex.constData()) <= 0)
        failure = "Invalid Modulus";
    else if (BN_hex2bn(&e, exponentHex.constData()) <= 0)
        failure = "Invalid Exponent";
    else if (!OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_N, n))
        failure = "Build param n failed";
    else if (!OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_E, e))
        failure = "Build param e failed";
    else if (!(params = OSSL_PARAM_BLD_to_param(builder)))
        failure = "Create params failed";
    else if (!(ctx = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr)))
        failure = "Create ctx failed";
    else if (EVP_PKEY_fromdata_init(ctx) < 1)
        failure = "Init fromdata failed";
    else if (EVP_PKEY_fromdata(ctx, &key, EVP_PKEY_PUBLIC_KEY, params) < 1) {
        failure = "Key generation failed";
        // Reset so that the common return below hands out null after a failure.
        key = nullptr;
    }

    if (failure) {
        qWarning() << "RSA Create Key Error:" << failure;
        ERR_print_errors_fp(stderr);
    }
    // Every pointer here starts as null or holds its object, and these OpenSSL functions ignore
    // null, so the cleanup suits any point of failure. The numbers are freed only now because the
    // builder refers to them until the parameters are made.
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(builder);
    BN_free(n);
    BN_free(e);
    EVP_PKEY_CTX_free(ctx);
    return key;
}

QByteArray RSAUtil::encryptByPublicKey(const QByteArray &data, const QByteArray &modulusHex,
                                       const QByteArray &exponentHex)
{
    EVP_PKEY *key = createPKeyFromHex(modulusHex, exponentHex);
    if (!key)
        return {};
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new(key, nullptr);
    QByteArray out;
    bool ok = ctx && EVP_PKEY_encrypt_init(ctx) > 0
              && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) > 0;
    // With 250 bytes the chunks are 117, 117 and 16 bytes long; a 1024-bit key turns them into
    // three blocks of 128 bytes, 384 in total. Empty data skips the loop and gives an empty
    // result.
    for (int offset = 0; ok && offset < data.size(); offset += ChunkSize) {
        const int length = qMin(ChunkSize, int(data.size()) - offset);
        const auto *in = reinterpret_cast<const unsigned char *>(data.constData() + offset);
        size_t outLength = 0;
        // A null output buffer makes OpenSSL report the largest size the block can need.
        if (EVP_PKEY_encrypt(ctx, nullptr, &outLength, in, size_t(length)) <= 0) {
            qWarning() << "RSA Encrypt Size Check Failed";
            ok = false;
            break;
        }
        QByteArray block(qsizetype(outLength), '\0');
        if (EVP_PKEY_encrypt(ctx, reinterpret_cast<unsigned char *>(block.data()), &outLength, in,
                             size_t(length)) <= 0) {
            qWarning() << "RSA Encrypt Failed";
            ERR_print_errors_fp(stderr);
            ok = false;
            break;
        }
        // The second call has set outLength to the bytes really written, so that count is appended
        // and not the buffer size.
        out.append(block.constData(), qsizetype(outLength));
    }
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(key);
    // Blocks already encrypted are discarded if a later one failed.
    return ok ? out : QByteArray();
}
